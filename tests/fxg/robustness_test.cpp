// Every word of suite 3 with null and zero arguments, in every writer situation: a record or
// success, never a crash or a stray memory access (the sanitizer build runs it too).
#include <string>
#include <utility>
#include <vector>

#include "tests/fxg/fxg_kit.h"

namespace {

using namespace fxgt;

// Word W with every flat argument zero or null (reals as null pointers too).
template <int W>
void CallWithNothing(Writer& w) {
    Args a(W);
    const zent::ops::OpInfo& op = zent::kFXGOps[W];
    for (int k = 0; k < op.flatCount; ++k) a.nullPointer(op.argNames[k]);
    w.with<W>(a);
}

using WordCall = void (*)(Writer&);

template <int... I>
std::vector<WordCall> Calls(std::integer_sequence<int, I...>) {
    return {&CallWithNothing<I + 3>...};  // words 3 to 71
}

TEST(FXGRobustness, EveryWordWithNothing) {
    using Setup = void (*)(Writer&);
    const std::pair<const char*, Setup> situations[] = {
        {"before the root", [](Writer&) {}},
        {"in the Graphic", [](Writer& w) { w.graphic(); }},
        {"in a Path's data",
         [](Writer& w) {
             w.graphic();
             w.with<13>(Args(13));
             w.call<68>();
         }},
        {"in Private",
         [](Writer& w) {
             w.graphic();
             w.with<59>(Args(59));
             w.call<57>("urn:x", "x", "e", nullptr);
         }},
        {"in RichText content",
         [](Writer& w) {
             w.graphic();
             w.with<23>(Args(23));
             w.call<5>(9, nullptr);
         }},
    };
    for (const auto& s : situations) {
        SCOPED_TRACE(s.first);
        // Each word on a writer of its own, so that every one meets the situation.
        int word = 3;
        for (WordCall call : Calls(std::make_integer_sequence<int, zent::kFXGTableWords - 3>{})) {
            SCOPED_TRACE(word++);
            Writer w;
            s.second(w);
            call(w);
            w.call<12>();
        }
    }
}

}  // namespace
