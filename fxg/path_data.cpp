// FXG path data: the parser that replays a path-data text as commands, the checksum handler
// that turns commands into digest bytes, and the embed-source normalisation of the digests.
#include <cstring>

#include "core/ops/fxg_ops.h"
#include "core/values/values.h"
#include "fxg/fxg_writer.h"

namespace zent {

namespace {

// Where the commands go: a handler table, a sink, or nowhere.
struct PathTarget {
    // Passed to the table's words as it stands, null included; Deliver uses it in table mode
    // alone.
    void* context = nullptr;
    const uint64_t* table = nullptr;
    // Takes precedence over the table: Deliver looks at the sink first and returns once it has
    // been served.
    FXGPathSink* sink = nullptr;
};

// In table mode each coordinate is a bare record (no tag words): the receiver formats the
// value itself.
ZTRealRecord Bare(double v) { return ZTRealRecord{v, 0, 0, nullptr}; }

// Delivers command `index` of "MmLlHhVvQqTtCcSsZz" with its numbers.
void Deliver(const PathTarget& t, int32_t index, const double* n) {
    // The letters stand in upper/lower pairs, so the low bit is the relative flag and half the
    // index is the command kind: 'q' is index 9, giving relative 1 and pair 4.
    const int32_t relative = index & 1;
    const int32_t pair = index / 2;
    if (t.sink) {
        FXGPathSink& s = *t.sink;
        switch (pair) {
            case 0: s.moveTo(n[0], n[1], relative); break;
            case 1: s.lineTo(n[0], n[1], 0, relative); break;
            // A horizontal or vertical line has a single number; the other coordinate goes out as
            // 0.0, and the mode (1 or 2) tells the receiver which one is real.
            case 2: s.lineTo(n[0], 0.0, 1, relative); break;
            case 3: s.lineTo(0.0, n[0], 2, relative); break;
            case 4: s.quadraticCurveTo(n[0], n[1], n[2], n[3], true, relative); break;
            // Pairs 4 and 6 carry their first control point. Pairs 5 and 7 have none in the text,
            // so zeros fill its place and the flag is false.
            case 5: s.quadraticCurveTo(0.0, 0.0, n[0], n[1], false, relative); break;
            case 6: s.cubicCurveTo(n[0], n[1], n[2], n[3], n[4], n[5], true, relative); break;
            case 7: s.cubicCurveTo(0.0, 0.0, n[0], n[1], n[2], n[3], false, relative); break;
            default: s.closePath(); break;
        }
        return;
    }
    if (!t.table) return;
    const uint64_t* tb = t.table;
    void* c = t.context;
    // The receiver gets pointers into this local array, so they are good only for the duration of
    // the call.
    ZTRealRecord r[6];
    switch (pair) {
        case 0:
            r[0] = Bare(n[0]), r[1] = Bare(n[1]);
            CallFXG<kFXGWord_MoveTo>(tb, c, &r[0], &r[1], relative);
            break;
        case 1:
        case 2:
        case 3: {
            // Pairs 1, 2, 3 become modes 0, 1, 2. For "v7" the pair is 3 and the mode 2, so r[0]
            // is 0.0 and r[1] is 7.
            const int32_t mode = pair - 1;
            r[0] = Bare(mode == 2 ? 0.0 : n[0]);
            r[1] = Bare(mode == 0 ? n[1] : mode == 2 ? n[0] : 0.0);
            CallFXG<kFXGWord_LineTo>(tb, c, &r[0], &r[1], mode, relative);
            break;
        }
        case 4:
        case 5: {
            const bool control = pair == 4;
            // p is where the end point starts: after the two control numbers for Q, at the first
            // number for T.
            const double* p = control ? n + 2 : n;
            r[0] = Bare(control ? n[0] : 0.0), r[1] = Bare(control ? n[1] : 0.0);
            r[2] = Bare(p[0]), r[3] = Bare(p[1]);
            CallFXG<kFXGWord_QuadraticCurveTo>(tb, c, &r[0], &r[1], &r[2], &r[3], control ? 1 : 0, relative);
            break;
        }
        case 6:
        case 7: {
            const bool control = pair == 6;
            // For C the first control point is n[0] and n[1], and p skips it. For S the numbers
            // begin with the second control point, so p is n itself. Either way four numbers
            // follow from p.
            const double* p = control ? n + 2 : n;
            r[0] = Bare(control ? n[0] : 0.0), r[1] = Bare(control ? n[1] : 0.0);
            for (int k = 0; k < 4; ++k) r[2 + k] = Bare(p[k]);
            CallFXG<kFXGWord_CubicCurveTo>(tb, c, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5], control ? 1 : 0,
                                           relative);
            break;
        }
        default: CallFXG<kFXGWord_ClosePath>(tb, c); break;
    }
}

// One number of FXG path data: the library's path-number syntax, except that a leading "."
// is the number's one decimal point (".5.5" is two numbers here). For such a number the
// library scanner is given the text up to the next ".".
bool ScanNumber(const char* text, std::size_t& position, std::size_t end, double& value) {
    const std::size_t start = SkipPathSeparators(text, position, end, true);
    std::size_t limit = end;
    // In ".5.5" the start is 0 and the next "." is at 2, so the scan is limited to ".5" and the
    // following call begins at 2. Text starting with a digit or a sign gets no such limit.
    if (start + 1 < end && text[start] == '.') {
        const void* dot = std::memchr(text + start + 1, '.', end - start - 1);
        if (dot) limit = static_cast<std::size_t>(static_cast<const char*>(dot) - text);
    }
    position = start;
    return ScanPathNumber(text, position, limit, value);
}

// True when a number starts at the next non-separator position (nothing consumed).
bool NumberFollows(const char* text, std::size_t position, std::size_t end) {
    const std::size_t p = SkipPathSeparators(text, position, end, true);
    if (p >= end) return false;
    const char c = text[p];
    return IsDecimalDigit(c) || c == '+' || c == '-' || c == '.';
}

// With deliver false the text is scanned in full all the same, so the result is a pure syntax
// check.
int32_t Parse(const char* text, std::size_t length, const PathTarget& target, bool deliver) {
    // Tested before the null check: a null text of length 0 counts as read, while a null text with
    // a length is error 9.
    if (length == 0) return 0;
    if (!text) return 9;
    std::size_t position = 0;
    bool first = true;
    for (;;) {
        position = SkipPathSeparators(text, position, length, true);
        if (position >= length) return 0;
        int32_t index = 0, count = 0;
        if (!LookupPathCommand(text[position], index, count)) return 9;
        // Indexes 0 and 1 are M and m: a path has to open with a move, so "L 1 2" fails before
        // anything is delivered.
        if (first && index > 1) return 9;
        first = false;
        ++position;
        for (;;) {
            // The numbers of a command are gathered before it is delivered, so an incomplete one
            // never goes out: "M 1 2 L 3" delivers the move and then returns 9.
            double numbers[6] = {};
            for (int32_t k = 0; k < count; ++k)
                if (!ScanNumber(text, position, length, numbers[k])) return 9;
            if (deliver) Deliver(target, index, numbers);
            // Further numbers repeat the command without a new letter. A command that takes no
            // numbers must leave here, or the loop would never advance.
            if (count == 0 || !NumberFollows(text, position, length)) break;
            // Adding 2 keeps the low bit, so M continues as L and m as l: "m1 2 3 4" delivers m 1
            // 2, then l 3 4.
            if (index <= 1) index += 2;  // numbers after a move are lines
        }
    }
}

}  // namespace

