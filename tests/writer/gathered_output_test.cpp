// The document writer over an output that gathers its writes: tags longer than a block and
// calls refused halfway through their text.
#include <gtest/gtest.h>

#include <string>

#include "core/priv_attrs.h"
#include "core/vocab/vocab.h"
#include "tests/writer/gather_kit.h"

namespace {

using namespace testw;
namespace prop = zent::kvdprop_id;

// An item part, so that a raw-XML collection may be the first element.
struct ItemWriter : Writer {
    ItemWriter() : Writer(false) {}
};

// A failing step is run last, after the succeeding steps before it, and its output is held against
// the ungathered run that ends one step earlier, so the script needs a succeeding step ahead of
// its first failing one.
TEST(GatheredOutput, RefusedCallsLeaveNothingAndBlocksChangeNoByte) {
    zent::RNPrivAttrs longValues, badValue;
    // At 150 bytes the first value spans several blocks of 1, 7 or 64 bytes, while a 65536 block
    // can hold it whole; the second ends in characters that markup has to escape.
    const std::string long1(150, 'v'), long2 = std::string(90, 'w') + "<&>\"";
    longValues.addAttribute("urn:a", "a", "one", long1.c_str());
    longValues.addAttribute("urn:a", "a", "two", long2.c_str());
    longValues.addAttribute("urn:b", "b", "three", "3");
    // The good value comes first, so that the refusal falls in the middle of the attributes and
    // not at their start.
    badValue.addAttribute("urn:a", "a", "x", "fine");
    badValue.addAttribute("urn:a", "a", "y", "\xFF");  // the second value is no UTF-8
    void* longSet = &longValues;
    void* badSet = &badValue;

    // "long child" stands directly before the cut-off text because its start tag must still be
    // open when that text is refused.
    const std::vector<GatherStep<ItemWriter>> script = {
        {"collection", [](ItemWriter& w) { return w.call<5>(static_cast<int32_t>(prop::privateData)); }, false},
        {"long start", [&](ItemWriter& w) { return w.call<194>("e", longSet, "p", "urn:p"); }, false},
        {"text", [](ItemWriter& w) { return w.call<108>("before", 0); }, false},
        {"start with a bad value", [&](ItemWriter& w) { return w.call<194>("bad", badSet, "p", "urn:p"); }, true},
        {"text no UTF-8", [](ItemWriter& w) { return w.call<108>("a\xFF", 0); }, true},
        {"long child", [&](ItemWriter& w) { return w.call<194>("c", longSet, "", ""); }, false},
        {"text cut off, the start tag still open", [](ItemWriter& w) { return w.call<108>("b\xC3", 0); }, true},
        {"cdata", [](ItemWriter& w) { return w.call<109>("x]]>y", 0); }, false},
        {"end child", [](ItemWriter& w) { return w.call<195>("c", "", ""); }, false},
        {"end", [](ItemWriter& w) { return w.call<195>("e", "p", "urn:p"); }, false},
        {"end collection", [](ItemWriter& w) { return w.call<6>(static_cast<int32_t>(prop::privateData)); }, false},
    };
    std::string output;
    // Hands back the ungathered run of the whole script, in which the failing steps are left out.
    ExpectSameOutputGathered(script, &output);
    EXPECT_NE(output.find("<c a:one=\"" + long1 + "\""), std::string::npos) << output;
    EXPECT_EQ(output.find("bad"), std::string::npos) << output;
    EXPECT_REPARSES(output);
}

}  // namespace
