// Replacing one cubic Bezier segment by a straight line, one quadratic or a run of
// quadratics within a tolerance, choosing the count from a closed-form error bound.
#pragma once

#include <cstdint>

namespace KURVE {

// Receives the pieces of an approximation, in order from the cubic's start to its end.
class sEdgeListSink {
public:
    virtual void addQuadratic(double x0, double y0, double cx, double cy, double x1, double y1) = 0;
    virtual void addLine(double x0, double y0, double x1, double y1) = 0;
    virtual ~sEdgeListSink() {}
};

struct CubicApproximationParams {
    double flatRatio = 0.25;                     // flatness bound of the straight-line exit
    uint32_t classPieceCounts[4] = {4, 4, 6, 8};  // starting counts of classes 2 to 5
    uint8_t allowReduction = 1;                   // the count may go below the first sufficient one
};

// The error bound of one quadratic: a constant times the larger coordinate of the cubic's
// third difference. n pieces of equal parameter length stay within E1 / n^3.
double SingleQuadraticBound(double x0, double y0, double x1, double y1, double x2, double y2, double x3,
                            double y3);

// On entry *tolerance is the allowed error and *pieceCount the largest count allowed; on
// return they hold the achieved error and the count chosen. Returns 0.
int ApproximateCubic(const CubicApproximationParams& params, double* tolerance, uint32_t* pieceCount,
                     sEdgeListSink& sink, double x0, double y0, double x1, double y1, double x2, double y2,
                     double x3, double y3);

// 0 flat, 1 nearly quadratic, 2 coinciding inflections, 3 two inflections, 4 none, 5 other.
int ClassifyCubic(double flatRatio, double relTolerance, double x0, double y0, double x1, double y1, double x2,
                  double y2, double x3, double y3);

bool IsNearlyQuadratic(double relTolerance, double x0, double y0, double x1, double y1, double x2, double y2,
                       double x3, double y3);

// (0, c1, c2, c3): the inflection parameters are the roots of 3 c1 t^2 - 3 c2 t + c3.
void InflectionCoefficients(double out[4], double x0, double y0, double x1, double y1, double x2, double y2,
                            double x3, double y3);

// n pieces of equal parameter length (one piece when n < 2).
void EmitCubicAsQuadratics(sEdgeListSink& sink, uint64_t n, double x0, double y0, double x1, double y1,
                           double x2, double y2, double x3, double y3);

// The same pieces handed to a callback (start x, y, control x, y, end x, y); shared with the
// toolkit's own cubic splitting.
template <class Emit>
void ForEachEqualPiece(uint64_t n, const double p[8], Emit&& emit) {
    if (n < 2) {
        const double qx = ((0.75 * p[2] + 0.75 * p[4]) - 0.25 * p[0]) - 0.25 * p[6];
        const double qy = ((0.75 * p[3] + 0.75 * p[5]) - 0.25 * p[1]) - 0.25 * p[7];
        emit(p[0], p[1], qx, qy, p[6], p[7]);
        return;
    }
    const double nd = static_cast<double>(n);
    double sx = p[0], sy = p[1];
    for (uint64_t i = 1; i <= n; ++i) {
        const double s = static_cast<double>(i - 1) / nd;
        const double t = static_cast<double>(i) / nd;
        const double ms = 1 - s, mt = 1 - t;
        // The end point in Bernstein form; the last piece ends exactly at P3 (t is 1).
        const double e0 = mt * mt * mt, e1 = 3 * t * mt * mt, e2 = 3 * t * t * mt, e3 = t * t * t;
        // The controls of the sub-cubic on [s, t].
        const double a0 = ms * ms * mt, a1 = ms * (2 * s + t - 3 * s * t), a2 = s * (2 * t + s - 3 * s * t),
                     a3 = s * s * t;
        const double b0 = ms * mt * mt, b1 = mt * (s + 2 * t - 3 * s * t), b2 = t * (2 * s + t - 3 * s * t),
                     b3 = s * t * t;
        double ex, ey;
        if (i == n) {
            ex = p[6];
            ey = p[7];
        } else {
            ex = e0 * p[0] + e1 * p[2] + e2 * p[4] + e3 * p[6];
            ey = e0 * p[1] + e1 * p[3] + e2 * p[5] + e3 * p[7];
        }
        const double c1x = a0 * p[0] + a1 * p[2] + a2 * p[4] + a3 * p[6];
        const double c1y = a0 * p[1] + a1 * p[3] + a2 * p[5] + a3 * p[7];
        const double c2x = b0 * p[0] + b1 * p[2] + b2 * p[4] + b3 * p[6];
        const double c2y = b0 * p[1] + b1 * p[3] + b2 * p[5] + b3 * p[7];
        const double qx = ((0.75 * c2x + 0.75 * c1x) - 0.25 * sx) - 0.25 * ex;
        const double qy = ((0.75 * c2y + 0.75 * c1y) - 0.25 * sy) - 0.25 * ey;
        emit(sx, sy, qx, qy, ex, ey);
        sx = ex;
        sy = ey;
    }
}

}  // namespace KURVE
