// FXG element words as data: an element's tag, where its group attribute set starts among
// the word's flat arguments, and its own attributes as rows in writing order. The rows of
// each word are tied to the word's flat argument list (core/ops/fxg_ops.def) by slot.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/records/records.h"
#include "fxg/fxg_writer.h"

namespace zent {

enum class FK : uint8_t {
    kReal,         // ZTRealRecord: NaN never written; default and range as the row says
    kInt,          // 32-bit integer with default and range
    kCode,         // value name of a code; one past the last name: left out; beyond: error 9
    kFlag,         // "true" only for 1
    kColour,       // three channels from slot on, "#RRGGBB" against a default text
    kStroke,       // the stroke attribute set from slot on (6 flat arguments)
    kLinear,       // the gradient attribute set of a linear gradient (6)
    kRadial,       // the gradient attribute set of a radial gradient (8)
    kColorMatrix,  // 20 doubles, comma-separated; left out when null or not finite
};

struct FXGAttr {
    FK kind;
    const char* name;
    uint8_t slot;
    bool hasDefault;
    double defaultValue;
    bool hasMinimum;
    double minimum;
    bool hasMaximum;
    double maximum;
    const char* defaultText;                 // colours
    const char* (*valueName)(int32_t code);  // codes
};

struct FXGElement {
    int32_t tag;
    bool endOnly;       // an end word: the end tag alone
    bool whole;         // an add word: the end tag follows at once
    int8_t groupSlot;   // first of the twelve group arguments, -1 none
    const FXGAttr* rows;
    std::size_t rowCount;
};

// Start tag, group set, rows, private attributes (the last flat argument), end tag for a
// whole element; an end word writes its end tag only.
void WriteFXGElement(FXGWriter& s, const FXGElement& e, const uint64_t* args, int32_t flatCount);

// Group 1-12 from flat argument k on (a null id is "undefined").
CFXGGroupAttributes FXGGroupFromArgs(const uint64_t* args, int k);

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
void AddFXGGradientEntry(FXGWriter& s, const uint64_t* args, const FXGElement& e, int32_t flatCount);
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
