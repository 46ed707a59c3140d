// 16.16 fixed-point numbers (value = integer / 65536) with their text forms and rounded,
// saturating arithmetic, and 2-D affine matrices of six floats (a, b, c, d, tx, ty acting
// on row vectors: (x, y) -> (a x + c y + tx, b x + d y + ty)). A stand-alone utility.
#pragma once

#include <cstdint>
#include <string>

namespace zent {

using Fixed16 = int32_t;

struct AffineMatrix {
    float a, b, c, d, tx, ty;
};

// "#" + integer digits (bits 31-16, no leading zeros, at least one) + "." + fraction digits
// up to the last non-zero one (at least one): #1.8, #A.0, #1.0001, #FFFF.FFFF for -1.
std::string& FormatFixed16Hex(const Fixed16& value, std::string& out);
// value / 65536 with six decimals (C locale), trailing zeros and '.' removed.
std::string& FormatFixed16Decimal(const Fixed16& value, std::string& out);
// The decimal form unless it is longer than the hexadecimal one.
std::string& FormatFixed16Shortest(const Fixed16& value, std::string& out);

// a * b rounded half up, saturated to 0x7FFFFFFF / 0x80000000.
Fixed16& Fixed16Multiply(Fixed16& result, const Fixed16& a, const Fixed16& b);
// a / b rounded half up, saturated (also for b = 0) by the sign of the quotient.
Fixed16& Fixed16Divide(Fixed16& result, const Fixed16& a, const Fixed16& b);

// m1 followed by m2. result may be either operand.
AffineMatrix& MatrixConcat(AffineMatrix& result, const AffineMatrix& m1, const AffineMatrix& m2);
// A rotation by degrees applied before m.
AffineMatrix& MatrixRotate(AffineMatrix& result, const AffineMatrix& m, float degrees);
// A translation applied before m.
AffineMatrix& MatrixTranslate(AffineMatrix& result, const AffineMatrix& m, float dx, float dy);
// A scaling applied before m.
AffineMatrix& MatrixScale(AffineMatrix& result, const AffineMatrix& m, float sx, float sy);

}  // namespace zent
