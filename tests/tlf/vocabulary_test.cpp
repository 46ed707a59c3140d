// The TLF nesting rule and the paragraph and character digests (inner routines: the
// boundary reaches them only through the writer's and readers' element handling).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/md5.h"
#include "core/state/user_data.h"
#include "core/vocab/vocab.h"
#include "tlf/tlf_digests.h"
#include "tlf/tlf_nesting.h"

namespace {

using namespace zent;

// CheckTLFNesting is asked twice per row, once as the writer and once as the reader. 0 means the
// tag may open there. The same refusal has two numbers: a misplaced p under a span is 13 for the
// writer and 11 for the reader, while tags 0 and 15 give 5 and 8 even on an empty stack.
TEST(TLFNesting, ParentsThatTakeEachTag) {
    struct Case {
        std::vector<int32_t> open;  // the element stack, outermost first
        int32_t tag;
        int32_t writer;
        int32_t reader;
    };
    const Case cases[] = {
        {{}, tlf_id::TextFlow, 0, 0},
        {{tlf_id::TextFlow, tlf_id::div}, tlf_id::TextFlow, 13, 11},
        {{tlf_id::UnknownElement}, tlf_id::TextFlow, 0, 0},
        {{tlf_id::TextFlow, tlf_id::span}, tlf_id::p, 13, 11},
        {{tlf_id::TextFlow, tlf_id::p}, tlf_id::TextLayoutFormat, 13, 11},
        {{tlf_id::TextFlow, tlf_id::linkHoverFormat}, tlf_id::TextLayoutFormat, 0, 0},
        {{tlf_id::TextFlow, tlf_id::p, tlf_id::span}, tlf_id::br, 0, 0},
        {{tlf_id::TextFlow, tlf_id::a}, tlf_id::a, 13, 11},
        {{tlf_id::TextFlow, tlf_id::a}, tlf_id::tcy, 0, 0},
        {{tlf_id::TextFlow, tlf_id::tcy}, tlf_id::tcy, 13, 11},
        {{300}, tlf_id::p, 13, 11},              // another vocabulary
        {{300}, tlf_id::UnknownElement, 0, 0},
        {{-1}, tlf_id::span, 13, 11},            // an element refused at its start
        {{}, 0, 5, 8},
        {{}, 15, 5, 8},
    };
    for (const Case& c : cases) {
        ZentrovaUserData state;
        // The state is fresh for each row and ids are pushed outermost first, so the last one is
        // the parent that the tag is checked under.
        for (int32_t id : c.open) StartElementEntry(state, id);
        // An empty stack is shown as 0, because back() on an empty vector is undefined.
        SCOPED_TRACE(testing::Message() << "tag " << c.tag << " under " << (c.open.empty() ? 0 : c.open.back()));
        EXPECT_EQ(CheckTLFNesting(c.tag, state, false), c.writer);
        EXPECT_EQ(CheckTLFNesting(c.tag, state, true), c.reader);
    }
}

// The digest of what the feeder writes equals the digest of the expected bytes.
std::string Md5Of(const std::function<void(xqvs::MD5BinBufferedOutputStream&)>& feed) {
    xqvs::MD5BinBufferedOutputStream s;
    feed(s);
    // The 16 digest bytes are copied with an explicit length, since a digest may contain zero
    // bytes, and while the stream that produced them still exists.
    const uint8_t* d = s.finish();
    return std::string(reinterpret_cast<const char*>(d), 16);
}

TEST(TLFDigests, OnlyWhatDiffersFromTheReference) {
    const CTLFTextLeafAttrs leaf;
    const CTLFParagraphAttrs paragraph;
    // The leaf is its own reference, so nothing differs, yet fontFamily is fed in all the same. A
    // paragraph compared with itself feeds nothing.
    EXPECT_EQ(Md5Of([&](auto& s) { DigestTLFLeafAttributes(leaf, s, leaf); }),
              Md5Of([](auto& s) { s.writeString("fontFamily"), s.writeString("Arial"); }));
    EXPECT_EQ(Md5Of([&](auto& s) { DigestTLFParagraphAttributes(paragraph, s, paragraph); }), Md5Of([](auto&) {}));

    CTLFParagraphAttrs unset;
    // NaN compares unequal to itself, so even an object used as its own reference has textIndent
    // digested.
    unset.textIndent = CZTReal(std::nan(""));
    EXPECT_EQ(Md5Of([&](auto& s) { DigestTLFParagraphAttributes(unset, s, unset); }),
              Md5Of([](auto& s) { s.writeString("textIndent"), s.writeDouble(std::nan("")); }));

    CTLFTextLeafAttrs tall;
    tall.lineHeight = CTLFDoublePercentUnion(150.0, true);
    tall.baselineShiftKeyword = 1;
    // The digest depends on the order of the calls as well as on their values. The line height
    // goes in under the name lineSpacing, as its number and then its percent flag, and the
    // baseline shift keyword goes in as one byte with no number after it.
    EXPECT_EQ(Md5Of([&](auto& s) { DigestTLFLeafAttributes(tall, s, leaf); }), Md5Of([](auto& s) {
                  s.writeString("fontFamily"), s.writeString("Arial");
                  s.writeString("lineSpacing"), s.writeDouble(150.0), s.writeBool(true);
                  s.writeString("baselineShift"), s.writeByte(1);
              }));
}

}  // namespace
