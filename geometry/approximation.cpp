// Cubic-to-quadratic approximation: classify, pick a count from the bound E1 / n^3, emit.
#include "geometry/approximation.h"

#include <algorithm>
#include <cmath>

namespace KURVE {

namespace {

// A single-precision constant widened to double; its exact value is the one used.
constexpr double kSingleQuadraticFactor = 0.06804531067609787;

}  // namespace

double SingleQuadraticBound(double x0, double y0, double x1, double y1, double x2, double y2, double x3,
                            double y3) {
    return kSingleQuadraticFactor *
           std::max(std::fabs(x3 - 3 * x2 + 3 * x1 - x0), std::fabs(y3 - 3 * y2 + 3 * y1 - y0));
}

bool IsNearlyQuadratic(double r, double x0, double y0, double x1, double y1, double x2, double y2, double x3,
                       double y3) {
    // The cubic's own coefficient must be small beside the size of the coordinates, in
    // magnitude: a strongly negative coefficient is as far from a quadratic as a positive one.
    const double sx = 0.005 * r * (std::fabs(x0) + std::fabs(x1) + std::fabs(x2) + std::fabs(x3));
    const double sy = 0.005 * r * (std::fabs(y0) + std::fabs(y1) + std::fabs(y2) + std::fabs(y3));
    return sx > std::fabs(3 * (x2 - x1) - (x3 - x0)) && sy > std::fabs(3 * (y2 - y1) - (y3 - y0));
}

void InflectionCoefficients(double out[4], double x0, double y0, double x1, double y1, double x2, double y2,
                            double x3, double y3) {
    const double a1x = 3 * (x1 - x0), a1y = 3 * (y1 - y0);
    const double a2x = 3 * (x0 - 2 * x1 + x2), a2y = 3 * (y0 - 2 * y1 + y2);
    const double a3x = 3 * (x1 - x2) + (x3 - x0), a3y = 3 * (y1 - y2) + (y3 - y0);
    out[0] = 0;
    out[1] = a2x * a3y - a2y * a3x;
    out[2] = a3x * a1y - a3y * a1x;
    out[3] = a1x * a2y - a1y * a2x;
}

int ClassifyCubic(double a, double r, double x0, double y0, double x1, double y1, double x2, double y2, double x3,
                  double y3) {
    if (x0 == x1 && y0 == y1 && x2 == x3 && y2 == y3) return 0;
    const double dx = x0 - x3, dy = y3 - y0;
    const double M = std::max(std::fabs(dx), std::fabs(dy));
    const double s = 0.25 * a;
    if (M > s) {
        if (a * M >= std::fabs((x1 - x0) * dy + (y1 - y0) * dx) && a * M >= std::fabs((x2 - x0) * dy + (y2 - y0) * dx))
            return 0;
    } else if (s >= std::max(std::fabs(x2 - x0), std::fabs(y2 - y0)) &&
               s >= std::max(std::fabs(x1 - x3), std::fabs(y1 - y3))) {
        return 0;
    }
    if (IsNearlyQuadratic(r, x0, y0, x1, y1, x2, y2, x3, y3)) return 1;
    double c[4];
    InflectionCoefficients(c, x0, y0, x1, y1, x2, y2, x3, y3);
    const double t = 2 * r * std::max({std::fabs(c[1]), std::fabs(c[2]), std::fabs(c[3])});
    if (std::fabs(c[1]) <= t && std::fabs(c[2]) <= t && std::fabs(c[3]) > t) return 1;
    const double D = 3 * c[2] * c[2] - 4 * c[1] * c[3];
    if (D > t && std::fabs(c[3]) > t) return 3;
    if (std::fabs(D) < t) return 2;
    if (std::fabs(c[1]) > t && D < -t) return 4;
    return 5;
}

void EmitCubicAsQuadratics(sEdgeListSink& sink, uint64_t n, double x0, double y0, double x1, double y1,
                           double x2, double y2, double x3, double y3) {
    const double p[8] = {x0, y0, x1, y1, x2, y2, x3, y3};
    ForEachEqualPiece(n, p, [&](double sx, double sy, double qx, double qy, double ex, double ey) {
        sink.addQuadratic(sx, sy, qx, qy, ex, ey);
    });
}

int ApproximateCubic(const CubicApproximationParams& params, double* tolerance, uint32_t* pieceCount,
                     sEdgeListSink& sink, double x0, double y0, double x1, double y1, double x2, double y2,
                     double x3, double y3) {
    const int cls = ClassifyCubic(0.25, 0.01, x0, y0, x1, y1, x2, y2, x3, y3);
    const double L = std::hypot(x3 - x0, y3 - y0);
    const double tol = *tolerance;
    const uint64_t maxN = *pieceCount;
    const double E1 = SingleQuadraticBound(x0, y0, x1, y1, x2, y2, x3, y3);
    // Reduction does not depend on the chord's length: a larger tolerance must never give
    // more pieces than a smaller one.
    bool reduce = params.allowReduction != 0;
    uint64_t start = 0;
    switch (cls) {
        case 0: {
            const double c1 = (x1 - x0) * (y3 - y0) - (y1 - y0) * (x3 - x0);
            const double c2 = (x2 - x0) * (y3 - y0) - (y2 - y0) * (x3 - x0);
            const double d = std::max(std::fabs(c1), std::fabs(c2));
            // The line stands for the curve only when both controls also project inside the
            // chord: otherwise the curve runs past its ends. A chord of length 0 stands only
            // for a curve that is a single point.
            const double chord2 = (x3 - x0) * (x3 - x0) + (y3 - y0) * (y3 - y0);
            const double p1 = (x1 - x0) * (x3 - x0) + (y1 - y0) * (y3 - y0);
            const double p2 = (x2 - x0) * (x3 - x0) + (y2 - y0) * (y3 - y0);
            const bool inside = chord2 > 0 ? (p1 >= 0 && p1 <= chord2 && p2 >= 0 && p2 <= chord2)
                                           : (x1 == x0 && y1 == y0 && x2 == x0 && y2 == y0);
            if (inside && params.flatRatio * L >= d && L * tol >= d) {
                sink.addLine(x0, y0, x3, y3);
                *pieceCount = 1;
                *tolerance = L > 0 ? d / L : 0.0;
                return 0;
            }
            if (!(c1 * c2 > 0)) reduce = false;
            start = 4;
            break;
        }
        case 1: {
            if (tol >= E1) {
                EmitCubicAsQuadratics(sink, 1, x0, y0, x1, y1, x2, y2, x3, y3);
                *pieceCount = 1;
                *tolerance = E1;
                return 0;
            }
            start = 2;
            break;
        }
        default: start = params.classPieceCounts[cls - 2]; break;
    }

    // Counts are 64-bit and cubed in double, so that no limit the caller may give (up to the
    // 32-bit maximum) can wrap the doubling or the bound.
    auto bound = [E1](uint64_t k) {
        const double kd = static_cast<double>(std::max<uint64_t>(k, 1));
        return E1 / (kd * kd * kd);
    };
    uint64_t n = start == 0 ? 1 : start;
    uint64_t m;
    double e;
    for (;;) {
        m = std::min(n, maxN);
        e = bound(m);
        if (tol > e || m == maxN) break;
        n = 2 * m;
    }
    if (reduce && m >= 2) {
        for (uint64_t k = m - 1; k >= 1; --k) {
            const double ek = bound(k);
            if (10 * ek > tol) break;
            m = k;
            e = ek;
        }
    }
    *tolerance = e;
    *pieceCount = static_cast<uint32_t>(m);
    EmitCubicAsQuadratics(sink, m, x0, y0, x1, y1, x2, y2, x3, y3);
    return 0;
}

}  // namespace KURVE
