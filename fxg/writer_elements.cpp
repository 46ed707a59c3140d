// The element words of the FXG writer. Every element's attributes are its descriptor's rows
// (core/elements/fxg_elements.h), written by WriteFXGRows; plain elements are their rows
// alone (WriteFXGElement). The words with rules of their own (the Graphic root, the library,
// instances, paths, bitmaps, private, foreign and unknown content, character data and the
// path commands) are written by hand below, their attributes by their rows.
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
#include "core/elements/fxg_elements.h"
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

const RNPrivAttrs* AttrsAt(const uint64_t* a, int k) {
    return PrivAttrsOf(reinterpret_cast<void*>(static_cast<uintptr_t>(a[k])));
}
// The private attributes: the word's last flat argument.
const RNPrivAttrs* AttrsOf(const FXGElementView& e, const uint64_t* a) {
    return AttrsAt(a, kFXGOps[e.word].flatCount - 1);
}

// A finite bound, or none.
const double* Bound(const double& v) { return std::isfinite(v) ? &v : nullptr; }

// The name of a code of the row's value table: null one past the last name, error 9 beyond.
const char* ValueName(const FXGAttrDesc& row, int32_t code) {
    if (code < 0 || code > row.valueCount) ThrowVocabularyRangeError();
    return code == row.valueCount ? nullptr : row.values[code];
}

bool IsAcceptedSource(const char* source);
bool WriteSource(FXGWriter& s, const char* source, const char* name);

// One row from the flat argument at slot; false for an embed source that was refused.
bool WriteRow(FXGWriter& s, const FXGAttrDesc& row, const uint64_t* a, int slot) {
    const double* lo = row.has(FXGAttrDesc::kWriteRange) ? &row.writeMin
                       : row.has(FXGAttrDesc::kNoWriteRange) ? nullptr
                                                              : Bound(row.lo);
    const double* hi = row.has(FXGAttrDesc::kWriteRange) ? &row.writeMax
                       : row.has(FXGAttrDesc::kNoWriteRange) ? nullptr
                                                              : Bound(row.hi);
    const double* def = row.has(FXGAttrDesc::kNoWriteDefault) ? nullptr : &row.def;
    switch (row.kind) {
        case FK::kNumber:
            EmitRealAttribute(s, row.name, Real(a, slot), def, hi, lo);
            break;
        case FK::kVersion:
            if (const ZTRealRecord* r = RealAt(a, slot)) {
                EmitVersionAttribute(s, row.name, r->value, RealFromRecord(r).getText());
            }
            break;
        case FK::kQuality: {
            const int32_t v = I32At(a, slot), d = static_cast<int32_t>(row.def);
            const int32_t min = static_cast<int32_t>(row.lo), max = static_cast<int32_t>(row.hi);
            EmitIntAttribute(s, row.name, &v, &d, &max, &min);
            break;
        }
        case FK::kEnum: {
            const int32_t code = I32At(a, slot);
            const char* name = ValueName(row, code);  // one past the last: null; beyond: error 9
            if (!name) break;
            EmitTextAttribute(s, row.name, name, static_cast<uint32_t>(code),
                              ValueName(row, static_cast<int32_t>(row.def)), false);
            break;
        }
        case FK::kBlend:
            EmitBlendModeAttribute(s, static_cast<uint32_t>(I32At(a, slot)), static_cast<uint32_t>(row.def));
            break;
        case FK::kBool: {
            const uint8_t d = row.def != 0 ? 1 : 0;
            EmitBoolAttribute(s, row.name, FlagAt(a, slot) ? 1 : 0, &d);
            break;
        }
        case FK::kColor:
        case FK::kColor0x: {
            const uint32_t rgb = static_cast<uint32_t>(row.def);
            char d[8];
            FormatColorHash(d, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
            EmitColorAttribute(s, row.name, ChannelAt(a, slot), ChannelAt(a, slot + 1), ChannelAt(a, slot + 2), d,
                               false);
            break;
        }
        case FK::kId:
        case FK::kIdStrict: {
            const char* id = TextAt(a, slot);
            EmitEscapedAttribute(s, row.name, id ? id : row.text, row.text, false);
            break;
        }
        case FK::kText:
        case FK::kDefName:
            EmitEscapedAttribute(s, row.name, TextAt(a, slot), row.text, false);
            break;
        case FK::kEmbed:
            return WriteSource(s, TextAt(a, slot) ? TextAt(a, slot) : "", row.name);
        case FK::kColorMatrix: {
            const double* m = reinterpret_cast<const double*>(static_cast<uintptr_t>(a[slot]));
            if (m) EmitRealListAttribute(s, row.name, m, 20, true);
            break;
        }
        default:  // written by the element's hook, or not at all (path data)
            break;
    }
    return true;
}

}  // namespace

