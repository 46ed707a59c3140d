// Attribute digest feeders: for one attribute record, in a fixed order, the attributes whose
// value differs from the group's default, each as its name's bytes followed by the value in
// typed binary form (reals with writeDouble, codes as one byte, flags with writeBool, counts
// with writeInt32, texts with writeString, colours as three bytes). A checksum built this way
// does not depend on how a value was spelled; defaults do not contribute. On the digest
// stream of a state (the usual target) a real is hashed as a 4-byte float.
#pragma once

#include "core/md5.h"
#include "core/records/real.h"
#include "core/records/records.h"
#include "core/records/tlf_records.h"

namespace zent {

using DigestStream = xqvs::IQVSBinBufferedOutputStream;

// The colour against a default colour text ("#RRGGBB" or decimal; "0x" is not accepted):
// nothing when the text is no colour or the channels equal it, else the name and the three
// low bytes.
void DigestColorAttribute(const CZTColor& colour, DigestStream& stream, const char* name, const char* defaultText);
void DigestColorRecordAttribute(const CZTColor& colour, DigestStream& stream, const CZTColor& defaultColour,
                                const char* name);
// blurX, blurY (4.0), quality (1), knockout (false), strength (1.0).
void DigestFilterAttributes(const CZTFilterCommon& record, DigestStream& stream);
// The document filter record: blurX, blurY (5.0), quality (1), knockout (false), strength
// (1.0), isEnabled (true).
void DigestKVDFilterAttributes(const CKVDFilterCommon& record, DigestStream& stream);
// Against a fresh CFXGGroupAttributes; an id is written when it is not "undefined".
void DigestGroupAttributes(const CFXGGroupAttributes& record, DigestStream& stream);
// a, b, c, d, tx, ty against the identity.
void DigestMatrixAttributes(const CZTMatrix& record, DigestStream& stream);
// x, y, scaleX, scaleY whenever set, rotation (0), then the method attributes.
void DigestGradientAttributes(const CRNGradient& record, DigestStream& stream);
// spreadMethod (0), interpolationMethod (0), focalPointRatio (0).
void DigestGradientMethodAttributes(const CZTGradient& record, DigestStream& stream);
// weight (1.0), scaleMode (1), caps (0), pixelHinting (false), joints (0), miterLimit (3.0).
void DigestStrokeAttributes(const CRNStrokeAttr& record, DigestStream& stream);
// The same names with scaleMode written whenever its code is not 0.
void DigestKVDStrokeAttributes(const CRNStrokeAttr& record, DigestStream& stream);
// No names: nothing for the identity colour matrix, else all 20 values.
void DigestColorMatrixValues(const CRNColorMatrix& record, DigestStream& stream);
// The 16 values of a 3-D matrix, no names.
void DigestRealArray(const CZTMatrix3D& record, DigestStream& stream);
// Nothing for an unset value; else, when the default is unset, the values differ or the
// percent flags differ: the name, the value, the flag.
void DigestPercentValue(const CTLFDoublePercentUnion& value, DigestStream& stream, const char* name,
                        double defaultValue, bool defaultPercent);
// Every container attribute that differs from the reference, in code order. A
// keyword-or-number differs when the kinds differ or both are 0 and the numbers differ; it
// is written as the kind's byte, or the number (columnCount as an integer).
void DigestTLFContainerAttributes(const CTLFTextFlowAttrs& record, DigestStream& stream,
                                  const CTLFTextFlowAttrs& reference);

}  // namespace zent
