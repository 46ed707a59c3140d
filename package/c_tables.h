// Constant C tables over the library's own objects: the object is the context, and each
// procedure calls one virtual operation of it. They have the word order of the host tables
// of the same kind, so an (object, table) pair handed out here can be wrapped again by the
// host bridges, and the reverse.
//
// Nothing thrown gets out: stream, file and file-system procedures answer 5 for an escaped
// exception, container and entry procedures 1. Word 1 deletes the object (nothing for null).
#pragma once

#include "zentrova.h"

namespace zent {

const ZentrovaInputStreamProcs* GetQVSInputStreamProcs();        // over xqvs::IQVSInputStream
const ZentrovaOutputStreamProcs* GetQVSOutputStreamProcs();      // over xqvs::IQVSOutputStream
const ZentrovaFileProcs* GetQVSFileProcs();                      // over xqvs::IQVSFile
const ZentrovaFileSystemProcs* GetQVSFileSystemProcs();          // over xqvs::IQVSFileSystem
const ZentrovaContainerEntryProcs* GetCustomContainerEntryProcs();  // over zent::ICustomContainerEntry
const ZentrovaContainerProcs* GetCustomContainerProcs();         // over zent::ICustomContainer

}  // namespace zent