bool WriteFXGRows(FXGWriter& s, const FXGElementView& e, const uint64_t* a, bool gridOnly, FXGRowsHook hook) {
    const ops::OpInfo& op = kFXGOps[e.word];
    const auto slotOf = [&](int32_t k) {
        const FXGAttrDesc& row = e.rows[k];
        return row.passes() && e.firstOfArgument(k) ? ops::FlatSlotOf(op, row.argument()) : -1;
    };
    // An identifier that is not one stops the element before its attributes.
    for (int32_t k = 0; k < e.count; ++k) {
        const FXGAttrDesc& row = e.rows[k];
        const int slot = slotOf(k);
        if (slot >= 0 && (row.kind == FK::kId || row.kind == FK::kIdStrict)) {
            const char* id = TextAt(a, slot);
            CheckWriterCondition(IsIdentifierText(id ? id : row.text), &s.error, 7);
        }
    }
    bool accepted = true;
    for (int32_t k = 0; k < e.count; ++k) {
        if (k == e.hookFirst && hook) hook(s, a);
        if (e.inHookRows(k)) continue;
        const FXGAttrDesc& row = e.rows[k];
        if (gridOnly && !row.has(FXGAttrDesc::kGrid)) continue;
        const int slot = slotOf(k);
        if (slot >= 0 && !row.has(FXGAttrDesc::kNotWritten)) {
            accepted = WriteRow(s, row, a, slot) && accepted;
        } else if (slot < 0 && row.has(FXGAttrDesc::kSet)) {
            // A set is written whole: what the word does not carry, at its default.
            const ZTRealRecord real{row.def, kZTRealTag1, kZTRealTag2, nullptr};
            uint64_t value = row.kind == FK::kNumber ? reinterpret_cast<uintptr_t>(&real)
                             : row.kind == FK::kId   ? reinterpret_cast<uintptr_t>(row.text)
                                                     : static_cast<uint64_t>(static_cast<int64_t>(row.def));
            WriteRow(s, row, &value, 0);
        }
    }
    return accepted;
}

void WriteFXGElement(FXGWriter& s, const FXGElementView& e, const uint64_t* a, bool whole) {
    FXGWriteStartTag(&s, e.tag);
    WriteFXGRows(s, e, a);
    EmitStartTagNS(s, AttrsOf(e, a), nullptr, false);
    if (whole) FXGWriteEndTag(&s, e.tag);
}

// ---- Hand-written element words -----------------------------------------------------------

namespace {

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
    constexpr FXGElementView e = FXGViewOf<FXGGraphicDesc>();
    constexpr int kVersion = FXGArg<e.word>("version");
    const ZTRealRecord* version = RealAt(a, kVersion);
    Check(s, version != nullptr, 2);
    s.depth = 0;
    FXGWriteStartTag(&s, fxg_id::Graphic);
    WriteFXGRows(s, e, a);
    const double v = version->value;
    const char* versionSource = RealFromRecord(version).getText();
    // The xml prefix is bound without a declaration; the end of the Graphic drops this scope.
    s.namespaceScopes.push_back(NamespaceScope{{"xml", "http://www.w3.org/XML/1998/namespace"}});
    const NamespaceScope declarations{{"", CurrentNamespaceURI(s)}};
    EmitStartTagNS(s, AttrsOf(e, a), &declarations, false);
    s.rootOpen = true;
    // The version's numbers, on the decimal digits written: 2.0 gives 2 and 0, 1.5 gives 1
    // and 5, 2.07 gives 2 and 0.7 (none for a version that is no number: it is invalid).
    const VersionNumbers n = ParseDecimalVersion(VersionText(v, versionSource).c_str(), false);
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
    EmitStartTagNS(s, AttrsAt(a, FXGOp<kFXGWord_StartLibrary>::kFlatCount - 1), nullptr, false);
}

