// Reading classic text fields and their runs' settings, gradient meshes, 3-D objects, video
// instances and the inverse-kinematics elements: the argument each attribute reaches, the
// reports of bad values and the form or foreign path a table size selects.
#include <gtest/gtest.h>

#include <string>

#include "reader_kit.h"

namespace {

using reader_test::Outcome;
using reader_test::ReadOptions;

using reader_test::ReadElement;

// Feeds the matrix3D row of the table below, whose expected value repeats the same twelve numbers
// and adds a nan for each of the four places left unfilled.
std::string Numbers(int from, int to) { return reader_test::NumberList(from, to); }

// One element with some attributes and what its start operation receives.
TEST(TextObjectArmatureRead, ArgumentsAndReports) {
    // One row checks one argument of one call, so an attribute that reaches two arguments needs
    // two rows. Where the attributes are empty, or name something other than the checked argument,
    // the row pins a default: an absent speed arrives as 100.
    struct Case {
        const char* element;
        std::string attributes;
        // The operation's index in the table the reader calls through, not a count. A table must
        // have more words than this index for the call to be possible.
        int word;           // the operation called
        const char* arg;    // its argument
        // The argument as the recorder spells it. Some numbers carry their source text in
        // brackets, as in "400 [400]", while others, such as frameTop or buildID, stand alone.
        // "(null)" and the empty string differ: a 3-D object's referenceID="" arrives empty, and a
        // refused "x" arrives as "(null)".
        std::string value;  // as received
        // The reports made during the read, each as two numbers joined by a slash. An empty string
        // demands that nothing was reported, so the accepted rows check silence as well as the
        // value.
        const char* reports;
    };
    // A bad value does not stop the call in these rows, but what arrives depends on the fault. A
    // number out of range is reported and still passed on: width 230401 arrives as 230401. A value
    // that cannot be read gives way to the default: leftMargin "abc" becomes 0, and "Advanced"
    // becomes 3 because the names are case-sensitive. Limits are pinned from both sides where
    // possible, so buildID -1 and 10000 pass while -2 and 10001 are reported. An IKNode location
    // is scaled by 256: 20 arrives as 5120, and 115201 as 29491456.
    const Case cases[] = {
        // Text fields: names of another kind of field are refused whatever their value.
        {"DOMStaticText", " variableName=\"v\"", 200, "isSelectable", "1", "15/2"},
        {"DOMInputText", " isSelectable=\"false\"", 198, "maxCharacters", "0", "15/2"},
        {"DOMStaticText", " maxCharacters=\"3\"", 200, "orientation", "0", "15/2"},
        {"DOMDynamicText", " orientation=\"horizontal\"", 199, "isSelectable", "1", "15/2"},
        {"DOMInputText", "", 198, "variableName", "", ""},
        {"DOMDynamicText", " variableName=\"v\" lineType=\"password\"", 199, "lineType", "3", ""},
        {"DOMInputText", " width=\"230401\"", 198, "width", "230401 [230401]", "21/1"},
        {"DOMInputText", " width=\"-1\"", 198, "width", "-1 [-1]", "21/1"},
        {"DOMStaticText", " height=\"230400\"", 200, "height", "230400 [230400]", ""},
        {"DOMStaticText", "", 200, "fontRenderingMode", "3", ""},
        {"DOMStaticText", " fontRenderingMode=\"Advanced\"", 200, "fontRenderingMode", "3", "18/1"},
        {"DOMStaticText", " fontRenderingMode=\"bitmap\"", 200, "fontRenderingMode", "1", ""},
        {"DOMStaticText", " orientation=\"vertical right to left\"", 200, "orientation", "2", ""},
        {"DOMDynamicText", " autoLabeling=\"false\" tabIndex=\"4\"", 199, "tabIndex", "4", ""},
        {"DOMInputText", " referenceID=\"x\"", 198, "referenceID", "(null)", "18/1"},
        // The runs' settings.
        {"DOMTextAttrs", " leftMargin=\"abc\"", 63, "leftMargin", "0", "18/1"},
        {"DOMTextAttrs", " leftMargin=\"-3\"", 63, "leftMargin", "-3 [-3]", "21/1"},
        {"DOMTextAttrs", " size=\"0\"", 63, "size", "0 [0]", ""},
        {"DOMTextAttrs", " alpha=\"1.5\"", 63, "alpha", "1.5 [1.5]", "21/1"},
        {"DOMTextAttrs", " fillColor=\"#FF8000\"", 63, "fillColor.green", "128", ""},
        {"DOMTextAttrs", " fillColor=\"0xFF8000\"", 63, "fillColor.red", "0", "7/1"},
        {"DOMTextAttrs", " alignment=\"justify\" face=\"Serif\"", 63, "face", "Serif", ""},
        {"DOMTextAttrs", " characterPosition=\"subscript\"", 63, "characterPosition", "2", ""},
        {"DOMTextAttrs", " bitmapSize=\"7\"", 63, "bitmapSize", "7", ""},
        // Meshes pass any referenceID; 3-D objects and video instances want an identifier.
        {"DOMGradientMesh", " referenceID=\"x\"", 205, "referenceID", "x", ""},
        {"DOMGradientMesh", " bottom=\"-900000\"", 205, "bottom", "-900000", ""},
        {"DOMThreeDObject", " referenceID=\"x\"", 209, "referenceID", "(null)", "18/1"},
        {"DOMThreeDObject", " referenceID=\"\"", 209, "referenceID", "", ""},
        {"DOMThreeDObject", "", 209, "matrix3D", "(null)", ""},
        {"DOMThreeDObject", " matrix3D=\"" + Numbers(1, 12) + "\"", 209, "matrix3D",
         Numbers(1, 12) + " nan nan nan nan", "18/1"},
        {"DOMThreeDObject", " blendMode=\"Normal\"", 209, "blendMode", "11", "18/1"},
        {"DOMThreeDObject", " rotationX=\"400\"", 209, "rotationX", "400 [400]", ""},
        {"DOMVideoInstance", " libraryItemName=\"v\" frameTop=\"-115201\"", 55, "frameTop", "-115201", "21/1"},
        {"DOMVideoInstance", " libraryItemName=\"v\" frameTop=\"-115200\"", 55, "frameTop", "-115200", ""},
        {"DOMVideoInstance", " libraryItemName=\"v\" referenceID=\"x\"", 55, "referenceID", "(null)", "18/1"},
        {"DOMVideoDeprecatedInstance", " libraryItemName=\"v\" hasMedia=\"false\"", 160, "libraryItemName", "v", ""},
        {"DOMVideoDeprecatedInstance", " libraryItemName=\"v\" frameLeft=\"200000\"", 160, "name", "(null)", "21/1"},
        // Inverse kinematics.
        {"IKNode", "", 174, "speed", "100", ""},
        {"IKNode", " location=\"10 20\"", 174, "location.y", "5120", ""},
        {"IKNode", " location=\"115201 0\"", 174, "location.x", "29491456", "21/1"},
        {"IKNode", " speed=\"150\"", 174, "speed", "150 [150]", "21/1"},
        {"IKNode", " nodeType=\"symbol\"", 174, "nodeType", "4", ""},
        {"ChildNode", " buildID=\"10001\"", 178, "buildID", "10001", "21/1"},
        {"ChildNode", " buildID=\"-2\"", 178, "buildID", "-2", "21/1"},
        {"ChildNode", " buildID=\"-1\"", 178, "buildID", "-1", ""},
        {"ChildNode", " buildID=\"10000\"", 178, "buildID", "10000", ""},
        {"ChildNode", " referenceID=\"any text\"", 178, "referenceID", "any text", ""},
        {"NextContour", "", 180, "orientation", "1", ""},
        {"NextContour", " orientation=\"clockwise\"", 180, "orientation", "1", ""},
        {"IKContainedContour", " orientation=\"counter clockwise\"", 182, "orientation", "0", ""},
        {"IKContour", " rectLeft=\"-5\"", 176, "rectLeft", "-5", ""},
        {"IKState", " duration=\"-1\"", 184, "duration", "-1", "21/1"},
        {"IKState", " duration=\"16001\"", 184, "duration", "16001", "21/1"},
        {"IKState", " angle=\"7.5\"", 184, "angle", "7.5 [7.5]", "21/1"},
        {"IKState", " easeType=\"dual quintic\"", 184, "easeType", "8", ""},
        {"IKTree", " displayStyle=\"line\" exportType=\"runtime\"", 172, "exportType", "1", ""},
        {"IKTree", "", 172, "displayStyle", "1", ""},
        {"IKTree", " displayStyle=\"Solid\"", 172, "displayStyle", "1", "18/1"},
    };
    for (const Case& c : cases) {
        // The rows share the same two checks, so without this trace a failure would not tell which
        // element and attributes caused it.
        SCOPED_TRACE(std::string(c.element) + c.attributes);
        // No table size is given, so the kit's default applies. It has to hold at least 211 words,
        // or the DOMThreeDObject rows would go to the foreign-element words and never reach word
        // 209.
        const Outcome out = ReadElement(c.element, c.attributes);
        EXPECT_EQ(out.reports(), c.reports);
        EXPECT_EQ(out.only(c.word).arg(c.arg), c.value);
    }
}

// The later text field forms need a table of 201 words, and so does includeOutlines.
TEST(TextObjectArmatureRead, TextFieldFormByTableSize) {
    struct Case {
        const char* element;
        // The size of the table, where the next field is an index into it. A table of 200 words
        // ends at word 199, so it already holds the later start words 198 and 199. The rows still
        // expect the older forms 101 and 103 there, which shows that the three text fields change
        // over together at 201 and not each at its own start word.
        uint64_t words;
        int word;
        const char* reports;
    } cases[] = {
        {"DOMDynamicText", 200, 103, "18/1"}, {"DOMDynamicText", 201, 199, ""},
        {"DOMInputText", 200, 101, "18/1"},   {"DOMInputText", 201, 198, ""},
        {"DOMStaticText", 200, 105, "18/1"},  {"DOMStaticText", 236, 200, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.element) + " " + std::to_string(c.words));
        // The two attributes tell the forms apart. Both forms take name, but the older one has no
        // place for includeOutlines and reports it.
        const Outcome out = ReadElement(c.element, " includeOutlines=\"true\" name=\"n\"", c.words);
        EXPECT_EQ(out.reports(), c.reports);
        const host::RecordedCall& call = out.only(c.word);
        // Checked for both forms, because the report about includeOutlines must not cost the older
        // call its other attributes.
        EXPECT_EQ(call.arg("name"), "n");
        // An empty reports column marks the rows that use the later form. Only there is
        // includeOutlines looked up, since the older call does not take it.
        if (c.reports[0] == '\0') {
            EXPECT_EQ(call.arg("includeOutlines"), "1");
        }
    }
}

