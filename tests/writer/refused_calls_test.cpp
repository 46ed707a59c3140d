// A call that a writer refuses leaves the output exactly as it was, whichever check refuses
// it: one refused before anything of its tag is formed, one refused by the last check, after
// its tag and its first attributes were formed. For the four writers: the document writer
// and the JSX writer over a host sink, the FXG writer (main suite) and the standalone TLF
// writer (suite 4) over the host's stream. The writer then answers every call with the same
// record and writes nothing more.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/vocab/vocab.h"
#include "tests/fxg/fxg_kit.h"
#include "tests/jsx/jsx_kit.h"
#include "tests/tlf/tlf_test_kit.h"
#include "tests/writer/writer_kit.h"

namespace {

using namespace testw;
namespace kvd = zent::kvd_id;
namespace prop = zent::kvdprop_id;

// What a case's writer had written before its refused call and after it, the refused call's
// record, and the record and output of one more call.
struct Outcome {
    std::string before, after;
    Rec refused, next;
    std::string afterNext;
};

struct Case {
    const char* writer;
    const char* what;
    Rec expected;
    std::function<Outcome()> run;
};

// What a writer wrote to its host's stream.
template <class Kit>
std::string OutOf(const Kit& k) {
    return k.out();
}
std::string OutOf(const fxgt::Writer& w) { return w.sink.data; }

// One case over a writer: `setUp` writes what stands before, `refuse` is the refused call,
// `next` one call more, `out` the output so far.
template <class Kit>
std::function<Outcome()> Over(std::function<void(Kit&)> setUp, std::function<ZentrovaError*(Kit&)> refuse,
                              std::function<ZentrovaError*(Kit&)> next) {
    return [=]() {
        Kit k;
        setUp(k);
        Outcome o;
        o.before = OutOf(k);
        o.refused = R(refuse(k));
        o.after = OutOf(k);
        o.next = R(next(k));
        o.afterNext = OutOf(k);
        return o;
    };
}

// The document writer's part: a DOMDocument at version 2.2 holding a timeline's layers.
void DocumentToLayers(Writer& w) {
    FlatArgs document(21);
    document.text("kvdVersion", "2.2");
    ASSERT_EQ(R(CallWith<21>(w, document)), kOk);
    for (int32_t id : {static_cast<int32_t>(prop::timelines), static_cast<int32_t>(kvd::DOMTimeline),
                       static_cast<int32_t>(prop::layers)})
        ASSERT_EQ(R(w.call<5>(id)), kOk);
}
FlatArgs Layer(int64_t layerType) {
    FlatArgs a(25);
    a.text("name", "x").colour("color", 0x2C, 0, 0).number("autoNamed", 1).number("layerType", layerType);
    return a;
}

// The JSX writer's part: folders.
void JSXFolders(testj::JSX& j) { ASSERT_EQ(R(j.call<zent::kJSXWord_StartCollection>(prop::folders)), kOk); }

// The FXG writer's document: a Graphic holding a Group.
void FXGGroup(fxgt::Writer& w) {
    ASSERT_EQ(R(w.graphic()), kOk);
    ASSERT_EQ(R(w.with<29>(fxgt::Args(29).real("x", 5))), kOk);
}

// The TLF writer's flow: a TextFlow holding a p.
void TLFParagraph(ttlf::TLFWriter& t) {
    ASSERT_EQ(R(t.call(zent::kTLFWord_StartTextFlow)), kOk);
    ASSERT_EQ(R(t.call(zent::kTLFWord_StartP)), kOk);
}

TEST(RefusedCalls, LeaveTheOutputAsItWas) {
    const Case cases[] = {
        {"document", "a layer outside its layers (content model)", W(13, 2),
         Over<Writer>(
             [](Writer& w) {
                 DocumentToLayers(w);
                 ASSERT_EQ(R(CallWith<25>(w, Layer(0))), kOk);
             },
             [](Writer& w) { return CallWith<25>(w, Layer(0)); },  // a layer inside a layer
             [](Writer& w) { return w.call<26>(); })},
        {"document", "a layer type outside its table, after the layer's first attributes", W(9, 3),
         Over<Writer>(DocumentToLayers, [](Writer& w) { return CallWith<25>(w, Layer(7)); },
                      [](Writer& w) { return w.call<6>(static_cast<int32_t>(prop::layers)); })},
        {"JSX", "a folder without its name (a required text)", W(2, 3),
         Over<testj::JSX>(JSXFolders,
                          [](testj::JSX& j) {
                              FlatArgs a(zent::kJSXOps[zent::kJSXWord_StartDOMFolderItem]);
                              a.text("name", "");
                              return j.with<zent::kJSXWord_StartDOMFolderItem>(a);
                          },
                          [](testj::JSX& j) { return j.call<zent::kJSXWord_EndCollection>(prop::folders); })},
        {"JSX", "a sound format outside its table, after the item's name and href", W(9, 3),
         Over<testj::JSX>(JSXFolders,
                          [](testj::JSX& j) {
                              FlatArgs a(zent::kJSXOps[zent::kJSXWord_StartDOMSoundItem]);
                              a.text("name", "S").text("href", "h").number("format", 17);
                              return j.with<zent::kJSXWord_StartDOMSoundItem>(a);
                          },
                          [](testj::JSX& j) { return j.call<zent::kJSXWord_EndCollection>(prop::folders); })},
        {"FXG", "the end of an element that is not the open one", W(12, 2),
         Over<fxgt::Writer>(FXGGroup, [](fxgt::Writer& w) { return w.endGraphic(); },
                            [](fxgt::Writer& w) { return w.call<30>(); })},
        {"FXG", "a winding outside its names, after the path's data and place", W(9, 3),
         Over<fxgt::Writer>(FXGGroup,
                            [](fxgt::Writer& w) {
                                return w.with<13>(
                                    fxgt::Args(13).text("data", "M0 0L10 0").real("x", 2).num("winding", 7));
                            },
                            [](fxgt::Writer& w) { return w.call<30>(); })},
        {"TLF", "a TextFlow inside a paragraph (nesting)", W(13, 2),
         Over<ttlf::TLFWriter>(TLFParagraph, [](ttlf::TLFWriter& t) { return t.call(zent::kTLFWord_StartTextFlow); },
                               [](ttlf::TLFWriter& t) { return t.call(zent::kTLFWord_EndP); })},
        {"TLF", "an img width keyword outside its table, after the img's tag", W(9, 3),
         Over<ttlf::TLFWriter>(TLFParagraph,
                               [](ttlf::TLFWriter& t) {
                                   return t.call(host::TLFCall(zent::kTLFWord_AddImg).text("source", "a.png").set(
                                       "widthKeyword", 2));
                               },
                               [](ttlf::TLFWriter& t) { return t.call(zent::kTLFWord_EndP); })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.writer) + ": " + c.what);
        const Outcome o = c.run();
        EXPECT_FALSE(o.before.empty());
        EXPECT_EQ(o.refused, c.expected);
        EXPECT_EQ(o.after, o.before);  // byte for byte
        EXPECT_EQ(o.next, c.expected);
        EXPECT_EQ(o.afterNext, o.before);
    }
}

// The same over an output that gathers its writes into blocks, as a writer on a package part
// does: what the refused call formatted never joins the bytes gathered before it.
TEST(RefusedCalls, LeaveAGatheredOutputAsItWas) {
    for (size_t capacity : {size_t(1), size_t(16), size_t(1) << 16}) {
        SCOPED_TRACE(capacity);
        Writer w;
        w.state->output.bufferWrites(capacity);
        DocumentToLayers(w);
        w.state->output.flushBuffered();
        const std::string before = w.out();
        EXPECT_EQ(R(CallWith<25>(w, Layer(7))), W(9, 3));
        w.state->output.flushBuffered();
        EXPECT_EQ(w.out(), before);
    }
}

}  // namespace