int32_t ParseFXGPathData(const char* text, std::size_t length, void* target, const uint64_t* table) {
    PathTarget t;
    t.context = target;
    t.table = table;
    // A handler table gets the commands whatever its context: a null context is the host's
    // to give, as it is for every other word.
    return Parse(text, length, t, table != nullptr);
}

int32_t ParseFXGPathData(const char* text, std::size_t length, FXGPathSink* sink) {
    PathTarget t;
    t.sink = sink;
    return Parse(text, length, t, sink != nullptr);
}

// ---- Checksum handler -------------------------------------------------------------------

PathDataChecksumHandler::PathDataChecksumHandler(xqvs::IQVSBinBufferedOutputStream* stream) : stream_(stream) {
    record.message = "No output stream.";
}

// The severity argument is ignored in favour of the one in the given record; with a null record
// the stored one is returned unchanged.
xqvs::QVSError* PathDataChecksumHandler::reportError(int32_t, const xqvs::QVSError* given) {
    if (given) {
        record.category = given->category;
        record.code = given->code;
        record.line = given->line;
        record.column = given->column;
        record.severity = given->severity;
        record.message = given->message;
        record.elementName = given->elementName;
        record.attributeName = given->attributeName;
        record.attributeValue = given->attributeValue;
        std::memcpy(record.reserved, given->reserved, sizeof record.reserved);
    }
    return &record;
}

