// The words of suite 14 written by hand (jsx/*.cpp); jsx/suite.cpp assembles the table.
#pragma once

#include "core/ops/jsx_ops.h"
#include "core/records/real.h"
#include "zentrova.h"

namespace zent {

// Every JSXWriter_<Name> of the list; only the hand-written ones are defined.
#define OP(w, name, id, args) ZentrovaError* JSXWriter_##name(void* args);
#define A ZO_ARG_CTYPE
#include "core/ops/jsx_ops.def"

}  // namespace zent
