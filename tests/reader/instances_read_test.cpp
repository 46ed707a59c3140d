// Reading the symbol, component and compiled-clip instances: the argument each attribute
// reaches, the reports of bad values, the required library item and the form a table selects.
#include <gtest/gtest.h>

#include <string>

#include "reader_kit.h"

namespace {

using reader_test::Outcome;
using reader_test::ReadOptions;

using reader_test::ReadElement;

std::string Numbers(int from, int to) { return reader_test::NumberList(from, to); }

// One attribute (besides libraryItemName="s") and what the start operation receives.
TEST(InstancesRead, ArgumentsAndReports) {
    struct Case {
        const char* element;
        std::string attributes;
        int word;            // the operation called
        const char* arg;     // its argument
        std::string value;   // as received
        const char* reports;
    };
    const Case cases[] = {
        {"DOMSymbolInstance", "", 211, "matrix3D", "(null)", ""},
        {"DOMSymbolInstance", " rotationY=\"400\"", 211, "rotationY", "400 [400]", "21/1"},
        {"DOMSymbolInstance", " centerPoint3DX=\"-115200\"", 211, "centerPoint3DX", "-115200 [-115200]", ""},
        {"DOMSymbolInstance", " matrix3D=\"" + Numbers(1, 16) + "\"", 211, "matrix3D", Numbers(1, 16), ""},
        {"DOMSymbolInstance", " matrix3D=\"" + Numbers(1, 15) + "\"", 211, "matrix3D", Numbers(1, 15) + " nan",
         "18/1"},
        {"DOMSymbolInstance", " loop=\"\"", 211, "loop", "0", ""},
        {"DOMSymbolInstance", " loop=\"Loop\"", 211, "loop", "0", "18/1"},
        {"DOMSymbolInstance", " loop=\"single frame\"", 211, "loop", "3", ""},
        {"DOMSymbolInstance", " symbolType=\"button\"", 211, "symbolType", "0", ""},
        {"DOMSymbolInstance", " tabIndex=\"-1\"", 211, "tabIndex", "0", "18/1"},
        {"DOMSymbolInstance", " blendMode=\"multiply\"", 211, "blendMode", "10", ""},
        {"DOMSymbolInstance", " blendMode=\"Multiply\"", 211, "blendMode", "11", "18/1"},
        {"DOMSymbolInstance", " referenceID=\"0123\"", 211, "referenceID", "(null)", "18/1"},
        {"DOMSymbolInstance", " isVisible=\"false\"", 211, "isVisible", "0", ""},
        {"DOMSymbolInstance", " bits32=\"TRUE\"", 211, "bits32", "1", "18/1"},
        {"DOMSymbolInstance", " uniqueID=\"7\"", 211, "privateDataID", "0", ""},  // converted, not passed
        {"DOMSymbolInstance", " uniqueID=\"x\"", 211, "privateDataID", "0", "18/1"},
        {"DOMSymbolInstance", " f:extra=\"1\"", 211, "name", "(null)", "15/2"},
        {"DOMSymbolInstance", " libraryItemName2=\"1\"", 211, "name", "(null)", "15/2"},
        {"DOMComponentInstance", " uniqueID=\"7\"", 213, "uniqueID", "7", ""},
        {"DOMComponentInstance", " uniqueID=\"2.9\"", 213, "uniqueID", "2", ""},
        {"DOMComponentInstance", " trackAsMenu=\"true\" locked=\"true\"", 213, "trackAsMenu", "1", ""},
        {"DOMCompiledClipInstance", " isVisible=\"false\"", 49, "isVisible", "0", ""},
        {"DOMCompiledClipInstance", " blendMode=\"add\"", 49, "blendMode", "1", ""},
        {"DOMCompiledClipInstance", " uniqueID=\"-4\"", 49, "uniqueID", "-4", ""},
        {"DOMCompiledClipInstance", " matrix3D=\"1\"", 49, "name", "(null)", "15/2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.element) + c.attributes);
        const Outcome out = ReadElement(c.element, " libraryItemName=\"s\"" + c.attributes);
        EXPECT_EQ(out.reports(), c.reports);
        EXPECT_EQ(out.only(c.word).arg(c.arg), c.value);
        EXPECT_EQ(out.only(c.word).arg("libraryItemName"), "s");
    }
}

// libraryItemName is required: missing, it is reported as 6 and nothing is called; empty,
// it is reported as 18 and passed.
TEST(InstancesRead, LibraryItemName) {
    for (const char* element : {"DOMSymbolInstance", "DOMComponentInstance", "DOMCompiledClipInstance"}) {
        SCOPED_TRACE(element);
        const Outcome missing = ReadElement(element, " name=\"n\"");
        EXPECT_EQ(missing.reports(), "6/3");
        EXPECT_EQ(missing.only(1).error.attributeName, "libraryItemName");
        EXPECT_EQ(missing.words(), "2 1");  // the parser, the report, no start

        const Outcome empty = ReadElement(element, " libraryItemName=\"\"");
        EXPECT_EQ(empty.reports(), "18/1");
    }
    // An empty name is reported and passed: the instance keeps what it holds.
    const Outcome empty = ReadElement("DOMSymbolInstance", " libraryItemName=\"\"");
    EXPECT_EQ(empty.words(), "2 1 211 212");
}

// The newer forms are called once the table's word 0 exceeds their word.
TEST(InstancesRead, FormByTableSize) {
    struct Case {
        const char* element;
        uint64_t words;
        int word;
    } cases[] = {
        {"DOMSymbolInstance", 211, 53},    {"DOMSymbolInstance", 212, 211},
        {"DOMComponentInstance", 213, 51}, {"DOMComponentInstance", 214, 213},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.element) + " " + std::to_string(c.words));
        const Outcome out = ReadElement(c.element, " libraryItemName=\"s\" uniqueID=\"5\" isVisible=\"false\"", c.words);
        EXPECT_EQ(out.reports(), "");
        const host::RecordedCall& call = out.only(c.word);
        if (c.word == 51 || c.word == 213) {
            EXPECT_EQ(call.arg("uniqueID"), "5");
        }
        // Arguments after the context: the later forms add exportAsBitmap, bits32, isVisible.
        EXPECT_EQ(call.op->flatCount, c.word == 53 ? 31 : c.word == 51 ? 32 : c.word == 211 ? 34 : 35);
    }
}

}  // namespace
