// Instance elements: attribute order of each kind, flags of the two kinds, ranges, the
// checks before the start tag, version gates, the blend mode and the shared groups.
#include <gtest/gtest.h>

#include <functional>

#include "core/vocab/vocab.h"
#include "tests/writer/writer_kit.h"
#include "writer/export_keys.h"

namespace {

using namespace testw;
namespace prop = zent::kvdprop_id;

// An item part whose first element is an open `elements` collection.
struct ElementsWriter : Writer {
    explicit ElementsWriter(int32_t version = 0) : Writer(false) {
        if (version) call<3>(zent::kExportSetKVDVersionKey, static_cast<const void*>(&version));
        call<5>(static_cast<int32_t>(prop::elements));
        sink.data.clear();
    }
};

// The word's arguments at their defaults (the element and accessibility records, and the
// defaults the element gives its own arguments).
FlatArgs InstanceArgs(int word, const char* library = "s") {
    FlatArgs a(word);
    FillFromRecord(a, zent::CKVElementAttrs());
    if (a.has("accName")) FillFromRecord(a, zent::CKVAccessAttribGroup());
    a.text("libraryItemName", library);
    if (a.has("symbolType")) a.number("symbolType", 2);
    if (a.has("blendMode")) a.number("blendMode", 11);
    if (a.has("isVisible")) a.number("isVisible", 1);
    if (a.has("bits32")) a.number("bits32", 1);
    if (a.has("hasMedia")) a.number("hasMedia", 1);
    return a;
}

template <int W>
std::string Written(FlatArgs a, int32_t version = 0, uint32_t writeDefaults = 0, Rec expected = kOk) {
    ElementsWriter w(version);
    w.state->writeDefaults = writeDefaults;
    EXPECT_EQ(R(CallWith<W>(w, a)), expected);
    return w.out();
}

TEST(Instances, BitmapInstance) {
    FlatArgs a = InstanceArgs(47, "b");
    a.text("name", "n").number("locked", 1);
    EXPECT_EQ(Written<47>(a), ">\n  <DOMBitmapInstance name=\"n\" locked=\"true\" libraryItemName=\"b\"");
    EXPECT_EQ(Written<47>(a, 0, 1),
              ">\n  <DOMBitmapInstance name=\"n\" locked=\"true\" selected=\"false\" isInBackground=\"false\""
              " cacheAsBitmap=\"false\" privateDataID=\"0\" libraryItemName=\"b\"");
}

// At their defaults every kind writes libraryItemName alone.
TEST(Instances, DefaultsWriteOnlyTheLibraryItem) {
    EXPECT_EQ(Written<49>(InstanceArgs(49)), ">\n  <DOMCompiledClipInstance libraryItemName=\"s\"");
    EXPECT_EQ(Written<51>(InstanceArgs(51)), ">\n  <DOMComponentInstance libraryItemName=\"s\"");
    EXPECT_EQ(Written<53>(InstanceArgs(53)), ">\n  <DOMSymbolInstance libraryItemName=\"s\"");
    EXPECT_EQ(Written<55>(InstanceArgs(55)), ">\n  <DOMVideoInstance libraryItemName=\"s\"");
    EXPECT_EQ(Written<160>(InstanceArgs(160)), ">\n  <DOMVideoDeprecatedInstance libraryItemName=\"s\"");
    EXPECT_EQ(Written<211>(InstanceArgs(211), 21), ">\n  <DOMSymbolInstance libraryItemName=\"s\"");
    EXPECT_EQ(Written<213>(InstanceArgs(213), 21), ">\n  <DOMComponentInstance libraryItemName=\"s\"");
}

// The symbol writes symbolType and blendMode after the accessibility attributes, the
// component before them; only the component has uniqueID.
TEST(Instances, SymbolAndComponentOrder) {
    auto set = [](FlatArgs& a) {
        a.text("name", "i").number("locked", 1).number("symbolType", 0).number("blendMode", 12);
        a.text("accName", "acc").number("tabIndex", 3).number("firstFrame", 4).number("loop", 2);
        a.text("animationSymbolMode", "m").real("rotationZ", 30).real("centerPoint3DX", 1.5);
        a.text("referenceID", "0123abcd-0123-4567-89AB-0123456789ab").number("privateDataID", 7);
        a.number("selected", 1).number("cacheAsBitmap", 1);
    };
    FlatArgs symbol = InstanceArgs(53);
    set(symbol);
    EXPECT_EQ(Written<53>(symbol),
              ">\n  <DOMSymbolInstance libraryItemName=\"s\" name=\"i\""
              " referenceID=\"0123abcd-0123-4567-89AB-0123456789ab\" locked=\"true\" selected=\"true\""
              " cacheAsBitmap=\"true\" privateDataID=\"7\" accName=\"acc\" tabIndex=\"3\" symbolType=\"button\""
              " blendMode=\"subtract\" firstFrame=\"4\" animationSymbolMode=\"m\" rotationZ=\"30\""
              " centerPoint3DX=\"1.5\" loop=\"play once\"");
    FlatArgs component = InstanceArgs(51);
    set(component);
    component.number("uniqueID", -9);
    EXPECT_EQ(Written<51>(component),
              ">\n  <DOMComponentInstance libraryItemName=\"s\" name=\"i\""
              " referenceID=\"0123abcd-0123-4567-89AB-0123456789ab\" locked=\"true\" selected=\"true\""
              " cacheAsBitmap=\"true\" privateDataID=\"7\" symbolType=\"button\" blendMode=\"subtract\""
              " accName=\"acc\" tabIndex=\"3\" firstFrame=\"4\" animationSymbolMode=\"m\" rotationZ=\"30\""
              " centerPoint3DX=\"1.5\" loop=\"play once\" uniqueID=\"-9\"");
    FlatArgs v2 = InstanceArgs(213);
    set(v2);
    v2.number("uniqueID", 5).number("exportAsBitmap", 1).number("bits32", 0).number("isVisible", 0);
    EXPECT_EQ(Written<213>(v2, 21),
              ">\n  <DOMComponentInstance libraryItemName=\"s\" name=\"i\""
              " referenceID=\"0123abcd-0123-4567-89AB-0123456789ab\" locked=\"true\" selected=\"true\""
              " cacheAsBitmap=\"true\" privateDataID=\"7\" symbolType=\"button\" blendMode=\"subtract\""
              " accName=\"acc\" tabIndex=\"3\" firstFrame=\"4\" animationSymbolMode=\"m\" rotationZ=\"30\""
              " centerPoint3DX=\"1.5\" loop=\"play once\" uniqueID=\"5\" exportAsBitmap=\"true\" bits32=\"false\""
              " isVisible=\"false\"");
}

TEST(Instances, FlagsOfTheTwoKinds) {
    FlatArgs symbol = InstanceArgs(53);
    symbol.number("trackAsMenu", 2).number("isExtensible", 1);
    EXPECT_EQ(Written<53>(symbol), ">\n  <DOMSymbolInstance libraryItemName=\"s\" isExtensible=\"true\"");
    FlatArgs component = InstanceArgs(51);
    component.number("trackAsMenu", 2);
    EXPECT_EQ(Written<51>(component), ">\n  <DOMComponentInstance libraryItemName=\"s\" trackAsMenu=\"true\"");
    for (int64_t media : {1, 0, 2}) {
        FlatArgs video = InstanceArgs(55);
        video.number("hasMedia", media);
        const std::string attr = media == 1 ? "" : media == 0 ? " hasMedia=\"false\"" : " hasMedia=\"true\"";
        EXPECT_EQ(Written<55>(video), ">\n  <DOMVideoInstance libraryItemName=\"s\"" + attr);
    }
}

// A clamp leaves the element complete and open, returns the warning, and the next call
// clears it.
TEST(Instances, ClampsReturnTheWarning) {
    ElementsWriter w;
    FlatArgs video = InstanceArgs(55);
    video.number("frameLeft", -200000).number("frameBottom", 200000);
    EXPECT_EQ(R(CallWith<55>(w, video)), W(3, 1));
    EXPECT_EQ(w.out(), ">\n  <DOMVideoInstance libraryItemName=\"s\" frameLeft=\"-115200\" frameBottom=\"115200\"");
    EXPECT_EQ(R(w.call<56>()), kOk);
    EXPECT_EQ(w.state->error.severity, 0u);

    ElementsWriter v;
    FlatArgs symbol = InstanceArgs(53);
    symbol.real("rotationX", 400).real("centerPoint3DY", -200000);
    EXPECT_EQ(R(CallWith<53>(v, symbol)), W(3, 1));
    EXPECT_EQ(v.out(),
              ">\n  <DOMSymbolInstance libraryItemName=\"s\" rotationX=\"360\" centerPoint3DY=\"-115200\"");
    EXPECT_EQ(v.state->elementStack.back().id, zent::kvd_id::DOMSymbolInstance);
    EXPECT_EQ(R(v.call<54>()), kOk);
    EXPECT_EQ(v.out().substr(v.out().size() - 2), "/>");
}

// The checks before the start tag write nothing.
TEST(Instances, ChecksBeforeTheStartTag) {
    struct Case {
        const char* name;
        int word;
        std::function<void(FlatArgs&)> set;
        int32_t version;
        Rec result;
    };
    const std::string noDash = "0123abcd0-123-4567-89AB-0123456789ab";
    const Case cases[] = {
        {"no library item", 53, [](FlatArgs& a) { a.text("libraryItemName", nullptr); }, 0, W(2, 3)},
        {"reference without a dash at 8", 47, [&](FlatArgs& a) { a.text("referenceID", noDash.c_str()); }, 0,
         W(9, 3)},
        {"reference of 35 characters", 49,
         [](FlatArgs& a) { a.text("referenceID", "0123abcd-0123-4567-89AB-0123456789a"); }, 0, W(9, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ElementsWriter w(c.version);
        FlatArgs a = InstanceArgs(c.word);
        c.set(a);
        Rec r;
        switch (c.word) {
            case 47: r = R(CallWith<47>(w, a)); break;
            case 49: r = R(CallWith<49>(w, a)); break;
            case 53: r = R(CallWith<53>(w, a)); break;
            case 207: r = R(CallWith<207>(w, a)); break;
            case 208: r = R(CallWith<208>(w, a)); break;
            case 211: r = R(CallWith<211>(w, a)); break;
            case 213: r = R(CallWith<213>(w, a)); break;
        }
        EXPECT_EQ(r, c.result);
        EXPECT_EQ(w.out(), "");
    }
    // The video instances do not check their reference; an empty reference passes unwritten.
    FlatArgs video = InstanceArgs(55);
    video.text("referenceID", noDash.c_str());
    EXPECT_EQ(Written<55>(video), ">\n  <DOMVideoInstance libraryItemName=\"s\" referenceID=\"" + noDash + "\"");
    FlatArgs bitmap = InstanceArgs(47);
    bitmap.text("referenceID", "");
    EXPECT_EQ(Written<47>(bitmap), ">\n  <DOMBitmapInstance libraryItemName=\"s\"");
}

// What a reader passes the checks let through, saying so: an empty library item name, and
// an instance newer than the document's version.
TEST(Instances, TakenWithAWarning) {
    {
        ElementsWriter w(0);
        FlatArgs a = InstanceArgs(47);
        a.text("libraryItemName", "");
        EXPECT_EQ(R(CallWith<47>(w, a)), W(7, 1));
        EXPECT_EQ(w.out(), ">\n  <DOMBitmapInstance libraryItemName=\"\"");
    }
    {
        ElementsWriter w(20);
        EXPECT_EQ(R(CallWith<207>(w, InstanceArgs(207))), W(5, 1));
        EXPECT_EQ(w.out(), ">\n  <DOMSoundInstance libraryItemName=\"s\"/>");
    }
    {
        ElementsWriter w(0);
        EXPECT_EQ(R(CallWith<208>(w, InstanceArgs(208))), W(5, 1));
        EXPECT_EQ(w.out(), ">\n  <DOMFontInstance libraryItemName=\"s\"/>");
    }
}

TEST(Instances, SoundAndFontInstancesAreWholeElements) {
    ElementsWriter w(21);
    EXPECT_EQ(R(w.call<207>("")), kOk);
    EXPECT_EQ(R(w.call<208>("f")), kOk);
    EXPECT_EQ(R(w.call<6>(static_cast<int32_t>(prop::elements))), kOk);
    EXPECT_EQ(w.out(), ">\n  <DOMSoundInstance/>\n  <DOMFontInstance libraryItemName=\"f\"/>\n</elements>");
    ElementsWriter three(30);  // 3.0 passes the (2, 1) gate
    EXPECT_EQ(R(three.call<207>("x")), kOk);
}

TEST(Instances, CodesOfSymbolTypeAndLoop) {
    FlatArgs loop = InstanceArgs(53);
    loop.number("loop", 0);
    EXPECT_NE(Written<53>(loop, 0, 1).find(" loop=\"\""), std::string::npos);
    EXPECT_EQ(Written<53>(loop).find("loop"), std::string::npos);
    for (int64_t bad : {-1, 4}) {
        FlatArgs a = InstanceArgs(53);
        a.number("symbolType", bad);
        EXPECT_EQ(Written<53>(a, 0, 0, W(9, 3)), "");
    }
    FlatArgs l = InstanceArgs(51);
    l.number("loop", 4);
    Written<51>(l, 0, 0, W(9, 3));
}

// An unknown blend mode skips blendMode alone, with warning 7, and the rest is written.
TEST(Instances, UnknownBlendModeSkipsOnlyItself) {
    FlatArgs clip = InstanceArgs(49);
    clip.number("blendMode", 23).number("uniqueID", 4).number("isVisible", 0);
    EXPECT_EQ(Written<49>(clip, 0, 0, W(7, 1)),
              ">\n  <DOMCompiledClipInstance libraryItemName=\"s\" uniqueID=\"4\" isVisible=\"false\"");
    FlatArgs symbol = InstanceArgs(53);
    symbol.number("blendMode", -2).number("firstFrame", 3);
    EXPECT_EQ(Written<53>(symbol, 0, 0, W(7, 1)), ">\n  <DOMSymbolInstance libraryItemName=\"s\" firstFrame=\"3\"");
}

// A failure inside a shared group ends the group and the element's result shows the
// failure; nothing of the refused element is written.
TEST(Instances, GroupFailureIsCarriedIntoTheResult) {
    ElementsWriter w;
    FlatArgs clip = InstanceArgs(49);
    clip.text("name", "bad \xC3(").number("locked", 1).text("accName", "a").number("uniqueID", 4);
    ZentrovaError* e = CallWith<49>(w, clip);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->category, 2u);
    EXPECT_GE(e->severity, 2u);
    EXPECT_EQ(w.out(), "");
    // The writer is failed now.
    EXPECT_EQ(w.call<50>(), e);
}

TEST(Instances, NullRealIsAnUnexpectedFailure) {
    FlatArgs a = InstanceArgs(53);
    a.nullPointer("rotationY");
    Written<53>(a, 0, 0, W(11, 2));
}

// The later symbol and component forms are accepted wherever the older ones are: below 2.1
// they write what the older forms write, and an attribute that only they carry, when not at
// its default, is left out with a severity-1 record.
TEST(Instances, LaterFormsBelowTheirVersion) {
    struct Case {
        const char* name;
        int word;
        int32_t version;
        bool visible;
        const char* out;
        Rec result;
    };
    const Case cases[] = {
        {"symbol at 2.0, defaults", 211, 20, true, ">\n  <DOMSymbolInstance libraryItemName=\"s\"", kOk},
        {"symbol at 2.0, hidden", 211, 20, false, ">\n  <DOMSymbolInstance libraryItemName=\"s\" isVisible=\"false\"",
         W(5, 1)},
        {"symbol at 2.1, hidden", 211, 21, false, ">\n  <DOMSymbolInstance libraryItemName=\"s\" isVisible=\"false\"",
         kOk},
        {"component at 1.0, hidden", 213, 0, false,
         ">\n  <DOMComponentInstance libraryItemName=\"s\" isVisible=\"false\"", W(5, 1)},
        {"component at 3.0, hidden", 213, 30, false,
         ">\n  <DOMComponentInstance libraryItemName=\"s\" isVisible=\"false\"", kOk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ElementsWriter w(c.version);
        const size_t open = w.state->elementStack.size();
        FlatArgs a = InstanceArgs(c.word);
        a.number("isVisible", c.visible ? 1 : 0);
        const Rec r = c.word == 211 ? R(CallWith<211>(w, a)) : R(CallWith<213>(w, a));
        EXPECT_EQ(r, c.result);
        EXPECT_EQ(w.out(), c.out);
        // The element's end follows its start at any version.
        EXPECT_EQ(c.word == 211 ? R(w.call<212>()) : R(w.call<214>()), kOk);
        EXPECT_EQ(w.state->elementStack.size(), open);
    }
}

TEST(Instances, EndOperations) {

    ElementsWriter v(21);
    CallWith<211>(v, InstanceArgs(211));
    EXPECT_EQ(R(v.call<54>()), kOk);  // the older end closes the element of either form
    CallWith<47>(v, InstanceArgs(47));
    EXPECT_EQ(R(v.call<52>()), W(12, 2));
}

// Instances under the root or outside elements and members are refused.
TEST(Instances, OnlyUnderElementsOrMembers) {
    Writer w(false);
    w.call<5>(static_cast<int32_t>(prop::members));
    EXPECT_EQ(R(CallWith<47>(w, InstanceArgs(47))), kOk);
    w.call<48>();
    w.call<6>(static_cast<int32_t>(prop::members));
    EXPECT_REPARSES(w.out());
    Writer v(false);
    v.call<5>(static_cast<int32_t>(prop::layers));
    EXPECT_EQ(R(CallWith<47>(v, InstanceArgs(47))), W(13, 2));
}

}  // namespace
