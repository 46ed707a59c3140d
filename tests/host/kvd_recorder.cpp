/*
 * Turns each call forwarded by a table procedure into a RecordedCall: the argument bits become
 * texts according to the kinds in the operation list, the call joins calls, and a hook chooses the
 * answer that goes back. The lookup methods read that vector, so a test runs its reader first and
 * asks afterwards. Word 0 of the table is also the limit that record compares with, so setWords
 * decides which calls count as beyond the table. Texts and error records are copied during the
 * call, because the pointers need not outlive it.
 */
#include "host/kvd_recorder.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace host {

namespace {

using zent::ops::ArgKind;

// The longest 64-bit integer takes 20 characters, so the buffer cannot run out and the error code
// is not looked at. to_chars writes no NUL, hence the length from r.ptr.
template <class T>
std::string Decimal(T v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string Number(double v) {
    // NaN is caught first so that its sign and payload never show in the text, which lets tests
    // compare it with plain "nan".
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

template <class T>
const T* Ptr(uint64_t bits) {
    return reinterpret_cast<const T*>(static_cast<uintptr_t>(bits));
}

const char* const kNull = "(null)";

std::string DecodeReal(const ZTRealRecord* r) {
    if (!r) return kNull;
    std::string s = Number(r->value);
    // The text pointer is read only when both tags match; otherwise the value stands alone. A
    // tagged 0.5 with the text "50%" gives "0.5 [50%]".
    if (r->tag1 == zent::kZTRealTag1 && r->tag2 == zent::kZTRealTag2 && r->text) {
        s += " [";
        s += r->text;
        s += "]";
    }
    return s;
}

// The array carries no length of its own: count comes from the argument kind, and m must hold that
// many doubles.
std::string DecodeMatrix(const double* m, int count) {
    if (!m) return kNull;
    std::string s;
    for (int k = 0; k < count; ++k) {
        if (k) s += ' ';
        s += Number(m[k]);
    }
    return s;
}

ReportedError CopyError(const ZentrovaError* e) {
    ReportedError out;
    // A null record leaves present false and the other fields at their defaults, which tells it
    // apart from a record full of zeros.
    if (!e) return out;
    out.present = true;
    out.category = e->category;
    out.code = e->code;
    out.line = e->line;
    out.column = e->column;
    out.severity = e->severity;
    out.message = e->message ? e->message : "";
    out.elementName = e->elementName ? e->elementName : "";
    out.attributeName = e->attributeName ? e->attributeName : "";
    out.attributeValue = e->attributeValue ? e->attributeValue : "";
    return out;
}

}  // namespace

// ---- RecordedCall ---------------------------------------------------------------------------

const std::string& RecordedCall::flat(int n) const {
    // Static because a reference is returned: ADD_FAILURE lets the test run on, so the caller
    // still needs a live string.
    static const std::string missing = "<missing>";
    if (n < 1 || static_cast<size_t>(n) > args.size()) {
        ADD_FAILURE() << name() << " has no flat argument " << n;
        return missing;
    }
    return args[static_cast<size_t>(n) - 1];
}

const std::string& RecordedCall::arg(const std::string& flatName) const {
    static const std::string missing = "<missing>";
    // A call without an operation has no names to search and drops through to the failure. If a
    // name occurs twice, the first argument wins.
    if (op)
        for (int32_t k = 0; k < op->flatCount && static_cast<size_t>(k) < args.size(); ++k)
            if (flatName == op->argNames[k]) return args[static_cast<size_t>(k)];
    ADD_FAILURE() << name() << " has no argument " << flatName;
    return missing;
}

std::string RecordedCall::text() const {
    std::string s = name();
    s += '(';
    for (size_t k = 0; k < args.size(); ++k) {
        if (k) s += ", ";
        s += op ? op->argNames[k] : "?";
        s += '=';
        s += args[k];
    }
    s += ')';
    return s;
}

// ---- RecorderBase ---------------------------------------------------------------------------

RecorderBase::RecorderBase(const zent::ops::OpInfo* ops, const uint64_t* prototype, size_t tableWords)
    : ops_(ops), table_(prototype, prototype + tableWords) {}

// The word indexes ops_ unchecked, so it must lie within the shape's table. count leaves out the
// extra zero that the generated procedures put at the end of raw.
ZentrovaError* RecorderBase::record(int32_t word, const uint64_t* raw, int32_t count) {
    const zent::ops::OpInfo& op = ops_[word];
    RecordedCall call;
    call.word = word;
    call.op = &op;
    // After setWords(201), word 200 is within the table and word 201 is beyond it, yet both are
    // recorded.
    call.beyondTable = static_cast<uint64_t>(word) >= table_[0];
    call.raw.assign(raw, raw + count);
    call.args.reserve(static_cast<size_t>(count));
    bool report = false;  // an error-report word: (severity, record)
    int32_t severity = 0;
    for (int32_t k = 0; k < count; ++k) {
        const uint64_t v = raw[k];
        std::string s;
        switch (op.kinds[k]) {
            case ArgKind::kText: s = Ptr<char>(v) ? Ptr<char>(v) : kNull; break;
            case ArgKind::kBytes: {
                const char* p = Ptr<char>(v);
                // The length is taken from the next argument, and only if that one is of the
                // length kind. With a count, NULs inside the bytes are kept; with 0 or less, the
                // bytes must end in a NUL.
                const int32_t n = (k + 1 < count && op.kinds[k + 1] == ArgKind::kLength)
                                      ? static_cast<int32_t>(raw[k + 1])
                                      : 0;
                if (!p)
                    s = kNull;
                else if (n >= 1)
                    s.assign(p, static_cast<size_t>(n));
                else
                    s = p;
                break;
            }
            case ArgKind::kLength:
            case ArgKind::kFlag:
            case ArgKind::kI32:
            case ArgKind::kEnum:
            // Only the low 32 bits count, read as signed: 0xFFFFFFFF becomes "-1", whereas the
            // unsigned kinds below print 4294967295.
            case ArgKind::kCoord: s = Decimal(static_cast<int32_t>(v)); break;
            case ArgKind::kByte: s = Decimal(static_cast<unsigned>(static_cast<uint8_t>(v))); break;
            case ArgKind::kU16: s = Decimal(static_cast<unsigned>(static_cast<uint16_t>(v))); break;
            // A 16-bit channel arrives zero-extended; a 32-bit one (FXG) keeps all its bits.
            case ArgKind::kChannel:
            case ArgKind::kChannel32:
            case ArgKind::kU32: s = Decimal(static_cast<uint32_t>(v)); break;
            case ArgKind::kReal: s = DecodeReal(Ptr<ZTRealRecord>(v)); break;
            case ArgKind::kOptCoord: s = Ptr<int32_t>(v) ? Decimal(*Ptr<int32_t>(v)) : kNull; break;
            case ArgKind::kMatrix3D: s = DecodeMatrix(Ptr<double>(v), 16); break;
            case ArgKind::kColorMatrix: s = DecodeMatrix(Ptr<double>(v), 20); break;
            case ArgKind::kAttrs:
                if (!v)
                    s = kNull;
                else
                    s = describeAttributes ? describeAttributes(reinterpret_cast<void*>(static_cast<uintptr_t>(v)))
                                           : "(set)";
                break;
            case ArgKind::kError: {
                const ZentrovaError* e = Ptr<ZentrovaError>(v);
                report = true;
                call.error = CopyError(e);
                if (!e)
                    s = kNull;
                else
                    s = "{" + Decimal(e->category) + "," + Decimal(e->code) + "," + Decimal(e->severity) + "}";
                break;
            }
            case ArgKind::kPointer:
            case ArgKind::kConstPointer: s = v ? "(ptr)" : kNull; break;
            case ArgKind::kEnd: s = "?"; break;
        }
        // Severity comes from the first argument only, and stays 0 if that is not a 32-bit
        // integer.
        if (k == 0 && op.kinds[k] == ArgKind::kI32) severity = static_cast<int32_t>(v);
        call.args.push_back(std::move(s));
    }
    calls.push_back(call);  // the hooks get the local copy: they may cause further calls
    // A report never reaches onCall, so a counter kept in that hook does not advance on reports.
    if (report) return onReportError ? onReportError(severity, call.error) : nullptr;
    return onCall ? onCall(call) : nullptr;
}

std::string RecorderBase::wordList() const {
    std::string s;
    for (const RecordedCall& c : calls) {
        if (!s.empty()) s += ' ';
        s += Decimal(c.word);
    }
    return s;
}

int RecorderBase::beyondTableCalls() const {
    int n = 0;
    // The flag was set when the call came in, so a later setWords does not change this count.
    for (const RecordedCall& c : calls) n += c.beyondTable ? 1 : 0;
    return n;
}

const RecordedCall* RecorderBase::find(int32_t word, size_t nth) const {
    // nth drops only on a matching word, since && skips the rest otherwise: with nth 1, the first
    // match lowers it to 0 and the second is returned. The pointer goes into calls, so further
    // recording or clear() can invalidate it.
    for (const RecordedCall& c : calls)
        if (c.word == word && nth-- == 0) return &c;
    return nullptr;
}

// ---- private-attribute sets -----------------------------------------------------------------

std::function<std::string(void* set)> DescribePrivAttrsWith(const uint64_t* suite) {
    // Only the suite pointer is captured, so the table must outlive the returned function.
    return [suite](void* set) -> std::string {
        if (!suite) return "(set)";
        auto rewind = reinterpret_cast<RNPrivAttrs_RewindProc>(suite[ZENTROVA_PRIVATTRS_REWIND]);
        auto next = reinterpret_cast<RNPrivAttrs_GetNextProc>(suite[ZENTROVA_PRIVATTRS_GET_NEXT]);
        std::string s = "{";
        rewind(set);
        // The bound ends the walk even if the suite never reports the end of the set.
        for (int guard = 0; guard < 100000; ++guard) {
            const char *ns = nullptr, *prefix = nullptr, *local = nullptr, *value = nullptr;
            uint32_t found = 0;
            // A nonzero status and a found of 0 both end the walk, and the attributes gathered so
            // far are still returned.
            if (next(set, &ns, &prefix, &local, &value, &found) || !found) break;
            if (s.size() > 1) s += ' ';
            if (ns && *ns) {
                s += ns;
                s += '^';
            }
            s += local ? local : "";
            if (prefix && *prefix) {
                s += '(';
                s += prefix;
                s += ')';
            }
            s += '=';
            s += value ? value : "";
        }
        // Rewound again so that whoever walks the set next starts at its first attribute, not at
        // its end.
        rewind(set);
        return s + "}";
    };
}

}  // namespace host