void StartFXGDefinition(FXGWriter& s, const uint64_t* a) {
    constexpr FXGElementView e = FXGViewOf<FXGDefinitionDesc>();
    constexpr int kName = FXGArg<e.word>("name");
    const char* name = TextAt(a, kName);
    Check(s, IsDefinitionName(name), 2);
    FXGWriteStartTag(&s, fxg_id::Definition);
    WriteFXGRows(s, e, a);
    EmitStartTagNS(s, AttrsOf(e, a), nullptr, false);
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
    constexpr FXGElementView e = FXGViewOf<FXGGroupDesc>();
    FXGWriteStartTag(&s, fxg_id::Group);
    WriteFXGRows(s, e, a, inDefinition);
    EmitStartTagNS(s, AttrsOf(e, a), nullptr, false);
}

// Instances are named after their Definition and written without the element prefix; the
// content model is not consulted (an instance stands wherever its host puts it).
void StartFXGPlaceObject(FXGWriter& s, const uint64_t* a) {
    constexpr FXGElementView e = FXGViewOf<FXGPlaceObjectDesc>();
    constexpr int kName = FXGArg<e.word>("name");
    const char* name = TextAt(a, kName);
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
    WriteFXGRows(s, e, a);
    EmitStartTagNS(s, AttrsOf(e, a), nullptr, false);
}

void EndFXGPlaceObject(FXGWriter& s, const uint64_t* a) {
    constexpr int kName = FXGArg<kFXGWord_EndPlaceObject>("name");
    const char* name = TextAt(a, kName);
    Check(s, name != nullptr, 2);
    Check(s, KnownDefinition(s, name), 9);
    const ElementStackEntry* top = InnermostElement(s);
    Check(s, top && top->id == fxg_id::PlaceObject && top->name == name, 12);
    CloseFXGElement(s, name, true, false);
}

