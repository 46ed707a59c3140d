// The FXG reader through main-suite word 3: the root and its version, the handler table's
// size, the budgets, the severity of handler records, Private and foreign content, text.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "tests/fxg/reader_kit.h"
#include "tests/host/call_nesting.h"
#include "tests/host/tlf_kit.h"

namespace {

using fxgt::Doc;
using fxgt::kOk;
using fxgt::R;
using fxgt::ReadFXG;
using fxgt::Rec;
using fxgt::Reports;

TEST(FXGReaderFrame, GraphicWithGroupGivesTheCallsAndCopiesThroughTheWriter) {
    const std::string xml = Doc("<Group x=\"5\"/>");
    host::FXGRecorder rec;
    EXPECT_EQ(ReadFXG(xml, rec), nullptr);
    EXPECT_EQ(rec.wordList(), "2 11 29 30 12");
    EXPECT_EQ(rec.find(11)->arg("version"), "2 [2.0]");
    const host::RecordedCall* group = rec.find(29);
    EXPECT_EQ(group->arg("x"), "5 [5]");
    EXPECT_EQ(group->arg("scaleX"), "1");
    EXPECT_EQ(group->arg("alpha"), "1");
    EXPECT_EQ(group->arg("id"), "undefined");
    EXPECT_EQ(group->arg("visible"), "1");
    EXPECT_EQ(group->arg("attributes"), "(null)");

    ZentrovaError* e = nullptr;
    const std::string written = fxgt::CopyThroughWriter(xml, &e);
    EXPECT_EQ(e, nullptr);
    EXPECT_NE(written.find("<Group x=\"5\"/>"), std::string::npos) << written;
    // What the writer wrote reads back to the same calls.
    host::FXGRecorder again;
    EXPECT_EQ(ReadFXG(written, again), nullptr);
    EXPECT_EQ(fxgt::Calls(again), fxgt::Calls(rec));
}

TEST(FXGReaderFrame, VersionRules) {
    struct Case {
        const char* attr;
        const char* reports;
        bool graphic;
    } cases[] = {
        {"version=\"2.4\"", "", true},
        {"version=\"2.5\"", "{1,21,1}", true},
        {"version=\"3\"", "{1,20,2}", true},
        {"version=\"0.5\"", "{1,22,2}", true},
        {"version=\"abc\"", "{1,12,1} {1,3,3}", false},
        {"", "{1,3,3}", false},
    };
    for (const Case& c : cases) {
        host::FXGRecorder rec;
        const std::string xml = std::string("<Graphic xmlns=\"") + fxgt::kFXGNS + "\" " + c.attr + "><Group/></Graphic>";
        ZentrovaError* e = ReadFXG(xml, rec);
        EXPECT_EQ(Reports(rec), c.reports) << c.attr;
        EXPECT_EQ(rec.find(11) != nullptr, c.graphic) << c.attr;
        if (!c.graphic) {
            // The read stopped on the missing version and returns that report.
            EXPECT_EQ(rec.find(29), nullptr);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->code, 3);
            EXPECT_EQ(std::string(e->attributeName), "version");
            const host::RecordedCall* report = rec.find(1, rec.calls.size() > 2 ? 0 : 0);
            EXPECT_EQ(rec.calls.back().error.attributeName, "version");
            (void)report;
        } else {
            EXPECT_EQ(e, nullptr) << c.attr;
        }
    }
}

