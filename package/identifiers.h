// Names the package makes: a top-level folder path, an href-safe name that is unique
// within the package object, and a script identifier that is no reserved word or built-in
// function name of the script language. Each returns a text held by the package object
// until the same word is called again, or null.
#pragma once

#include <cstdint>

namespace zent {

const char* KVDFile_MakeFolderPath(void* package, const char* name, uint32_t folder);
const char* KVDFile_PercentEncodeHref(void* package, const char* text);
const char* KVDFile_MakeScriptIdentifier(void* package, const char* name);

}  // namespace zent
