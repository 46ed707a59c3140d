// Pieces of the FXG writer shared by its frame, its element words and its suite table.
#pragma once

#include <cstdint>
#include <string>

#include "core/priv_attrs.h"
#include "fxg/fxg_writer.h"

namespace zent {

// Records code with at least the given severity and throws zent::error(code).
[[noreturn]] void FailFXGWrite(FXGWriter& s, int32_t code, uint32_t severity);

// Whether a TLF paragraph is open: nothing inside it takes a line break or indentation, since
// a reader keeps that white space as text.
bool InsideTLFParagraph(const FXGWriter& s);
// Whether a foreign element of the Private is open: its content is mixed, and what the writer
// puts between its tags comes back as text, so nothing inside it takes a line break either.
bool InsideForeignContent(const FXGWriter& s);

// Appends the data attribute of the Path whose start tag is open (digested when hashing).
void AppendPendingPathData(FXGWriter& s, std::string& t);

// White space held back while preserving space, written before the next tag.
inline void AppendPendingWhiteSpace(FXGWriter& s, std::string& t) {
    t += s.pendingText;
    s.pendingText.clear();
}
// Between tags: the newline, or the held-back white space while preserving space.
inline void AppendLineBreakOrPending(FXGWriter& s, std::string& t) {
    if (!s.preserveSpace)
        t += s.newline;
    else
        AppendPendingWhiteSpace(s, t);
}

// The end tag of the innermost element (its checks done): text, depth, pop, scope.
void CloseFXGElement(FXGWriter& s, const std::string& qualifiedName, bool lineBreak, bool pendingPathData);

void SetFXGExportProperty(FXGWriter& s, const char* key, const void* value);
void GetFXGExportProperty(FXGWriter& s, const char* key, void* value);

void StartFXGPropertyElement(FXGWriter& s, int32_t property, const RNPrivAttrs* attributes);
void EndFXGPropertyElement(FXGWriter& s, int32_t property);

inline const RNPrivAttrs* PrivAttrsOf(void* handle) { return static_cast<const RNPrivAttrs*>(handle); }

}  // namespace zent