// Reads that fail on several threads at once (one read a thread): each returns its own fatal
// report, texts and all.
TEST(FXGReaderFrame, FatalReportsOfReadsOnSeveralThreads) {
    struct Failing {
        std::string xml;
        const char* element;
        const char* attribute;
    };
    const Failing kinds[] = {
        {std::string("<Graphic xmlns=\"") + fxgt::kFXGNS + "\" version=\"abc\"><Group/></Graphic>", "Graphic", "version"},
        {Doc("<RichText><content><p><a>link</a></p></content></RichText>"), "a", "href"},
    };
    for (const Failing& k : kinds) {  // on this thread first: what each read returns alone
        host::FXGRecorder rec;
        const ZentrovaError* e = ReadFXG(k.xml, rec);
        ASSERT_NE(e, nullptr);
        ASSERT_EQ(std::string(e->elementName), k.element);
        ASSERT_EQ(std::string(e->attributeName), k.attribute);
    }
    // As a host must, the suite is fetched before the threads start.
    const auto read = reinterpret_cast<Zentrova_ReadFXGProc>(fxgt::MainSuite()[ZENTROVA_MAIN_READ_FXG]);
    constexpr int kThreads = 4, kReads = 300;
    std::vector<int> wrong(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            const Failing& k = kinds[t % 2];
            for (int i = 0; i < kReads; ++i) {
                host::FXGRecorder rec;
                host::MemInputStream in(k.xml);
                const ZentrovaError* e = read(rec.table(), rec.context(), nullptr, nullptr, in.context(), in.procs(), 0);
                if (!e || !e->elementName || !e->attributeName || std::string(e->elementName) != k.element ||
                    std::string(e->attributeName) != k.attribute)
                    ++wrong[t];
            }
        });
    for (auto& t : threads) t.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(wrong[t], 0) << "thread " << t;
}

TEST(FXGReaderFrame, HandlerTableSizeAndEmptyStream) {
    {
        host::FXGRecorder rec(73);
        ZentrovaError* e = ReadFXG(Doc("<Group/>"), rec);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->category, 4u);
        EXPECT_EQ(e->code, 3);
        EXPECT_TRUE(rec.calls.empty());
    }
    {
        host::FXGRecorder rec(72);
        EXPECT_EQ(ReadFXG("", rec), nullptr);
        EXPECT_EQ(rec.wordList(), "2 1");
        EXPECT_EQ(Reports(rec), "{0,3,3}");
    }
    // A short table and no TLF table: words beyond it are never called.
    for (uint64_t words : {1u, 3u, 12u, 30u}) {
        host::FXGRecorder rec(words);
        EXPECT_EQ(ReadFXG(Doc("<Group><Rect width=\"2\"/></Group>"), rec.table(), rec.context(), nullptr, nullptr),
                  nullptr);
        EXPECT_EQ(rec.beyondTableCalls(), 0) << words;
    }
}

TEST(FXGReaderFrame, NestingBeyondTheDepthBudgetIsReportedAsTruncated) {
    std::string inner;
    for (int k = 0; k < 2047; ++k) inner += "<Group>";
    for (int k = 0; k < 2047; ++k) inner += "</Group>";
    host::FXGRecorder rec;
    EXPECT_EQ(ReadFXG(Doc(inner), rec), nullptr);
    EXPECT_EQ(Reports(rec), "{0,28,3}");
    size_t groups = 0;
    for (const auto& c : rec.calls) groups += c.word == 29;
    EXPECT_EQ(groups, 2046u);  // with the Graphic, 2047 levels

    host::FXGRecorder shallow;
    std::string siblings;
    for (int k = 0; k < 3000; ++k) siblings += "<Group/>";
    EXPECT_EQ(ReadFXG(Doc(siblings), shallow), nullptr);
    EXPECT_EQ(Reports(shallow), "");
}

TEST(FXGReaderFrame, AHandlerRecordKeepsItsSeverity) {
    // A warning from the handler is reported as a warning and the read goes on.
    static ZentrovaError warning{};
    warning.category = 2;
    warning.code = 3;
    warning.severity = 1;
    host::FXGRecorder rec;
    rec.onCall = [](const host::RecordedCall& c) -> ZentrovaError* { return c.word == 29 ? &warning : nullptr; };
    EXPECT_EQ(ReadFXG(Doc("<Group/><Rect/>"), rec), nullptr);
    EXPECT_EQ(Reports(rec), "{2,3,1}");
    EXPECT_NE(rec.find(17), nullptr);

    // A record without a severity stops the read, which returns it.
    static ZentrovaError failure{};
    failure.category = 2;
    failure.code = 9;
    host::FXGRecorder stop;
    stop.onCall = [](const host::RecordedCall& c) -> ZentrovaError* { return c.word == 29 ? &failure : nullptr; };
    ZentrovaError* e = ReadFXG(Doc("<Group/><Rect/>"), stop);
    EXPECT_EQ(Reports(stop), "{2,9,3}");
    EXPECT_EQ(stop.find(17), nullptr);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->code, 9);

    // The writer's warning for a clamped miter limit does not stop a copy.
    const std::string written = fxgt::CopyThroughWriter(
        Doc("<Rect><stroke><SolidColorStroke miterLimit=\"300\"/></stroke></Rect><Ellipse/>"), &e);
    EXPECT_EQ(e, nullptr);
    EXPECT_NE(written.find("<Ellipse"), std::string::npos) << written;
}

