// Host calls with random arguments, for the tests that drive a writer or a list through
// long sequences of calls a host might make: texts that XML cannot hold, reals that are no
// numbers or lie far out of range, integers at the edges of their types. Each sequence comes
// from a fixed seed, so a failing round is found again by its number.
//
//   host::RandomArgs values(seed);
//   values.fill(zent::kKVDOps[word], args, 20);   // about a fifth of the arguments set
//   EXPECT_TRUE(host::WellFormedBeginning(out)) << out;
#pragma once

#include <expat.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <iterator>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/ops/handler_ops.h"

namespace host {

class RandomArgs {
public:
    explicit RandomArgs(uint64_t seed) : g_(seed) {}
    // The choices read from bytes instead (a fuzz input, not copied): each takes as few bytes
    // as its range needs, 0 once they run out, and a text may be a run of the bytes themselves.
    RandomArgs(const uint8_t* bytes, size_t size) : bytes_(bytes), left_(size) {}

    uint64_t next() { return bytes_ ? take(8) : g_(); }
    uint64_t below(uint64_t n) {
        if (!bytes_) return n ? g_() % n : 0;
        int width = 1;
        while (width < 8 && (n - 1) >> (8 * width)) ++width;
        return n ? take(width) % n : 0;
    }
    bool exhausted() const { return bytes_ && left_ == 0; }

    const char* text() {
        static const char* const kTexts[] = {
            nullptr, "", "a", "Symbol 1", "<&>\"'", "x y", "\xFF\xFE", "-1", "1e999", "#FF0000", "a\nb\tc\r",
            "]]>", "--", "?>", "\xC3\xA9", "\xED\xA0\x80", "\x01\x02", "x\"y'z", "1 2 3", "a:b", "1x",
            "urn:x", "M 0 0 L 10 10", "{12345678-1234-1234-1234-123456789abc}", "LIBRARY/x", "../../x"};
        constexpr size_t kCount = sizeof kTexts / sizeof *kTexts;
        const size_t pick = below(bytes_ ? kCount + 1 : kCount);
        if (pick < kCount) return kTexts[pick];
        // A text of the input's own bytes, its length first.
        const size_t length = std::min<size_t>(below(256), left_);
        texts_.emplace_back(reinterpret_cast<const char*>(bytes_), length);
        bytes_ += length;
        left_ -= length;
        return texts_.back().c_str();
    }
    double real() {
        static const double kReals[] = {0,    -0.0, 1,     -1,     0.5,          1e300,        -1e300,
                                        1e-300, 5e-324, 20,   115200, 1e9,          2147483648.0, -2147483649.0,
                                        255,  256,  65536, 360,    720,          -720,         12};
        if (below(8) == 0) return std::numeric_limits<double>::quiet_NaN();
        if (below(8) == 0) return below(2) ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
        if (below(3)) return kReals[below(sizeof kReals / sizeof *kReals)];
        return (static_cast<double>(below(2000001)) - 1000000) / 100.0;
    }
    int64_t integer() {
        static const int64_t kIntegers[] = {0,    1,     2,     3,          4,           5,         7,  8,  12, 13,
                                            14,   15,    16,    31,         32,          63,        64, 100, 255, 256,
                                            1000, 65535, 65536, 2147483647, -2147483648, 4294967295, -1};
        if (below(4)) return kIntegers[below(sizeof kIntegers / sizeof *kIntegers)];
        return static_cast<int64_t>(below(400)) - 100;
    }
    // Sixteen or twenty values that stay valid as long as this object.
    const double* values() {
        arrays_.emplace_back();
        for (double& d : arrays_.back()) d = real();
        return arrays_.back().data();
    }

    // Sets about percent of one word's flat arguments, by kind, through the argument list's
    // setters: text(name, v), number(name, v), real(name, v), pointer(name, p). Pointers the
    // test cannot make valid (attribute sets, records, host objects) stay null; a length
    // follows the text before it.
    template <class Args>
    void fill(const zent::ops::OpInfo& op, Args& a, int percent) {
        using zent::ops::ArgKind;
        const char* lastText = nullptr;
        for (int k = 0; k < op.flatCount; ++k) {
            const char* name = op.argNames[k];
            const ArgKind kind = op.kinds[k];
            if (kind == ArgKind::kLength) {
                a.number(name, lastText ? static_cast<int64_t>(std::strlen(lastText)) : 0);
                continue;
            }
            if (static_cast<int>(below(100)) >= percent) {
                if (kind == ArgKind::kText || kind == ArgKind::kBytes) lastText = nullptr;
                continue;
            }
            switch (kind) {
                case ArgKind::kText:
                case ArgKind::kBytes:
                    lastText = text();
                    a.text(name, lastText);
                    break;
                case ArgKind::kReal:
                    a.real(name, real());
                    break;
                case ArgKind::kMatrix3D:
                case ArgKind::kColorMatrix:
                    a.pointer(name, below(2) ? values() : nullptr);
                    break;
                case ArgKind::kAttrs:
                case ArgKind::kError:
                case ArgKind::kPointer:
                case ArgKind::kConstPointer:
                case ArgKind::kEnd:
                    break;
                default:
                    a.number(name, integer());
                    break;
            }
        }
    }

private:
    uint64_t take(int width) {
        uint64_t v = 0;
        for (int k = 0; k < width && left_ > 0; ++k, --left_) v |= static_cast<uint64_t>(*bytes_++) << (8 * k);
        return v;
    }

