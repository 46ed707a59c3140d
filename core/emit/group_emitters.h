// Attribute-group emitters: whole TLF format records, FXG group, gradient and stroke
// records, each compared attribute by attribute with a default record so that only what
// differs is written; and the private (foreign-namespace) attributes of a start tag with
// the namespace declarations they need.
#pragma once

#include <cstdint>

#include "core/priv_attrs.h"
#include "core/records/real.h"
#include "core/records/records.h"
#include "core/records/tlf_records.h"
#include "core/state/writer_state.h"

namespace zent {

// The TLF groups, in code order, against the caller's reference (the enclosing element's
// record, so a child writes only what differs from its parent). A keyword-or-number pair
// writes its keyword when its kind is not 0 (against the reference's keyword when the
// reference's kind is a keyword too, else always), otherwise its number (against the
// reference's number when the reference's kind is 0, else always). A code outside its value
// table raises zent::error(9).
void EmitTLFContainerAttributes(ZentrovaWriterUserData& state, const CTLFTextFlowAttrs& record,
                                const CTLFTextFlowAttrs& reference);
void EmitTLFParagraphAttributes(ZentrovaWriterUserData& state, const CTLFParagraphAttrs& record,
                                const CTLFParagraphAttrs& reference);
// fontFamily is written whenever it is not empty; lineHeight is written from its
// number-or-percent against the reference's (bounds +-1000 as a percentage, +-720 as a
// number); whiteSpaceCollapse against the reference's code, code 0 as the empty value.
void EmitTLFCharacterAttributes(ZentrovaWriterUserData& state, const CTLFTextLeafAttrs& record,
                                const CTLFTextLeafAttrs& reference);

// Against a default CFXGGroupAttributes; an id that is not an identifier records warning 7.
// gridOnly (a Group inside a Definition) writes only the four scale-grid attributes.
void EmitFXGGroupAttributes(ZentrovaWriterUserData& state, const CFXGGroupAttributes& record, bool gridOnly);
// Against a default CRNGradient: x, y, scaleX, scaleY (only when set), rotation,
// spreadMethod, interpolationMethod, focalPointRatio.
void EmitFXGGradientAttributes(ZentrovaWriterUserData& state, const CRNGradient& record);
// Against a default CRNStrokeAttr: weight, scaleMode, caps, pixelHinting, joints,
// miterLimit.
void EmitFXGStrokeAttributes(ZentrovaWriterUserData& state, const CRNStrokeAttr& record);

// The FXG tag id of an FXG writer property-element code; 61 (no tag) for unknown codes.
uint32_t MapFXGPropertyElementId(const uint32_t* code);

// Writes the private attributes of the set (null for none) as prefix:local="value",
// declaring each prefix whose namespace is not yet in force, then a declaration
// xmlns[:prefix]="uri" (the URI escaped) for every entry of `declarations` and every new
// prefix, in prefix order; pushes the element's namespace scope (always, so the end tag
// can pop it). An unprefixed attribute is written only inside FXG private content or TLF
// content and only without a namespace; any other attribute it cannot place records
// warning 7. An element prefix the start tag left undeclared (undeclaredPrefix) is declared
// for the namespace in force, and cleared. With toScratch everything goes to scratchText,
// cleared first. Returns whether an attribute or a declaration was written. In the FXG namespace a pending private child
// records writer error 25.
bool EmitPrivateAttributes(ZentrovaTLFWriterData& state, const RNPrivAttrs* set, const NamespaceScope* declarations,
                           bool toScratch);
inline bool EmitStartTagNS(ZentrovaTLFWriterData& state, const RNPrivAttrs* set, const NamespaceScope* declarations,
                           bool toScratch) {
    return EmitPrivateAttributes(state, set, declarations, toScratch);
}

// Enters prefix -> uri into the element's new scope unless already in force; true when
// nothing new had to be declared. The same prefix declared twice on one element with two
// URIs records writer error 8.
bool DeclareScopedNamespace(ZentrovaUserData& block, NamespaceScope& scope, const std::string& prefix,
                            const std::string& uri);
// The innermost scope that binds the prefix binds it to uri.
bool FindScopedPrefix(const ZentrovaUserData& block, const std::string& prefix, const std::string& uri);

// The URI reserved for xmlns attributes, and the one the xml prefix is bound to.
constexpr const char* kXmlnsNamespace = "http://www.w3.org/2000/xmlns/";
constexpr const char* kXmlNamespace = "http://www.w3.org/XML/1998/namespace";

// Whether a name may be written with this prefix for this namespace: a prefix needs a
// namespace; xml stands for its own namespace and nothing else does; xmlns and its
// namespace are for declarations only. The empty prefix with the empty URI is no namespace.
bool NamespaceBindingAllowed(const std::string& prefix, const std::string& uri);

// Whether a private attribute can be placed in a start tag, as every writer decides it: its
// names are XML names, its prefix may stand for its namespace, and a declaration (the xmlns
// namespace: local name the prefix, value the URI) declares what may be declared. An
// unprefixed attribute stands in no namespace, and only where unprefixed is allowed; it is
// never named xmlns.
bool PrivateAttributePlaceable(ZentrovaUserData& block, const PrivAttr& a, bool unprefixedAllowed);

}  // namespace zent
