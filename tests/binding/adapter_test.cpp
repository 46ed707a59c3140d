// What the adapter tables do besides converting: their layout and getters, what becomes of
// an exception, the words that call nothing, the JSX words without an operation, null reals
// and attribute handles, the values they fill in for what a word does not carry, and no heap
// use. The handler objects are writer proxies over recorders (or proxies with a few
// operations replaced, to see the objects an operation receives).
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "binding/forwarding.h"
#include "binding_kit.h"
#include "failing_allocation.h"
#include "proxy_fixture.h"
#include "silent_tables.h"

namespace binding_test {
namespace {

std::string Triple(const xqvs::QVSError* r) {
    if (!r) return "null";
    return std::to_string(r->category) + "/" + std::to_string(r->code) + "/" + std::to_string(r->severity);
}

const uint64_t* Table(int32_t (*getter)(const uint64_t**)) {
    const uint64_t* table = nullptr;
    EXPECT_EQ(getter(&table), 0);
    return table;
}

// Word W of a table called with flat words (all zero unless given).
// (The words are copied onto the stack: the no-heap tests call it too.)
template <template <int> class Op, int W>
ZentrovaError* CallFlat(const uint64_t* table, void* context, const std::vector<uint64_t>& flat) {
    using Proc = typename Op<W>::Proc;
    uint64_t words[256] = {};
    for (size_t k = 0; k < flat.size() && k < 256; ++k) words[k] = flat[k];
    return zent::binding::FlatCall<Proc>::direct(reinterpret_cast<Proc>(table[W]), context, words,
                                                 std::make_index_sequence<static_cast<size_t>(Op<W>::kFlatCount)>{});
}
template <int W>
ZentrovaError* KVDWord(const uint64_t* table, void* context, const std::vector<uint64_t>& flat = {}) {
    return CallFlat<zent::KVDOp, W>(table, context, flat);
}
template <int W>
ZentrovaError* FXGWord(const uint64_t* table, void* context, const std::vector<uint64_t>& flat = {}) {
    return CallFlat<zent::FXGOp, W>(table, context, flat);
}
template <int W>
ZentrovaError* TLFWord(const uint64_t* table, void* context, const std::vector<uint64_t>& flat = {}) {
    return CallFlat<zent::TLFOp, W>(table, context, flat);
}
template <int W>
ZentrovaError* JSXWord(const uint64_t* table, void* context, const std::vector<uint64_t>& flat = {}) {
    return CallFlat<zent::JSXOp, W>(table, context, flat);
}
template <class T>
uint64_t Bits(T v) {
    return zent::ops::ArgBits(v);
}

using Adapters = ProxyFixture;

TEST_F(Adapters, LayoutAndGetters) {
    struct Case {
        const char* label;
        int32_t (*getter)(const uint64_t**);
        uint64_t word0;
        int32_t length;
    } cases[] = {{"document", &GetKVDHandlerAdapter, 236, 236},
                 {"FXG", &GetFXGHandlerAdapter, 72, 72},
                 {"TLF", &GetTLFHandlerAdapter, 29, 29},
                 {"JSX", &GetJSXHandlerAdapter, 212, 220}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const uint64_t* table = Table(c.getter);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(Table(c.getter), table) << "the same table every time";
        EXPECT_EQ(table[0], c.word0);
        for (int32_t w = 1; w < c.length; ++w) EXPECT_NE(table[w], 0u) << "word " << w;
    }
}

// A thrown record pointer comes back as it is (a null one as success); anything else as the
// table's record {4, 2, 3}, the same address from any word, its other fields untouched.
TEST_F(Adapters, Exceptions) {
    struct Case {
        const char* label;
        Shape shape;
        xqvs::QVSError* record;
        // two words that reach the recorder through the proxy
        std::function<ZentrovaError*(const uint64_t*, void*)> first, second;
        int32_t (*getter)(const uint64_t**);
        void* handler;
    } cases[] = {
        {"document", Shape::kKVD, &KVDHandlerAdapterError, [](const uint64_t* t, void* c) { return KVDWord<22>(t, c); }, [](const uint64_t* t, void* c) { return KVDWord<24>(t, c); },
         &GetKVDHandlerAdapter, static_cast<zent::IKVDHandler*>(proxies.kvd.get())},
        {"FXG", Shape::kFXG, &FXGHandlerAdapterError, [](const uint64_t* t, void* c) { return FXGWord<12>(t, c); }, [](const uint64_t* t, void* c) { return FXGWord<30>(t, c); },
         &GetFXGHandlerAdapter, static_cast<zent::IFXGHandler*>(proxies.fxg.get())},
        {"TLF", Shape::kTLF, &TLFHandlerAdapterError, [](const uint64_t* t, void* c) { return TLFWord<4>(t, c); }, [](const uint64_t* t, void* c) { return TLFWord<25>(t, c); },
         &GetTLFHandlerAdapter, static_cast<zent::ITLFHandler*>(proxies.tlf.get())},
        {"JSX", Shape::kJSX, &JSXHandlerAdapterError, [](const uint64_t* t, void* c) { return JSXWord<22>(t, c); }, [](const uint64_t* t, void* c) { return JSXWord<24>(t, c); },
         &GetJSXHandlerAdapter, static_cast<zent::IJSXHandler*>(proxies.jsx.get())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const uint64_t* table = Table(c.getter);
        host::RecorderBase& rec = recorder(c.shape);
        xqvs::QVSError own;
        own.clear();
        own.category = 9;
        rec.onCall = [&](const host::RecordedCall&) -> ZentrovaError* { throw &own; };
        EXPECT_EQ(c.first(table, c.handler), reinterpret_cast<ZentrovaError*>(&own));
        EXPECT_EQ(Triple(&own), "9/0/0") << "the thrown record is not changed";
        rec.onCall = [&](const host::RecordedCall&) -> ZentrovaError* { throw static_cast<xqvs::QVSError*>(nullptr); };
        EXPECT_EQ(c.first(table, c.handler), nullptr);
        c.record->clear();
        c.record->line = 42;
        rec.onCall = [&](const host::RecordedCall&) -> ZentrovaError* { throw 7; };
        EXPECT_EQ(c.first(table, c.handler), reinterpret_cast<ZentrovaError*>(c.record));
        EXPECT_EQ(Triple(c.record), "4/2/3");
        EXPECT_EQ(c.record->line, 42) << "only category, code and severity are written";
        c.record->code = 0;
        rec.onCall = [&](const host::RecordedCall&) -> ZentrovaError* { throw std::runtime_error("x"); };
        EXPECT_EQ(c.second(table, c.handler), reinterpret_cast<ZentrovaError*>(c.record));
        EXPECT_EQ(Triple(c.record), "4/2/3");
        rec.onCall = nullptr;
    }
}

// The ends of elements whose start stands for all of it read nothing, call nothing and need
// no guard: they succeed with a handler that throws in every operation.
TEST_F(Adapters, ReturnZeroWords) {
    kvdRec.onCall = [](const host::RecordedCall&) -> ZentrovaError* { throw 1; };
    jsxRec.onCall = kvdRec.onCall;
    const uint64_t* kvd = Table(&GetKVDHandlerAdapter);
    const uint64_t* jsx = Table(&GetJSXHandlerAdapter);
    void* k = static_cast<zent::IKVDHandler*>(proxies.kvd.get());
    void* j = static_cast<zent::IJSXHandler*>(proxies.jsx.get());
    const std::vector<uint64_t> garbage(4, 0xdeadbeefu);
    const ZentrovaError* results[] = {
        KVDWord<139>(kvd, k, garbage), KVDWord<145>(kvd, k, garbage),
        KVDWord<159>(kvd, k, garbage), KVDWord<192>(kvd, k, garbage),
        KVDWord<227>(kvd, k, garbage), KVDWord<231>(kvd, k, garbage),
        KVDWord<233>(kvd, k, garbage), JSXWord<140>(jsx, j, garbage),
        JSXWord<146>(jsx, j, garbage), JSXWord<160>(jsx, j, garbage),
        JSXWord<193>(jsx, j, garbage)};
    for (const ZentrovaError* r : results) EXPECT_EQ(r, nullptr);
    EXPECT_EQ(kvdRec.wordList() + jsxRec.wordList(), "");
    // A start word of the same kind does reach the handler.
    EXPECT_EQ(KVDWord<138>(kvd, k), reinterpret_cast<ZentrovaError*>(&KVDHandlerAdapterError));
    kvdRec.onCall = jsxRec.onCall = nullptr;
}

// What the FXG RichText start's handler throws leaves the procedure.
TEST_F(Adapters, RichTextStartIsNotGuarded) {
    fxgRec.onCall = [](const host::RecordedCall&) -> ZentrovaError* { throw 5; };
    const uint64_t* fxg = Table(&GetFXGHandlerAdapter);
    EXPECT_THROW(FXGWord<23>(fxg, static_cast<zent::IFXGHandler*>(proxies.fxg.get())), int);
    // The word beside it is guarded.
    EXPECT_EQ(FXGWord<24>(fxg, static_cast<zent::IFXGHandler*>(proxies.fxg.get())),
              reinterpret_cast<ZentrovaError*>(&FXGHandlerAdapterError));
    fxgRec.onCall = nullptr;
}

// JSX words 210 to 217 (constant width, variable point width, width marker, paint-brush
// definition) have no operation: garbage arguments are not read, {4, 1, 3} comes back.
template <size_t... I>
std::vector<ZentrovaError*> CallWordsWithoutOperation(const uint64_t* jsx, void* handler, std::index_sequence<I...>) {
    const std::vector<uint64_t> garbage(8, 0xdeadbeefdeadbeefu);
    return {JSXWord<210 + static_cast<int>(I)>(jsx, handler, garbage)...};
}
TEST_F(Adapters, JSXWordsWithoutOperation) {
    const uint64_t* jsx = Table(&GetJSXHandlerAdapter);
    for (ZentrovaError* r :
         CallWordsWithoutOperation(jsx, static_cast<zent::IJSXHandler*>(proxies.jsx.get()), std::make_index_sequence<8>{})) {
        EXPECT_EQ(r, reinterpret_cast<ZentrovaError*>(&JSXHandlerAdapterError));
        EXPECT_EQ(Triple(&JSXHandlerAdapterError), "4/1/3");
    }
    EXPECT_EQ(jsxRec.wordList(), "");
    // The paint-brush stroke pair past them is the interface's.
    EXPECT_EQ(JSXWord<218>(jsx, static_cast<zent::IJSXHandler*>(proxies.jsx.get())), nullptr);
    EXPECT_EQ(JSXWord<219>(jsx, static_cast<zent::IJSXHandler*>(proxies.jsx.get())), nullptr);
    EXPECT_EQ(jsxRec.wordList(), "218 219");
}

// ---- What the operations receive -------------------------------------------------------------

struct SeeingKVD : zent::ZKVDWriterHandler {
    using ZKVDWriterHandler::ZKVDWriterHandler;
    zent::CZTGradient gradient;
    uint32_t colorReferenceID = 0;
    zent::CKVDFilterCommon filter;
    bool matrixGiven = true;
    xqvs::QVSError* startLinearGradient(const zent::CZTGradient& g, uint32_t id) override {
        gradient = g, colorReferenceID = id;
        return nullptr;
    }
    xqvs::QVSError* startBlurFilter(const zent::CKVDFilterCommon& f) override {
        filter = f;
        return nullptr;
    }
};

struct SeeingFXG : zent::ZFXGWriterHandler {
    using ZFXGWriterHandler::ZFXGWriterHandler;
    zent::CRNGradient gradient;
    zent::CRNPrivAttrs* attributes = nullptr;
    void* handle = nullptr;
    uint8_t owns = 9;
    xqvs::QVSError* startLinearGradient(const zent::CRNGradient& g, zent::CRNPrivAttrs*) override {
        gradient = g;
        return nullptr;
    }
    xqvs::QVSError* startLibrary(zent::CRNPrivAttrs* a) override {
        attributes = a;
        if (a) handle = a->handle, owns = a->ownsHandle;
        return nullptr;
    }
};

struct SeeingTLF : zent::ZTLFWriterHandler {
    using ZTLFWriterHandler::ZTLFWriterHandler;
    std::vector<std::pair<bool, void*>> seen;  // (wrapper given, its handle)
    xqvs::QVSError* startLinkNormalFormat(zent::CRNPrivAttrs* a) override {
        seen.emplace_back(a != nullptr, a ? a->handle : nullptr);
        return nullptr;
    }
    xqvs::QVSError* startUnknownElement(const char*, zent::CRNPrivAttrs* a) override {
        seen.emplace_back(a != nullptr, a ? a->handle : nullptr);
        return nullptr;
    }
};

struct SeeingJSX : zent::ZJSXWriterHandler {
    using ZJSXWriterHandler::ZJSXWriterHandler;
    const char* filetypeGUID = "unset";
    const char* filetypeName = "unset";
    const char* version = nullptr;
    xqvs::QVSError* startDOMDocument(const zent::CKVDocumentAttributes3& d, const zent::CKVAccessAttribGroup&) override {
        filetypeGUID = d.filetypeGUID, filetypeName = d.filetypeName, version = d.kvdVersion;
        return nullptr;
    }
};

// What a word does not carry, the adapter fills in.
TEST_F(Adapters, ValuesForWhatWordsDoNotCarry) {
    SeeingKVD kvd(kvdRec.context(), 0);
    const ZTRealRecord tagged{2.5, zent::kZTRealTag1, zent::kZTRealTag2, "2.50"};
    const uint64_t* kvdTable = Table(&GetKVDHandlerAdapter);
    void* k = static_cast<zent::IKVDHandler*>(&kvd);
    // The linear gradient: focalPointRatio 0 without text, the id with all its bits.
    EXPECT_EQ(KVDWord<72>(kvdTable, k, {1, 1, 0x10001}), nullptr);
    EXPECT_EQ(kvd.gradient.focalPointRatio.getValue(), 0.0);
    EXPECT_EQ(kvd.gradient.focalPointRatio.getText(), nullptr);
    EXPECT_EQ(kvd.colorReferenceID, 0x10001u);
    // The blur filter: knockout false, strength 1.0 without text; a null real record is unset.
    EXPECT_EQ(KVDWord<79>(kvdTable, k, {Bits(&tagged), 0, 3, 1}), nullptr);
    EXPECT_FALSE(kvd.filter.knockout);
    EXPECT_EQ(kvd.filter.strength.getValue(), 1.0);
    EXPECT_EQ(kvd.filter.strength.getText(), nullptr);
    EXPECT_STREQ(kvd.filter.blurX.getText(), "2.50");
    EXPECT_TRUE(std::isnan(kvd.filter.blurY.getValue())) << "a null real record arrives unset";
    EXPECT_TRUE(kvd.filter.isEnabled);

    // Old words arrive as the newer operation with its fixed values.
    EXPECT_EQ(KVDWord<98>(kvdTable, static_cast<zent::IKVDHandler*>(proxies.kvd.get()), {Bits("h.xml")}),
              nullptr);
    ASSERT_EQ(kvdRec.calls.size(), 1u);
    EXPECT_EQ(kvdRec.calls[0].word, 196);
    EXPECT_EQ(kvdRec.calls[0].arg("href"), "h.xml");
    EXPECT_EQ(kvdRec.calls[0].arg("itemIcon"), "2");
    EXPECT_EQ(kvdRec.calls[0].arg("loadImmediate"), "1");
    EXPECT_EQ(kvdRec.calls[0].arg("itemID"), "(null)");
    EXPECT_EQ(kvdRec.calls[0].arg("lastModified"), "0");
    kvdRec.clear();
    EXPECT_EQ(KVDWord<39>(kvdTable, static_cast<zent::IKVDHandler*>(proxies.kvd.get())), nullptr);
    ASSERT_EQ(kvdRec.calls.size(), 1u);
    EXPECT_EQ(kvdRec.calls[0].word, 197);
    EXPECT_EQ(kvdRec.calls[0].arg("bitmapSize"), "-1");
    for (int old : {101, 103, 105}) {
        kvdRec.clear();
        void* p = static_cast<zent::IKVDHandler*>(proxies.kvd.get());
        const ZentrovaError* r = old == 101   ? KVDWord<101>(kvdTable, p, {})
                                 : old == 103 ? KVDWord<103>(kvdTable, p, {})
                                              : KVDWord<105>(kvdTable, p, {});
        EXPECT_EQ(r, nullptr);
        ASSERT_EQ(kvdRec.calls.size(), 1u) << old;
        EXPECT_EQ(kvdRec.calls[0].arg("includeOutlines"), "0") << old;
    }

    // The FXG linear gradient: scaleY and focalPointRatio 0.
    SeeingFXG fxg(fxgRec.context(), 1);
    const uint64_t* fxgTable = Table(&GetFXGHandlerAdapter);
    EXPECT_EQ(FXGWord<32>(fxgTable, static_cast<zent::IFXGHandler*>(&fxg),
                                       {Bits(&tagged), Bits(&tagged), Bits(&tagged), Bits(&tagged), 1, 1}),
              nullptr);
    EXPECT_EQ(fxg.gradient.scaleY.getValue(), 0.0);
    EXPECT_EQ(fxg.gradient.focalPointRatio.getValue(), 0.0);
    EXPECT_EQ(fxg.gradient.rotation.getValue(), 2.5);

    // The JSX document record: third version with the filetype texts null, the version text
    // from flat 10.
    SeeingJSX jsx(jsxRec.context(), 0);
    std::vector<uint64_t> flat(120, 0);
    flat[9] = Bits("2.4");
    EXPECT_EQ(JSXWord<21>(Table(&GetJSXHandlerAdapter), static_cast<zent::IJSXHandler*>(&jsx), flat),
              nullptr);
    EXPECT_EQ(jsx.filetypeGUID, nullptr);
    EXPECT_EQ(jsx.filetypeName, nullptr);
    EXPECT_STREQ(jsx.version, "2.4");
}

// A null attribute handle arrives as null (the TLF table: a wrapper without a handle, except
// for word 27); a set arrives wrapped, not owned, and survives the call.
TEST_F(Adapters, AttributeSets) {
    zent::CRNPrivAttrs owner;
    ASSERT_NE(owner.handle, nullptr);
    SeeingFXG fxg(fxgRec.context(), 1);
    const uint64_t* fxgTable = Table(&GetFXGHandlerAdapter);
    EXPECT_EQ(FXGWord<7>(fxgTable, static_cast<zent::IFXGHandler*>(&fxg), {0}), nullptr);
    EXPECT_EQ(fxg.attributes, nullptr);
    EXPECT_EQ(FXGWord<7>(fxgTable, static_cast<zent::IFXGHandler*>(&fxg), {Bits(owner.handle)}), nullptr);
    EXPECT_NE(fxg.attributes, nullptr);
    EXPECT_EQ(fxg.handle, owner.handle);
    EXPECT_EQ(fxg.owns, 0);
    // The set is still there: it takes an attribute.
    const auto add = reinterpret_cast<RNPrivAttrs_AddProc>(owner.suite[ZENTROVA_PRIVATTRS_ADD]);
    EXPECT_EQ(add(owner.handle, "urn:a", "a", "x", "1"), nullptr);
    const auto isEmpty = reinterpret_cast<RNPrivAttrs_IsEmptyProc>(owner.suite[ZENTROVA_PRIVATTRS_IS_EMPTY]);
    EXPECT_EQ(isEmpty(owner.handle), 0u);

    SeeingTLF tlf(tlfRec.context(), 0);
    const uint64_t* tlfTable = Table(&GetTLFHandlerAdapter);
    void* t = static_cast<zent::ITLFHandler*>(&tlf);
    EXPECT_EQ(TLFWord<16>(tlfTable, t, {0}), nullptr);
    EXPECT_EQ(TLFWord<27>(tlfTable, t, {Bits("u"), 0}), nullptr);
    EXPECT_EQ(TLFWord<27>(tlfTable, t, {Bits("u"), Bits(owner.handle)}), nullptr);
    const std::vector<std::pair<bool, void*>> want = {{true, nullptr}, {false, nullptr}, {true, owner.handle}};
    EXPECT_EQ(tlf.seen, want);
}

// ---- No heap use ---------------------------------------------------------------------------

TEST_F(BindingTest, AdapterProceduresUseNoHeap) {
    UseFakeLibrary();
    ASSERT_TRUE(LoadSilentWriterSuites());
    zent::CRNPrivAttrs owner;  // loads suite 2
    zent::ZKVDWriterHandler k(nullptr, 0);
    zent::ZFXGWriterHandler f(nullptr, 1);
    zent::ZTLFWriterHandler t(nullptr, 0);
    const uint64_t* kvdTable = Table(&GetKVDHandlerAdapter);
    const uint64_t* fxgTable = Table(&GetFXGHandlerAdapter);
    const uint64_t* tlfTable = Table(&GetTLFHandlerAdapter);
    const ZTRealRecord real{1.0, zent::kZTRealTag1, zent::kZTRealTag2, "1"};
    std::vector<uint64_t> reals(120, Bits(&real)), attrs(4, Bits(owner.handle));
    std::vector<uint64_t> document(120, 0);
    document[9] = Bits("2.4");
    FailingAllocations noHeap;
    EXPECT_EQ(KVDWord<21>(kvdTable, static_cast<zent::IKVDHandler*>(&k), document), nullptr);
    EXPECT_EQ(KVDWord<79>(kvdTable, static_cast<zent::IKVDHandler*>(&k), reals), nullptr);
    EXPECT_EQ(KVDWord<98>(kvdTable, static_cast<zent::IKVDHandler*>(&k), document), nullptr);
    EXPECT_EQ(FXGWord<7>(fxgTable, static_cast<zent::IFXGHandler*>(&f), attrs), nullptr);
    EXPECT_EQ(FXGWord<52>(fxgTable, static_cast<zent::IFXGHandler*>(&f)), nullptr);
    EXPECT_EQ(FXGWord<23>(fxgTable, static_cast<zent::IFXGHandler*>(&f)), nullptr);
    EXPECT_EQ(TLFWord<3>(tlfTable, static_cast<zent::ITLFHandler*>(&t)), nullptr);
    EXPECT_EQ(TLFWord<16>(tlfTable, static_cast<zent::ITLFHandler*>(&t), attrs), nullptr);
}

}  // namespace
}  // namespace binding_test
