// Every FXG element copied through the reader into the writer, attribute by attribute as its
// descriptor lists them (core/elements/fxg_elements.h): a value the reader passes as the
// default is one the writer leaves out, and any other value it passes comes back whole when
// the copy is read again.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "core/elements/fxg_elements.h"
#include "tests/fxg/reader_kit.h"

namespace {

using zent::FK;
using zent::FXGAttrDesc;

// Where each element stands in a document: the text before and after it, attributes it
// needs, and its content.
struct Place {
    int32_t tag;
    const char* before;
    const char* after;
    const char* needs;
    const char* content;
};

constexpr const char* kEntries = "<GradientEntry ratio=\"0\"/><GradientEntry ratio=\"1\"/>";

const Place kPlaces[] = {
    {zent::fxg_id::Group, "", "", "", ""},
    {zent::fxg_id::Rect, "", "", "", ""},
    {zent::fxg_id::Ellipse, "", "", "", ""},
    {zent::fxg_id::Line, "", "", "", ""},
    {zent::fxg_id::Path, "", "", " data=\"M0 0L5 5\"", ""},
    {zent::fxg_id::BitmapImage, "", "", " source=\"@Embed('a.png')\"", ""},
    {zent::fxg_id::BitmapFill, "<Rect><fill>", "</fill></Rect>", " source=\"@Embed('a.png')\"", ""},
    {zent::fxg_id::SolidColor, "<Rect><fill>", "</fill></Rect>", "", ""},
    {zent::fxg_id::LinearGradient, "<Rect><fill>", "</fill></Rect>", "", kEntries},
    {zent::fxg_id::RadialGradient, "<Rect><fill>", "</fill></Rect>", "", kEntries},
    {zent::fxg_id::SolidColorStroke, "<Rect><stroke>", "</stroke></Rect>", "", ""},
    {zent::fxg_id::LinearGradientStroke, "<Rect><stroke>", "</stroke></Rect>", "", kEntries},
    {zent::fxg_id::RadialGradientStroke, "<Rect><stroke>", "</stroke></Rect>", "", kEntries},
    {zent::fxg_id::GradientEntry, "<Rect><fill><LinearGradient>",
     "<GradientEntry ratio=\"1\"/></LinearGradient></fill></Rect>", " ratio=\"0\"", ""},
    {zent::fxg_id::BevelFilter, "<Rect><filters>", "</filters></Rect>", "", ""},
    {zent::fxg_id::BlurFilter, "<Rect><filters>", "</filters></Rect>", "", ""},
    {zent::fxg_id::DropShadowFilter, "<Rect><filters>", "</filters></Rect>", "", ""},
    {zent::fxg_id::GlowFilter, "<Rect><filters>", "</filters></Rect>", "", ""},
    {zent::fxg_id::GradientBevelFilter, "<Rect><filters>", "</filters></Rect>", "", kEntries},
    {zent::fxg_id::GradientGlowFilter, "<Rect><filters>", "</filters></Rect>", "", kEntries},
    {zent::fxg_id::Matrix, "<Rect><transform><Transform><matrix>", "</matrix></Transform></transform></Rect>", "", ""},
    {zent::fxg_id::ColorTransform, "<Rect><transform><Transform><colorTransform>",
     "</colorTransform></Transform></transform></Rect>", "", ""},
};

const Place* PlaceOf(int32_t tag) {
    for (const Place& p : kPlaces)
        if (p.tag == tag) return &p;
    return nullptr;
}

std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

// The text of a row's default, or of another value the row takes; empty when the row's
// kind has no plain text of its own here.
std::string ValueText(const FXGAttrDesc& row, bool other) {
    switch (row.kind) {
        case FK::kNumber: {
            if (!other) return std::isnan(row.def) ? "" : Number(row.def);
            const double lo = std::isfinite(row.lo) ? row.lo : row.def - 3;
            const double hi = std::isfinite(row.hi) ? row.hi : lo + 6;
            double v = (lo + hi) / 2 + 0.25;
            if (std::isnan(v) || v == row.def) v = 2.5;
            return Number(v);
        }
        case FK::kQuality: return Number(other ? (row.def == 3 ? 2 : 3) : row.def);
        case FK::kEnum: {
            const int32_t code = static_cast<int32_t>(row.def);
            return row.values[other ? (code + 1) % row.valueCount : code];
        }
        case FK::kBlend: return other ? "multiply" : "";
        case FK::kBool: return (row.def != 0) != other ? "true" : "false";
        case FK::kColor: {
            const uint32_t rgb = other ? static_cast<uint32_t>(row.def) ^ 0x123456u : static_cast<uint32_t>(row.def);
            char text[8];
            std::snprintf(text, sizeof text, "#%06X", rgb & 0xFFFFFFu);
            return text;
        }
        case FK::kId: return other ? "a1" : "";
        default: return "";
    }
}

// The attributes of E that it passes and its writer writes, each at its default or at
// another value.
template <class E>
std::string Attributes(bool other, const std::string& needs) {
    const zent::FXGElementView e = zent::FXGViewOf<E>();
    std::string out;
    for (int32_t k = 0; k < e.count; ++k) {
        const FXGAttrDesc& row = e.rows[k];
        if (!row.passes() || e.inHookRows(k) || !e.firstOfArgument(k)) continue;
        if (zent::ops::FlatSlotOf(zent::kFXGOps[e.word], row.argument()) < 0) continue;
        if (row.has(FXGAttrDesc::kNoWriteDefault) && !other) continue;  // always written
        if (needs.find(std::string(" ") + row.name + "=") != std::string::npos) continue;
        const std::string value = ValueText(row, other);
        if (value.empty()) continue;
        out += std::string(" ") + row.name + "=\"" + value + "\"";
    }
    return out;
}

// The names of the attributes of the first start tag of an element called name, each followed
// by a blank.
std::string AttributeNames(const std::string& xml, const std::string& name) {
    const std::size_t at = xml.find("<" + name + " ") != std::string::npos ? xml.find("<" + name + " ")
                                                                             : xml.find("<" + name);
    if (at == std::string::npos) return "(none)";
    const std::size_t end = xml.find('>', at);
    std::string names;
    for (std::size_t k = at; k < end; ++k) {
        if (xml[k] != '=') continue;
        std::size_t first = k;
        while (first > at && xml[first - 1] != ' ') --first;
        names += xml.substr(first, k - first) + " ";
    }
    return names;
}

template <class E>
std::string Document(const Place& p, const std::string& attributes) {
    const std::string name = zent::GetFXGTagName(E::kId);
    return fxgt::Doc(std::string(p.before) + "<" + name + p.needs + attributes + ">" + p.content + "</" + name +
                     ">" + p.after);
}

template <class E>
void CheckElement() {
    const Place* p = PlaceOf(E::kId);
    if (!p) return;
    const std::string name = zent::GetFXGTagName(E::kId);
    SCOPED_TRACE(name);
    // At their defaults: the element comes out with the attributes it needs alone.
    {
        const std::string xml = Document<E>(*p, Attributes<E>(false, p->needs));
        host::FXGRecorder rec;
        ASSERT_EQ(fxgt::ReadFXG(xml, rec), nullptr) << xml;
        EXPECT_EQ(fxgt::Reports(rec), "") << xml;
        ZentrovaError* e = nullptr;
        const std::string written = fxgt::CopyThroughWriter(xml, &e);
        EXPECT_EQ(e, nullptr) << xml;
        EXPECT_EQ(AttributeNames(written, name), AttributeNames(Document<E>(*p, ""), name)) << xml << "\n" << written;
    }
    // At other values: read again, the copy passes what the original passed.
    {
        const std::string xml = Document<E>(*p, Attributes<E>(true, p->needs));
        host::FXGRecorder rec;
        ASSERT_EQ(fxgt::ReadFXG(xml, rec), nullptr) << xml;
        EXPECT_EQ(fxgt::Reports(rec), "") << xml;
        const std::string written = fxgt::CopyThroughWriter(xml);
        host::FXGRecorder again;
        ASSERT_EQ(fxgt::ReadFXG(written, again), nullptr) << written;
        EXPECT_EQ(fxgt::CallsWithoutSources(again), fxgt::CallsWithoutSources(rec)) << xml << "\n" << written;
    }
}

template <class... E>
void CheckAll(zent::FXGDescList<E...>) {
    (CheckElement<E>(), ...);
}

TEST(FXGDescriptors, WhatTheReaderPassesAsDefaultTheWriterLeavesOutAndTheRestCopiesWhole) {
    CheckAll(zent::FXGElementDescs{});
}

}  // namespace
