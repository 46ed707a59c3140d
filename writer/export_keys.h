// Export property keys of the document writer: URIs on the library's namespace host, plus
// one private key. Hosts and the other writers use the same texts.
#pragma once

#include "core/namespaces.h"

namespace zent {

constexpr const char* kExportIndentSpacesKey = ZENTROVA_NS("/zentrova/export/property/indent/spaces");
constexpr const char* kExportKVDVersion21Key = ZENTROVA_NS("/zentrova/export/property/kvdversion2_1");
constexpr const char* kExportPreserveSpaceKey = ZENTROVA_NS("/zentrova/export/property/preserve/space");
constexpr const char* kExportTextEscapeKey = ZENTROVA_NS("/zentrova/export/property/text/escape");
constexpr const char* kExportPrecisionKey = ZENTROVA_NS("/zentrova/export/property/double/setprecision");
constexpr const char* kExportSetKVDVersionKey = ZENTROVA_NS("/zentrova/export/property/set_kvdversion");
// While not 0, attribute values equal to their defaults are written too.
constexpr const char* kExportWriteDefaultsKey =
    "vorpa/nuv/private/export/property/debug/disable/default/suppression";

}  // namespace zent
