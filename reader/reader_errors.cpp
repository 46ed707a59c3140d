#include "reader/reader_errors.h"

#include "core/error.h"
#include "core/ops/kvd_ops.h"
#include "core/parse/xml_parser.h"
#include "core/state/reader_state.h"
#include "core/vocab/vocab.h"

namespace zent {

namespace {

// Bit c set: code c has that severity (codes 0..22).
constexpr uint32_t kSeverityTwoCodes = 0x53c000u;  // 14, 15, 16, 17, 20, 22
constexpr uint32_t kSeverityOneCodes = 0x240080u;  // 7, 18, 21
constexpr int64_t kLastGradedCode = 22;

const char* ElementNameOf(int32_t id) {
    if (id == kvd_id::kOutsideVocabulary || id == -1) return "Unknown KVD tag";
    if (id >= 0 && id < kvdprop_id::kEnd) return kKVDPropertyElementNames[id];
    if (id > kvd_id::kObjectBase && id < kvd_id::kOutsideVocabulary)
        return kKVDDOMElementNames[id - kvd_id::kObjectBase];
    return "Unknown KVD tag";
}

}  // namespace

uint32_t ReaderErrorSeverity(int64_t code) {
    if (code < 0 || code > kLastGradedCode) return 3;
    if ((kSeverityTwoCodes >> code) & 1u) return 2;
    if ((kSeverityOneCodes >> code) & 1u) return 1;
    return 3;
}

void ReportReaderError(ZentrovaKVDReaderData& state, int64_t code, const char* attributeName,
                       const char* attributeValue, uint64_t category, const char* elementText) {
    state.errorElementText.assign(elementText ? elementText : "");
    state.errorAttributeName.assign(attributeName ? attributeName : "");
    state.errorAttributeValue.assign(attributeValue ? attributeValue : "");

    xqvs::QVSError& e = state.error;
    e.clear();
    e.category = category;
    e.code = code;
    if (state.parser) {
        e.line = static_cast<int64_t>(state.parser->line());
        e.column = state.parser->column();
    }
    e.attributeName = state.errorAttributeName.c_str();
    e.attributeValue = state.errorAttributeValue.c_str();
    if (category == kCategoryDocument) {
        e.message = GetErrorText(static_cast<uint32_t>(category), static_cast<int32_t>(code));
        e.elementName = ElementNameOf(state.elementId);
        e.severity = ReaderErrorSeverity(code);
    } else {
        e.elementName = state.errorElementText.c_str();
        e.message = nullptr;
        e.severity = 3;
    }

    const ZentrovaError* answer =
        CallKVD<kKVDWord_ReportError>(state.handlers, state.handlerContext, static_cast<int32_t>(e.severity),
                                      reinterpret_cast<ZentrovaError*>(&e))
            .record;
    if ((answer != nullptr || e.severity == 3) && state.parser) state.parser->stop();
}

}  // namespace zent
