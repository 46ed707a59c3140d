// A document handler table whose path words (7 to 20) record their calls as text, for the
// parser tests and the round trips of the path writers.
#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "core/records/real.h"
#include "zentrova.h"

namespace testw {

// Calling std::to_chars without a precision gives the shortest text that reads back to the same
// double, so 100.0 becomes "100" and 0.2 becomes "0.2". That is what lets expected calls be
// compared as plain strings. The buffer is not zero-ended, so the string must be built up to
// r.ptr.
inline std::string Num(double v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
// A null record becomes the word "null", so a handler called without a coordinate shows up in the
// text instead of being dereferenced.
inline std::string Num(const ZTRealRecord* r) { return r ? Num(r->value) : std::string("null"); }
inline std::string Num(int32_t v) { return std::to_string(v); }
inline std::string Num(uint32_t v) { return std::to_string(v); }
// A null pointer becomes "-", which keeps an absent anchor apart from an anchor at 0.
inline std::string Opt(const int32_t* v) { return v ? std::to_string(*v) : std::string("-"); }

class PathRecorder {
public:
    PathRecorder() {
        // Words without a handler stay 0. Word 0 holds the table's length in words, itself
        // included, so the size here and the value stored below must change together.
        table_.assign(236, 0);
        table_[0] = 236;
        table_[7] = W(&MoveTo);
        table_[8] = W(&LineTo);
        table_[9] = W(&Quad);
        table_[10] = W(&Cubic);
        table_[11] = W(&Close);
        table_[14] = W(&SegStart);
        table_[15] = W(&SegEnd);
        table_[16] = W(&EdgeMoveTo);
        table_[17] = W(&CubicsMoveTo);
        table_[18] = W(&EdgeLineTo);
        table_[19] = W(&EdgeQuad);
        table_[20] = W(&SegPoint);
    }

    // The pointer leads into table_ itself, so it is good only while this recorder lives.
    const uint64_t* table() const { return table_.data(); }
    std::string joined() const {
        std::string s;
        for (const auto& c : calls) s += (s.empty() ? "" : "; ") + c;
        return s;
    }

    std::vector<std::string> calls;

private:
    // Stores a handler's address as a plain table word. The signature is lost here, so a handler's
    // parameter list must match what the caller of that word passes; the compiler cannot check it.
    template <class P>
    static uint64_t W(P p) {
        return reinterpret_cast<uint64_t>(p);
    }
    // The context passed along with the table must be the address of a PathRecorder, since it is
    // cast back unchecked.
    static PathRecorder& R(void* c) { return *static_cast<PathRecorder*>(c); }
    // The comma goes in once s holds text. This works because Num and Opt never return an empty
    // string.
    static std::string J(std::initializer_list<std::string> parts) {
        std::string s;
        for (const auto& p : parts) s += (s.empty() ? "" : ",") + p;
        return s;
    }
    using Real = const ZTRealRecord*;

    static ZentrovaError* MoveTo(void* c, Real x, Real y, uint32_t rel) {
        R(c).calls.push_back("moveTo(" + J({Num(x), Num(y), Num(rel)}) + ")");
        return nullptr;
    }
    // Kind 0 is a line with both coordinates, 1 a horizontal and 2 a vertical one: "h5" is
    // recorded as lineTo(5,0,1,1), the unused y being 0.
    static ZentrovaError* LineTo(void* c, Real x, Real y, uint32_t kind, uint32_t rel) {
        R(c).calls.push_back("lineTo(" + J({Num(x), Num(y), Num(kind), Num(rel)}) + ")");
        return nullptr;
    }
    static ZentrovaError* Quad(void* c, Real cx, Real cy, Real x, Real y, uint32_t ctl, uint32_t rel) {
        R(c).calls.push_back("quad(" + J({Num(cx), Num(cy), Num(x), Num(y), Num(ctl), Num(rel)}) + ")");
        return nullptr;
    }
    static ZentrovaError* Cubic(void* c, Real a, Real b, Real cc, Real d, Real x, Real y, uint32_t first,
                                uint32_t rel) {
        R(c).calls.push_back("cubic(" +
                             J({Num(a), Num(b), Num(cc), Num(d), Num(x), Num(y), Num(first), Num(rel)}) + ")");
        return nullptr;
    }
    static ZentrovaError* Close(void* c) {
        R(c).calls.push_back("closePath()");
        return nullptr;
    }
    // Coordinates here and in the edge handlers are integers in 1/256 units and are recorded
    // unscaled, so 1 in the text appears as 256.
    static ZentrovaError* SegStart(void* c, int32_t a0, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5,
                                   const int32_t* ax, const int32_t* ay) {
        R(c).calls.push_back("segStart(" +
                             J({Num(a0), Num(a1), Num(a2), Num(a3), Num(a4), Num(a5), Opt(ax), Opt(ay)}) + ")");
        return nullptr;
    }
    static ZentrovaError* SegEnd(void* c, const int32_t* ax, const int32_t* ay) {
        R(c).calls.push_back("segEnd(" + J({Opt(ax), Opt(ay)}) + ")");
        return nullptr;
    }
    static ZentrovaError* EdgeMoveTo(void* c, int32_t x, int32_t y) {
        R(c).calls.push_back("edgeMoveTo(" + J({Num(x), Num(y)}) + ")");
        return nullptr;
    }
    static ZentrovaError* CubicsMoveTo(void* c, int32_t x, int32_t y) {
        R(c).calls.push_back("cubicsMoveTo(" + J({Num(x), Num(y)}) + ")");
        return nullptr;
    }
    static ZentrovaError* EdgeLineTo(void* c, int32_t x, int32_t y, uint32_t form, uint32_t style) {
        R(c).calls.push_back("edgeLineTo(" + J({Num(x), Num(y), Num(form), Num(style)}) + ")");
        return nullptr;
    }
    static ZentrovaError* EdgeQuad(void* c, int32_t cx, int32_t cy, int32_t x, int32_t y, uint32_t form,
                                   uint32_t style) {
        R(c).calls.push_back("edgeQuad(" + J({Num(cx), Num(cy), Num(x), Num(y), Num(form), Num(style)}) + ")");
        return nullptr;
    }
    // The pair (upper, kind) mirrors the letter in the text: Q is 1,0, q is 0,0, P is 1,1 and p is
    // 0,1.
    static ZentrovaError* SegPoint(void* c, int32_t x, int32_t y, uint32_t upper, uint32_t kind) {
        R(c).calls.push_back("segPoint(" + J({Num(x), Num(y), Num(upper), Num(kind)}) + ")");
        return nullptr;
    }

    std::vector<uint64_t> table_;
};

}  // namespace testw
