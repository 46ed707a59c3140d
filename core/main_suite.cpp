#include "core/main_suite.h"

#include "core/fxg_version.h"
#include "core/parse/xml_parser.h"
#include "core/suites.h"
#include "fxg/fxg_writer.h"
#include "package/kvd_file.h"
#include "package/xml_tree.h"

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
    const SuiteWord notBuilt = Word(&Zentrova_NotBuilt);
    const SuiteWord reserved = Word(&Zentrova_Reserved);
    const SuiteWord words[ZENTROVA_MAIN_SUITE_WORDS] = {
        ZENTROVA_MAIN_SUITE_WORDS,
        Word(&Zentrova_DestroyObject),      // 1
        Word(&Zentrova_CreateObject),       // 2
        notBuilt,                           // 3 ReadFXG
        Word(&Zentrova_CreateFXGWriter),    // 4
        Word(&Zentrova_DestroyFXGWriter),   // 5
        Word(&Zentrova_GetParserPosition),  // 6
        Word(&Zentrova_OpenKVDFile),        // 7
        Word(&Zentrova_SaveKVDFile),        // 8
        Word(&Zentrova_CloseKVDFile),       // 9
        Word(&Zentrova_MangleFXGName),      // 10
        Word(&Zentrova_GetCurrentChecksum), // 11
        Word(&Zentrova_GetLastChecksum),    // 12
        notBuilt,                           // 13 HasAttribute
        reserved,                           // 14
        reserved,                           // 15
        reserved,                           // 16
        Word(&Zentrova_OpenKVDFileFromContainer),  // 17
        Word(&Zentrova_SaveKVDFile),        // 18
        reserved,                           // 19
        reserved,                           // 20
        Word(&Zentrova_ReadFXGVersion),     // 21
        Word(&Zentrova_DestroyXmlTree),     // 22
        Word(&Zentrova_ParseXmlTree),       // 23
    };
    for (int k = 0; k < ZENTROVA_MAIN_SUITE_WORDS; ++k) gMainSuite[k] = words[k];
    *table = gMainSuite;
    return 0;
}

}  // namespace zent
