// The binding frame: the one way into the library (its three exports), the version query,
// the suite copies and the main suite.
#include <cstring>
#include <utility>

#include "binding/binding_seam.h"
#include "binding/suite_copies.h"
#include "zentrova_binding.hpp"

namespace zent {
namespace binding {
namespace {

constexpr EntryPoints kExports{&Zentrova_GetAPI, &Zentrova_IsInitialized, &Zentrova_GetVersion};
EntryPoints gEntryPoints = kExports;

template <int32_t... K>
void ResetCopies(std::integer_sequence<int32_t, K...>) {
    ((gSuiteCopy<static_cast<SuiteClass>(K)> = SuiteCopy<static_cast<SuiteClass>(K)>{}), ...);
}

}  // namespace

EntryPoints& CurrentEntryPoints() { return gEntryPoints; }
void ResetEntryPoints() { gEntryPoints = kExports; }

void ResetSuiteCopies() {
    ResetCopies(std::make_integer_sequence<int32_t, static_cast<int32_t>(SuiteClass::kCount)>{});
}

int32_t LoadSuiteInto(const SuiteCopyRow& row, uint64_t* words) {
    const uint64_t* table = nullptr;
    const uint32_t fetched = ClientBinding_GetAPI(row.suite, &table);
    int32_t result = 0;
    if (fetched != 0)
        result = static_cast<int32_t>(fetched);
    else if (!table || table[0] < static_cast<uint64_t>(row.required))
        result = kShortTable;
    if (result != 0) return row.failure == kFetchResultElseShort ? result : row.failure;
    std::memcpy(words, table, sizeof(uint64_t) * static_cast<std::size_t>(row.words));
    return 0;
}

}  // namespace binding
}  // namespace zent

uint32_t ClientBinding_GetAPI(int32_t suite, const uint64_t** table) {
    return zent::binding::CurrentEntryPoints().getAPI(suite, table);
}

bool ClientBinding_IsInitialized() {
    uint32_t flag = 0;
    zent::binding::CurrentEntryPoints().isInitialized(&flag);
    return flag == 1;
}

int32_t ClientBinding_GetVersion(ClientBindingVersion& version) {
    uint32_t packed = 0;
    const char* text = nullptr;
    uint32_t extra = 0;
    const uint32_t* table = nullptr;
    const int32_t result = zent::binding::CurrentEntryPoints().getVersion(&packed, &text, &extra, &table);
    if (result != 0) return result;
    version.isNegative = static_cast<uint16_t>(packed >> 31);
    version.major = (packed >> 24) & 0x7Fu;
    version.minor = (packed >> 16) & 0xFFu;
    version.build = packed & 0xFFFFu;
    version.versionText = text;
    version.versionExtra = extra;
    version.versionTable = table;
    return 0;
}

int32_t ClientBinding_LoadMainSuite() {
    return zent::binding::LoadSuiteCopy<zent::binding::SuiteClass::kMainSuite>();
}
