// A fixed corpus of cubic curves for the path-geometry benchmark and its tests: the same
// curves on every machine (own generator, own conversion to doubles), in families that reach
// every class of the approximation.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace geometry_corpus {

struct Cubic {
    double p[8];  // x0 y0 x1 y1 x2 y2 x3 y3
};

class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}
    uint64_t next() {  // splitmix64
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }

private:
    uint64_t state_;
};

enum Family {
    kGeneral,     // four points anywhere in a 1000-unit square
    kSCurve,      // controls on opposite sides of the chord: an inflection
    kArc,         // circular arcs of up to a quarter turn, as outlines draw them
    kNearlyFlat,  // controls within a few units of the chord
    kLoop,        // crossed controls
    kSmall,       // a 10-unit square
    kRaised,      // a raised quadratic, slightly disturbed
    kOvershoot,   // on one line, controls past the ends
    kEndControl,  // one control on its end point
    kFamilies
};

inline Cubic MakeCurve(Random& r, int family) {
    Cubic c{};
    double* p = c.p;
    switch (family) {
        case kGeneral:
        default:
            for (int k = 0; k < 8; ++k) p[k] = r.range(0, 1000);
            break;
        case kSCurve: {
            const double x0 = r.range(0, 200), y0 = r.range(0, 1000), x3 = r.range(600, 1000), y3 = r.range(0, 1000);
            const double dx = x3 - x0, dy = y3 - y0, a = r.range(0.1, 0.6), b = r.range(0.1, 0.6);
            p[0] = x0, p[1] = y0, p[6] = x3, p[7] = y3;
            p[2] = x0 + dx / 3 - dy * a, p[3] = y0 + dy / 3 + dx * a;
            p[4] = x0 + 2 * dx / 3 + dy * b, p[5] = y0 + 2 * dy / 3 - dx * b;
            break;
        }
        case kArc: {
            const double radius = r.range(20, 500), start = r.range(0, 6.283185307179586);
            const double sweep = r.range(0.1, 1.5707963267948966), k = 4.0 / 3.0 * std::tan(sweep / 4);
            const double cx = r.range(0, 1000), cy = r.range(0, 1000), a1 = start + sweep;
            p[0] = cx + radius * std::cos(start), p[1] = cy + radius * std::sin(start);
            p[6] = cx + radius * std::cos(a1), p[7] = cy + radius * std::sin(a1);
            p[2] = p[0] - k * radius * std::sin(start), p[3] = p[1] + k * radius * std::cos(start);
            p[4] = p[6] + k * radius * std::sin(a1), p[5] = p[7] - k * radius * std::cos(a1);
            break;
        }
        case kNearlyFlat: {
            const double x0 = r.range(0, 1000), y0 = r.range(0, 1000), x3 = r.range(0, 1000), y3 = r.range(0, 1000);
            const double len = std::hypot(x3 - x0, y3 - y0) + 1e-9, nx = -(y3 - y0) / len, ny = (x3 - x0) / len;
            const double t1 = r.range(0.1, 0.45), t2 = r.range(0.55, 0.9), o1 = r.range(-3, 3), o2 = r.range(-3, 3);
            p[0] = x0, p[1] = y0, p[6] = x3, p[7] = y3;
            p[2] = x0 + t1 * (x3 - x0) + o1 * nx, p[3] = y0 + t1 * (y3 - y0) + o1 * ny;
            p[4] = x0 + t2 * (x3 - x0) + o2 * nx, p[5] = y0 + t2 * (y3 - y0) + o2 * ny;
            break;
        }
        case kLoop: {
            const double x0 = r.range(0, 300), y0 = r.range(0, 300), x3 = r.range(300, 600), y3 = r.range(0, 300);
            p[0] = x0, p[1] = y0, p[6] = x3, p[7] = y3;
            p[2] = x3 + r.range(100, 400), p[3] = y0 + r.range(200, 600);
            p[4] = x0 - r.range(100, 400), p[5] = y0 + r.range(200, 600);
            break;
        }
        case kSmall:
            for (int k = 0; k < 8; ++k) p[k] = r.range(0, 10);
            break;
        case kRaised: {
            double q[6];
            for (double& v : q) v = r.range(0, 1000);
            p[0] = q[0], p[1] = q[1], p[6] = q[4], p[7] = q[5];
            p[2] = q[0] / 3 + 2 * q[2] / 3 + r.range(-0.5, 0.5), p[3] = q[1] / 3 + 2 * q[3] / 3 + r.range(-0.5, 0.5);
            p[4] = 2 * q[2] / 3 + q[4] / 3 + r.range(-0.5, 0.5), p[5] = 2 * q[3] / 3 + q[5] / 3 + r.range(-0.5, 0.5);
            break;
        }
        case kOvershoot: {
            const double x0 = r.range(0, 1000), y0 = r.range(0, 1000), dx = r.range(-300, 300), dy = r.range(-300, 300);
            const double t1 = r.range(-0.6, 0.3), t2 = r.range(0.7, 1.6);
            p[0] = x0, p[1] = y0, p[6] = x0 + dx, p[7] = y0 + dy;
            p[2] = x0 + t1 * dx, p[3] = y0 + t1 * dy, p[4] = x0 + t2 * dx, p[5] = y0 + t2 * dy;
            break;
        }
        case kEndControl:
            for (int k = 0; k < 8; ++k) p[k] = r.range(0, 1000);
            if (r.next() & 1) {
                p[2] = p[0], p[3] = p[1];
            } else {
                p[4] = p[6], p[5] = p[7];
            }
            break;
    }
    return c;
}

// count curves, the families taking turns.
inline std::vector<Cubic> MakeCorpus(std::size_t count, uint64_t seed = 20260101) {
    Random r(seed);
    std::vector<Cubic> out;
    out.reserve(count);
    for (std::size_t k = 0; k < count; ++k) out.push_back(MakeCurve(r, static_cast<int>(k % kFamilies)));
    return out;
}

}  // namespace geometry_corpus
