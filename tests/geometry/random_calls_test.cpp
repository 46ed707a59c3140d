// Long sequences of edge-list calls with random arguments (coordinates that are no numbers,
// infinite or far out of range, piece limits up to 2^16): every call answers, a cubic never
// becomes more pieces than word 14 allows, and every segment the list hands back can be read
// (the sanitizer build runs it too).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/geometry/edge_list_kit.h"
#include "tests/host/random_calls.h"

namespace {

using namespace geo;

std::string PathText(host::RandomArgs& values) {
    static const char* const kTokens[] = {"M",  "m",  "L", "l",    "Q",     "q",       "C",   "c",   "T",   "t",
                                          "S",  "s",  "H", "h",    "V",     "v",       "Z",   "z",   " ",   ",",
                                          "-",  ".",  "e", "1",    "0",     "9",       "1e308", "1e309", "-1e-400", "nan",
                                          "inf", "A", "5", "\t",   "+",     "E-",      "00.5", ".5.5"};
    std::string s;
    const uint64_t n = values.below(60);
    for (uint64_t k = 0; k < n; ++k) {
        s += kTokens[values.below(sizeof kTokens / sizeof *kTokens)];
        if (values.below(2)) s += ' ';
    }
    return s;
}

Seg RandomSegment(host::RandomArgs& values) {
    Seg s{};
    for (double& v : s.v) v = values.real();
    s.straight = static_cast<int>(values.below(2));
    s.cubic = static_cast<int>(values.below(2));
    return s;
}

TEST(EdgeListRandomCalls, EveryCallAnswers) {
    for (int round = 0; round < 5000; ++round) {
        host::RandomArgs values(static_cast<uint64_t>(round));
        EdgeList list;
        const uint64_t calls = values.below(12);
        for (uint64_t k = 0; k < calls; ++k) {
            switch (values.below(10)) {
                case 0: list.parse(PathText(values).c_str()); break;
                case 1: list.add(RandomSegment(values), values.real()); break;
                case 2: {
                    // A cubic is replaced by at most the limit of pieces, and never more than 1625;
                    // a lowered limit, and only that, answers with a warning.
                    const Seg segment = RandomSegment(values);
                    const uint32_t limit = static_cast<uint32_t>(values.below(1u << 16));
                    const ZentrovaError* e = list.addCount(segment, limit);
                    if (segment.cubic) {
                        EXPECT_LE(list.count(), std::max(1u, std::min(limit, 1625u))) << "round " << round;
                    }
                    EXPECT_EQ(e ? int(e->severity) : 0, segment.cubic && limit > 1625u ? 1 : 0) << "round " << round;
                    break;
                }
                case 3: list.begin(); break;
                case 4: list.move(values.real(), values.real(), values.below(2) != 0); break;
                case 5: list.line(values.real(), values.real(), static_cast<uint32_t>(values.below(4)), values.below(2) != 0); break;
                case 6: list.quad(values.real(), values.real(), values.real(), values.real(), values.below(2) != 0,
                                  values.below(2) != 0);
                    break;
                case 7: list.cubic(values.real(), values.real(), values.real(), values.real(), values.real(), values.real(),
                                   values.below(2) != 0, values.below(2) != 0);
                    break;
                case 8: list.close(values.below(2) != 0); break;
                default: {
                    ZentrovaPathSegment r = Record(Seg{});
                    list.get(static_cast<uint32_t>(values.below(20)), &r);
                    list.error();
                }
            }
        }
        EXPECT_EQ(list.segments().size(), list.count()) << "round " << round;
    }
}

}  // namespace