void StartFXGPath(FXGWriter& s, const uint64_t* a) {
    constexpr FXGElementView e = FXGViewOf<FXGPathDesc>();
    FXGWriteStartTag(&s, fxg_id::Path);
    s.pathData.clear();
    s.pathState = PathState::started;
    constexpr int kData = FXGArg<e.word>("data");
    const char* data = TextAt(a, kData);
    bool refused = false;
    if (data && *data) {
        if (ParseFXGPathData(data, std::strlen(data), nullptr, nullptr) == 0)
            s.pathData = data;
        else
            refused = true;
    }
    WriteFXGRows(s, e, a);
    EmitStartTagNS(s, AttrsOf(e, a), nullptr, false);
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

// A source is required (2); one that is not accepted is left out, and the element then fails
// (26) once its start tag is whole.
void StartFXGBitmapImage(FXGWriter& s, const uint64_t* a) {
    constexpr FXGElementView e = FXGViewOf<FXGBitmapImageDesc>();
    constexpr int kSource = FXGArg<e.word>("source");
    const char* source = TextAt(a, kSource);
    Check(s, source && *source != '\0', 2);
    FXGWriteStartTag(&s, fxg_id::BitmapImage);
    const bool accepted = WriteFXGRows(s, e, a);
    EmitStartTagNS(s, AttrsOf(e, a), nullptr, false);
    Check(s, accepted, 26);
}

void StartFXGBitmapFill(FXGWriter& s, const uint64_t* a) {
    constexpr FXGElementView e = FXGViewOf<FXGBitmapFillDesc>();
    constexpr int kSource = FXGArg<e.word>("source");
    const char* source = TextAt(a, kSource);
    Check(s, source && *source != '\0', 2);
    FXGWriteStartTag(&s, fxg_id::BitmapFill);
    const bool accepted = WriteFXGRows(s, e, a);
    EmitStartTagNS(s, AttrsOf(e, a), nullptr, false);
    Check(s, accepted, 26);
}

// The ratio is required before anything is written.
void AddFXGGradientEntry(FXGWriter& s, const uint64_t* a) {
    constexpr FXGElementView e = FXGViewOf<FXGGradientEntryDesc>();
    constexpr int kRatio = FXGArg<e.word>("ratio");
    const ZTRealRecord* ratio = RealAt(a, kRatio);
    Check(s, ratio && !std::isnan(ratio->value), 2);
    WriteFXGElement(s, e, a, true);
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

// The text before the start tag of a foreign or unknown element, the depth its start raises
// and its end lowers again (its mark). Inside a TLF paragraph or a foreign element the
// content is mixed: the tag follows what stands before it directly, since a reader keeps any
// white space there as text.
bool OpenOwnStartTag(FXGWriter& s, std::string& t, bool inMixedContent) {
    if (inMixedContent) {
        if (s.tagState == TagState::startOpen) t += '>';
        if (s.preserveSpace) AppendPendingWhiteSpace(s, t);
        return false;
    }
    if (s.tagState == TagState::startOpen) {
        if (ParentId(s) == fxg_id::Path) AppendPendingPathData(s, t);
        t += GetStartTagCloseText(s, true);
        if (s.preserveSpace) AppendPendingWhiteSpace(s, t);
    } else if (s.tagState == TagState::tagClosed || s.tagState == TagState::privateText) {
        AppendLineBreakOrPending(s, t);
    }
    AppendIndent(s, t);
    if (s.preserveSpace) return false;
    s.depth += 1;
    return true;
}

// The end tag of a foreign or unknown element, after its checks; in mixed content (a
// foreign element's own, or a TLF paragraph) without a line break before it.
void CloseOwnTag(FXGWriter& s, const std::string& qualifiedName, bool inMixedContent) {
    if (InnermostElement(s)->marks[0] && s.depth > 0) s.depth -= 1;
    OutputText text(s);
    std::string& t = text.buffer();
    if (s.tagState == TagState::startOpen) {
        if (s.preserveSpace) AppendPendingWhiteSpace(s, t);
        t += "/>";
    } else if (s.tagState == TagState::tagClosed && !inMixedContent) {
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

// Start tag text, name, then private attributes and declarations gathered in scratchText;
// returns the tag's mark.
bool WriteOwnStartTag(FXGWriter& s, const std::string& qualifiedName, const RNPrivAttrs* attributes,
                      const NamespaceScope* declarations) {
    OutputText text(s);
    std::string& head = text.buffer();
    const bool mark = OpenOwnStartTag(s, head, InsideForeignContent(s));
    head.append(1, '<').append(qualifiedName);
    EmitStartTagNS(s, attributes, declarations, true);
    head += s.scratchText;
    s.scratchText.clear();
    text.writeUnlessEmpty();
    s.tagState = TagState::startOpen;
    return mark;
}

}  // namespace

void StartFXGForeignElement(FXGWriter& s, const uint64_t* a) {
    const char* uri = TextAt(a, 0) ? TextAt(a, 0) : "";
    const char* prefix = TextAt(a, 1) ? TextAt(a, 1) : "";
    const char* local = TextAt(a, 2);
    Check(s, s.privateState() == kPrivateInside, 13);
    Check(s, *uri != '\0', 8);
    // xmlns names no namespace, and xml only its own: neither can be declared for another.
    Check(s, IsXmlNameWithoutColon(s, local) && IsOptionalXmlName(s, prefix) && NamespaceBindingAllowed(prefix, uri),
          9);
    NamespaceScope declarations;
    DeclareScopedNamespace(s, declarations, prefix, uri);
    std::string qualified = *prefix ? std::string(prefix) + ":" + local : std::string(local);
    const bool mark = WriteOwnStartTag(s, qualified, AttrsAt(a, 3), &declarations);
    const std::string joined = JoinedName(uri, prefix, local);
    StartElementEntry(s, fxg_id::kPrivElement, joined.c_str(), mark);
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
    CloseOwnTag(s, *prefix ? std::string(prefix) + ":" + local : std::string(local), true);
}

void StartFXGUnknownElement(FXGWriter& s, const uint64_t* a) {
    const char* name = TextAt(a, 0);
    Check(s, s.rootOpen, 33);
    Check(s, s.privateState() != kPrivateClosed, 23);
    Check(s, name != nullptr, 8);
    Check(s, IsXmlNameWithoutColon(s, name), 9);
    bool mark = false;
    {
        OutputText text(s);
        mark = OpenOwnStartTag(s, text.buffer(), InsideTLFParagraph(s) || InsideForeignContent(s));
        text.buffer().append(1, '<').append(name);
        text.writeUnlessEmpty();
    }
    StartElementEntry(s, fxg_id::kUnknownElement, name, mark);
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
    CloseOwnTag(s, name, InsideTLFParagraph(s) || InsideForeignContent(s));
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
    Check(s, IsXmlNameWithoutColon(s, prefix) && NamespaceBindingAllowed(prefix, uri), 9);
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
    // One that is not finite has no text a reader takes: refused, as the JSX writer does.
    Check(s, std::isfinite(r->value), 11);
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