// A warning says the operation did its work: what it opens is open and what it closes is
// closed, as without the warning. An error is a refusal: the read stops there and returns it.
TEST(FXGReaderFrame, AWarningOfAnOpeningOrClosingOperationIsWorkDone) {
    const std::string inner =
        "<Private><p:item xmlns:p=\"urn:p\"><p:sub/></p:item><v:VariantContent xmlns:v=\"" ZENTROVA_NAMESPACE_HOST
        "/zentrova/tpd\" zpdNS=\"urn:q\" zpdPRE=\"q\"><q:Rect xmlns:q=\"urn:q\" width=\"3\"/></v:VariantContent>"
        "</Private><mask><Group/></mask>";
    const char* const whole = "11 59 57 57 58 58 70 17 18 71 60 5 29 30 6 12";
    struct Case {
        int word;  // answers with the record
        uint64_t severity;
        const char* words;
        const char* reports;
    } cases[] = {
        {11, 1, whole, "{4,29,1}"},
        {59, 1, whole, "{4,29,1}"},
        {57, 1, whole, "{4,29,1} {4,29,1}"},
        {70, 1, whole, "{4,29,1}"},
        {60, 1, whole, "{4,29,1}"},
        {12, 1, whole, "{4,29,1}"},
        {57, 2, "11 59 57", "{4,29,2}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.word) + "/" + std::to_string(c.severity));
        ZentrovaError answer = host::AnswerRecord(4, 29, c.severity);
        host::FXGRecorder rec;
        rec.onCall = [&](const host::RecordedCall& call) { return call.word == c.word ? &answer : nullptr; };
        const ZentrovaError* read = ReadFXG(Doc(inner), rec);
        EXPECT_EQ(R(read), c.severity < 2 ? kOk : (Rec{4, 29, c.severity}));
        std::string words;
        for (const host::RecordedCall& call : rec.calls)
            if (call.word > 2) words += (words.empty() ? "" : " ") + std::to_string(call.word);
        EXPECT_EQ(words, c.words);
        EXPECT_EQ(Reports(rec), c.reports);
    }
    // The writer writes a document of a later version and warns (29): the copy is whole.
    ZentrovaError* e = nullptr;
    const std::string written = fxgt::CopyThroughWriter(Doc("<Group x=\"5\"><Rect width=\"3\"/></Group>", "2.5"), &e);
    EXPECT_EQ(e, nullptr);
    EXPECT_NE(written.find("<Rect width=\"3\"/>"), std::string::npos) << written;
    EXPECT_NE(written.find("</Graphic>"), std::string::npos) << written;
}

TEST(FXGReaderFrame, StructureErrors) {
    struct Case {
        const char* inner;
        const char* reports;
        const char* words;
    } cases[] = {
        // Library only as the first child (a leading mask apart).
        {"<Group/><Library/>", "{1,11,1} {1,14,2}", "29 30"},
        {"<mask><Group/></mask><Library/>", "", "5 29 30 6 7 8"},
        // Unknown FXG element: reported, passed on as unknown.
        {"<Frob a=\"1\"/>", "{1,8,2} {1,9,1}", "61 62"},
        // An element of another namespace outside Private: reported and passed over, its
        // FXG children read as children of the Group.
        {"<Group><x:e xmlns:x=\"urn:x\"><Rect/></x:e></Group>", "{1,8,2}", "29 17 18 30"},
        // Text outside a text property.
        {"<Group>hello</Group>", "{1,25,1}", "29 30"},
        {"<Group>\n  </Group>", "", "29 30"},
        // A second Group in a Definition is not passed on, nor is what it holds.
        {"<Library><Definition name=\"Box\"><Group/><Group><Rect/></Group></Definition></Library>",
         "{1,19,2} {1,11,1}",
         "7 9 29 30 10 8"},
        // A Definition whose name begins with a digit stops the read.
        {"<Library><Definition name=\"1x\"><Group/></Definition></Library>", "{1,3,3}", "7"},
        // Definitions name instances.
        {"<Library><Definition name=\"Box\"><Group scaleGridLeft=\"4\"/></Definition></Library><Box x=\"3\"/>", "",
         "7 9 29 30 10 8 15 16"},
        // A second Private, and children after Private.
        {"<Private/><Group/>", "{1,16,2}", "59 60 29 30"},
        {"<Private/><Private/>", "{1,16,2} {1,15,2}", "59 60 59 60"},
    };
    for (const Case& c : cases) {
        host::FXGRecorder rec;
        ReadFXG(Doc(c.inner), rec);
        std::string words;
        for (const auto& call : rec.calls)
            if (call.word > 2 && call.word != 11 && call.word != 12) words += (words.empty() ? "" : " ") + std::to_string(call.word);
        EXPECT_EQ(Reports(rec), c.reports) << c.inner;
        EXPECT_EQ(words, c.words) << c.inner;
    }
}

TEST(FXGReaderFrame, RootsThatAreNotGraphic) {
    struct Case {
        const char* xml;
        const char* reports;
        const char* words;
    } cases[] = {
        // Refused by the content model, passed over.
        {"<Group xmlns=\"" ZENTROVA_NAMESPACE_HOST "/fxg/2008\"/>", "{1,11,1}", "2"},
        // Not pushed: the end tag finds no open element either.
        {"<Frob xmlns=\"" ZENTROVA_NAMESPACE_HOST "/fxg/2008\"/>", "{1,8,2} {1,11,1} {1,11,1}", "2 61"},
        {"<a xmlns=\"urn:other\"/>", "{1,8,2} {1,11,1} {1,11,1}", "2"},
    };
    for (const Case& c : cases) {
        host::FXGRecorder rec;
        EXPECT_EQ(ReadFXG(c.xml, rec), nullptr);
        EXPECT_EQ(Reports(rec), c.reports) << c.xml;
        std::string words;
        for (const auto& call : rec.calls)
            if (call.word != 1) words += (words.empty() ? "" : " ") + std::to_string(call.word);
        EXPECT_EQ(words, c.words) << c.xml;
    }
}

TEST(FXGReaderFrame, PrivateContentAndForeignText) {
    const std::string xml = Doc(
        "<Group/><Private><p:item xmlns:p=\"urn:p\" p:k=\"v\" n=\"1\">before<![CDATA[inside]]>after<p:sub/>tail"
        "</p:item><Rect/></Private>");
    host::FXGRecorder rec;
    EXPECT_EQ(ReadFXG(xml, rec), nullptr);
    EXPECT_EQ(Reports(rec), "");
    EXPECT_EQ(fxgt::Calls(rec),
              "StartGraphic(scaleGridLeft=0, scaleGridRight=0, scaleGridTop=0, scaleGridBottom=0, version=2 [2.0], "
              "viewHeight=nan, viewWidth=nan, maskType=0, luminosityInvert=0, luminosityClip=0, attributes=(null))\n"
              "StartGroup(rotation=0, scaleX=1, scaleY=1, x=0, y=0, blendMode=0, alpha=1, id=undefined, maskType=0, "
              "visible=1, luminosityInvert=0, luminosityClip=0, scaleGridLeft=0, scaleGridRight=0, scaleGridTop=0, "
              "scaleGridBottom=0, attributes=(null))\n"
              "EndGroup()\n"
              "StartPrivate(attributes=(null))\n"
              "StartForeignElement(namespaceURI=urn:p, prefix=p, localName=item, attributes=(set))\n"
              "Characters(text=before)\n"
              "Cdata(text=inside)\n"
              "Characters(text=after)\n"
              "StartForeignElement(namespaceURI=urn:p, prefix=p, localName=sub, attributes=(null))\n"
              "EndForeignElement(namespaceURI=urn:p, prefix=p, localName=sub)\n"
              "Characters(text=tail)\n"
              "EndForeignElement(namespaceURI=urn:p, prefix=p, localName=item)\n"
              "StartForeignElement(namespaceURI=" ZENTROVA_NAMESPACE_HOST "/fxg/2008, prefix=, localName=Rect, "
              "attributes=(null))\n"
              "EndForeignElement(namespaceURI=" ZENTROVA_NAMESPACE_HOST "/fxg/2008, prefix=, localName=Rect)\n"
              "EndPrivate()\n"
              "EndGraphic()\n");
}

TEST(FXGReaderFrame, HasAttributeDuringAStart) {
    static std::string seen;
    host::FXGRecorder rec;
    seen.clear();
    static void* parser = nullptr;
    rec.onCall = [](const host::RecordedCall& c) -> ZentrovaError* {
        if (c.word == 2) parser = reinterpret_cast<void*>(c.raw[0]);
        if (c.word != 29) return nullptr;
        auto has = reinterpret_cast<Zentrova_HasAttributeProc>(fxgt::MainSuite()[ZENTROVA_MAIN_HAS_ATTRIBUTE]);
        for (const char* name : {"x", "y", "urn:x^k^q", "k"}) {
            uint32_t found = 7;
            EXPECT_EQ(has(parser, name, &found), nullptr);
            seen += std::to_string(found);
        }
        return nullptr;
    };
    EXPECT_EQ(ReadFXG(Doc("<Group x=\"1\" xmlns:q=\"urn:x\" q:k=\"2\"/>"), rec), nullptr);
    EXPECT_EQ(seen, "1010");
}

}  // namespace

