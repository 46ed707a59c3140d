// The reader connected to the document writer, as a copy runs: what the reader passes, the
// writer takes.
#include <gtest/gtest.h>

#include <string>

#include "core/streams.h"
#include "host/host.h"
#include "reader/kvd_reader.h"
#include "reader_kit.h"
#include "tests/writer/writer_kit.h"
#include "writer/export_keys.h"

namespace {

// Reads xml (a part whose root is not the document root) into a part writer of the given
// document version; returns the read's result and leaves the output in the writer.
const xqvs::QVSError* Copy(const std::string& xml, testw::Writer& writer, xqvs::QVSError& record) {
    return reader_test::ReadPartInto(xml, writer.suite, writer.handle(), record);
}

// The later symbol and component forms, which a reader with a full table calls whatever the
// document's version, are written for a 2.0 document too, as the older forms write them.
TEST(CopyIntoWriter, InstancesOfA20Document) {
    testw::Writer w(false);
    int32_t version = 20;
    w.call<3>(zent::kExportSetKVDVersionKey, static_cast<const void*>(&version));
    const std::string xml = "<members xmlns=\"" + reader_test::kNs +
                            "\">"
                            "<DOMSymbolInstance libraryItemName=\"a\" firstFrame=\"2\" bits32=\"true\"/>"
                            "<DOMComponentInstance libraryItemName=\"b\" symbolType=\"button\" uniqueID=\"7\"/>"
                            "</members>";
    xqvs::QVSError record;
    EXPECT_EQ(Copy(xml, w, record), nullptr);
    EXPECT_EQ(w.out(), std::string("<members") + testw::kRootDecls +
                           ">\n"
                           "  <DOMSymbolInstance libraryItemName=\"a\" firstFrame=\"2\"/>\n"
                           "  <DOMComponentInstance libraryItemName=\"b\" symbolType=\"button\" uniqueID=\"7\"/>\n"
                           "</members>");
    EXPECT_REPARSES(w.out());
}

// Text content and foreign elements with their text, private attributes and CDATA come
// through a copy; the copy read back gives the same calls.
TEST(CopyIntoWriter, TextAndForeignContent) {
    const std::string xml = "<characters xmlns=\"" + reader_test::kNs +
                            "\" xmlns:x=\"urn:x\">a&lt;b&amp;c&gt;\"q\"&#xA;"
                            "<x:note x:k=\"v\">said <![CDATA[<b>]]><x:inner/></x:note></characters>";
    testw::Writer w(false);
    xqvs::QVSError record;
    EXPECT_EQ(Copy(xml, w, record), nullptr);
    EXPECT_NE(w.out().find(">a&lt;b&amp;c&gt;\"q\"&#xA;"), std::string::npos) << w.out();
    EXPECT_NE(w.out().find("<x:note x:k=\"v\" xmlns:x=\"urn:x\">said <![CDATA[<b>]]>"), std::string::npos)
        << w.out();
    EXPECT_REPARSES(w.out());
    reader_test::ReadOptions o;
    o.checkRoot = false;
    o.oneByteToo = false;
    EXPECT_EQ(reader_test::Transcript(reader_test::Read(w.out(), o).calls),
              reader_test::Transcript(reader_test::Read(xml, o).calls));
}

}  // namespace

namespace {

// Paths and edges: the reader passes the text to the start and replays its segments; the
// copy holds the geometry once, however the text was spaced.
TEST(CopyIntoWriter, GeometryIsCopiedOnce) {
    struct Case {
        const char* element;
        const char* written;
    } cases[] = {
        {"<Path data=\"M0,0 L 10 10Z\"/>", "<Path data=\"M0,0 L 10 10Z\" />"},
        {"<Path winding=\"nonZero\" data=\"M0.50 0 Q1 1 2 2\"/>", "<Path winding=\"nonZero\" data=\"M0.50 0 Q1 1 2 2\" />"},
        {"<Edge fillStyle0=\"1\" edges=\"!0 0S1|10 0 10 10\" cubics=\"!0 0(;1 2 3 4 5 6);\"/>",
         "<Edge fillStyle0=\"1\" edges=\"!0 0S1|10 0 10 10\" cubics=\"!0 0(;1 2 3 4 5 6);\"/>"},
        // a faulty edges text: the writer leaves the text out with a warning, and the reader
        // replays what it reads of it, as it does for any host, before it reports the rest
        {"<Edge edges=\"!0 0|10 10|x\" fillStyle1=\"3\"/>", "<Edge fillStyle1=\"3\" edges=\"!0 0|10 10\"/>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        testw::Writer w(false);
        const std::string xml = std::string(c.element).insert(std::string(c.element).find_first_of(" /"),
                                                            " xmlns=\"" + reader_test::kNs + "\"");
        xqvs::QVSError record;
        Copy(xml, w, record);
        std::string out = w.out();
        out.erase(out.find(testw::kRootDecls), std::string(testw::kRootDecls).size());
        EXPECT_EQ(out, c.written);
        EXPECT_REPARSES(w.out());
        // Read back, the copy of a sound text gives the host the calls the original gave.
        reader_test::ReadOptions o;
        o.checkRoot = false;
        o.oneByteToo = false;
        const reader_test::Outcome original = reader_test::Read(xml, o);
        if (original.reports().empty()) {
            EXPECT_EQ(reader_test::Transcript(reader_test::Read(w.out(), o).calls),
                      reader_test::Transcript(original.calls));
        }
    }
}

// A long path this writer broke into lines comes back with blanks in their place and is
// still copied once.
TEST(CopyIntoWriter, LongPathWrittenAndCopied) {
    testw::Writer first(false);
    first.call<68>(static_cast<const char*>(nullptr), 0);
    first.call<12>();
    const ZTRealRecord zero = testw::Real(0);
    first.call<7>(&zero, &zero, 0u);
    for (int k = 1; k <= 200; ++k) {
        const ZTRealRecord v = testw::Real(k * 1.25);
        first.call<8>(&v, &v, 0u, 0u);
    }
    first.call<13>();
    first.call<69>();
    ASSERT_NE(first.out().find('\n'), std::string::npos);

    testw::Writer copy(false);
    xqvs::QVSError record;
    EXPECT_EQ(Copy(first.out(), copy, record), nullptr);
    const std::string& out = copy.out();
    const std::size_t data = out.find("data=\"M");
    ASSERT_NE(data, std::string::npos) << out;
    EXPECT_EQ(out.find('M', data + 7), std::string::npos) << out;
    EXPECT_NE(out.find(" 250 250\""), std::string::npos) << out;
    EXPECT_EQ(out.find("250 250", out.find("250 250") + 1), std::string::npos) << out;
}

}  // namespace
