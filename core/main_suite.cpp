#include "core/main_suite.h"

#include "core/fxg_version.h"
#include "core/parse/xml_parser.h"
#include "core/suites.h"

namespace zent {
namespace {

ZentrovaError* Zentrova_DestroyObject(void* object) {
    return EntryShell([&]() -> xqvs::QVSError* {
        delete static_cast<Zentrova*>(object);
        return nullptr;
    });
}

ZentrovaError* Zentrova_CreateObject(void** object) {
    return EntryShell([&]() -> xqvs::QVSError* {
        if (!object) throw error(9);
        *object = new Zentrova();
        return nullptr;
    });
}

// No shell: line from 1, column from 0, as the parser reports them. The handle is the
// zent::XmlParser the readers hand to the host.
ZentrovaError* Zentrova_GetParserPosition(void* parser, uint32_t* line, uint32_t* column) {
    const XmlParser* p = static_cast<const XmlParser*>(parser);
    if (line) *line = p ? static_cast<uint32_t>(p->line()) : 0;
    if (column) *column = p ? static_cast<uint32_t>(p->column()) : 0;
    return nullptr;
}

ZentrovaError* Zentrova_Reserved() { return nullptr; }

// Words whose subsystem is not in this build yet.
ZentrovaError* Zentrova_NotBuilt() {
    return EntryShell([]() -> xqvs::QVSError* { throw error(1); });
}

SuiteWord gMainSuite[ZENTROVA_MAIN_SUITE_WORDS];

}  // namespace

uint32_t LoadMainSuite(const SuiteWord** table) {
    const SuiteSlot own[] = {
        Slot<Zentrova_DestroyObjectProc>(ZENTROVA_MAIN_DESTROY_OBJECT, &Zentrova_DestroyObject),
        Slot<Zentrova_CreateObjectProc>(ZENTROVA_MAIN_CREATE_OBJECT, &Zentrova_CreateObject),
        Slot<Zentrova_GetParserPositionProc>(ZENTROVA_MAIN_GET_PARSER_POSITION, &Zentrova_GetParserPosition),
        Slot<Zentrova_ReservedProc>(14, &Zentrova_Reserved),
        Slot<Zentrova_ReservedProc>(15, &Zentrova_Reserved),
        Slot<Zentrova_ReservedProc>(16, &Zentrova_Reserved),
        Slot<Zentrova_ReservedProc>(19, &Zentrova_Reserved),
        Slot<Zentrova_ReservedProc>(20, &Zentrova_Reserved),
        Slot<Zentrova_ReadFXGVersionProc>(ZENTROVA_MAIN_READ_FXG_VERSION, &Zentrova_ReadFXGVersion),
    };
    PackageMainWords package;
    FillPackageMainWords(package);
    SuiteWord words[ZENTROVA_MAIN_SUITE_WORDS];
    ClearSuite(words, Word(&Zentrova_NotBuilt));
    PlaceSlots(words, own);
    PlaceSlots(words, package.slots);
    FXGMainWords fxg;
    FillFXGMainWords(fxg);
    PlaceSlots(words, fxg.slots);
    // Every word is stored with its final value: a host may be reading the table meanwhile.
    for (int k = 0; k < ZENTROVA_MAIN_SUITE_WORDS; ++k) gMainSuite[k] = words[k];
    *table = gMainSuite;
    return 0;
}

}  // namespace zent