namespace {

TEST(FXGReaderFrame, VariantContentScope) {
    const std::string inner =
        "<Private><v:VariantContent xmlns:v=\"" ZENTROVA_NAMESPACE_HOST "/zentrova/tpd\" zpdNS=\"urn:q\" "
        "zpdPRE=\"q\"><q:Rect xmlns:q=\"urn:q\" width=\"3\"/></v:VariantContent></Private>";
    {
        host::FXGRecorder rec;
        EXPECT_EQ(ReadFXG(Doc(inner), rec), nullptr);
        EXPECT_EQ(Reports(rec), "");
        EXPECT_EQ(rec.wordList(), "2 11 59 70 17 18 71 60 12");
        EXPECT_EQ(rec.find(70)->arg("namespaceURI"), "urn:q");
        EXPECT_EQ(rec.find(17)->arg("width"), "3 [3]");
        EXPECT_EQ(rec.find(71)->arg("prefix"), "q");
    }
    {
        // All one-bits: accepted, but no scope opens; its end tag is refused and takes its
        // entry with it, so that the Private, the element after it and the Graphic end.
        host::FXGRecorder rec;
        rec.onCall = [](const host::RecordedCall& c) -> ZentrovaError* {
            return c.word == 70 ? reinterpret_cast<ZentrovaError*>(~uintptr_t(0)) : nullptr;
        };
        EXPECT_EQ(ReadFXG(Doc("<Private><v:VariantContent xmlns:v=\"" ZENTROVA_NAMESPACE_HOST
                              "/zentrova/tpd\"/></Private><Rect/>"),
                          rec),
                  nullptr);
        // (An element after a Private is reported, 16, and read.)
        EXPECT_EQ(Reports(rec), "{1,11,1} {1,16,2}");
        EXPECT_EQ(rec.wordList(), "2 11 59 70 1 60 1 17 18 12");
    }
    {
        // An element of another namespace in a VariantContent is refused before the host sees
        // its start, as it is never pushed; its end tag then meets the VariantContent (14).
        host::FXGRecorder rec;
        EXPECT_EQ(ReadFXG(Doc("<Private><v:VariantContent xmlns:v=\"" ZENTROVA_NAMESPACE_HOST
                              "/zentrova/tpd\" zpdNS=\"urn:q\" zpdPRE=\"q\"><x:other xmlns:x=\"urn:x\"/></v:VariantContent>"
                              "</Private>"),
                          rec),
                  nullptr);
        EXPECT_EQ(Reports(rec), "{1,11,1} {1,14,2}");
        EXPECT_EQ(rec.wordList(), "2 11 59 70 1 1 71 60 12");
    }
    {
        // A Private whose start the host refused: the read stops there and returns the
        // refusal.
        ZentrovaError failure = host::AnswerRecord(4, 5, 2);
        host::FXGRecorder rec;
        rec.onCall = [&](const host::RecordedCall& c) { return c.word == 59 ? &failure : nullptr; };
        EXPECT_EQ(R(ReadFXG(Doc("<Private><x:a xmlns:x=\"urn:x\"/></Private><Rect/>"), rec)), (Rec{4, 5, 2}));
        EXPECT_EQ(Reports(rec), "{4,5,2}");
        EXPECT_EQ(rec.wordList(), "2 11 59 1");
    }
}

}  // namespace

