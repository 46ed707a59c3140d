// The header pass: version and creator data of the root, without reading the whole part.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/streams.h"
#include "host/host.h"
#include "host/kvd_recorder.h"
#include "reader/kvd_reader.h"
#include "reader_kit.h"

namespace {

using reader_test::kNs;

// Outcome of one header pass. A null result means success; otherwise ReadHeader points it at the
// record in this same object, so a copied HeaderRead would still point into the one it came from.
struct HeaderRead {
    const xqvs::QVSError* result = nullptr;
    xqvs::QVSError record;
    zent::KVDDocumentHeader header;
    std::string words;
    int reads = 0;
};

// Reads the header whole and one byte per read; both must agree.
void ReadHeader(const std::string& xml, HeaderRead& out) {
    // Size 0 must come first: that pass fills out, and the one-byte pass is only compared with it.
    for (size_t chunk : {size_t(0), size_t(1)}) {
        host::KVDRecorder recorder;
        host::MemInputStream source(xml);
        source.chunk = chunk;
        zent::PrivateZentrovaIQVSInputStream input(source.context(), source.procs(), false);
        HeaderRead r;
        r.result = zent::ReadKVDPartHeader(input, r.record, r.header, recorder.table(), recorder.context());
        r.words = recorder.wordList();
        r.reads = source.reads;
        if (chunk == 0) {
            // r and its record end with this turn of the loop, so a failure is pointed at the
            // caller's record, and the fields the tests check are copied there.
            out.result = r.result ? &out.record : nullptr;
            out.record.category = r.record.category;
            out.record.code = r.record.code;
            out.record.severity = r.record.severity;
            out.record.line = r.record.line;
            out.header = r.header;
            out.words = r.words;
            // The count kept is that of the whole read, which lets a test put a small limit on it.
            out.reads = r.reads;
        } else {
            // Success or failure must match before the codes are compared, as a code is only
            // looked at when the pass failed.
            EXPECT_EQ(r.result == nullptr, out.result == nullptr);
            EXPECT_EQ(r.header.version, out.header.version);
            EXPECT_EQ(r.header.platform, out.header.platform);
            EXPECT_EQ(r.header.buildNumber, out.header.buildNumber);
            if (r.result) {
                EXPECT_EQ(r.record.code, out.record.code);
            }
        }
    }
}

TEST(HeaderPass, ReadsTheWholeAttributeListInAnyOrder) {
    std::vector<std::string> attributes = {"kvdVersion=\"2.2\"", "creatorInfo=\"Tool 1\"", "buildNumber=\"402\"",
                                           "platform=\"Linux\""};
    // next_permutation returns false once it wraps round to sorted order, so starting sorted makes
    // the loop cover all 24 orders of the four attributes.
    std::sort(attributes.begin(), attributes.end());
    do {
        std::string xml = "<DOMDocument xmlns=\"" + kNs + "\"";
        for (const auto& a : attributes) xml += " " + a;
        xml += " versionInfo=\"v\" majorVersion=\"2\" minorVersion=\"4\" width=\"9\"></DOMDocument>";
        SCOPED_TRACE(xml);
        HeaderRead r;
        ReadHeader(xml, r);
        ASSERT_EQ(r.result, nullptr);
        EXPECT_EQ(r.header.version, "2.2");
        EXPECT_EQ(r.header.creator, "Tool 1");
        EXPECT_EQ(r.header.platform, "Linux");
        EXPECT_EQ(r.header.versionInfo, "v");
        EXPECT_EQ(r.header.majorVersion, 2u);
        EXPECT_EQ(r.header.minorVersion, 4u);
        EXPECT_EQ(r.header.buildNumber, 402u);
        EXPECT_EQ(r.words, "2") << "the pass hands over the parser and calls nothing else";
    } while (std::next_permutation(attributes.begin(), attributes.end()));
}

TEST(HeaderPass, NumbersThatAreNotCountsKeepTheirReset) {
    // A fraction is cut (2.7 gives 2), a negative, non-numeric or empty value gives 0, and a value
    // too large stops at 2147483647, the largest signed 32-bit number. None of them makes the pass
    // fail.
    struct Case {
        const char* value;
        uint32_t expected;
    } cases[] = {{"7", 7}, {"2.7", 2}, {"-1", 0}, {"abc", 0}, {"", 0}, {"99999999999", 2147483647}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        HeaderRead r;
        ReadHeader("<DOMDocument xmlns=\"" + kNs + "\" kvdVersion=\"x\" majorVersion=\"" + c.value + "\"/>", r);
        ASSERT_EQ(r.result, nullptr);
        EXPECT_EQ(r.header.majorVersion, c.expected);
        // The version is kept as text, so even "x" comes through unchanged.
        EXPECT_EQ(r.header.version, "x");
    }
}

TEST(HeaderPass, StopsAtTheRootWhateverFollows) {
    // The rest of a large part is never read, and its errors never matter.
    std::string xml = "<DOMDocument xmlns=\"" + kNs + "\" kvdVersion=\"2.4\">" + std::string(200000, ' ') + "<a></b>";
    HeaderRead r;
    ReadHeader(xml, r);
    ASSERT_EQ(r.result, nullptr);
    EXPECT_EQ(r.header.version, "2.4");
    // Reading on through the 200000 spaces would reach the mismatched end tag and fail.
    EXPECT_LE(r.reads, 2);
}

TEST(HeaderPass, NoRootInTheDocumentNamespace) {
    struct Case {
        std::string xml;
        // Code 3 is expected when the input holds no DOMDocument in the document namespace, empty
        // input included; code 7 when the markup itself is broken.
        int64_t code;
    } cases[] = {
        {"", 3},
        {"<DOMSymbolItem xmlns=\"" + kNs + "\" name=\"s\"><x/></DOMSymbolItem>", 3},
        {"<DOMDocument xmlns=\"urn:other\" kvdVersion=\"2.2\"/>", 3},
        {"<DOMDocument kvdVersion=\"2.2\"/>", 3},
        {"<a><b></a>", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        HeaderRead r;
        ReadHeader(c.xml, r);
        ASSERT_NE(r.result, nullptr);
        EXPECT_EQ(r.record.category, 0u);
        EXPECT_EQ(r.record.code, c.code);
        EXPECT_EQ(r.record.severity, 3u);
        // Even empty input reports a line, counted from 1.
        EXPECT_GE(r.record.line, 1);
    }
}

// The root need not be the outermost element: it is matched by its name and its own namespace
// declaration, though wrap has none.
TEST(HeaderPass, FindsTheRootBelowOtherElements) {
    HeaderRead r;
    ReadHeader("<wrap><DOMDocument xmlns=\"" + kNs + "\" kvdVersion=\"2.1\"/></wrap>", r);
    ASSERT_EQ(r.result, nullptr);
    EXPECT_EQ(r.header.version, "2.1");
}

}  // namespace
