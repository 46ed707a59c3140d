// The document writer's attribute value writers: integers, unsigned integers, reals, points,
// blend modes, 3D matrices and flags. Three rules run through them: a value equal to its
// default is not written (unless the write-defaults flag is set), a value outside its range
// is written as the nearest bound with a warning, and a real keeps the exact text it was
// read from (when that text is a number).
//
// Each writes one attribute (a blank, the name, "=", the quoted value) in one write to the
// writer's output. A writer that clamps records warning 3 ("Value is out of range",
// severity 1) in the writer's record and hands the record back; otherwise it hands back
// null. Texts, colours and codes go through the core's emitters (core/emit).
#pragma once

#include <cstdint>

#include "core/error.h"
#include "core/records/real.h"
#include "core/state/writer_state.h"
#include "core/values/fixed_coordinate.h"

namespace zent {

// Null value pointers are refused by throwing CZentrova_Export_ErrorCode (7), which the
// entry shell counts as an unexpected failure. default, maximum and minimum may be null.
xqvs::QVSError* WriteIntAttribute(ZentrovaKVDWriterData& state, const char* name, const int32_t* value,
                                  const int32_t* defaultValue, const int32_t* maximum, const int32_t* minimum);
xqvs::QVSError* WriteUIntAttribute(ZentrovaKVDWriterData& state, const char* name, const uint32_t* value,
                                   const uint32_t* defaultValue, const uint32_t* maximum,
                                   const uint32_t* minimum);
// NaN writes nothing; an infinite value writes nothing (with a maximum: and warns).
xqvs::QVSError* WriteDoubleAttribute(ZentrovaKVDWriterData& state, const char* name, const ZTRealRecord* value,
                                     const double* defaultValue, const double* maximum, const double* minimum);

// Clamps each coordinate into -29491200..29491200 (115200 units); writes nothing.
xqvs::QVSError* ClampPoint(ZentrovaKVDWriterData& state, FixedCoordinate x, FixedCoordinate y, FixedPoint& out);

// `blendMode` with the name of the code, not written for "normal" (unless write-defaults).
// An unknown code writes nothing and records warning 7 ("Invalid attribute value"); the
// record is handed back, and the caller goes on with its other attributes.
xqvs::QVSError* WriteBlendModeAttribute(ZentrovaKVDWriterData& state, int32_t code);

// Sixteen numbers separated by blanks; nothing for a null matrix or any non-finite number.
void WriteMatrix3DAttribute(ZentrovaKVDWriterData& state, const char* name, const double* matrix);

// "true" for a non-zero value, else "false"; not written when equal to a given default.
void WriteBoolAttribute(ZentrovaKVDWriterData& state, const char* name, int32_t value, const int32_t* defaultValue);

// The source text of a real when it counts: both tags match, the pointer is set and the text
// is a number (a text that is not a number is never copied into markup). Null otherwise.
const char* RealSourceText(const ZTRealRecord& real);
// The same, and the value the source text reads as (ParseNumberText's), in one scan.
const char* RealSourceText(const ZTRealRecord& real, double& read);

// The value a real stands for as written: its value, or an infinite one when its source text
// stands for a magnitude beyond the double range (which the readers saturate): checked as
// written, an infinite value cannot pass for a finite one by its text.
double RealValueOf(const ZTRealRecord& real);

// Records the out-of-range warning (code 3, severity 1) and returns the record. A record
// already holding this warning is left as it is; one holding another error only counts it.
xqvs::QVSError* RecordRangeWarning(ZentrovaKVDWriterData& state);

}  // namespace zent
