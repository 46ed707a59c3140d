// Zentrova for C++ clients: the error record and the value classes that the handler
// operations and the client binding carry (a real with its source text, a colour, a point,
// matrices, a number-or-percent). The attribute records built from these are in
// zentrova_records.hpp.
//
// The library uses these same definitions: a record or value made by a client is the one
// the library reads, field for field. C++17.
#ifndef ZENTROVA_VALUES_HPP
#define ZENTROVA_VALUES_HPP

#include <cstddef>
#include <cstdint>
#include <limits>

#include "zentrova.h"

namespace xqvs {

// The record every API procedure and binding operation returns on failure (null means
// success). It belongs to whoever made it (a static record, or one inside a writer, tree or
// proxy), never to the caller. Its layout is ZentrovaError's: the virtual-table pointer,
// then the twelve fields.
class QVSError {
public:
    QVSError() = default;
    virtual ~QVSError() {}
    // Every field to zero; the virtual-table pointer stays.
    virtual void clear() {
        category = 0;
        code = 0;
        line = 0;
        column = 0;
        severity = 0;
        message = nullptr;
        elementName = nullptr;
        attributeName = nullptr;
        attributeValue = nullptr;
        reserved[0] = reserved[1] = reserved[2] = 0;
    }

    uint64_t category = 0;  // 0 XML parser, 1 FXG/TLF readers, 2 writers, 3 reader/package, else general
    int64_t code = 0;
    int64_t line = 0;
    uint64_t column = 0;
    uint64_t severity = 0;  // 0 none, 1 warning, 2 error, 3 fatal
    const char* message = nullptr;
    const char* elementName = nullptr;
    const char* attributeName = nullptr;
    const char* attributeValue = nullptr;
    uint64_t reserved[3] = {0, 0, 0};
};

// A client allocator. The binding carries one from a creating operation into the object it
// makes and never calls it.
class QVSAllocator {
public:
    virtual ~QVSAllocator() {}
};

}  // namespace xqvs

static_assert(sizeof(xqvs::QVSError) == sizeof(ZentrovaError), "error record layout");
static_assert(sizeof(ZentrovaError) == 13 * 8, "vtable pointer then twelve words");
static_assert(offsetof(ZentrovaError, category) == 8 && offsetof(ZentrovaError, reserved) == 80,
              "error record field offsets");

// A document coordinate in 1/256 units.
typedef int32_t FixedCoordinate;

// A point in document coordinates: x, then y.
struct IntegerPoint {
    FixedCoordinate x;
    FixedCoordinate y;
};

namespace zent {

// A real value with an optional source text (borrowed, zero-terminated). NaN means "not set".
// When the text is there, writers write it unchanged instead of formatting the value.
class CZTReal {
public:
    CZTReal() = default;
    CZTReal(double v, const char* t = nullptr) : value(v), text(t) {}  // NOLINT: implicit on purpose
    virtual ~CZTReal() {}

    virtual double getValue() const { return value; }
    virtual const double* getValuePtr() const { return &value; }
    virtual float getFloat() const { return static_cast<float>(value); }
    // The source text, or null when there is none or it is empty.
    virtual const char* getText() const { return text && *text ? text : nullptr; }

    double value = std::numeric_limits<double>::quiet_NaN();
    const char* text = nullptr;
};

// Three 16-bit channels red, green, blue; the low 8 bits of each are written.
class CZTColor {
public:
    CZTColor() = default;
    CZTColor(uint16_t r, uint16_t g, uint16_t b) : red(r), green(g), blue(b) {}
    virtual ~CZTColor() {}
    bool operator==(const CZTColor& o) const { return red == o.red && green == o.green && blue == o.blue; }
    bool operator!=(const CZTColor& o) const { return !(*this == o); }

    uint16_t red = 0;
    uint16_t green = 0;
    uint16_t blue = 0;
};

// A 3-D matrix of sixteen doubles, in the order of the matrix3D attribute's text; unset
// values are NaN.
class CZTMatrix3D {
public:
    CZTMatrix3D() {
        for (double& v : values) v = std::numeric_limits<double>::quiet_NaN();
    }
    // From 16 doubles; a null address keeps the unset values.
    explicit CZTMatrix3D(const double* v) : CZTMatrix3D() {
        if (v)
            for (int k = 0; k < 16; ++k) values[k] = v[k];
    }
    virtual ~CZTMatrix3D() {}
    virtual double* getValues() { return values; }

    double values[16];
};

// A colour matrix of twenty doubles, four rows of five; the identity by default.
class CRNColorMatrix {
public:
    CRNColorMatrix() {
        for (int k = 0; k < 20; ++k) matrix[k] = (k % 6 == 0 && k < 19) ? 1.0 : 0.0;
    }
    // From 20 doubles; a null address keeps the identity.
    explicit CRNColorMatrix(const double* v) : CRNColorMatrix() {
        if (v)
            for (int k = 0; k < 20; ++k) matrix[k] = v[k];
    }
    virtual ~CRNColorMatrix() {}
    bool isIdentity() const {
        const CRNColorMatrix identity;
        for (int k = 0; k < 20; ++k)
            if (!(matrix[k] == identity.matrix[k])) return false;
        return true;
    }

    double matrix[20];
};

// A number with a percent flag (TLF line heights, baseline shifts, tracking, image sizes).
class CTLFDoublePercentUnion {
public:
    CTLFDoublePercentUnion() = default;
    CTLFDoublePercentUnion(double v, bool percent) : value(v), isPercent(percent) {}
    CTLFDoublePercentUnion(const CZTReal& v, bool percent) : value(v), isPercent(percent) {}
    virtual ~CTLFDoublePercentUnion() {}

    bool operator==(const CTLFDoublePercentUnion& o) const {
        return value.value == o.value.value && isPercent == o.isPercent;
    }

    CZTReal value = 0.0;
    bool isPercent = false;
};

}  // namespace zent

// One segment of a path-geometry list (suite 7), laid out as ZentrovaPathSegment: eight value
// objects (start point, first control, second control, end point, each x then y) and two flag
// bytes. Both flags 0: a quadratic; unused control points are (0, 0) in segments the library
// builds.
struct PathSegment {
    zent::CZTReal startPoint[2];
    zent::CZTReal control1[2];
    zent::CZTReal control2[2];
    zent::CZTReal endPoint[2];
    uint8_t isStraight = 0;  // 1: straight from startPoint to endPoint
    uint8_t isCubic = 0;     // 1: cubic
};
static_assert(sizeof(PathSegment) == sizeof(ZentrovaPathSegment), "a segment is passed as ZentrovaPathSegment");

#endif  // ZENTROVA_VALUES_HPP
