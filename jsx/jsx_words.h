// The words of suite 14 written by hand (jsx/*.cpp); jsx/suite.cpp assembles the table.
#pragma once

#include "core/ops/jsx_ops.h"
#include "core/records/real.h"
#include "zentrova.h"

namespace zent {

// Every JSXWriter_<Name> of the list; only the hand-written ones are defined.
ZENTROVA_JSX_DECLARE_PROCEDURES()

}  // namespace zent
