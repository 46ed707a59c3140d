// Value classes: a real that remembers the text it was read from, colours, matrices and the
// paint records of gradients, strokes, filters and rounded corners; and the flat form of a
// real at the handler-table boundary.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "zentrova.h"

// The flat form of a real that crosses the handler tables (ZTRealRecord) is public: tag1 and
// tag2 hold kZTRealTag1 and kZTRealTag2 when the record carries a source text.

static_assert(sizeof(ZTRealRecord) == 24, "ZTRealRecord is 24 bytes");
static_assert(offsetof(ZTRealRecord, value) == 0 && offsetof(ZTRealRecord, tag1) == 8 &&
                  offsetof(ZTRealRecord, tag2) == 12 && offsetof(ZTRealRecord, text) == 16,
              "ZTRealRecord field offsets");

namespace zent {

constexpr uint32_t kZTRealTag1 = 0x7e5a01feu;
constexpr uint32_t kZTRealTag2 = 0x02fe7e5au;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

inline bool IsNaNValue(double v) { return std::isnan(v); }

// A real value with an optional source text (borrowed). NaN means "not set".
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

    double value = kNaN;
    const char* text = nullptr;
};

// From the flat form: the text only when both tags match.
inline CZTReal RealFromRecord(const ZTRealRecord& r) {
    const bool tagged = r.tag1 == kZTRealTag1 && r.tag2 == kZTRealTag2;
    return CZTReal(r.value, tagged ? r.text : nullptr);
}
// A null record pointer gives an unset real.
inline CZTReal RealFromRecord(const ZTRealRecord* r) { return r ? RealFromRecord(*r) : CZTReal(); }

// To the flat form: both tags set, text copied (null when none).
inline ZTRealRecord RecordFromReal(const CZTReal& real) {
    return ZTRealRecord{real.value, kZTRealTag1, kZTRealTag2, real.text};
}
// A bare number without source text.
inline ZTRealRecord RecordFromValue(double v) { return ZTRealRecord{v, kZTRealTag1, kZTRealTag2, nullptr}; }

// Three 16-bit channels; only the low 8 bits are written.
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

class CZTMatrix {
public:
    CZTMatrix() = default;
    CZTMatrix(double a_, double b_, double c_, double d_, double tx_, double ty_)
        : a(a_), b(b_), c(c_), d(d_), tx(tx_), ty(ty_) {}
    virtual ~CZTMatrix() {}

    CZTReal a = 1.0, b = 0.0, c = 0.0, d = 1.0, tx = 0.0, ty = 0.0;
};

class CZTMatrix3D {
public:
    CZTMatrix3D() {
        for (double& v : values) v = kNaN;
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

class CRNColorMatrix {
public:
    CRNColorMatrix() {
        for (int k = 0; k < 20; ++k) values[k] = (k % 6 == 0 && k < 19) ? 1.0 : 0.0;
    }
    // From 20 doubles; a null address keeps the identity.
    explicit CRNColorMatrix(const double* v) : CRNColorMatrix() {
        if (v)
            for (int k = 0; k < 20; ++k) values[k] = v[k];
    }
    virtual ~CRNColorMatrix() {}
    bool isIdentity() const {
        const CRNColorMatrix identity;
        for (int k = 0; k < 20; ++k)
            if (!(values[k] == identity.values[k])) return false;
        return true;
    }

    double values[20];
};

// Gradient paint: spread 0 pad / 1 reflect / 2 repeat; interpolation 0 rgb / 1 linearRGB.
class CZTGradient {
public:
    virtual ~CZTGradient() {}

    uint32_t spreadMethod = 0;
    uint32_t interpolationMethod = 0;
    CZTReal focalPointRatio = 0.0;
    CZTReal x, y, scaleX, scaleY;  // unset
    CZTReal rotation = 0.0;
};
class CRNGradient : public CZTGradient {
public:
    ~CRNGradient() override {}
};

class CRNCornerRadii {
public:
    CRNCornerRadii() = default;  // all eight unset
    virtual ~CRNCornerRadii() {}

    CZTReal topLeftRadiusX, topLeftRadiusY, topRightRadiusX, topRightRadiusY;
    CZTReal bottomRightRadiusX, bottomRightRadiusY, bottomLeftRadiusX, bottomLeftRadiusY;
};

// Filter values shared by the filters. The FXG record's defaults.
class CZTFilterCommon {
public:
    virtual ~CZTFilterCommon() {}

    CZTReal blurX = 4.0;
    CZTReal blurY = 4.0;
    uint32_t quality = 1;
    bool knockout = false;
    CZTReal strength = 1.0;
};
// The document's filter record (its reader's defaults).
class CKVDFilterCommon : public CZTFilterCommon {
public:
    CKVDFilterCommon() {
        blurX = 5.0;
        blurY = 5.0;
    }
    ~CKVDFilterCommon() override {}

    bool isEnabled = true;
};

// Stroke: scaleMode 0 none / 1 normal / 2 vertical / 3 horizontal; caps 0 round / 1 square /
// 2 none; joints 0 round / 1 miter / 2 bevel. The FXG record's defaults.
class CRNStrokeAttr {
public:
    virtual ~CRNStrokeAttr() {}

    CZTReal weight = 1.0;
    uint32_t scaleMode = 1;
    uint32_t caps = 0;
    bool pixelHinting = false;
    uint32_t joints = 0;
    CZTReal miterLimit = 3.0;
};
class CKVDStrokeAttr : public CRNStrokeAttr {
public:
    ~CKVDStrokeAttr() override {}
};

}  // namespace zent
