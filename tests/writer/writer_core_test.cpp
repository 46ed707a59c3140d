// Writer core: tags by id, line breaks and indentation, the root declarations of the two
// kinds of entry, the content check, mismatched ends, version gates, the failure
// convention, output-stream faults and the suite table.
#include <gtest/gtest.h>

#include "core/vocab/vocab.h"
#include "tests/writer/writer_kit.h"
#include "writer/export_keys.h"

namespace {

using namespace testw;
using zent::kvd_id::Id;
namespace kvd = zent::kvd_id;
namespace prop = zent::kvdprop_id;

constexpr int32_t kDocument = kvd::DOMDocument;
constexpr int32_t kFolders = prop::folders;

std::string Open() { return std::string("<DOMDocument") + kRootDecls + ">"; }

// A TextFlow that begins a part takes the schema-instance declaration only: the TLF writer
// adds its own default namespace.
constexpr const char* kTextFlowRootDecls = " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"";

ZentrovaError* SetInt(Writer& w, const char* key, int32_t v) { return w.call<3>(key, static_cast<const void*>(&v)); }
ZentrovaError* SetByte(Writer& w, const char* key, uint8_t v) { return w.call<3>(key, static_cast<const void*>(&v)); }

// The root with a folders collection, in the three layouts.
TEST(WriterCore, RootAndCollectionLayouts) {
    struct Case {
        const char* name;
        int32_t indent;     // -1: leave the default
        bool preserveSpace;
        std::string expected;
    };
    const Case cases[] = {
        {"default", -1, false, Open() + "\n  <folders/>\n</DOMDocument>"},
        {"indent 0", 0, false, Open() + "\n<folders/>\n</DOMDocument>"},
        {"indent 3", 3, false, Open() + "\n   <folders/>\n</DOMDocument>"},
        {"preserve space", -1, true, Open() + "<folders/></DOMDocument>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Writer w;
        if (c.indent >= 0) {
            EXPECT_EQ(R(SetInt(w, zent::kExportIndentSpacesKey, c.indent)), kOk);
        }
        if (c.preserveSpace) {
            EXPECT_EQ(R(SetByte(w, zent::kExportPreserveSpaceKey, 1)), kOk);
        }
        EXPECT_EQ(R(w.call<5>(kDocument)), kOk);
        EXPECT_EQ(R(w.call<5>(kFolders)), kOk);
        EXPECT_EQ(R(w.call<6>(kFolders)), kOk);
        EXPECT_EQ(R(w.call<6>(kDocument)), kOk);
        EXPECT_EQ(w.out(), c.expected);
        EXPECT_REPARSES(w.out());
    }
}

// DOMDocument > folders > DOMFolderItem: five lines, the inner element closed by "/>".
TEST(WriterCore, NestedElementsIndentByDepth) {
    Writer w;
    w.call<5>(kDocument);
    w.call<5>(kFolders);
    w.call<5>(static_cast<int32_t>(kvd::DOMFolderItem));
    w.call<6>(static_cast<int32_t>(kvd::DOMFolderItem));
    w.call<6>(kFolders);
    EXPECT_EQ(R(w.call<6>(kDocument)), kOk);
    EXPECT_EQ(w.out(), Open() + "\n  <folders>\n    <DOMFolderItem/>\n  </folders>\n</DOMDocument>");
    EXPECT_REPARSES(w.out());
}

// A library item or settings part: the first element carries the declarations, none after
// it does, and a second top-level element is refused.
TEST(WriterCore, ItemPartDeclaresOnItsFirstElementOnly) {
    Writer w(false);
    EXPECT_EQ(R(w.call<5>(static_cast<int32_t>(kvd::DOMSymbolItem))), kOk);
    EXPECT_EQ(R(w.call<5>(static_cast<int32_t>(prop::timeline))), kOk);
    w.call<6>(static_cast<int32_t>(prop::timeline));
    EXPECT_EQ(R(w.call<6>(static_cast<int32_t>(kvd::DOMSymbolItem))), kOk);
    EXPECT_EQ(w.out(), std::string("<DOMSymbolItem") + kRootDecls + ">\n  <timeline/>\n</DOMSymbolItem>");
    EXPECT_REPARSES(w.out());
    const std::string before = w.out();
    EXPECT_EQ(R(w.call<5>(static_cast<int32_t>(kvd::DOMSymbolItem))), W(13, 2));
    EXPECT_EQ(w.out(), before);
}

TEST(WriterCore, RootPartMustBeginWithDOMDocument) {
    Writer w;
    EXPECT_EQ(R(w.call<5>(kFolders)), W(13, 2));
    EXPECT_EQ(w.out(), "");
}

// An instance directly under the root is refused and writes nothing.
TEST(WriterCore, ContentModelRefusalWritesNothing) {
    Writer w;
    w.call<5>(kDocument);
    const std::string before = w.out();
    FlatArgs a(47);
    a.text("libraryItemName", "b");
    EXPECT_EQ(R(CallWith<47>(w, a)), W(13, 2));
    EXPECT_EQ(w.out(), before);
}

// A mismatched end writes nothing; the writer is failed and every later call hands back the
// same record unchanged.
TEST(WriterCore, MismatchedEndFailsTheWriter) {
    Writer w;
    w.call<5>(kDocument);
    w.call<5>(kFolders);
    const std::string before = w.out();
    ZentrovaError* e = w.call<6>(static_cast<int32_t>(prop::layers));
    EXPECT_EQ(R(e), W(12, 2));
    EXPECT_EQ(w.out(), before);
    EXPECT_STREQ(e->message, "Mismatched tag encountered");
    EXPECT_EQ(e->line, -1);
    const ZentrovaError copy = *e;
    EXPECT_EQ(w.call<6>(kFolders), e);
    EXPECT_EQ(w.call<5>(kFolders), e);
    EXPECT_EQ(e->column, copy.column);
    EXPECT_EQ(w.out(), before);

    Writer empty(false);
    EXPECT_EQ(R(empty.call<6>(kFolders)), W(12, 2));
}

TEST(WriterCore, ElementIdChecks) {
    struct Case {
        int word;
        int32_t id;
        Rec result;
    };
    const Case cases[] = {
        {5, 0, W(5, 2)},     {5, -3, W(5, 2)},   {5, 381, W(6, 2)},  {5, 100, W(9, 3)},
        // The two ids in the table without a name: no tag without a name.
        {5, 256, W(9, 3)},   {5, 380, W(9, 3)},
        {6, 0, W(5, 2)},     {6, 1073741824, W(5, 2)}, {6, 381, W(6, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "word " << c.word << " id " << c.id);
        Writer w(false);  // an item part: no content check on the first element
        ZentrovaError* e = c.word == 5 ? w.call<5>(c.id) : w.call<6>(c.id);
        EXPECT_EQ(R(e), c.result);
        EXPECT_EQ(w.out(), "");
    }
}

// (major, minor) compare in order: 3.0 passes a (2, 1) gate, 2.0 does not (the collection is
// written then too, with the warning of a newer form).
TEST(WriterCore, VersionGateComparesInOrder) {
    struct Case {
        int32_t version;  // set_kvdversion value; 0 leaves 1.0
        bool passes;
    };
    const Case cases[] = {{0, false}, {20, false}, {21, true}, {22, true}, {29, true}, {30, true}, {31, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        Writer w(false);
        if (c.version) {
            EXPECT_EQ(R(SetInt(w, zent::kExportSetKVDVersionKey, c.version)), kOk);
        }
        ZentrovaError* e = w.call<5>(static_cast<int32_t>(prop::threeDSceneXML));
        EXPECT_EQ(R(e), c.passes ? kOk : W(5, 1));
        EXPECT_NE(w.out(), "");
    }
}

TEST(WriterCore, RawXmlCollectionsSetAndClearTheFlag) {
    const int32_t raw[] = {prop::dataBindingXML, prop::motionObjectXML, prop::parametersAsXML, prop::markup,
                           prop::classProperties, prop::privateData};
    for (int32_t id : raw) {
        SCOPED_TRACE(id);
        Writer w(false);
        w.call<5>(id);
        EXPECT_TRUE(w.state->rawXml);
        w.call<6>(id);
        EXPECT_FALSE(w.state->rawXml);
    }
    Writer w(false);
    w.call<5>(kFolders);
    EXPECT_FALSE(w.state->rawXml);
}

// The end tag of a raw-XML collection follows its raw content directly.
TEST(WriterCore, RawXmlEndTagFollowsItsContent) {
    Writer w(false);
    w.call<5>(static_cast<int32_t>(prop::privateData));
    // What the raw-text word leaves: the open tag closed, the text written, the last tag closed.
    w.state->output.write("><x/>", 5);
    w.state->tagState = zent::TagState::tagClosed;
    EXPECT_EQ(R(w.call<6>(static_cast<int32_t>(prop::privateData))), kOk);
    EXPECT_EQ(w.out(), std::string("<privateData") + kRootDecls + "><x/></privateData>");
    EXPECT_REPARSES(w.out());
}

// With preserve space no newline or indentation is written, and held-back white space goes
// in front of the next tag.
TEST(WriterCore, PreserveSpaceWritesPendingWhiteSpaceInPlace) {
    Writer w(false);
    SetByte(w, zent::kExportPreserveSpaceKey, 1);
    w.call<5>(kFolders);
    w.state->pendingText = " \n ";
    w.call<5>(static_cast<int32_t>(kvd::DOMFolderItem));
    w.call<6>(static_cast<int32_t>(kvd::DOMFolderItem));
    w.state->pendingText = "\t";
    w.call<6>(kFolders);
    EXPECT_EQ(w.out(), std::string("<folders") + kRootDecls + "> \n <DOMFolderItem/>\t</folders>");
    EXPECT_TRUE(w.state->pendingText.empty());
}

// Text-flow tags other than br and tab break lines only under whiteSpaceCollapse 2; br and
// tab never do, and nothing inside a p does (a reader would keep that white space as text).
TEST(WriterCore, TextFlowTagsFollowWhiteSpaceCollapse) {
    for (uint32_t collapse : {0u, 1u, 2u}) {
        SCOPED_TRACE(collapse);
        Writer w(false);
        w.state->tlf.whiteSpaceCollapse = collapse;
        zent::WriteStartTag(*w.state, kvd::TextFlow);
        zent::WriteStartTag(*w.state, kvd::p);
        zent::WriteStartTag(*w.state, kvd::br);
        zent::WriteEndTag(*w.state, kvd::br);
        zent::WriteEndTag(*w.state, kvd::p);
        zent::WriteEndTag(*w.state, kvd::TextFlow);
        // Depth grows only where a start tag closes its parent with a line break, and shrinks
        // at the next line-broken end tag: here the TextFlow end tag returns to depth 0.
        const std::string inner = collapse == 2 ? ">\n  <p><br/></p>\n</TextFlow>" : "><p><br/></p>\n</TextFlow>";
        EXPECT_EQ(w.out(), std::string("<TextFlow") + kTextFlowRootDecls + inner);
    }
}

// Failures of the host's sink: its status, a short write (2), a missing write callback (8).
TEST(WriterCore, OutputSinkFaults) {
    {
        Writer w;
        w.sink.writeStatus = 5;
        EXPECT_EQ(R(w.call<5>(kDocument)), W(5, 2));
    }
    {
        Writer w;
        w.sink.shortWrites = true;
        EXPECT_EQ(R(w.call<5>(kDocument)), W(37, 3));
    }
    {
        host::MemOutputSink sink;
        const ZentrovaOutputStreamProcs noWrite = sink.tableWithCount(1);
        Writer w(true, &noWrite);
        EXPECT_EQ(R(w.call<5>(kDocument)), W(8, 2));
    }
    {
        Writer w;
        w.sink.throwOnWrite = true;
        EXPECT_EQ(R(w.call<5>(kDocument)), W(11, 2));
    }
}

TEST(WriterCore, FactoryRefusesBadStreamTables) {
    host::MemOutputSink sink;
    EXPECT_THROW(zent::CreateKVDWriter(sink.context(), nullptr, true), zent::error);
    const ZentrovaOutputStreamProcs tooLarge = sink.tableWithCount(7);
    EXPECT_THROW(zent::CreateKVDWriter(sink.context(), &tooLarge, true), zent::error);
}

TEST(WriterCore, NullHandleGetsARecord) {
    const uint64_t* suite = nullptr;
    zent::GetKVDWriterSuite(&suite);
    auto start = reinterpret_cast<zent::KVDProc_StartCollection>(suite[5]);
    EXPECT_EQ(R(start(nullptr, 16)), W(9, 3));
}

TEST(WriterCore, SuiteTable) {
    const uint64_t* suite = nullptr;
    EXPECT_EQ(zent::GetKVDWriterSuite(&suite), 0u);
    ASSERT_NE(suite, nullptr);
    EXPECT_EQ(suite[0], 236u);
    for (int k = 1; k < 236; ++k) EXPECT_NE(suite[k], 0u) << k;
    const uint64_t* again = nullptr;
    zent::GetKVDWriterSuite(&again);
    EXPECT_EQ(again, suite);
    // Words 1 and 2 do nothing.
    Writer w;
    EXPECT_EQ(w.call<1>(3, static_cast<ZentrovaError*>(nullptr)), nullptr);
    EXPECT_EQ(w.call<2>(static_cast<void*>(nullptr)), nullptr);
    EXPECT_EQ(w.out(), "");
}

// A word whose element this writer does not write yet records code 5 and writes nothing.
// Every word of suite 6 is built: none answers "Invalid element tag" for want of it.
TEST(WriterCore, EveryWordIsBuilt) { EXPECT_TRUE(zent::KVDWriterSuiteComplete()); }

// ---- Namespace declarations of foreign start tags -------------------------------------------

TEST(WriterCore, NamespaceDeclarations) {
    Writer w(false);
    zent::WriteStartTag(*w.state, kFolders);  // any open start tag takes the declarations
    zent::RNPrivAttrs attrs;
    ASSERT_EQ(attrs.addAttribute("urn:b", "b", "y", "2"), nullptr);
    ASSERT_EQ(attrs.addAttribute("", "", "plain", "a<b"), nullptr);
    ASSERT_EQ(attrs.addAttribute("http://www.w3.org/2000/xmlns/", "xmlns", "c", "urn:c&d"), nullptr);
    zent::NamespaceScope own;
    zent::DeclareNamespacePrefix(*w.state, own, "a", "urn:a");
    w.sink.data.clear();
    EXPECT_TRUE(zent::WriteNamespaceDecls(*w.state, &attrs, &own, false));
    // Attributes in key order, then the declarations in prefix order, URIs escaped.
    EXPECT_EQ(w.out(), " plain=\"a&lt;b\" b:y=\"2\" xmlns:a=\"urn:a\" xmlns:b=\"urn:b\" xmlns:c=\"urn:c&amp;d\"");

    // Inside, a prefix bound to the same URI is not declared again; another URI is.
    zent::NamespaceScope inner;
    zent::DeclareNamespacePrefix(*w.state, inner, "a", "urn:a");
    zent::DeclareNamespacePrefix(*w.state, inner, "b", "urn:other");
    EXPECT_EQ(inner.size(), 1u);
    EXPECT_EQ(inner["b"], "urn:other");

    // One prefix, two URIs in one start tag: code 8.
    EXPECT_THROW(zent::DeclareNamespacePrefix(*w.state, inner, "b", "urn:third"), zent::error);
    EXPECT_EQ(R(reinterpret_cast<ZentrovaError*>(&w.state->error)), W(8, 2));
}

TEST(WriterCore, DeferredNamespaceDeclarationsGoToPendingAttributes) {
    Writer w(false);
    zent::RNPrivAttrs attrs;
    ASSERT_EQ(attrs.addAttribute("urn:p", "p", "q", "1"), nullptr);
    w.state->pendingAttributes = "stale";
    EXPECT_TRUE(zent::WriteNamespaceDecls(*w.state, &attrs, nullptr, true));
    EXPECT_EQ(w.state->pendingAttributes, " p:q=\"1\" xmlns:p=\"urn:p\"");
    EXPECT_EQ(w.out(), "");
    EXPECT_EQ(w.state->namespaceScopes.size(), 1u);
    EXPECT_FALSE(zent::WriteNamespaceDecls(*w.state, nullptr, nullptr, true));
}

}  // namespace

namespace {

// A document writer serving the TLF writer: its tag writers, tag base 353, the document
// namespace in force.
TEST(WriterCore, PreparedForTLF) {
    testw::Writer w(false);
    zent::PrepareKVDWriterForTLF(*w.state);
    EXPECT_EQ(w.state->tlf.baseTagId, 353u);
    EXPECT_EQ(zent::CurrentNamespaceURI(*w.state), "http://ns.tarvo.com/kvd/2008/");
    w.state->tlf.startTagWriter(w.state, w.state->tlf.baseTagId);
    w.state->tlf.endTagWriter(w.state, w.state->tlf.baseTagId);
    EXPECT_EQ(w.out(), std::string("<TextFlow") + kTextFlowRootDecls + "/>");
    EXPECT_THROW(w.state->tlf.endTagWriter(w.state, w.state->tlf.baseTagId), zent::error);
}

}  // namespace