namespace {

using host::MisnestedAfterFailure;
using host::WordsWithoutReports;

// Every call of a read answered in turn with a record, in the FXG table and in the TLF table
// of the RichText content: a warning changes no call, and after an error the calls still
// nest and, unless the read failed, every start that was done ends. (A failed end leaves what
// it ends open for the host, and the calls after it follow that.)
TEST(FXGReaderFrame, EveryCallAnsweredWithARecordKeepsTheCallsNested) {
    const std::string privateData =
        Doc("<Private><p:item xmlns:p=\"urn:p\">t<p:sub/></p:item><v:VariantContent xmlns:v=\"" ZENTROVA_NAMESPACE_HOST
            "/zentrova/tpd\" zpdNS=\"urn:q\" zpdPRE=\"q\"><q:Rect xmlns:q=\"urn:q\" width=\"3\"/></v:VariantContent>"
            "</Private><mask><Group/></mask>");
    for (const std::string& xml : {fxgt::ReadFixture("shapes.fxg"), fxgt::ReadFixture("text.fxg"), privateData}) {
        host::FXGRecorder plain;
        host::TLFRecorder plainTLF;
        ASSERT_EQ(ReadFXG(xml, plain.table(), plain.context(), plainTLF.table(), plainTLF.context()), nullptr);
        for (const bool inTLF : {false, true}) {
            std::vector<const host::RecordedCall*> answered;
            const host::RecorderBase& plainOne = inTLF ? static_cast<const host::RecorderBase&>(plainTLF) : plain;
            for (const host::RecordedCall& c : plainOne.calls)
                if (c.word != 1) answered.push_back(&c);
            for (const uint64_t severity : {1u, 2u, 3u}) {
                for (size_t k = 0; k < answered.size(); ++k) {
                    if (severity >= 2 && std::strncmp(answered[k]->name(), "End", 3) == 0) continue;
                    SCOPED_TRACE(std::string(answered[k]->name()) + " (call " + std::to_string(k) + ") answered " +
                                 std::to_string(severity) + (inTLF ? " in the TLF table" : ""));
                    ZentrovaError answer = host::AnswerRecord(4, 5, severity);
                    host::FXGRecorder rec;
                    host::TLFRecorder tlf;
                    (inTLF ? static_cast<host::RecorderBase&>(tlf) : rec).answerNthCallInAReusedRecord(k, &answer);
                    const ZentrovaError* result = ReadFXG(xml, rec.table(), rec.context(), tlf.table(), tlf.context());
                    size_t open = 0, openTLF = 0;
                    const size_t failed = severity >= 2 ? k : SIZE_MAX;
                    EXPECT_EQ(MisnestedAfterFailure<zent::FXGShape>(rec.calls, inTLF ? SIZE_MAX : failed, open), "");
                    EXPECT_EQ(MisnestedAfterFailure<zent::TLFShape>(tlf.calls, inTLF ? failed : SIZE_MAX, openTLF), "");
                    if (severity == 1) {
                        EXPECT_EQ(result, nullptr);
                        EXPECT_EQ(WordsWithoutReports(rec.calls), WordsWithoutReports(plain.calls));
                        EXPECT_EQ(WordsWithoutReports(tlf.calls), WordsWithoutReports(plainTLF.calls));
                        for (const host::RecordedCall& c : rec.calls) {
                            if (c.word == 1) {
                                EXPECT_EQ(c.error.code, 5);
                            }
                        }
                    }
                    if (severity < 3 && !result) {
                        EXPECT_EQ(open, 0u);
                        EXPECT_EQ(openTLF, 0u);
                    }
                    if (HasFailure()) return;
                }
            }
        }
    }
}

}  // namespace
