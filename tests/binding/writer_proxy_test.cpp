// What the writer proxies do besides flattening: the operations that call nothing, the whole
// elements, the size check, the destructors, the suite loads, the paint-brush stroke pair of
// the JSX proxy, a proxy whose suite never loaded, and no heap use.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "binding/interfaces.h"
#include "binding/pending_allocator.h"
#include "binding_kit.h"
#include "failing_allocation.h"
#include "markers.h"
#include "proxy_fixture.h"
#include "silent_tables.h"

namespace binding_test {
namespace {

// Passed as a width or height in OvalAndRectangleSizes, where a real that is not a number counts
// as an unset size.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Puts category, code and severity into one string, so a failed comparison prints the whole
// record: {4, 3, 3} reads "4/3/3", and a null record, which means success, reads "null". The line
// field is left out and has to be checked on its own.
std::string Triple(const xqvs::QVSError* r) {
    if (!r) return "null";
    return std::to_string(r->category) + "/" + std::to_string(r->code) + "/" + std::to_string(r->severity);
}

using WriterProxies = ProxyFixture;

// Both operations get a real record and a real address, so their null answers cannot come from a
// null argument.
TEST_F(WriterProxies, ReportErrorAndSetParserCallNothing) {
    xqvs::QVSError record;
    record.clear();
    int parser = 0;
    EXPECT_EQ(proxies.kvd->reportError(2, &record), nullptr);
    EXPECT_EQ(proxies.kvd->setParser(&parser), nullptr);
    EXPECT_EQ(proxies.fxg->reportError(2, &record), nullptr);
    EXPECT_EQ(proxies.fxg->setParser(&parser), nullptr);
    EXPECT_EQ(proxies.tlf->reportError(2, &record), nullptr);
    EXPECT_EQ(proxies.tlf->setParser(&parser), nullptr);
    EXPECT_EQ(proxies.jsx->reportError(2, &record), nullptr);
    EXPECT_EQ(proxies.jsx->setParser(&parser), nullptr);
    // Four empty lists joined by three bars. The bars keep the lists apart, so a failure shows
    // which proxy made the call.
    EXPECT_EQ(kvdRec.wordList() + "|" + fxgRec.wordList() + "|" + tlfRec.wordList() + "|" + jsxRec.wordList(), "|||");
}

// A whole element: the start word, then the end word with the handle alone, only when the
// start succeeded; the result is the first record.
TEST_F(WriterProxies, WholeElements) {
    // One row per whole element. The words are numbers in the suite table of the row's shape; the
    // four JSX rows lie one higher than their document counterparts, for example 139 and 140
    // against 138 and 139. The call is kept as a function so the loop can run the same operation
    // twice, with different answers from the recorder.
    struct Case {
        const char* label;
        Shape shape;
        int32_t start, end;
        std::function<xqvs::QVSError*(Proxies&)> call;
        // an operation made of the object's own start and end
        bool ownOperations = false;
    } cases[] = {
        {"startVideoDataHRefs", Shape::kKVD, 138, 139, [](Proxies& p) { return p.kvd->startVideoDataHRefs("h"); }},
        {"startClassDefinition", Shape::kKVD, 144, 145, [](Proxies& p) { return p.kvd->startClassDefinition("v"); }},
        {"startMorphCurves", Shape::kKVD, 158, 159,
         [](Proxies& p) { return p.kvd->startMorphCurves({1, 2}, {3, 4}, {5, 6}, {7, 8}, true); }},
        {"startExternal", Shape::kKVD, 191, 192, [](Proxies& p) { return p.kvd->startExternal("h"); }},
        {"startConstantWidth", Shape::kKVD, 226, 227, [](Proxies& p) { return p.kvd->startConstantWidth(1.0, 2.0); }},
        {"startWidthMarker", Shape::kKVD, 230, 231,
         [](Proxies& p) { return p.kvd->startWidthMarker(0.5, 1.0, 2.0, 1); }},
        {"startpaintbrushdefinition", Shape::kKVD, 232, 233,
         [](Proxies& p) { return p.kvd->startpaintbrushdefinition(3, "b"); }},
        {"JSX startVideoDataHRefs", Shape::kJSX, 139, 140, [](Proxies& p) { return p.jsx->startVideoDataHRefs("h"); }},
        {"JSX startClassDefinition", Shape::kJSX, 145, 146, [](Proxies& p) { return p.jsx->startClassDefinition("v"); }},
        {"JSX startMorphCurves", Shape::kJSX, 159, 160,
         [](Proxies& p) { return p.jsx->startMorphCurves({1, 2}, {3, 4}, {5, 6}, {7, 8}, false); }},
        {"JSX startExternal", Shape::kJSX, 192, 193, [](Proxies& p) { return p.jsx->startExternal("h"); }},
        {"FXG addPlaceObject", Shape::kFXG, 15, 16,
         [](Proxies& p) { return p.fxg->addPlaceObject("n", zent::CFXGGroupAttributes(), nullptr); }, true},
        {"FXG addBitmapImage", Shape::kFXG, 27, 28,
         [](Proxies& p) { return p.fxg->addBitmapImage(zent::CFXGGroupAttributes(), "s", 1.0, 2.0, 0, nullptr); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        host::RecorderBase& rec = recorder(c.shape);
        // Two separate records, so the address that comes back tells whether the start or the end
        // produced it.
        ZentrovaError startFails = host::AnswerRecord(3, 1, 2), endAnswer = host::AnswerRecord(3, 2, 1);
        // The start refuses: its record, and no end.
        rec.clear();
        // The recorder answers by word number: the start word gets the failing record, and any
        // other word would get null, which is success.
        rec.onCall = [&](const host::RecordedCall& call) { return call.word == c.start ? &startFails : nullptr; };
        // Comparing addresses shows that the proxy hands on the library's record itself, without
        // copying it or replacing it with its own.
        EXPECT_EQ(c.call(proxies), reinterpret_cast<xqvs::QVSError*>(&startFails));
        // For startVideoDataHRefs the list must read "138" alone. An end sent after a refused
        // start would add " 139" and close an element that was not opened.
        EXPECT_EQ(rec.wordList(), std::to_string(c.start));
        // The start succeeds: the end's result.
        rec.clear();
        // The start now gets null, so the proxy must go on to the end word and return what that
        // word answers, even when it is an error.
        rec.onCall = [&](const host::RecordedCall& call) { return call.word == c.end ? &endAnswer : nullptr; };
        EXPECT_EQ(c.call(proxies), reinterpret_cast<xqvs::QVSError*>(&endAnswer));
        EXPECT_EQ(rec.wordList(), std::to_string(c.start) + " " + std::to_string(c.end));
        // The two FXG rows end through the ordinary end operation, which may carry arguments, such
        // as the name checked after the loop. The others must send the handle and nothing more.
        if (!c.ownOperations) {
            EXPECT_TRUE(rec.calls[1].args.empty());
        }
        // The lambda refers to records and a row that live in this loop. Left installed, it would
        // be called with dangling references, for instance by the FXG call after the loop.
        rec.onCall = nullptr;
    }
    // The FXG place object ends with the name it started with.
    fxgRec.clear();
    proxies.fxg->addPlaceObject("placed", zent::CFXGGroupAttributes(), nullptr);
    ASSERT_EQ(fxgRec.calls.size(), 2u);
    EXPECT_EQ(fxgRec.calls[1].arg("name"), "placed");
}

// An unset oval or rectangle size is refused with the proxy's own record and no call; any
// other size passes, negative ones included.
TEST_F(WriterProxies, OvalAndRectangleSizes) {
    // Exactly one of kvd and jsx is set in each row, and the call lambda chooses by that. The
    // error pointer is the address of the proxy's own record, which a refusal must return.
    const zent::CKVElementAttrs element;
    struct Proxy {
        const char* label;
        host::RecorderBase* rec;
        zent::IKVDHandler* kvd;
        zent::IJSXHandler* jsx;
        xqvs::QVSError* error;
    } both[] = {{"document", &kvdRec, proxies.kvd.get(), nullptr, &proxies.kvd->error},
                {"JSX", &jsxRec, nullptr, proxies.jsx.get(), &proxies.jsx->error}};
    // A value that is not a number in either dimension is enough for a refusal. The negative and
    // zero rows pin down that the check looks for an unset size and not for a sensible one.
    struct Size {
        double width, height;
        bool refused;
    } sizes[] = {{kNaN, 1.0, true}, {1.0, kNaN, true}, {kNaN, kNaN, true}, {-3.0, -4.0, false}, {0.0, 0.0, false}};
    for (const Proxy& p : both) {
        for (const Size& s : sizes) {
            for (int rectangle = 0; rectangle < 2; ++rectangle) {
                SCOPED_TRACE(std::string(p.label) + (rectangle ? " rectangle " : " oval ") + std::to_string(s.width) +
                             " x " + std::to_string(s.height));
                // Each combination starts from an empty recording, because the checks below expect
                // no calls or exactly one.
                p.rec->clear();
                const zent::CZTReal w(s.width), h(s.height), z(0.0);
                auto call = [&]() -> xqvs::QVSError* {
                    if (p.kvd)
                        return rectangle ? p.kvd->startDOMRectangleObject(w, h, z, z, element, false, z, z, z, z)
                                         : p.kvd->startDOMOvalObject(w, h, z, z, element, true, z, z, z);
                    return rectangle ? p.jsx->startDOMRectangleObject(w, h, z, z, element, false, z, z, z, z)
                                     : p.jsx->startDOMOvalObject(w, h, z, z, element, true, z, z, z);
                };
                // The refusal branch runs the call a second time, so the operation sits in a
                // lambda and the first result is kept for comparison.
                xqvs::QVSError* first = call();
                // The record belongs to the proxy and is used again for each refusal: the second
                // call returns the same address with line set back from 77 to 0. A caller that
                // wants to keep a refusal must therefore copy it before the next one.
                if (s.refused) {
                    EXPECT_EQ(first, p.error);
                    EXPECT_EQ(Triple(first), "2/9/3");
                    EXPECT_EQ(first->line, 0);
                    p.error->line = 77;  // overwritten on the next refusal
                    EXPECT_EQ(call(), first);
                    EXPECT_EQ(first->line, 0);
                    EXPECT_TRUE(p.rec->calls.empty());
                } else {
                    EXPECT_EQ(first, nullptr);
                    ASSERT_EQ(p.rec->calls.size(), 1u);
                    // Ovals go to word 59 and rectangles to 61 in both suites, unlike the higher
                    // words in WholeElements, where the JSX numbers are shifted by one.
                    EXPECT_EQ(p.rec->calls[0].word, rectangle ? 61 : 59);
                }
            }
        }
    }
}

// The document, TLF and JSX proxies call word 2 with (handle, null) whatever sharesHandle
// holds; the FXG proxy calls nothing.
TEST_F(WriterProxies, Destructors) {
    for (uint8_t shares = 0; shares < 2; ++shares) {
        // The cast makes the trace print 0 or 1; an 8-bit integer would be streamed as a
        // character.
        SCOPED_TRACE(static_cast<int>(shares));
        kvdRec.clear(), fxgRec.clear(), tlfRec.clear(), jsxRec.clear();
        // Each proxy is destroyed as soon as it is made. The recorded list must be exactly "2", so
        // this also shows that construction calls nothing.
        delete new zent::ZKVDWriterHandler(kvdRec.context(), shares);
        delete new zent::ZFXGWriterHandler(fxgRec.context(), shares);
        delete new zent::ZTLFWriterHandler(tlfRec.context(), shares);
        delete new zent::ZJSXWriterHandler(jsxRec.context(), shares);
        // The casts give the list a single element type, which the loop over different recorder
        // classes needs.
        for (host::RecorderBase* rec : {static_cast<host::RecorderBase*>(&kvdRec), static_cast<host::RecorderBase*>(&tlfRec),
                                        static_cast<host::RecorderBase*>(&jsxRec)}) {
            ASSERT_EQ(rec->wordList(), "2");
            EXPECT_EQ(rec->calls[0].raw[0], 0u) << "a null parser";
        }
        EXPECT_EQ(fxgRec.wordList(), "");
    }
}

// The allocator is taken from the class's hand-off and given back by the destructor.
TEST_F(WriterProxies, AllocatorHandOff) {
    // A made-up address that this test just passes along and compares. It is not a real allocator.
    xqvs::QVSAllocator* someAllocator = reinterpret_cast<xqvs::QVSAllocator*>(0x1000);
    zent::binding::PendingAllocator<zent::ZTLFWriterHandler>::pending = someAllocator;
    // The constructor moves the pending pointer into the object and leaves null behind, so that
    // the next proxy of this class does not pick up the same allocator by accident.
    auto* proxy = new zent::ZTLFWriterHandler(tlfRec.context(), 0);
    EXPECT_EQ(proxy->allocator, someAllocator);
    EXPECT_EQ(zent::binding::PendingAllocator<zent::ZTLFWriterHandler>::pending, nullptr);
    // A delete expression would run the destructor and operator delete in one go. Calling them
    // apart makes the state between them visible: members cannot be read once the destructor has
    // run, so the allocator has to travel to operator delete through the static pointer.
    proxy->~ZTLFWriterHandler();
    EXPECT_EQ(zent::binding::PendingAllocator<zent::ZTLFWriterHandler>::pending, someAllocator);
    // Operator delete uses up the hand-off and must leave it null. A pointer left there would be
    // taken by the next proxy constructed.
    zent::ZTLFWriterHandler::operator delete(proxy);
    EXPECT_EQ(zent::binding::PendingAllocator<zent::ZTLFWriterHandler>::pending, nullptr);
}

// The paint-brush stroke pair of the JSX proxy reaches words 218 and 219, past the 212 words
// the suite announces; no operation reaches 210 to 217.
TEST_F(WriterProxies, JSXPaintBrushStroke) {
    zent::CKVDStrokeAttr stroke;
    // Value and text differ in form on purpose: the recorded "2.5 [2.50]" shows that both the
    // number and its spelling reach the library.
    stroke.weight = zent::CZTReal(2.5, "2.50");
    stroke.sharpCorners = true;
    EXPECT_EQ(proxies.jsx->startPaintBrushStroke(stroke, 7), nullptr);
    EXPECT_EQ(proxies.jsx->endPaintBrushStroke(), nullptr);
    EXPECT_EQ(jsxRec.wordList(), "218 219");
    ASSERT_EQ(jsxRec.calls.size(), 2u);
    EXPECT_TRUE(jsxRec.calls[0].beyondTable && jsxRec.calls[1].beyondTable);
    EXPECT_EQ(jsxRec.calls[0].arg("weight"), "2.5 [2.50]");
    EXPECT_EQ(jsxRec.calls[0].arg("paintBrushDefinition"), "7");
    EXPECT_EQ(jsxRec.calls[0].arg("sharpCorners"), "1");
    // Both word columns of each operation are searched, since an element with a start and an end
    // uses two. The gap from 210 to 217 is inclusive at both ends.
    for (const zent::binding::InterfaceOp& op : zent::binding::kJSXInterface) {
        EXPECT_FALSE(op.word >= 210 && op.word <= 217) << op.name;
        EXPECT_FALSE(op.otherWord >= 210 && op.otherWord <= 217) << op.name;
    }
}

// A proxy whose class suite never loaded answers {4, 3, 3} and calls nothing, not even in its
// destructor.
TEST(WriterProxiesWithoutSuite, AnswerInvalidInitialisation) {
    // A filled suite copy is kept for the whole process, so copies left by earlier tests must be
    // dropped here. Otherwise the proxies below would find a suite and call the recorders.
    zent::binding::ResetEntryPoints();
    zent::binding::ResetSuiteCopies();
    host::KVDRecorder kvdRec;
    host::FXGRecorder fxgRec;
    host::TLFRecorder tlfRec;
    host::JSXRecorder jsxRec;
    {
        // The proxies live in an inner scope, so their destructors have run before the final check
        // on the recorders, which are declared outside and outlive them.
        zent::ZKVDWriterHandler kvd(kvdRec.context(), 0);
        zent::ZFXGWriterHandler fxg(fxgRec.context(), 0);
        zent::ZTLFWriterHandler tlf(tlfRec.context(), 0);
        zent::ZJSXWriterHandler jsx(jsxRec.context(), 0);
        xqvs::QVSError* results[] = {
            kvd.startDOMTimeline("t", 0, nullptr), kvd.endDOMDocument(), fxg.startGroup(zent::CFXGGroupAttributes(), nullptr),
            fxg.addPlaceObject("n", zent::CFXGGroupAttributes(), nullptr), tlf.characters("x"), jsx.endDOMLayer(),
            jsx.startPaintBrushStroke(zent::CKVDStrokeAttr(), 1)};
        for (xqvs::QVSError* r : results) {
            // All four proxy classes return the one shared ClientBindingError here, not the error
            // member they use for a refused size.
            EXPECT_EQ(r, &ClientBindingError);
            EXPECT_EQ(Triple(r), "4/3/3");
        }
        // This operation needs no suite, so its answer stays null even when nothing is loaded.
        EXPECT_EQ(kvd.reportError(1, nullptr), nullptr);
    }
    EXPECT_EQ(kvdRec.wordList() + fxgRec.wordList() + tlfRec.wordList() + jsxRec.wordList(), "");
}

// A load: the fetch's failure unchanged; a table announcing fewer words than the class needs
// gives 6 and copies nothing, a later full one loads; a loaded copy is not fetched again.
TEST_F(WriterProxies, SuiteLoads) {
    // The short count is one below the full one, which tests the limit itself. Word 0 of a table
    // holds its count, so a table of 236 words ends at index 235. For JSX the limit is 212, yet
    // the copy runs on to index 219.
    struct Case {
        const char* label;
        int32_t suite;
        host::RecorderBase* rec;
        uint64_t shortCount, fullCount;
        std::function<int32_t()> load;
        const uint64_t* (*copy)();
        uint64_t lastWord;  // the last word copied
    } cases[] = {
        {"document", ZENTROVA_SUITE_DOCUMENT_WRITER, &kvdRec, 235, 236, &zent::ZKVDWriterHandler::LoadKVDWriterSuite,
         &zent::binding::LoadedSuite<zent::binding::SuiteClass::kKVDWriter>, 235},
        {"FXG", ZENTROVA_SUITE_FXG_WRITER, &fxgRec, 71, 72, &zent::ZFXGWriterHandler::LoadFXGWriterSuite,
         &zent::binding::LoadedSuite<zent::binding::SuiteClass::kFXGWriter>, 71},
        {"TLF", ZENTROVA_SUITE_TLF_WRITER, &tlfRec, 28, 29, &zent::ZTLFWriterHandler::LoadTLFWriterSuite,
         &zent::binding::LoadedSuite<zent::binding::SuiteClass::kTLFWriter>, 28},
        // The JSX copy holds all 220 words, the paint-brush stroke pair included.
        {"JSX", ZENTROVA_SUITE_JSX_WRITER, &jsxRec, 211, 212, &zent::ZJSXWriterHandler::LoadJSXWriterSuite,
         &zent::binding::LoadedSuite<zent::binding::SuiteClass::kJSXWriter>, 219},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The load under test must start with no copy; with one in place it would return 0 without
        // fetching.
        zent::binding::ResetSuiteCopies();
        FakeLibrary::set(c.suite, Fetch::kResult2);
        EXPECT_EQ(c.load(), 2);
        EXPECT_EQ(c.copy(), nullptr);
        c.rec->setWords(c.shortCount);
        // The table is served by address: the later setWords changes the count in place, and the
        // next load sees it without a second serve.
        FakeLibrary::serve(c.suite, c.rec->table());
        EXPECT_EQ(c.load(), 6);
        EXPECT_EQ(c.copy(), nullptr);
        c.rec->setWords(c.fullCount);
        // The two failures before this must leave no trace, or a client could not retry after a
        // failed load.
        EXPECT_EQ(c.load(), 0);
        const uint64_t* copy = c.copy();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy[0], c.fullCount);
        // Checking the first and the last word together shows that the copy covers its whole
        // range.
        EXPECT_EQ(copy[c.lastWord], c.rec->table()[c.lastWord]);
        // The fetch is set to fail again, so a result of 0 can come only from a load that does not
        // fetch.
        FakeLibrary::set(c.suite, Fetch::kResult2);
        EXPECT_EQ(c.load(), 0) << "a filled copy is kept";
    }
}

// ---- No heap use -----------------------------------------------------------------------------

TEST_F(BindingTest, ProxyOperationsUseNoHeap) {
    UseFakeLibrary();
    // Suites are loaded, and proxies and shared arguments built, before the guard below starts, so
    // that what runs under it is the operations themselves.
    ASSERT_TRUE(LoadSilentWriterSuites());
    zent::ZKVDWriterHandler k(nullptr, 0);
    zent::ZFXGWriterHandler f(nullptr, 1);
    zent::ZTLFWriterHandler t(nullptr, 0);
    zent::ZJSXWriterHandler j(nullptr, 0);
    const zent::CKVDocumentAttributes3 document;
    const zent::CKVAccessAttribGroup access;
    const zent::CFXGGroupAttributes group;
    const zent::CTLFTextLeafAttrs leaf;
    const zent::CZTMatrix3D matrix;
    const zent::CKVElementAttrs element;
    const zent::CZTReal r(1.0, "1");
    // Declared last and so destroyed first: the destructors of the proxies and arguments run after
    // the guard has ended.
    FailingAllocations noHeap;
    EXPECT_EQ(k.startDOMDocumentV3(document, access), nullptr);
    EXPECT_EQ(k.startDOMTLFText(element, 1, 2, 3, 4, 0, &matrix, r, r, r, r, r, r, "l", "v"), nullptr);
    EXPECT_EQ(k.startConstantWidth(r, r), nullptr);
    EXPECT_EQ(k.edgeLineTo(1, 2, true, true, false, true), nullptr);
    // The unnamed attribute objects here and below are constructed while the guard is active, so
    // their default constructors must do without the heap as well.
    EXPECT_EQ(f.startRichText(group, zent::CTLFTextFlowAttrs(), zent::CTLFParagraphAttrs(), leaf, r, r, nullptr), nullptr);
    EXPECT_EQ(f.addPlaceObject("n", group, nullptr), nullptr);
    EXPECT_EQ(f.addColorMatrixFilter(zent::CRNColorMatrix(), nullptr), nullptr);
    EXPECT_EQ(t.startTextFlow(group, zent::CTLFTextFlowAttrs(), zent::CTLFParagraphAttrs(), leaf, nullptr), nullptr);
    EXPECT_EQ(t.addImg(leaf, 0, zent::CTLFDoublePercentUnion(50.0, true), 0, zent::CTLFDoublePercentUnion(), "s", nullptr),
              nullptr);
    EXPECT_EQ(j.startDOMDocument(document, access), nullptr);
    EXPECT_EQ(j.startPaintBrushStroke(zent::CKVDStrokeAttr(), 2), nullptr);
    EXPECT_EQ(j.startDOMOvalObject(r, r, r, r, element, true, r, r, r), nullptr);
}

}  // namespace
}  // namespace binding_test
