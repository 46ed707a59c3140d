// The FXG writer's element words. Every element's attributes are its descriptor's rows
// (core/elements/fxg_elements.h), written by WriteFXGRows in row order: the rows that the
// word carries, each from its argument found by name. Plain elements are their rows alone
// (WriteFXGElement); the words with rules of their own below write their rows the same way.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/elements/fxg_desc.h"
#include "core/records/records.h"
#include "fxg/fxg_writer.h"

namespace zent {

// Writes the rows of e that its word carries (each argument by its first row), from the
// word's flat arguments: an identifier is checked first (7); gridOnly writes the scale grid
// alone; hook, when given, writes the element's hook rows where the first of them stands.
// Returns whether every embed source was accepted (a refused one is not written).
using FXGRowsHook = void (*)(FXGWriter& s, const uint64_t* args);
bool WriteFXGRows(FXGWriter& s, const FXGElementView& e, const uint64_t* args, bool gridOnly = false,
                  FXGRowsHook hook = nullptr);

// Start tag, rows, private attributes (the last flat argument), and for a whole element (an
// add word) the end tag.
void WriteFXGElement(FXGWriter& s, const FXGElementView& e, const uint64_t* args, bool whole);

// The words with rules of their own; args are the word's flat arguments.
void StartFXGGraphic(FXGWriter& s, const uint64_t* args);
void EndFXGGraphic(FXGWriter& s);
void StartFXGLibrary(FXGWriter& s, const uint64_t* args);
void StartFXGDefinition(FXGWriter& s, const uint64_t* args);
void EndFXGDefinition(FXGWriter& s);
void StartFXGGroup(FXGWriter& s, const uint64_t* args);
void StartFXGPlaceObject(FXGWriter& s, const uint64_t* args);
void EndFXGPlaceObject(FXGWriter& s, const uint64_t* args);
void StartFXGPath(FXGWriter& s, const uint64_t* args);
void EndFXGPath(FXGWriter& s);
void StartFXGRichText(FXGWriter& s, const uint64_t* args);
void EndFXGRichText(FXGWriter& s);
void StartFXGBitmapImage(FXGWriter& s, const uint64_t* args);
void StartFXGBitmapFill(FXGWriter& s, const uint64_t* args);
void AddFXGGradientEntry(FXGWriter& s, const uint64_t* args);
void StartFXGPrivate(FXGWriter& s, const uint64_t* args);
void EndFXGPrivate(FXGWriter& s);
void StartFXGForeignElement(FXGWriter& s, const uint64_t* args);
void EndFXGForeignElement(FXGWriter& s, const uint64_t* args);
void StartFXGUnknownElement(FXGWriter& s, const uint64_t* args);
void EndFXGUnknownElement(FXGWriter& s, const uint64_t* args);
void WriteFXGCharacters(FXGWriter& s, const char* text);
void WriteFXGCdata(FXGWriter& s, const char* text);
void StartFXGVariantContent(FXGWriter& s, const uint64_t* args);
void EndFXGVariantContent(FXGWriter& s, const uint64_t* args);
void FXGMoveTo(FXGWriter& s, const uint64_t* args);
void FXGLineTo(FXGWriter& s, const uint64_t* args);
void FXGQuadraticCurveTo(FXGWriter& s, const uint64_t* args);
void FXGCubicCurveTo(FXGWriter& s, const uint64_t* args);
void FXGClosePath(FXGWriter& s);
void FXGStartPathData(FXGWriter& s);
void FXGEndPathData(FXGWriter& s);

}  // namespace zent
