// The JSX writer over an output that gathers its writes: tags longer than a block and calls
// refused halfway through their text.
#include <gtest/gtest.h>

#include <string>

#include "core/priv_attrs.h"
#include "tests/jsx/jsx_kit.h"
#include "tests/writer/gather_kit.h"

namespace {

using namespace zent;
using testj::JSX;
using testw::GatherStep;

// Runs one script of writer calls through ExpectSameOutputGathered, then searches the output it
// hands back. The 200-character attribute and the 300-character text give long writes, while the
// two steps marked true are refused for bytes that are not UTF-8. In both of those, valid text
// comes before the bad bytes, so the searches can tell whether part of a refused call stayed
// behind.
TEST(JSXGatheredOutput, RefusedCallsLeaveNothingAndBlocksChangeNoByte) {
    RNPrivAttrs longValues, badValue;
    const std::string long1(200, 'v');
    longValues.addAttribute("urn:a", "a", "one", long1.c_str());
    longValues.addAttribute("urn:a", "a", "two", "2<3");
    badValue.addAttribute("urn:a", "a", "x", "fine");
    badValue.addAttribute("urn:a", "a", "y", "\xC0\x80");  // an overlong form
    // The lambdas capture these pointers by reference, so the pointers and both sets must outlive
    // the script's run.
    void* longSet = &longValues;
    void* badSet = &badValue;

    const std::vector<GatherStep<JSX>> script = {
        {"group", [](JSX& j) { return j.plain<kJSXWord_StartDOMGroup>(); }, false},
        {"long start", [&](JSX& j) { return j.call<kJSXWord_StartForeignElement>("x", longSet, "p", "urn:p"); }, false},
        {"end", [](JSX& j) { return j.call<kJSXWord_EndForeignElement>("x", "p", "urn:p"); }, false},
        {"start with a bad value",
         [&](JSX& j) { return j.call<kJSXWord_StartForeignElement>("bad", badSet, "p", "urn:p"); }, true},
        {"end group", [](JSX& j) { return j.call<kJSXWord_EndDOMGroup>(); }, false},
        {"characters", [](JSX& j) { return j.call<kJSXWord_StartCollection>(4); }, false},
        {"text no UTF-8, the start tag still open", [](JSX& j) { return j.call<kJSXWord_Characters>("a\xFF", 0); },
         true},
        {"text", [](JSX& j) { return j.call<kJSXWord_Characters>(std::string(300, 't').c_str(), 0); }, false},
        {"end characters", [](JSX& j) { return j.call<kJSXWord_EndCollection>(4); }, false},
    };
    std::string output;
    testw::ExpectSameOutputGathered(script, &output);
    EXPECT_NE(output.find("a:one=\"" + long1 + "\""), std::string::npos) << output;
    EXPECT_EQ(output.find("bad"), std::string::npos) << output;
    // The text follows the start tag directly, so the letter ahead of the refused 0xFF byte left
    // no trace.
    EXPECT_NE(output.find("<characters>" + std::string(300, 't') + "</characters>"), std::string::npos) << output;
}

}  // namespace