    std::mt19937_64 g_;
    const uint8_t* bytes_ = nullptr;
    size_t left_ = 0;
    std::deque<std::array<double, 20>> arrays_;
    std::deque<std::string> texts_;
};

// The elements a sequence of writer calls has open, with the start and end words of each
// element of a shape's table (collections, below the object ids, end through word 6).
class OpenElements {
public:
    OpenElements(const zent::ops::OpInfo* ops, int tableWords) {
        for (int word = 7; word < tableWords; ++word) {
            const zent::ops::OpInfo& op = ops[word];
            if (op.elementId <= 0) continue;
            if (std::strncmp(op.name, "Start", 5) == 0) starts[op.elementId].push_back(word);
            if (std::strncmp(op.name, "End", 3) == 0) ends[op.elementId].push_back(word);
        }
    }

    std::map<int32_t, std::vector<int>> starts, ends;
    std::vector<int32_t> open;

    // A word that ends the innermost element, with its id negated in id; 0 when none (an
    // element without end word is then taken as closed by its start).
    int endWord(RandomArgs& values, int32_t& id) {
        if (open.empty()) return 0;
        id = -open.back();
        if (open.back() < kFirstObject) return 6;
        const std::vector<int>& words = ends[open.back()];
        if (words.empty()) {
            open.pop_back();
            return 0;
        }
        return words[values.below(words.size())];
    }
    // After a call that started (id > 0) or ended (id < 0) an element: follows the writer's
    // element stack, whose size was before and is now after.
    void follow(int32_t id, std::size_t before, std::size_t after) {
        if (id > 0 && after > before) open.push_back(id);
        if (id < 0 && after < before && !open.empty()) open.pop_back();
    }

private:
    static constexpr int32_t kFirstObject = 257;
};

// The next word of a call sequence on a table of the JSX shape, as a host might call it: an
// end of the innermost open element, a path-data word, character data or CDATA, or a start
// (a collection by id, or an element); with tableWords given, also now and then any word of
// the table. id is then the element the word starts (> 0) or ends (< 0); 0 when this step
// calls nothing.
inline int NextJSXWord(RandomArgs& values, OpenElements& elements, int32_t& id, int tableWords = 0) {
    id = 0;
    const uint64_t choice = values.below(10);
    if (choice < 3 && !elements.open.empty()) return elements.endWord(values, id);
    if (choice == 3) return 7 + static_cast<int>(values.below(14));    // path data
    if (choice == 4) return 109 + static_cast<int>(values.below(2));   // characters, CDATA
    if (choice == 5 && tableWords > 1) return 1 + static_cast<int>(values.below(static_cast<uint64_t>(tableWords - 1)));
    const size_t pick = values.below(64 + elements.starts.size());
    if (pick < 64) {
        id = static_cast<int32_t>(pick) + 1;
        return 5;
    }
    auto it = elements.starts.begin();
    std::advance(it, static_cast<long>(pick - 64));
    id = it->first;
    return it->second[values.below(it->second.size())];
}

// Whether text is a well-formed beginning of an XML document (elements may still be open);
// the parser's message otherwise, in why.
inline bool WellFormedBeginning(const std::string& text, std::string* why = nullptr) {
    XML_Parser p = XML_ParserCreateNS(nullptr, '^');
    const bool ok = XML_Parse(p, text.data(), static_cast<int>(text.size()), XML_FALSE) == XML_STATUS_OK;
    if (!ok && why)
        *why = std::string(XML_ErrorString(XML_GetErrorCode(p))) + " at " + std::to_string(XML_GetCurrentLineNumber(p)) +
               ":" + std::to_string(XML_GetCurrentColumnNumber(p));
    XML_ParserFree(p);
    return ok;
}

}  // namespace host
