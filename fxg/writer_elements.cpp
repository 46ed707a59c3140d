// The element words of the FXG writer. Plain elements are descriptor rows (fxg/fxg_elements.h)
// run by WriteFXGElement; the words with rules of their own (the Graphic root, the library,
// instances, paths, bitmaps, rich text, private, foreign and unknown content, character data
// and the path commands) are written by hand below.
#include "fxg/fxg_elements.h"

#include <cmath>
#include <cstring>

#include "core/content_model/content_model.h"
#include "core/emit/emitters.h"
#include "core/emit/escape.h"
#include "core/emit/format.h"
#include "core/emit/group_emitters.h"
#include "core/emit/layout.h"
#include "core/emit/output_text.h"
#include "core/namespaces.h"
#include "core/values/values.h"
#include "core/values/version.h"
#include "core/vocab/vocab.h"
#include "fxg/fxg_words.h"

namespace zent {

// ---- Argument access ----------------------------------------------------------------------

namespace {

const ZTRealRecord* RealAt(const uint64_t* a, int k) {
    return reinterpret_cast<const ZTRealRecord*>(static_cast<uintptr_t>(a[k]));
}
int32_t I32At(const uint64_t* a, int k) { return static_cast<int32_t>(a[k]); }
bool FlagAt(const uint64_t* a, int k) { return static_cast<int32_t>(a[k]) == 1; }
const char* TextAt(const uint64_t* a, int k) { return reinterpret_cast<const char*>(static_cast<uintptr_t>(a[k])); }
uint16_t ChannelAt(const uint64_t* a, int k) { return static_cast<uint16_t>(static_cast<uint32_t>(a[k]) & 0xFFu); }

CZTReal Real(const uint64_t* a, int k) { return RealFromRecord(RealAt(a, k)); }

}  // namespace

CFXGGroupAttributes FXGGroupFromArgs(const uint64_t* a, int k) {
    CFXGGroupAttributes g;
    g.rotation = Real(a, k + 0);
    g.scaleX = Real(a, k + 1);
    g.scaleY = Real(a, k + 2);
    g.x = Real(a, k + 3);
    g.y = Real(a, k + 4);
    g.blendMode = static_cast<uint32_t>(I32At(a, k + 5));
    g.alpha = Real(a, k + 6);
    g.id = TextAt(a, k + 7) ? TextAt(a, k + 7) : kFXGNoGroupId;
    g.maskType = static_cast<uint32_t>(I32At(a, k + 8));
    g.visible = FlagAt(a, k + 9);
    g.luminosityInvert = FlagAt(a, k + 10);
    g.luminosityClip = FlagAt(a, k + 11);
    return g;
}

namespace {

CFXGGroupAttributes GroupAt(const uint64_t* a, int k) { return FXGGroupFromArgs(a, k); }

void GridAt(CFXGGroupAttributes& g, const uint64_t* a, int k) {
    g.scaleGridLeft = Real(a, k + 0);
    g.scaleGridRight = Real(a, k + 1);
    g.scaleGridTop = Real(a, k + 2);
    g.scaleGridBottom = Real(a, k + 3);
}

CRNStrokeAttr StrokeAt(const uint64_t* a, int k) {
    CRNStrokeAttr r;
    r.weight = Real(a, k + 0);
    r.scaleMode = static_cast<uint32_t>(I32At(a, k + 1));
    r.caps = static_cast<uint32_t>(I32At(a, k + 2));
    r.pixelHinting = FlagAt(a, k + 3);
    r.joints = static_cast<uint32_t>(I32At(a, k + 4));
    r.miterLimit = Real(a, k + 5);
    return r;
}

CRNGradient GradientAt(const uint64_t* a, int k, bool radial) {
    CRNGradient g;
    int p = k;
    g.x = Real(a, p++);
    g.y = Real(a, p++);
    g.scaleX = Real(a, p++);
    if (radial) g.scaleY = Real(a, p++);
    g.rotation = Real(a, p++);
    g.spreadMethod = static_cast<uint32_t>(I32At(a, p++));
    g.interpolationMethod = static_cast<uint32_t>(I32At(a, p++));
    if (radial) g.focalPointRatio = Real(a, p++);
    return g;
}

const double* Bound(bool has, const double& v) { return has ? &v : nullptr; }

void WriteRow(FXGWriter& s, const FXGAttr& row, const uint64_t* a) {
    switch (row.kind) {
        case FK::kReal: {
            const double d = row.defaultValue, lo = row.minimum, hi = row.maximum;
            EmitRealAttribute(s, row.name, Real(a, row.slot), Bound(row.hasDefault, d),
                              Bound(row.hasMaximum, hi), Bound(row.hasMinimum, lo));
            break;
        }
        case FK::kInt: {
            const int32_t v = I32At(a, row.slot);
            const int32_t d = static_cast<int32_t>(row.defaultValue), lo = static_cast<int32_t>(row.minimum),
                          hi = static_cast<int32_t>(row.maximum);
            EmitIntAttribute(s, row.name, &v, &d, row.hasMaximum ? &hi : nullptr, row.hasMinimum ? &lo : nullptr);
            break;
        }
        case FK::kCode: {
            const int32_t code = I32At(a, row.slot);
            const char* name = row.valueName(code);  // one past the last: null; beyond: error 9
            if (!name) break;
            EmitTextAttribute(s, row.name, name, static_cast<uint32_t>(code),
                              row.valueName(static_cast<int32_t>(row.defaultValue)), false);
            break;
        }
        case FK::kFlag: {
            const uint8_t d = row.defaultValue != 0 ? 1 : 0;
            EmitBoolAttribute(s, row.name, FlagAt(a, row.slot) ? 1 : 0, &d);
            break;
        }
        case FK::kColour:
            EmitColorAttribute(s, row.name, ChannelAt(a, row.slot), ChannelAt(a, row.slot + 1),
                               ChannelAt(a, row.slot + 2), row.defaultText, false);
            break;
        case FK::kStroke: EmitFXGStrokeAttributes(s, StrokeAt(a, row.slot)); break;
        case FK::kLinear: EmitFXGGradientAttributes(s, GradientAt(a, row.slot, false)); break;
        case FK::kRadial: EmitFXGGradientAttributes(s, GradientAt(a, row.slot, true)); break;
        case FK::kColorMatrix: {
            const double* m = reinterpret_cast<const double*>(static_cast<uintptr_t>(a[row.slot]));
            if (m) EmitRealListAttribute(s, row.name, m, 20, true);
            break;
        }
    }
}

}  // namespace

void WriteFXGElement(FXGWriter& s, const FXGElement& e, const uint64_t* a, int32_t flatCount) {
    if (e.endOnly) {
        FXGWriteEndTag(&s, e.tag);
        return;
    }
    FXGWriteStartTag(&s, e.tag);
    if (e.groupSlot >= 0) EmitFXGGroupAttributes(s, GroupAt(a, e.groupSlot), false);
    for (std::size_t k = 0; k < e.rowCount; ++k) WriteRow(s, e.rows[k], a);
    EmitStartTagNS(s, PrivAttrsOf(reinterpret_cast<void*>(static_cast<uintptr_t>(a[flatCount - 1]))), nullptr,
                   false);
    if (e.whole) FXGWriteEndTag(&s, e.tag);
}

// ---- Hand-written element words -----------------------------------------------------------

namespace {

const RNPrivAttrs* AttrsAt(const uint64_t* a, int k) {
    return PrivAttrsOf(reinterpret_cast<void*>(static_cast<uintptr_t>(a[k])));
}

void Check(FXGWriter& s, bool condition, int32_t code) { CheckWriterCondition(condition, &s.error, code); }

int32_t ParentId(const FXGWriter& s) {
    const ElementStackEntry* top = InnermostElement(s);
    return top ? top->id : -1;
}

bool IsDefinitionName(const char* name) {
    if (!name || !*name) return false;
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    if (!letter(name[0])) return false;
    for (const char* p = name + 1; *p; ++p)
        if (!letter(*p) && !IsDecimalDigit(*p)) return false;
    return true;
}

bool KnownDefinition(const FXGWriter& s, const char* name) {
    for (const std::string& d : s.fxg.definitionNames)
        if (d == name) return true;
    return false;
}

void Write(FXGWriter& s, const std::string& t) {
    if (!t.empty()) s.output.write(t.data(), t.size());
}

}  // namespace

void StartFXGGraphic(FXGWriter& s, const uint64_t* a) {
    Check(s, s.elementStack.empty(), 13);
    Check(s, !s.graphicEnded, 34);
    const ZTRealRecord* version = RealAt(a, 4);
    Check(s, version != nullptr, 2);
    s.depth = 0;
    FXGWriteStartTag(&s, fxg_id::Graphic);
    CFXGGroupAttributes g;
    GridAt(g, a, 0);
    g.maskType = static_cast<uint32_t>(I32At(a, 7));
    g.luminosityInvert = FlagAt(a, 8);
    g.luminosityClip = FlagAt(a, 9);
    EmitFXGGroupAttributes(s, g, false);
    const double v = version->value;
    EmitTwoDigitRealAttribute(s, kFXGGraphicAttributeNames[attr::FXGGraphic::version], &v);
    EmitRealAttribute(s, kFXGGraphicAttributeNames[attr::FXGGraphic::viewHeight], Real(a, 5), nullptr, nullptr,
                      nullptr);
    EmitRealAttribute(s, kFXGGraphicAttributeNames[attr::FXGGraphic::viewWidth], Real(a, 6), nullptr, nullptr,
                      nullptr);
    // The xml prefix is bound without a declaration; the end of the Graphic drops this scope.
    s.namespaceScopes.push_back(NamespaceScope{{"xml", "http://www.w3.org/XML/1998/namespace"}});
    const NamespaceScope declarations{{"", CurrentNamespaceURI(s)}};
    EmitStartTagNS(s, AttrsAt(a, 10), &declarations, false);
    s.rootOpen = true;
    // The version's numbers, on its decimal digits: 2.0 gives 2 and 0, 1.5 gives 1 and 5.
    std::string text;
    AppendDouble(text, v, 17);
    const VersionNumbers n = ParseDecimalVersion(text.c_str(), false);
    s.documentVersion = v;
    s.majorVersion = n.major;
    s.minorVersion = n.minor;
    Check(s, !(n.major > 2), 28);
    Check(s, !(n.major < 1), 30);
    Check(s, !(n.major == 2 && n.minor > 4), 29);
}

void EndFXGGraphic(FXGWriter& s) {
    if (s.privateEndCount != 0) Check(s, s.privateEndCount == s.startTagCount, 23);
    FXGWriteEndTag(&s, fxg_id::Graphic);
    if (!s.namespaceScopes.empty()) s.namespaceScopes.pop_back();  // the xml binding
    Check(s, s.elementStack.empty(), 13);
    s.rootOpen = false;
    s.graphicEnded = true;
    s.startTagCount = 0;
    s.privateEndCount = 0;
}

void StartFXGLibrary(FXGWriter& s, const uint64_t* a) {
    Check(s, ParentId(s) == fxg_id::Graphic && s.startTagCount == 1, 13);
    FXGWriteStartTag(&s, fxg_id::Library);
    EmitStartTagNS(s, AttrsAt(a, 0), nullptr, false);
}

void StartFXGDefinition(FXGWriter& s, const uint64_t* a) {
    const char* name = TextAt(a, 0);
    Check(s, IsDefinitionName(name), 2);
    FXGWriteStartTag(&s, fxg_id::Definition);
    EmitEscapedAttribute(s, "name", name, nullptr, false);
    EmitStartTagNS(s, AttrsAt(a, 1), nullptr, false);
    s.fxg.definitionNames.emplace_back(name);
    s.fxg.definitionGroupCount = 0;
}

void EndFXGDefinition(FXGWriter& s) {
    Check(s, s.fxg.definitionGroupCount == 1, 27);
    FXGWriteEndTag(&s, fxg_id::Definition);
}

void StartFXGGroup(FXGWriter& s, const uint64_t* a) {
    const bool inDefinition = ParentId(s) == fxg_id::Definition;
    if (inDefinition) {
        Check(s, s.fxg.definitionGroupCount == 0, 27);
        s.fxg.definitionGroupCount = 1;
    }
    FXGWriteStartTag(&s, fxg_id::Group);
    CFXGGroupAttributes g = GroupAt(a, 0);
    GridAt(g, a, 12);
    EmitFXGGroupAttributes(s, g, inDefinition);
    EmitStartTagNS(s, AttrsAt(a, 16), nullptr, false);
}

// Instances are named after their Definition and written without the element prefix; the
// content model is not consulted (an instance stands wherever its host puts it).
void StartFXGPlaceObject(FXGWriter& s, const uint64_t* a) {
    const char* name = TextAt(a, 0);
    Check(s, s.rootOpen, 33);
    Check(s, s.privateState() != kPrivateClosed, 23);
    Check(s, name != nullptr, 2);
    Check(s, s.pathState != PathState::writingData, 38);
    Check(s, KnownDefinition(s, name), 9);
    if (s.pathState == PathState::started) s.pathState = PathState::outside;
    if (ParentId(s) == fxg_id::mask) {
        const uint32_t code = MarkFXGPropertyChild(s, false);
        if (code) Check(s, false, static_cast<int32_t>(code));
    }
    OutputText text(s);
    std::string& t = text.buffer();
    if (s.tagState == TagState::startOpen) {
        if (ParentId(s) == fxg_id::Path) AppendPendingPathData(s, t);
        t += GetStartTagCloseText(s, true);
    } else if (s.tagState == TagState::tagClosed) {
        if (!s.preserveSpace) t += s.newline;
    }
    if (s.preserveSpace) AppendPendingWhiteSpace(s, t); else {
        for (int32_t k = IndentLevels(s.depth); k > 0; --k) t += s.indentUnit;
        s.depth += 1;
    }
    t.append(1, '<').append(name);
    text.writeUnlessEmpty();
    s.tagState = TagState::startOpen;
    StartElementEntry(s, fxg_id::PlaceObject, name, !s.preserveSpace);
    s.templateEntry.id = -1;
    s.startTagCount += 1;
    s.digestStream.writeString(name);
    EmitFXGGroupAttributes(s, GroupAt(a, 1), false);
    EmitStartTagNS(s, AttrsAt(a, 13), nullptr, false);
}

void EndFXGPlaceObject(FXGWriter& s, const uint64_t* a) {
    const char* name = TextAt(a, 0);
    Check(s, name != nullptr, 2);
    Check(s, KnownDefinition(s, name), 9);
    const ElementStackEntry* top = InnermostElement(s);
    Check(s, top && top->id == fxg_id::PlaceObject && top->name == name, 12);
    CloseFXGElement(s, name, true, false);
}

void StartFXGPath(FXGWriter& s, const uint64_t* a) {
    FXGWriteStartTag(&s, fxg_id::Path);
    s.pathData.clear();
    s.pathState = PathState::started;
    const char* data = TextAt(a, 13);
    bool refused = false;
    if (data && *data) {
        if (ParseFXGPathData(data, std::strlen(data), nullptr, nullptr) == 0)
            s.pathData = data;
        else
            refused = true;
    }
    EmitFXGGroupAttributes(s, GroupAt(a, 0), false);
    WriteRow(s, FXGAttr{FK::kCode, kFXGShapeAttributeNames[attr::FXGShape::winding], 12, true, 0, false, 0, false, 0,
                        nullptr, &GetWindingValueName},
             a);
    EmitStartTagNS(s, AttrsAt(a, 14), nullptr, false);
    Check(s, !refused, 7);  // the Path is written without the data that failed the check
}

void EndFXGPath(FXGWriter& s) {
    FXGWriteEndTag(&s, fxg_id::Path);
    s.pathState = PathState::outside;
}

// ---- Bitmaps ------------------------------------------------------------------------------

namespace {

bool IsAcceptedSource(const char* source) {
    const char* prefix = GetEmbedPrefix(0);
    const std::size_t n = std::strlen(prefix), length = std::strlen(source);
    if (length <= n || std::strncmp(source, prefix, n) != 0) return false;
    const char quote = source[n];
    if (quote != '"' && quote != '\'') return false;
    return length >= n + 3 && source[length - 2] == quote && source[length - 1] == ')';
}

// Writes source when accepted (digested in its normal form); false otherwise.
bool WriteSource(FXGWriter& s, const char* source, const char* name) {
    if (!IsAcceptedSource(source)) return false;
    const bool hashing = s.digestStream.isActive();
    s.digestStream.setMode(0);  // the written text is not what the digest takes
    try {
        EmitEscapedAttribute(s, name, source, nullptr, false);
    } catch (...) {
        s.digestStream.setMode(s.hashCalculation);
        throw;
    }
    s.digestStream.setMode(s.hashCalculation);
    if (hashing) {
        std::string normal;
        NormalizeEmbedSource(source, std::strlen(source), normal);
        s.digestStream.writeStringPair(name, normal.c_str());
    }
    return true;
}

}  // namespace

void StartFXGBitmapImage(FXGWriter& s, const uint64_t* a) {
    const char* source = TextAt(a, 12) ? TextAt(a, 12) : "";
    Check(s, *source != '\0', 2);
    FXGWriteStartTag(&s, fxg_id::BitmapImage);
    EmitFXGGroupAttributes(s, GroupAt(a, 0), false);
    const bool accepted = WriteSource(s, source, kFXGBitmapImageAttributeNames[attr::FXGBitmapImage::source]);
    const double zero = 0.0;
    EmitRealAttribute(s, kFXGBitmapImageAttributeNames[attr::FXGBitmapImage::width], Real(a, 13), nullptr, nullptr,
                      &zero);
    EmitRealAttribute(s, kFXGBitmapImageAttributeNames[attr::FXGBitmapImage::height], Real(a, 14), nullptr, nullptr,
                      &zero);
    WriteRow(s, FXGAttr{FK::kCode, kFXGBitmapImageAttributeNames[attr::FXGBitmapImage::fillMode], 15, true, 2, false, 0,
                        false, 0, nullptr, &GetFillModeValueName},
             a);
    EmitStartTagNS(s, AttrsAt(a, 16), nullptr, false);
    Check(s, accepted, 26);
}

void StartFXGBitmapFill(FXGWriter& s, const uint64_t* a) {
    const char* source = TextAt(a, 0) ? TextAt(a, 0) : "";
    Check(s, *source != '\0', 2);
    FXGWriteStartTag(&s, fxg_id::BitmapFill);
    const bool accepted = WriteSource(s, source, kFXGBitmapFillAttributeNames[attr::FXGBitmapFill::source]);
    const auto name = [](int k) { return kFXGBitmapFillAttributeNames[k]; };
    EmitRealAttribute(s, name(attr::FXGBitmapFill::x), Real(a, 1), nullptr, nullptr, nullptr);
    EmitRealAttribute(s, name(attr::FXGBitmapFill::y), Real(a, 2), nullptr, nullptr, nullptr);
    WriteRow(s, FXGAttr{FK::kCode, name(attr::FXGBitmapFill::fillMode), 3, true, 2, false, 0, false, 0, nullptr,
                        &GetFillModeValueName},
             a);
    const double zero = 0.0;
    EmitRealAttribute(s, name(attr::FXGBitmapFill::rotation), Real(a, 4), &zero, nullptr, nullptr);
    EmitRealAttribute(s, name(attr::FXGBitmapFill::scaleX), Real(a, 5), nullptr, nullptr, nullptr);
    EmitRealAttribute(s, name(attr::FXGBitmapFill::scaleY), Real(a, 6), nullptr, nullptr, nullptr);
    EmitStartTagNS(s, AttrsAt(a, 7), nullptr, false);
    Check(s, accepted, 26);
}

void AddFXGGradientEntry(FXGWriter& s, const uint64_t* a, const FXGElement& e, int32_t flatCount) {
    const ZTRealRecord* ratio = RealAt(a, 0);
    Check(s, ratio && !std::isnan(ratio->value), 2);
    WriteFXGElement(s, e, a, flatCount);
}

// ---- Private, foreign and unknown content, character data ---------------------------------

void StartFXGPrivate(FXGWriter& s, const uint64_t* a) {
    Check(s, s.privateState() != kPrivateClosed, 22);
    FXGWriteStartTag(&s, fxg_id::Private);
    EmitStartTagNS(s, AttrsAt(a, 0), nullptr, false);
    s.setPrivateState(kPrivateInside);
}

void EndFXGPrivate(FXGWriter& s) {
    s.setPrivateState(kPrivateClosed);
    FXGWriteEndTag(&s, fxg_id::Private);
    s.privateEndCount = s.startTagCount;
}

namespace {

std::string JoinedName(const char* uri, const char* prefix, const char* local) {
    return std::string(uri ? uri : "") + (prefix ? prefix : "") + (local ? local : "");
}

// The text before the start tag of a foreign or unknown element (its depth rule differs from
// FXGWriteStartTag's: the depth grows only when the parent's start tag is still open). Inside
// a TLF paragraph the tag follows what stands before it directly.
void OpenOwnStartTag(FXGWriter& s, std::string& t, bool inParagraph = false) {
    if (inParagraph) {
        if (s.tagState == TagState::startOpen) t += '>';
        if (s.preserveSpace) AppendPendingWhiteSpace(s, t);
        return;
    }
    if (s.tagState == TagState::startOpen) {
        if (ParentId(s) == fxg_id::Path) AppendPendingPathData(s, t);
        t += GetStartTagCloseText(s, true);
        s.depth += 1;
        if (s.preserveSpace) AppendPendingWhiteSpace(s, t);
    } else if (s.tagState == TagState::tagClosed || s.tagState == TagState::privateText) {
        AppendLineBreakOrPending(s, t);
    }
    AppendIndent(s, t);
}

// The end tag of a foreign or unknown element, after its checks; inside a TLF paragraph
// without a line break before it.
void CloseOwnTag(FXGWriter& s, const std::string& qualifiedName, bool inParagraph = false) {
    OutputText text(s);
    std::string& t = text.buffer();
    if (s.tagState == TagState::startOpen) {
        if (s.preserveSpace) AppendPendingWhiteSpace(s, t);
        t += "/>";
    } else if (s.tagState == TagState::tagClosed && !inParagraph) {
        if (s.depth > 0) s.depth -= 1;
        AppendLineBreakOrPending(s, t);
        AppendIndent(s, t);
        t.append("</").append(qualifiedName).append(1, '>');
    } else {
        t.append("</").append(qualifiedName).append(1, '>');
    }
    text.writeUnlessEmpty();
    PopElement(s);
    s.tagState = TagState::tagClosed;
    if (!s.namespaceScopes.empty()) s.namespaceScopes.pop_back();
}

// Start tag text, name, then private attributes and declarations gathered in scratchText.
void WriteOwnStartTag(FXGWriter& s, const std::string& qualifiedName, const RNPrivAttrs* attributes,
                      const NamespaceScope* declarations) {
    OutputText text(s);
    std::string& head = text.buffer();
    OpenOwnStartTag(s, head);
    head.append(1, '<').append(qualifiedName);
    EmitStartTagNS(s, attributes, declarations, true);
    head += s.scratchText;
    s.scratchText.clear();
    text.writeUnlessEmpty();
    s.tagState = TagState::startOpen;
}

}  // namespace

void StartFXGForeignElement(FXGWriter& s, const uint64_t* a) {
    const char* uri = TextAt(a, 0) ? TextAt(a, 0) : "";
    const char* prefix = TextAt(a, 1) ? TextAt(a, 1) : "";
    const char* local = TextAt(a, 2);
    Check(s, s.privateState() == kPrivateInside, 13);
    Check(s, *uri != '\0', 8);
    Check(s, IsXmlNameWithoutColon(s, local) && IsOptionalXmlName(s, prefix), 9);
    NamespaceScope declarations;
    DeclareScopedNamespace(s, declarations, prefix, uri);
    std::string qualified = *prefix ? std::string(prefix) + ":" + local : std::string(local);
    WriteOwnStartTag(s, qualified, AttrsAt(a, 3), &declarations);
    const std::string joined = JoinedName(uri, prefix, local);
    StartElementEntry(s, fxg_id::kPrivElement, joined.c_str(), true);
    s.templateEntry.id = -1;
    s.startTagCount += 1;
}

void EndFXGForeignElement(FXGWriter& s, const uint64_t* a) {
    const char* uri = TextAt(a, 0) ? TextAt(a, 0) : "";
    const char* prefix = TextAt(a, 1) ? TextAt(a, 1) : "";
    const char* local = TextAt(a, 2) ? TextAt(a, 2) : "";
    Check(s, *uri != '\0', 8);
    Check(s, *local != '\0', 9);
    const ElementStackEntry* top = InnermostElement(s);
    Check(s, top && top->id == fxg_id::kPrivElement && top->name == JoinedName(uri, prefix, local), 12);
    Check(s, s.privateState() == kPrivateInside, 13);
    // The prefix, a colon and the local name.
    CloseOwnTag(s, *prefix ? std::string(prefix) + ":" + local : std::string(local));
}

void StartFXGUnknownElement(FXGWriter& s, const uint64_t* a) {
    const char* name = TextAt(a, 0);
    Check(s, s.rootOpen, 33);
    Check(s, s.privateState() != kPrivateClosed, 23);
    Check(s, name != nullptr, 8);
    Check(s, IsXmlNameWithoutColon(s, name), 9);
    const bool inParagraph = InsideTLFParagraph(s);
    {
        OutputText text(s);
        OpenOwnStartTag(s, text.buffer(), inParagraph);
        text.buffer().append(1, '<').append(name);
        text.writeUnlessEmpty();
    }
    StartElementEntry(s, fxg_id::kUnknownElement, name, !inParagraph);
    s.templateEntry.id = -1;
    s.startTagCount += 1;
    s.digestStream.writeString(name);
    EmitStartTagNS(s, AttrsAt(a, 1), nullptr, true);
    Write(s, s.scratchText);
    s.scratchText.clear();
    s.tagState = TagState::startOpen;
}

void EndFXGUnknownElement(FXGWriter& s, const uint64_t* a) {
    const char* name = TextAt(a, 0);
    Check(s, name != nullptr, 8);
    Check(s, s.privateState() != kPrivateClosed, 23);
    const ElementStackEntry* top = InnermostElement(s);
    Check(s, top && top->id == fxg_id::kUnknownElement && top->name == name, 12);
    CloseOwnTag(s, name, InsideTLFParagraph(s));
}

void WriteFXGCharacters(FXGWriter& s, const char* text) {
    Check(s, text && *text, 9);
    const int32_t parent = ParentId(s);
    if (s.tlfContentState == TLFContentState::inside || parent == fxg_id::kPrivElement) {
        // Inside RichText content the tag state stays 0, so that no line break or indentation
        // enters the text before the next tag.
        WriteEscapedCharacters(&s, text);
        return;
    }
    Check(s, IsWhiteSpaceText(text, static_cast<int32_t>(std::strlen(text))), 9);
    if (s.preserveSpace) {
        s.pendingText += text;
        return;
    }
    Check(s, !s.rootOpen, 9);
    s.output.write(text, std::strlen(text));
}

void WriteFXGCdata(FXGWriter& s, const char* text) {
    const int32_t parent = ParentId(s);
    Check(s, parent != -1 && (parent == fxg_id::kPrivElement || s.tlfContentState == TLFContentState::inside), 13);
    if (!text || !*text) return;
    OutputText section(s);
    std::string& t = section.buffer();
    if (s.tagState == TagState::startOpen) {
        t += '>';
        if (s.preserveSpace) AppendPendingWhiteSpace(s, t);
    }
    const std::size_t length = std::strlen(text);
    if (AppendCheckedCData(s, t, text, length)) throw error(static_cast<int32_t>(s.error.code));
    s.digestStream.writeBytes(text, length);
    section.writeUnlessEmpty();
    s.tagState = s.tlfContentState == TLFContentState::inside ? TagState::tagClosed : TagState::privateText;
}

void StartFXGVariantContent(FXGWriter& s, const uint64_t* a) {
    const char* uri = TextAt(a, 0) ? TextAt(a, 0) : "";
    const char* prefix = TextAt(a, 1) ? TextAt(a, 1) : "";
    Check(s, s.privateState() == kPrivateInside, 13);
    Check(s, !s.inVariantContent, 13);
    Check(s, *uri != '\0', 8);
    // The prefix names the namespace in a declaration and in the tags inside: one that is no
    // XML name (a colon in it, say) would make the output no XML.
    Check(s, IsXmlNameWithoutColon(s, prefix), 9);
    NamespaceScope declarations{{prefix, uri}};
    static const std::string kPrivateData = std::string(kNamespaceHost) + "/zentrova/tpd";
    declarations.emplace("zent", kPrivateData);
    RegisterNamespacePrefix(s, "zent");
    FXGWriteStartTag(&s, fxg_id::VariantContent);
    EmitEscapedAttribute(s, "zpdNS", uri, nullptr, false);
    EmitEscapedAttribute(s, "zpdPRE", prefix, nullptr, false);
    EmitStartTagNS(s, AttrsAt(a, 2), &declarations, false);
    PushNamespaceURI(s, uri);
    RegisterNamespacePrefix(s, prefix);
    s.inVariantContent = true;
}

void EndFXGVariantContent(FXGWriter& s, const uint64_t* a) {
    const char* uri = TextAt(a, 0) ? TextAt(a, 0) : "";
    const char* prefix = TextAt(a, 1) ? TextAt(a, 1) : "";
    Check(s, *uri != '\0', 8);
    Check(s, *prefix != '\0', 9);
    Check(s, s.inVariantContent && CurrentNamespaceURI(s) == uri && !s.namespacePrefixes.empty() &&
                 s.namespacePrefixes.back() == prefix,
          9);
    s.namespaceURIs.pop_back();
    s.namespacePrefixes.pop_back();
    s.inVariantContent = false;
    FXGWriteEndTag(&s, fxg_id::VariantContent);
    if (s.namespacePrefixes.size() > 1) s.namespacePrefixes.pop_back();  // "zent"
}

// ---- Path commands ------------------------------------------------------------------------

namespace {

// A coordinate: its source text when that is number text, else the value at the precision.
void AppendCoordinate(FXGWriter& s, const ZTRealRecord* r) {
    Check(s, r != nullptr, 9);
    const CZTReal real = RealFromRecord(*r);
    const char* text = real.getText();
    if (text && IsNumberText(text, 0, false)) {
        s.pathData += text;
        return;
    }
    const double v = real.value;
    s.pathData += FormatDouble(&v, s.numberStream, s.precision);
}

void CheckSegment(FXGWriter& s, bool move) {
    Check(s, s.rootOpen, 33);
    Check(s, s.privateState() != kPrivateClosed, 23);
    Check(s, s.lastPathCommand != 18, 9);
    if (!move) Check(s, s.lastPathCommand != 19, 9);
}

// The letter of a segment, left out when it repeats the last one or is the line that a move
// implies; a blank separates the numbers then.
void AppendSegmentLetter(FXGWriter& s, uint32_t index) {
    const bool implied = (index == 2 && s.lastPathCommand == 0) || (index == 3 && s.lastPathCommand == 1);
    const char letter[2] = {kPathDataCommands[index], '\0'};
    AppendPathDataText(s, (index == s.lastPathCommand || implied) ? " " : letter);
    s.lastPathCommand = index;
}

void AppendPair(FXGWriter& s, const ZTRealRecord* x, const ZTRealRecord* y) {
    AppendCoordinate(s, x);
    AppendPathDataText(s, " ");
    AppendCoordinate(s, y);
}

}  // namespace

void FXGMoveTo(FXGWriter& s, const uint64_t* a) {
    CheckSegment(s, true);
    const bool relative = I32At(a, 2) == 1;
    AppendPathDataText(s, relative ? "m" : "M");
    s.lastPathCommand = relative ? 1 : 0;
    AppendPair(s, RealAt(a, 0), RealAt(a, 1));
}

void FXGLineTo(FXGWriter& s, const uint64_t* a) {
    CheckSegment(s, false);
    const int32_t mode = I32At(a, 2);
    const uint32_t relative = I32At(a, 3) == 1 ? 1 : 0;
    const uint32_t index = (mode == 1 ? 4u : mode == 2 ? 6u : 2u) + relative;
    AppendSegmentLetter(s, index);
    if (mode == 1)
        AppendCoordinate(s, RealAt(a, 0));
    else if (mode == 2)
        AppendCoordinate(s, RealAt(a, 1));
    else
        AppendPair(s, RealAt(a, 0), RealAt(a, 1));
}

namespace {

// A curve of `pairs` coordinate pairs (the first a control point that may be left out), its
// control flag and relative flag after them; `letter` is its absolute letter with the
// control point (Q or C), the smooth form's letter two places on.
void WriteCurve(FXGWriter& s, const uint64_t* a, int pairs, uint32_t letter) {
    CheckSegment(s, false);
    const bool control = FlagAt(a, 2 * pairs);
    const uint32_t relative = I32At(a, 2 * pairs + 1) == 1 ? 1 : 0;
    AppendSegmentLetter(s, (control ? letter : letter + 2) + relative);
    const int first = control ? 0 : 1;
    for (int p = first; p < pairs; ++p) {
        if (p > first) AppendPathDataText(s, " ");
        AppendPair(s, RealAt(a, 2 * p), RealAt(a, 2 * p + 1));
    }
}

}  // namespace

void FXGQuadraticCurveTo(FXGWriter& s, const uint64_t* a) { WriteCurve(s, a, 2, 8); }
void FXGCubicCurveTo(FXGWriter& s, const uint64_t* a) { WriteCurve(s, a, 3, 12); }

void FXGClosePath(FXGWriter& s) {
    Check(s, s.pathState == PathState::writingData, 9);
    Check(s, s.lastPathCommand != 18 && s.lastPathCommand != 19, 9);
    Check(s, s.rootOpen, 33);
    Check(s, s.privateState() != kPrivateClosed, 23);
    if (!s.pathData.empty() && s.lastPathCommand != 16) s.pathData += 'Z';
    s.lastPathCommand = 16;
}

void FXGStartPathData(FXGWriter& s) {
    Check(s, s.pathState == PathState::started, 38);
    Check(s, s.rootOpen, 33);
    Check(s, s.privateState() != kPrivateClosed, 23);
    s.pathState = PathState::writingData;
    s.pathData.clear();
    s.lastPathCommand = 19;
    s.pathLineStart = 0;
}

void FXGEndPathData(FXGWriter& s) {
    Check(s, s.pathState == PathState::writingData, 38);
    s.pathState = PathState::outside;
    Check(s, s.rootOpen, 33);
    Check(s, s.privateState() != kPrivateClosed, 23);
}

}  // namespace zent