xqvs::QVSError* PathDataChecksumHandler::command(char letter, std::initializer_list<double> values) {
    // Without a stream nothing is written, and the record with the constructor's message is the
    // result.
    if (!stream_) return &record;
    stream_->writeByte(static_cast<uint8_t>(letter));
    for (double v : values) stream_->writeDouble(v);
    return nullptr;
}

xqvs::QVSError* PathDataChecksumHandler::moveTo(const CZTReal& x, const CZTReal& y, int32_t relative) {
    return command(relative == 1 ? 'm' : 'M', {x.value, y.value});
}

xqvs::QVSError* PathDataChecksumHandler::lineTo(const CZTReal& x, const CZTReal& y, int32_t mode, int32_t relative) {
    static constexpr char kLetters[3][2] = {{'L', 'l'}, {'H', 'h'}, {'V', 'v'}};
    // A mode other than 1 or 2 is written as a plain line, which also keeps the table index in
    // range.
    const int m = mode == 1 ? 1 : mode == 2 ? 2 : 0;
    return command(kLetters[m][relative == 1 ? 1 : 0], {x.value, y.value});
}

xqvs::QVSError* PathDataChecksumHandler::quadraticCurveTo(const CZTReal& cx, const CZTReal& cy, const CZTReal& x,
                                                          const CZTReal& y, bool hasControl, int32_t relative) {
    const bool rel = relative == 1;
    if (hasControl) return command(rel ? 'q' : 'Q', {cx.value, cy.value, x.value, y.value});
    // The control point is left out of the bytes, since the values passed for it are only fillers.
    return command(rel ? 't' : 'T', {x.value, y.value});
}

xqvs::QVSError* PathDataChecksumHandler::cubicCurveTo(const CZTReal& c1x, const CZTReal& c1y, const CZTReal& c2x,
                                                      const CZTReal& c2y, const CZTReal& x, const CZTReal& y,
                                                      bool hasControl1, int32_t relative) {
    const bool rel = relative == 1;
    if (hasControl1)
        return command(rel ? 'c' : 'C', {c1x.value, c1y.value, c2x.value, c2y.value, x.value, y.value});
    return command(rel ? 's' : 'S', {c2x.value, c2y.value, x.value, y.value});
}

// Both z and Z give the byte 'Z', so the case of a close does not change the digest.
xqvs::QVSError* PathDataChecksumHandler::closePath() { return command('Z', {}); }

void DigestFXGPathData(xqvs::IQVSBinBufferedOutputStream& stream, const char* text, std::size_t length) {
    // Written before parsing, so even an empty or unreadable path adds this name to the digest.
    stream.writeString("data");
    PathDataChecksumHandler handler(&stream);
    ParseFXGPathData(text, length, &handler);  // a failure is not reported: the digest keeps what was read
}

// ---- Embed sources ----------------------------------------------------------------------

void NormalizeEmbedSource(const char* text, std::size_t length, std::string& out) {
    // Cleared before text is read, so text must not point into out; a null text leaves out empty.
    out.clear();
    if (!text) return;
    std::size_t begin = 0, end = length;
    while (begin < end && text[begin] == ' ') ++begin;
    while (end > begin && text[end - 1] == ' ') --end;
    // Only spaces are trimmed, not tabs or line breaks; a text of spaces alone becomes empty.
    out.assign(text + begin, end - begin);
    if (out.find("@Embed(") == std::string::npos && out.find("@embed(") == std::string::npos) return;
    // @Embed(source="a.png") becomes @Embed(source='a.png'), so both ways of quoting give one
    // digest form.
    for (char& c : out)
        if (c == '"') c = '\'';
}

}  // namespace zent
