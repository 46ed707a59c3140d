// The TLF text object elements as the document reader reads them.
#include <gtest/gtest.h>

#include <string>

#include "reader_kit.h"

namespace reader_test {
namespace {

using namespace zent;

// The settings shared by the reads below. The elements under test stand alone as roots, which is
// why the root check is off. The default of 236 words is large enough for the newer text form, and
// a test of the older one passes a smaller size.
ReadOptions Item(uint64_t words = 236) {
    ReadOptions o;
    o.checkRoot = false;
    o.words = words;
    o.withTLF = true;  // else the text object is captured with its markup
    return o;
}

// The reader looks for a tlfTextObject directly inside markup, hence the wrapping. The attributes
// go in as they are, so callers supply the quotes and any escapes.
std::string TextObject(const std::string& attributes) {
    return "<DOMTLFText xmlns=\"" + kNs + "\"><markup><tlfTextObject " + attributes +
           "/></markup></DOMTLFText>";
}

TEST(TLFTextRead, TextObjectAttributes) {
    struct Case {
        const char* attributes;
        const char* arg;
        const char* value;
        const char* reports;
    };
    // firstBaselineOffset feeds two arguments, so its values come in pairs of rows: "12.5" gives
    // the choice 3 and the value 12.5, "lineHeight" the choice 2 and the value 0. Out-of-range
    // numbers are not treated alike: maxChars 65536 is reported and passed on, while paddingTop
    // 1200 is reported and replaced by 2. A columnCount of "2.5" loses its fraction silently.
    // Unknown names are ignored without a report, leaving columnCount at 1.
    const Case cases[] = {
        {"columnCount=\"0\"", "columnCount", "0", "21/1"},
        {"columnCount=\"2.5\"", "columnCount", "2", ""},
        {"paddingTop=\"1200\"", "paddingTop", "2", "21/1"},
        {"paddingTop=\"1000\"", "paddingTop", "1000", ""},
        {"firstBaselineOffset=\"12.5\"", "firstBaselineOffsetValue", "12.5", ""},
        {"firstBaselineOffset=\"12.5\"", "firstBaselineOffset", "3", ""},
        {"firstBaselineOffset=\"lineHeight\"", "firstBaselineOffset", "2", ""},
        {"firstBaselineOffset=\"lineHeight\"", "firstBaselineOffsetValue", "0", ""},
        {"firstBaselineOffset=\"baseline\"", "firstBaselineOffset", "0", ""},
        {"firstBaselineOffset=\"2000\"", "firstBaselineOffsetValue", "2000", "21/1"},
        {"maxChars=\"-1\"", "maxChars", "-1", "21/1"},
        {"maxChars=\"65536\"", "maxChars", "65536", "21/1"},
        {"borderWidth=\"0.5\"", "borderWidth", "0.5", "21/1"},
        {"backgroundColor=\"#FFF\"", "backgroundColor.red", "0", "7/1"},
        {"backgroundColor=\"#00ff00\"", "backgroundColor.green", "255", ""},
        {"selectFirstBaselineOffset=\"x\"", "columnCount", "1", ""},
        {"other=\"x\"", "columnCount", "1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        const Outcome out = Read(TextObject(c.attributes), Item());
        EXPECT_EQ(out.only(kKVDWord_StarttlfTextObject).arg(c.arg), c.value);
        EXPECT_EQ(out.reports(), c.reports);
    }
}

TEST(TLFTextRead, TextFormByTableSize) {
    const std::string xml = "<DOMTLFText xmlns=\"" + kNs + "\" rotationX=\"720\" exportAsBitmap=\"true\"/>";
    // A table of 215 words ends at word 214, just short of the newer start word 215, so the older
    // pair 164 and 165 is called. Here exportAsBitmap is dropped without a report.
    const Outcome older = Read(xml, Item(215));
    EXPECT_EQ(older.words(), "2 164 165");
    EXPECT_EQ(older.only(kKVDWord_StartDOMTLFText).arg("rotationX"), "720 [720]");
    EXPECT_EQ(older.reports(), "");
    // With 217 words the table holds both 215 and 216, the start and end of the newer form.
    const Outcome newer = Read(xml, Item(217));
    EXPECT_EQ(newer.words(), "2 215 216");
    EXPECT_EQ(newer.only(kKVDWord_StartDOMTLFTextV2).arg("exportAsBitmap"), "1");
}

TEST(TLFTextRead, FontWithoutAttributes) {
    const Outcome out = Read("<tlfFonts xmlns=\"" + kNs + "\"><TLFFont/></tlfFonts>", Item());
    // Comparing the whole call pins each default at once: absent names arrive as null, not as
    // empty text, and absent flags as 0.
    EXPECT_EQ(out.only(kKVDWord_StartTLFFont).text(),
              "StartTLFFont(platformName=(null), psName=(null), bold=0, italic=0)");
}

}  // namespace
}  // namespace reader_test
