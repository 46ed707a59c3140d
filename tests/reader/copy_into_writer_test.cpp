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

}  // namespace
