// The library's file and file-system interfaces (xqvs::IQVSFile, xqvs::IQVSFileSystem),
// published in include/zentrova_client.hpp beside the stream interfaces. The host's file
// tables are wrapped as these; the package library reads and writes archives through them.
#pragma once

#include "zentrova_client.hpp"
