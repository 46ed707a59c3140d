// The Bezier toolkit.
#include "geometry/bezier.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "geometry/approximation.h"

namespace KURVE {

namespace {

// Two parameters closer than this count as one: an x and a y extremum then share a single cut
// instead of leaving a sliver between them. SolveCubic uses the same gap to recognise a double
// root.
constexpr double kSplitMergeGap = 3.552713678800501e-15;  // 2^-48
constexpr int kMaxDepth = 15;

Point Mid(Point a, Point b) { return Point{(a.x + b.x) * 0.5, (a.y + b.y) * 0.5}; }

double Leg(Point a, Point b) { return std::max(std::fabs(b.x - a.x), std::fabs(b.y - a.y)); }

// A curve lies in the hull of its control points, so no coordinate of it strays from the start by
// more than this sum. That is what lets CutAtSplits send a piece as a line when the sum is within
// tol.
double PolygonLength(const Point* p, int count) {
    double sum = 0;
    for (int k = 1; k < count; ++k) sum += Leg(p[k - 1], p[k]);
    return sum;
}

// std::pow gives NaN for a negative base with a fractional exponent, so the root is taken of the
// magnitude and the sign put back.
double SignedCubeRoot(double v) {
    const double m = std::pow(std::fabs(v), 1.0 / 3.0);
    return v < 0 ? -m : m;
}

// Rounding can push a cosine slightly past 1 or -1, where std::acos gives NaN.
double ClampUnit(double v) { return std::min(1.0, std::max(-1.0, v)); }

int Sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// Roots of the derivative of one coordinate of a cubic, strictly inside (0, 1).
int InteriorExtrema(double out[2], double c0, double c1, double c2, double c3) {
    double roots[2];
    // The derivative in powers of t. Values 0, 1, 1, 0 give the coefficients 0, -6 and 3, so
    // SolveQuadratic drops to its linear case and finds 0.5. A root at exactly 0 or 1 is dropped
    // below, since a cut there would make an empty piece.
    const int n = SolveQuadratic(roots, 3 * (3 * (c1 - c2) + c3 - c0), 6 * (c0 - 2 * c1 + c2), 3 * (c1 - c0));
    int kept = 0;
    for (int k = 0; k < n; ++k)
        if (roots[k] > 0 && roots[k] < 1) out[kept++] = roots[k];
    return kept;
}

struct Split {
    double t;
    bool x;
    bool y;
};

}  // namespace

void BezierHelperBase::sAdapterSink<2, false>::addLine(double x0, double y0, double x1, double y1) {
    target_->addLine(x0, y0, x1, y1);
}

void BezierHelperBase::sAdapterSink<2, false>::addQuadratic(double x0, double y0, double cx, double cy, double x1,
                                                           double y1) {
    target_->addQuadratic(x0, y0, cx, cy, x1, y1);
}

void BezierHelperBase::sAdapterSink<2, false>::addCubic(double x0, double y0, double c1x, double c1y, double c2x,
                                                       double c2y, double x1, double y1) {
    SplitCubicToQuadratics(*target_, {x0, y0}, {c1x, c1y}, {c2x, c2y}, {x1, y1}, tolerance_);
}

// The recursion takes the left half and the loop carries on with the right, so lines reach the
// sink from start to end. Depth 16 is emitted untested, which bounds a call from depth 0 to 65536
// lines.
bool FlattenQuadratic(SegmentSink& sink, int depth, Point p0, Point p1, Point p2, double tol) {
    for (;;) {
        if (depth > kMaxDepth) break;
        const double M = std::max(std::fabs(p0.x - p2.x), std::fabs(p2.y - p0.y));
        // The last test checks the control's distance from the chord without a square root: the
        // cross product is distance times chord length, and M stands in for the length. For (0,
        // 0), (5, 1), (10, 0) and tol 0.5 it is 10 against 5, so the curve is halved at (5, 0.5);
        // each half then has 1.25 against 2.5 and becomes a line.
        const bool halve = p1.x <= std::min(p0.x, p2.x) - tol || p1.x >= std::max(p0.x, p2.x) + tol ||
                           p1.y <= std::min(p0.y, p2.y) - tol || p1.y >= std::max(p0.y, p2.y) + tol ||
                           M <= 0.25 * tol ||
                           std::fabs((p0.x - p2.x) * (p1.y - p0.y) + (p2.y - p0.y) * (p1.x - p0.x)) > M * tol;
        if (!halve) break;
        const Point a = Mid(p0, p1), b = Mid(p1, p2), c = Mid(a, b);
        FlattenQuadratic(sink, depth + 1, p0, a, c, tol);
        p0 = c;
        p1 = b;
        ++depth;
    }
    sink.addLine(p0.x, p0.y, p2.x, p2.y);
    return true;
}

bool FlattenCubic(SegmentSink& sink, int depth, Point p0, Point p1, Point p2, Point p3, double tol) {
    for (;;) {
        if (depth > kMaxDepth) break;
        const double M = std::max(std::fabs(p0.x - p3.x), std::fabs(p3.y - p0.y));
        // The quadratic's tests applied to two controls: the box test uses the smaller and larger
        // of them, and each has its own distance test against the chord from p0 to p3.
        const bool halve =
            std::min(p0.x, p3.x) - tol >= std::min(p1.x, p2.x) || std::max(p1.x, p2.x) >= std::max(p0.x, p3.x) + tol ||
            std::min(p0.y, p3.y) - tol >= std::min(p1.y, p2.y) || std::max(p1.y, p2.y) >= std::max(p0.y, p3.y) + tol ||
            M <= 0.25 * tol || std::fabs((p1.y - p0.y) * (p0.x - p3.x) + (p1.x - p0.x) * (p3.y - p0.y)) > M * tol ||
            std::fabs((p0.x - p3.x) * (p2.y - p0.y) + (p3.y - p0.y) * (p2.x - p0.x)) > M * tol;
        if (!halve) break;
        const Point a = Mid(p0, p1), b = Mid(p1, p2), c = Mid(p2, p3);
        const Point d = Mid(a, b), e = Mid(b, c), f = Mid(d, e);
        FlattenCubic(sink, depth + 1, p0, a, d, f, tol);
        p0 = f;
        p1 = e;
        p2 = c;
        ++depth;
    }
    sink.addLine(p0.x, p0.y, p3.x, p3.y);
    return true;
}

// The midpoint m of A and B is the cubic's point at 1/2. The weights also put e1 and e2 on the
// cubic at 1/4 and 3/4: e1 works out as (27 p0 + 27 p1 + 9 p2 + p3) / 64. Each joint is the
// midpoint of the controls on either side, so neighbouring quadratics share a tangent there. No
// tolerance is checked.
void CubicToFourQuadratics(SegmentSink& sink, Point p0, Point p1, Point p2, Point p3) {
    auto along = [](Point from, Point to, double w) { return Point{from.x + w * (to.x - from.x), from.y + w * (to.y - from.y)}; };
    const Point A = along(p0, p1, 0.75), B = along(p3, p2, 0.75);
    const Point d{0.0625 * (p3.x - p0.x), 0.0625 * (p3.y - p0.y)};
    const Point q1 = along(p0, p1, 0.375);
    const Point k1a = along(A, B, 0.375);
    const Point k1{k1a.x - d.x, k1a.y - d.y};
    const Point e1 = along(q1, k1, 0.5);
    const Point m = along(A, B, 0.5);
    const Point k2a = along(B, A, 0.375);
    const Point k2{k2a.x + d.x, k2a.y + d.y};
    const Point q4 = along(p3, p2, 0.375);
    const Point e2 = along(k2, q4, 0.5);
    sink.addQuadratic(p0.x, p0.y, q1.x, q1.y, e1.x, e1.y);
    sink.addQuadratic(e1.x, e1.y, k1.x, k1.y, m.x, m.y);
    sink.addQuadratic(m.x, m.y, k2.x, k2.y, e2.x, e2.y);
    sink.addQuadratic(e2.x, e2.y, q4.x, q4.y, p3.x, p3.y);
}

// All points are computed before the first write, so left or right may be the same array as c.
// Both halves receive the same s and therefore meet without a gap.
void SplitCubicAt(const Point c[4], double t, Point left[4], Point right[4]) {
    const double u = 1 - t;
    auto comb = [](double w0, Point a, double w1, Point b, double w2, Point cc, double w3, Point d) {
        return Point{w0 * a.x + w1 * b.x + w2 * cc.x + w3 * d.x, w0 * a.y + w1 * b.y + w2 * cc.y + w3 * d.y};
    };
    const Point s = comb(u * u * u, c[0], 3 * t * u * u, c[1], 3 * t * t * u, c[2], t * t * t, c[3]);
    const Point l1{u * c[0].x + t * c[1].x, u * c[0].y + t * c[1].y};
    const Point l2 = comb(u * u, c[0], 2 * t * u, c[1], t * t, c[2], 0, Point{0, 0});
    const Point r1 = comb(u * u, c[1], 2 * t * u, c[2], t * t, c[3], 0, Point{0, 0});
    const Point r2{u * c[2].x + t * c[3].x, u * c[2].y + t * c[3].y};
    const Point p0 = c[0], p3 = c[3];
    left[0] = p0;
    left[1] = l1;
    left[2] = l2;
    left[3] = s;
    right[0] = s;
    right[1] = r1;
    right[2] = r2;
    right[3] = p3;
}

void SortAscending(double* v, int count) {
    for (int pass = 0; pass < count - 1; ++pass)
        for (int k = 0; k + 1 < count; ++k)
            if (v[k] > v[k + 1]) std::swap(v[k], v[k + 1]);
}

namespace {

// A piece of degree N (N + 1 points) to the sink as it is, or as the line between its ends.
template <int N>
void Emit(SegmentSink& sink, const Point* p) {
    // A plain if, so both branches are compiled for either degree; with N = 2 the reads of p[3]
    // never run.
    if (N == 3)
        sink.addCubic(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y);
    else
        sink.addQuadratic(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
}

void EmitLine(SegmentSink& sink, const Point* p, int degree) { sink.addLine(p[0].x, p[0].y, p[degree].x, p[degree].y); }

// Cuts a piece of degree N at the split points (ascending parameters of the whole piece).
// A part whose control polygon is within tol goes as a line; at an extremum the controls on
// either side of the cut take the cut's x (or y), so that the tangent there is level.
template <int N, class SplitAt>
void CutAtSplits(SegmentSink& sink, const Point* whole, const Split* splits, int count, double tol, SplitAt splitAt) {
    Point cur[N + 1];
    std::copy(whole, whole + N + 1, cur);
    if (count == 0) {
        Emit<N>(sink, cur);
        return;
    }
    double prev = 0;
    for (int k = 0; k < count; ++k) {
        const double span = 1 - prev;
        // cur is what the previous cut left over, so t is rescaled to it: cuts at 0.25 and 0.5
        // give u = 0.25 and then 0.25 / 0.75 = 1/3. Splits out of order would make u negative.
        const double u = span == 0 ? 0 : (splits[k].t - prev) / span;
        Point L[N + 1], R[N + 1];
        splitAt(cur, u, L, R);
        if (tol >= PolygonLength(L, N + 1)) {
            EmitLine(sink, L, N);
        } else {
            // R[1] changes along with L because R becomes cur just below, and the next piece must
            // start with the same level tangent.
            if (splits[k].x) L[N - 1].x = R[1].x = L[N].x;
            if (splits[k].y) L[N - 1].y = R[1].y = L[N].y;
            Emit<N>(sink, L);
        }
        std::copy(R, R + N + 1, cur);
        prev = splits[k].t;
        // A remainder within tol goes out as one line to the curve's end, and the cuts still
        // pending in it are dropped.
        if (tol >= PolygonLength(cur, N + 1)) {
            EmitLine(sink, cur, N);
            return;
        }
    }
    if (tol >= PolygonLength(cur, N + 1))
        EmitLine(sink, cur, N);
    else
        Emit<N>(sink, cur);
}

}  // namespace

void SplitCubicAtExtrema(SegmentSink& sink, Point p0, Point p1, Point p2, Point p3, double tol) {
    double xs[2], ys[2];
    const int nx = InteriorExtrema(xs, p0.x, p1.x, p2.x, p3.x);
    const int ny = InteriorExtrema(ys, p0.y, p1.y, p2.y, p3.y);
    SortAscending(xs, nx);
    SortAscending(ys, ny);
    // Each axis has at most two interior extrema, so four entries are enough.
    Split splits[4];
    int count = 0, ix = 0, iy = 0;
    while (ix < nx || iy < ny) {
        // Merges two sorted lists, hence the sorting above. With xs = 0.2, 0.5 and ys = 0.5 the
        // cuts are 0.2 for x and a single 0.5 for both.
        if (ix < nx && iy < ny && std::fabs(xs[ix] - ys[iy]) < kSplitMergeGap) {
            splits[count++] = Split{(xs[ix] + ys[iy]) * 0.5, true, true};
            ++ix;
            ++iy;
        } else if (iy >= ny || (ix < nx && xs[ix] < ys[iy])) {
            splits[count++] = Split{xs[ix++], true, false};
        } else {
            splits[count++] = Split{ys[iy++], false, true};
        }
    }
    const Point whole[4] = {p0, p1, p2, p3};
    CutAtSplits<3>(sink, whole, splits, count, tol, [](const Point* c, double u, Point* L, Point* R) {
        SplitCubicAt(c, u, L, R);
    });
}

void SplitQuadraticAtExtrema(SegmentSink& sink, Point p0, Point p1, Point p2, double tol) {
    Split splits[2];
    int count = 0;
    const double dx = p0.x - 2 * p1.x + p2.x, dy = p0.y - 2 * p1.y + p2.y;
    if (dx != 0) {
        // Zero of the derivative: x values 0, 2, 0 give dx = -4 and t = -2 / -4 = 0.5. With dx = 0
        // the coordinate is linear in t and has no interior extremum.
        const double t = (p0.x - p1.x) / dx;
        if (t > 0 && t < 1) splits[count++] = Split{t, true, false};
    }
    if (dy != 0) {
        const double t = (p0.y - p1.y) / dy;
        if (t > 0 && t < 1) splits[count++] = Split{t, false, true};
    }
    if (count == 2) {
        if (std::fabs(splits[0].t - splits[1].t) < kSplitMergeGap) {
            splits[0] = Split{(splits[0].t + splits[1].t) * 0.5, true, true};
            count = 1;
        } else if (splits[1].t < splits[0].t) {
            // CutAtSplits needs ascending parameters, and the y cut was stored after the x cut
            // whatever its value.
            std::swap(splits[0], splits[1]);
        }
    }
    const Point whole[3] = {p0, p1, p2};
    CutAtSplits<2>(sink, whole, splits, count, tol, [](const Point* q, double u, Point* L, Point* R) {
        const Point a = q[0], b = q[1], c = q[2];
        Point s;
        if (u == 0)
            s = a;
        else if (u == 1)
            s = c;
        else
            s = Point{a.x + 2 * u * (b.x - a.x) + u * u * (a.x - 2 * b.x + c.x),
                      a.y + 2 * u * (b.y - a.y) + u * u * (a.y - 2 * b.y + c.y)};
        L[0] = a;
        L[1] = Point{(1 - u) * a.x + u * b.x, (1 - u) * a.y + u * b.y};
        L[2] = s;
        R[0] = s;
        R[1] = Point{(1 - u) * b.x + u * c.x, (1 - u) * b.y + u * c.y};
        R[2] = c;
    });
}

void ConvertCubicToQuadratics(SegmentSink& target, Point p0, Point p1, Point p2, Point p3, double tol) {
    // The adapter keeps a bare pointer to target and lives only for this call. tol serves twice:
    // as the length up to which a piece becomes a line, and as the error allowed to the
    // quadratics.
    BezierHelperBase::sAdapterSink<2, false> adapter(&target, tol);
    SplitCubicAtExtrema(adapter, p0, p1, p2, p3, tol);
}

void SplitCubicToQuadratics(SegmentSink& sink, Point p0, Point p1, Point p2, Point p3, double tol) {
    // The third difference is 0 for a cubic that is really a quadratic. With D = 100 and tol =
    // 0.01 the cube root below is about 35.2, a quarter of it 8.8, so k = 8 and 9 pieces are made.
    const double D = std::max(std::fabs(p3.x - 3 * p2.x + 3 * p1.x - p0.x), std::fabs(p3.y - 3 * p2.y + 3 * p1.y - p0.y));
    // k is the whole part of the cube root of E1 / tol. The count is held at the ceiling when
    // it would not fit (a tolerance of 0 or below among them); an exact quadratic (D = 0) is
    // one piece even then, and so is a curve whose bound is not a number.
    const double k = std::floor(0.25 * std::pow(4.354899883270264 * D / tol, 1.0 / 3.0));
    // The limit is tested on the double before the cast, because converting a value too large for
    // the integer type is undefined.
    uint64_t pieces = 1;
    if (k >= kMaxSplitPieces - 1 || (D > 0 && !(tol > 0)))
        pieces = kMaxSplitPieces;
    else if (k >= 1)
        pieces = static_cast<uint64_t>(k) + 1;
    const double p[8] = {p0.x, p0.y, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y};
    ForEachEqualPiece(pieces, p, [&](double sx, double sy, double qx, double qy, double ex, double ey) {
        sink.addQuadratic(sx, sy, qx, qy, ex, ey);
    });
}

int SolveQuadratic(double roots[2], double a, double b, double c) {
    const double disc = b * b - 4 * a * c;
    // Negated so that a NaN discriminant also gives no roots.
    if (!(disc >= 0)) return 0;
    // b and the square root are added with equal signs, so nothing cancels; the second root comes
    // from the product of the roots as c / q. For 1, -3, 2 q is 2 and the roots are 2, then 1: the
    // order is not ascending.
    const double q = -0.5 * (b + (b >= 0 ? 1 : -1) * std::sqrt(disc));
    int n = 0;
    // A leading coefficient near 0 makes the equation linear: q is then about -b, and c / q is the
    // one root.
    if (std::fabs(a) > 1e-10) roots[n++] = q / a;
    if (std::fabs(q) > 1e-10) {
        const double r = c / q;
        if (!(n == 1 && r == roots[0])) roots[n++] = r;
    }
    return n;
}

int SolveCubic(double roots[3], double a, double b, double c, double d) {
    if (a == 0) {
        roots[0] = std::numeric_limits<double>::infinity();
        return 1 + SolveQuadratic(roots + 1, b, c, d);
    }
    const double B = b / a, C = c / a, D = d / a;
    const double Q = (B * B - 3 * C) / 9;
    const double R = (27 * D + (2 * B * B - 9 * C) * B) / 54;
    const double third = B / 3;
    // Three distinct real roots, found by the cosine form; the test also implies Q > 0. For x^3 -
    // 6x^2 + 11x - 6, Q = 1/3 and R = 0, and the roots come out as 1, 2, 3.
    if (Q * Q * Q > R * R) {
        const double theta = std::acos(ClampUnit(R / std::sqrt(Q * Q * Q)));
        const double m = -2 * std::sqrt(std::fabs(Q));
        const double twoPi = 6.283185307179586;
        roots[0] = m * std::cos(theta / 3) - third;
        roots[1] = m * std::cos((theta - twoPi) / 3) - third;
        roots[2] = m * std::cos((theta + twoPi) / 3) - third;
        return 3;
    }
    const double s = R >= 0 ? 1 : -1;
    // A takes the sign opposite to R, so the two terms under the cube root add up instead of
    // cancelling. A is 0 only when Q and R are, and the guard then avoids 0 / 0.
    const double A = -s * std::pow(std::fabs(R) + std::sqrt(R * R - Q * Q * Q), 1.0 / 3.0);
    const double G = A == 0 ? 0 : Q / A;
    roots[0] = A + G - third;
    // A = G means a repeated root, which is counted twice: x^3 - 3x + 2 has A = G = -1 and returns
    // -2, 1, 1.
    if (std::fabs(A - G) < kSplitMergeGap) {
        roots[1] = roots[2] = -A - third;
        return 3;
    }
    return 1;
}

double SolveCubicSingleRoot(double p, double q, double r) {
    // Squares m until it underflows. In doubles with subnormals that ends at m = 2^-1024, so L is
    // 0.7 * 2^512, a value whose square still fits. Coefficients beyond L take the approximate
    // exits below.
    static const double L = [] {
        double m = 0.5;
        for (int k = 0; k < 100; ++k) {
            const double m2 = m * m;
            if (!(0.5 * m2 < m2)) break;
            m = m2;
        }
        return 0.7 / std::sqrt(m);
    }();
    if (std::fabs(p) > L) return -p;
    if (std::fabs(q) > L) return q > 0 ? -r / q : -std::sqrt(-q);
    if (std::fabs(r) > L) return -SignedCubeRoot(r);
    const double p3 = p * 0.3333333333333333;
    if (p3 * p3 > L) return -p;
    const double v = (2 * p3 * p3 - q) * p3 + r;
    if (std::fabs(v) > L) return -p;
    // Substituting x = z - p3 leaves z^3 + 3 u3 z + v = 0; the sign of w then tells the closed
    // form from the cosine form.
    const double u3 = q / 3 - p3 * p3;
    const double w = (2 * u3) * (2 * u3) * u3 + v * v;
    if (w >= 0) {
        // The sign of the square root follows -v, so both terms add; the other cube root comes
        // from the division by m1.
        const double m3 = v <= 0 ? 0.5 * (std::sqrt(w) - v) : 0.5 * (-v - std::sqrt(w));
        const double m1 = SignedCubeRoot(m3);
        return m1 == 0 ? -p3 : m1 - u3 / m1 - p3;
    }
    if (u3 >= 0) return SignedCubeRoot(v) - p3;
    const double s = std::sqrt(-u3);
    const double c = std::cos(std::acos(ClampUnit(-v / (2 * (-u3) * s))) / 3);
    // Of the three real roots, the one whose offset has the sign of -p3 is returned, so the sum
    // does not cancel. For p, q, r = -6, 11, -6 that is 1 + 2 = 3.
    if (p3 < 0) return 2 * s * c - p3;
    return s * (-c - 1.7320508075688772 * std::sqrt(std::max(0.0, 1 - c * c))) - p3;
}

namespace {

// Roots of the two monic factors, the first factor's first.
int SolveFactors(double roots[4], double g1, double h1, double g2, double h2) {
    const int n = SolveQuadratic(roots, 1, g1, h1);
    return n + SolveQuadratic(roots + n, 1, g2, h2);
}

int Ferrari(double roots[4], double B, double C, double D, double E) {
    // y is chosen so that the quartic splits into x^2 + g x + h and x^2 + gg x + hh, with g, gg =
    // B/2 -/+ e and h, hh = -y/2 -/+ f.
    const double y = SolveCubicSingleRoot(C, B * D - 4 * E, (B * B - 4 * C) * E + D * D);
    const double esq = B * B / 4 - C - y;
    const double fsq = y * y / 4 - E;
    if (fsq < 0) return 0;
    // Matching the x coefficient fixes the product e * f, so either value follows from the other.
    // It also fixes the sign of f when both come from square roots.
    auto ef = [&](double X) { return -(D + B * y / 2) / (2 * X); };
    double e, f;
    if (esq < 0) {
        f = std::sqrt(fsq);
        e = ef(f);
    } else {
        const int sb = Sign(B), sy = Sign(y), sd = Sign(D);
        const bool agree = sb == 0 || sy == 0 || sd == 0 || sb * sy * sd > 0;
        if (agree && C < 0 && y < 0 && esq > 0) {
            e = std::sqrt(esq);
            f = ef(e);
        } else if (agree && E < 0 && fsq > 0) {
            f = std::sqrt(fsq);
            e = ef(f);
        } else {
            e = std::sqrt(esq);
            f = std::sqrt(fsq);
            if (2 * D > -B * y) f = -f;
        }
    }
    double g = B / 2 - e, gg = B / 2 + e;
    // g * gg equals C + y. When C and y share a sign that sum is accurate, so the factor that
    // would lose digits in B/2 -/+ e is taken from the product.
    if ((y > 0 && C > 0) || (y < 0 && C < 0)) {
        if (B > 0 && e != 0)
            g = (C + y) / gg;
        else if (e != 0)
            gg = (C + y) / g;
    }
    double h, hh;
    if (y == 0 && f == 0) {
        // Both are 0 here, and the branches below would divide E by 0. Those compute the sum whose
        // terms share a sign and get the other from h * hh = E.
        h = hh = 0;
    } else if ((y < 0 && 0 < f) || (f < 0 && 0 < y)) {
        hh = -y / 2 + f;
        h = E / hh;
    } else {
        h = -y / 2 - f;
        hh = E / h;
    }
    return SolveFactors(roots, g, h, gg, hh);
}

int Neumark(double roots[4], double B, double C, double D, double E) {
    // Here y is the product g * gg itself, so g2 and h2 come from the discriminants gdis and hdis;
    // if either is negative there is no real split of this form.
    const double y = SolveCubicSingleRoot(-2 * C, C * C + B * D - 4 * E, (D - B * C) * D + B * B * E);
    const double gdis = B * B - 4 * y;
    const double hdis = (C - y) * (C - y) - 4 * E;
    if (gdis < 0 || hdis < 0) return 0;
    const double g1 = B / 2, h1 = (C - y) / 2;
    const double herr = E > 0 ? (C - y) * (C - y) + 4 * E : hdis;
    const double gerr = B * B + 4 * y;
    double g2, h2;
    // Takes the square root of the discriminant that lost less to cancellation, judged against the
    // size of its terms, and derives the other value by division.
    if (y < 0 || herr * gdis > gerr * hdis) {
        const double root = std::sqrt(gdis);
        g2 = root / 2;
        h2 = root == 0 ? 0 : (B * h1 - D) / root;
    } else {
        const double root = std::sqrt(hdis);
        h2 = root / 2;
        g2 = root == 0 ? 0 : (B * h1 - D) / root;
    }
    // Of the sum and the difference, the one that cancels is recomputed from the product.
    auto pair = [](double first, double second, double product, double& lo, double& hi) {
        lo = first - second;
        hi = first + second;
        // The larger magnitude before the recomputation; clamping to it keeps a quotient spoiled
        // by rounding from growing past it.
        const double limit = std::max({std::fabs(hi), lo, -lo});
        if ((first > 0 && second > 0) || (first < 0 && second < 0))
            lo = product / hi;
        else if ((first > 0 && second < 0) || (first < 0 && second > 0))
            hi = product / lo;
        lo = std::min(limit, std::max(-limit, lo));
        hi = std::min(limit, std::max(-limit, hi));
    };
    double h, hh, g, gg;
    pair(h1, h2, E, h, hh);
    pair(g1, g2, y, g, gg);
    return SolveFactors(roots, gg, hh, g, h);
}

}  // namespace

int SolveQuartic(double roots[4], double a, double b, double c, double d, double e) {
    if (a == 0) return SolveCubic(roots, b, c, d, e);
    const double B = b / a, C = c / a, D = d / a, E = e / a;
    // The square root of the largest power of two that vanishes when added to 1.
    static const double tau = [] {
        double eps = 1;
        while (1 + eps != 1) eps *= 0.5;
        return std::sqrt(eps);
    }();
    // Odd coefficients this small are ignored and the equation solved in x^2: x^4 - 5x^2 + 4 gives
    // 4 and 1, hence 2, -2, 1, -1.
    if ((std::fabs(C) + std::fabs(E)) * tau > std::fabs(B) + std::fabs(D)) {
        double ys[2];
        const int n = SolveQuadratic(ys, 1, C, E);
        int count = 0;
        for (int k = 0; k < n; ++k) {
            if (ys[k] > 0) {
                roots[count++] = std::sqrt(ys[k]);
                roots[count++] = -std::sqrt(ys[k]);
            }
        }
        return count;
    }
    // One bit per negative coefficient, zero counting as positive. Only C and E negative gives 4 +
    // 1 = 5, which selects Neumark.
    const int index = 8 * (B < 0) + 4 * (C < 0) + 2 * (D < 0) + (E < 0);
    switch (index) {
        case 1: case 2: case 5: case 8: case 11: return Neumark(roots, B, C, D, E);
        default: return Ferrari(roots, B, C, D, E);
    }
}

}  // namespace KURVE