// Elements newer than the table go through the foreign-element words at both ends: the
// start word alone is not enough, the end word must be held too.
TEST(TextObjectArmatureRead, NewerElementsForeignBelowTheirWords) {
    // The sizes sit right at the change. DOMThreeDObject starts with word 209 and ends with 210,
    // so a table of 210 words holds the start but not the end, and 211 is the first size that
    // holds both. For DOMGradientMesh, with words 205 and 206, that first size is 207.
    struct Case {
        const char* element;
        uint64_t words;
        const char* calls;
    } cases[] = {
        {"DOMThreeDObject", 209, "194 195"}, {"DOMThreeDObject", 210, "194 195"},
        {"DOMThreeDObject", 211, "209 210"}, {"DOMGradientMesh", 206, "194 195"},
        {"DOMGradientMesh", 207, "205 206"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.element) + " " + std::to_string(c.words));
        const Outcome out = ReadElement(c.element, " name=\"n\"", c.words);
        // Taking the foreign path is not an error, unlike includeOutlines in a table too small for
        // it, which is reported.
        EXPECT_EQ(out.reports(), "");
        // Word 2 comes first in each of these reads, so the rows list only the start and end words
        // that follow it.
        EXPECT_EQ(out.words(), std::string("2 ") + c.calls);
    }
}

