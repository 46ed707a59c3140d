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
    host::MemInputStream source(xml);
    zent::PrivateZentrovaIQVSInputStream input(source.context(), source.procs(), false);
    zent::KVDReadRequest request;
    request.handlers = writer.suite;
    request.handlerContext = writer.handle();
    request.checkRoot = false;
    return zent::ReadKVDPart(input, request, record);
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
