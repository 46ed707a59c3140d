#include "core/fxg_version.h"

#include <cfloat>
#include <charconv>
#include <cstring>
#include <string>

#include "core/namespaces.h"
#include "core/parse/xml_parser.h"
#include "core/state/reader_state.h"
#include "core/streams.h"
#include "core/values/values.h"

namespace zent {
namespace {

constexpr size_t kPieceSize = 16384;
// Digits kept before the result is certainly beyond the double range.
constexpr int64_t kMaxKeptDigits = 400;

xqvs::QVSError gVersionRecord;

// Whether an expanded element name is `local` in the namespace `uri` (any prefix).
bool IsElement(const char* name, const char* uri, const char* local) {
    const size_t n = std::strlen(uri);
    if (std::strncmp(name, uri, n) != 0 || name[n] != '^') return false;
    const char* rest = name + n + 1;
    const size_t m = std::strlen(local);
    return std::strncmp(rest, local, m) == 0 && (rest[m] == '\0' || rest[m] == '^');
}

}  // namespace

double FloorVersionText(const char* text) {
    if (!text) return 0.0;
    const char* p = text;
    while (IsNumberWhiteSpace(*p)) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    std::string digits;
    int64_t point = 0;  // digits before the decimal point
    for (; IsDecimalDigit(*p); ++p) {
        if (digits.empty() && *p == '0') continue;  // leading zeros carry nothing
        digits += *p;
        ++point;
    }
    if (*p == '.') {
        for (++p; IsDecimalDigit(*p); ++p) {
            if (digits.empty() && *p == '0') {
                --point;
                continue;
            }
            digits += *p;
        }
    }
    if ((*p == 'e' || *p == 'E') && !digits.empty()) {
        const char* e = p + 1;
        bool expNegative = false;
        if (*e == '+' || *e == '-') expNegative = *e++ == '-';
        if (IsDecimalDigit(*e)) {
            int64_t exponent = 0;
            for (; IsDecimalDigit(*e); ++e)
                if (exponent < 1000000) exponent = exponent * 10 + (*e - '0');
            point += expNegative ? -exponent : exponent;
        }
    }
    // The value is 0.digits * 10^point; keep the digits down to the hundredths.
    const int64_t keep = point + 2;
    if (keep > kMaxKeptDigits) return negative ? -DBL_MAX : DBL_MAX;
    std::string kept;
    bool dropped = false;
    if (keep <= 0) {
        dropped = !digits.empty();
    } else if (static_cast<size_t>(keep) <= digits.size()) {
        kept.assign(digits, 0, static_cast<size_t>(keep));
        dropped = digits.find_first_not_of('0', static_cast<size_t>(keep)) != std::string::npos;
    } else {
        kept = digits + std::string(static_cast<size_t>(keep) - digits.size(), '0');
    }
    if (kept.empty()) kept = "0";
    // Flooring a negative value that lost digits moves it one hundredth down.
    if (negative && dropped) {
        size_t k = kept.size();
        while (k > 0 && kept[k - 1] == '9') kept[--k] = '0';
        if (k == 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[k - 1];
    }
    kept += "e-2";
    double value = 0.0;
    const auto r = std::from_chars(kept.data(), kept.data() + kept.size(), value);
    if (r.ec == std::errc::result_out_of_range) value = DBL_MAX;
    return negative ? -value : value;
}

void FXGVersionSniff_StartElement(void* state, const char* name, const char** attributes) {
    ZentrovaFXGReaderData* s = static_cast<ZentrovaFXGReaderData*>(state);
    if (!IsElement(name, kFXGNamespace, "Graphic")) return;
    for (int k = 0; attributes[k]; k += 2) {
        if (std::strcmp(attributes[k], "version") != 0) continue;
        if (!IsNumberText(attributes[k + 1], 0, false)) return;
        s->documentVersion = FloorVersionText(attributes[k + 1]);
        s->parser->stop();
        return;
    }
}

void FXGVersionSniff_EndElement(void*, const char*) {}

xqvs::QVSError* ReadFXGVersion(void* streamContext, const ZentrovaInputStreamProcs* stream, double* version) {
    if (!version) throw error(9);
    ZentrovaFXGReaderData state;
    PrivateZentrovaIQVSInputStream input(streamContext, stream, false);
    state.supportedMajorVersion = ParseNumberText("2");
    state.supportedMinorVersion = ParseNumberText("4");
    std::unique_ptr<XmlParser> parser = XmlParser::Create();
    if (!parser) return ParserCreationRecord();
    state.parser = parser.get();
    parser->setUserData(&state);
    parser->setElementHandler(&FXGVersionSniff_StartElement, &FXGVersionSniff_EndElement);
    const ParseEnd end = parser->parseStream(input, kPieceSize);
    state.parser = nullptr;
    if (end == ParseEnd::kFailed) {
        parser->fillErrorRecord(gVersionRecord);
        return &gVersionRecord;
    }
    if (end == ParseEnd::kComplete && state.documentVersion == 0.0) {
        gVersionRecord.clear();
        gVersionRecord.set(kCategoryParser, kParseNoElements, 3);
        gVersionRecord.line = static_cast<int64_t>(parser->line());
        gVersionRecord.column = parser->column();
        return &gVersionRecord;
    }
    *version = state.documentVersion;
    return nullptr;
}

ZentrovaError* Zentrova_ReadFXGVersion(void* streamContext, const ZentrovaInputStreamProcs* stream,
                                       double* version) {
    return EntryShell([&]() { return ReadFXGVersion(streamContext, stream, version); });
}

}  // namespace zent