// A video instance without its library item is reported and not started; the deprecated
// form passes none of the media values.
TEST(TextObjectArmatureRead, VideoInstances) {
    for (const char* element : {"DOMVideoInstance", "DOMVideoDeprecatedInstance"}) {
        SCOPED_TRACE(element);
        const Outcome missing = ReadElement(element, "");
        EXPECT_EQ(missing.reports(), "6/3");
        // Word 1 carries the report, and its error must name the attribute that is absent.
        EXPECT_EQ(missing.only(1).error.attributeName, "libraryItemName");
        // The full list of calls proves that neither the start nor the end of the instance was
        // passed: only word 2 and the report remain.
        EXPECT_EQ(missing.words(), "2 1");
        // An attribute that is present but empty is a different fault from an absent one and gets
        // its own report, 18/1 in place of 6/3.
        const Outcome empty = ReadElement(element, " libraryItemName=\"\"");
        EXPECT_EQ(empty.reports(), "18/1");
    }
    const Outcome old = ReadElement("DOMVideoDeprecatedInstance", " libraryItemName=\"v\" hasMedia=\"false\"");
    // The count comes from the operation's own description, so it fails if the deprecated form
    // gains or loses an argument, whatever values the element has.
    EXPECT_EQ(old.only(160).op->flatCount, 8);
}

// A pin's point with one number is reported; the call follows with what was read.
TEST(TextObjectArmatureRead, NodePointsAndDefaults) {
    const Outcome node = ReadElement("IKNode", "");
    const host::RecordedCall& call = node.only(174);
    EXPECT_EQ(call.arg("nodeType"), "2");
    EXPECT_EQ(call.arg("rotationEnabled"), "1");
    // The default -1 is also the lowest buildID that passes without a report, so an absent
    // attribute and an explicit "-1" look the same to the host.
    EXPECT_EQ(call.arg("buildID"), "-1");
    EXPECT_EQ(call.arg("point.x"), "0");
    EXPECT_EQ(call.arg("referenceID"), "(null)");
    const Outcome bad = ReadElement("ChildNode", " point=\"5\"");
    EXPECT_EQ(bad.reports(), "18/1");
    // The order matters here: the report, word 1, comes before the start, word 178, and the end,
    // word 179, still follows, so the host sees a balanced element.
    EXPECT_EQ(bad.words(), "2 1 178 179");
}

}  // namespace
