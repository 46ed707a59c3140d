// The Bezier toolkit: root solvers, splitting, flattening, extrema splitting and the
// cubic-to-quadratic routines, checked against independent evaluation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "bench/geometry_corpus.h"
#include "geometry/bezier.h"
#include "tests/geometry/curve_distance.h"

namespace {

using KURVE::Point;

// One emitted segment. The kind is also the degree, so kind + 1 points are in use as x, y pairs,
// and the end point sits at v[2 * kind], v[2 * kind + 1]: v[4], v[5] for a quadratic. Values past
// that stay 0.
struct Recorded {
    int kind;  // 1 line, 2 quadratic, 3 cubic
    double v[8];
};

// Keeps the segments in the order of the calls and copies each start point as it was passed, so a
// gap between two pieces shows up in the record instead of being closed silently.
class Recorder : public KURVE::SegmentSink {
public:
    void addLine(double x0, double y0, double x1, double y1) override { out.push_back({1, {x0, y0, x1, y1}}); }
    void addQuadratic(double x0, double y0, double cx, double cy, double x1, double y1) override {
        out.push_back({2, {x0, y0, cx, cy, x1, y1}});
    }
    void addCubic(double x0, double y0, double c1x, double c1y, double c2x, double c2y, double x1, double y1) override {
        out.push_back({3, {x0, y0, c1x, c1y, c2x, c2y, x1, y1}});
    }
    std::vector<Recorded> out;
};

// A line becomes a curve of degree 1, so mixed output can be measured by the same routines. The
// loop runs to kind inclusive because a curve of degree n has n + 1 points.
geo::Bez AsBez(const Recorded& r) {
    geo::Bez b{r.kind, {}};
    for (int k = 0; k <= r.kind; ++k) b.p[k] = geo::Pt{r.v[2 * k], r.v[2 * k + 1]};
    return b;
}

// Consecutive pieces share end points; the chain runs from `from` to `to`.
void ExpectChain(const std::vector<Recorded>& out, Point from, Point to) {
    // A fatal check leaves only this helper, not the calling test. It has to come first, since
    // front() and back() need a segment.
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.front().v[0], from.x);
    EXPECT_EQ(out.front().v[1], from.y);
    for (size_t k = 1; k < out.size(); ++k) {
        const Recorded& a = out[k - 1];
        // Exact comparison on purpose: a join that is off by one rounding step counts as a gap.
        EXPECT_EQ(out[k].v[0], a.v[2 * a.kind]) << k;
        EXPECT_EQ(out[k].v[1], a.v[2 * a.kind + 1]) << k;
    }
    const Recorded& last = out.back();
    EXPECT_EQ(last.v[2 * last.kind], to.x);
    EXPECT_EQ(last.v[2 * last.kind + 1], to.y);
}

// Compares the shapes, not matching parameters, so pieces of uneven length are measured fairly.
double Hausdorff(const geo::Bez& curve, const std::vector<Recorded>& out) {
    std::vector<geo::Bez> pieces;
    for (const Recorded& r : out) pieces.push_back(AsBez(r));
    return geo::Hausdorff(geo::Chain({curve}), geo::Chain(pieces));
}

TEST(SolveQuadratic, Table) {
    struct C {
        double a, b, c;
        std::vector<double> roots;
    } cases[] = {
        {1, -3, 2, {2, 1}},
        {1, 2, 1, {-1}},
        {0, 2, -4, {2}},  // the first root is skipped: a is below 1e-10
        {1, 0, 1, {}},
        {1, 0, -4, {-2, 2}},
        {std::nan(""), 1, 1, {}},
    };
    for (const C& c : cases) {
        // 99 is no expected root, so a slot that the solver counts but leaves unwritten fails the
        // comparison.
        double roots[2] = {99, 99};
        const int n = KURVE::SolveQuadratic(roots, c.a, c.b, c.c);
        ASSERT_EQ(n, static_cast<int>(c.roots.size())) << c.a << " " << c.b << " " << c.c;
        // Roots are compared unsorted, so the order in the table is part of the check: 2 before 1,
        // but -2 before 2. A double root is listed once.
        for (int k = 0; k < n; ++k) EXPECT_DOUBLE_EQ(roots[k], c.roots[k]);
    }
}

TEST(SolveCubic, Table) {
    double r[3];
    // (x - 1)(x - 2)(x - 3) multiplied out. The roots are sorted first because their order is not
    // checked here.
    ASSERT_EQ(KURVE::SolveCubic(r, 1, -6, 11, -6), 3);
    std::sort(r, r + 3);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(r[k], k + 1, 1e-12);
    // 2x^3 = 16 has the real root 2 and a complex pair, so the count is 1.
    ASSERT_EQ(KURVE::SolveCubic(r, 2, 0, 0, -16), 1);
    EXPECT_NEAR(r[0], 2, 1e-12);
    // No cubic term: the root that ran off to infinity, then the quadratic's.
    ASSERT_EQ(KURVE::SolveCubic(r, 0, 1, -3, 2), 3);
    // No sorting here: the infinite root must come first, followed by 2 and 1 in the order the
    // quadratic table expects.
    EXPECT_TRUE(std::isinf(r[0]));
    EXPECT_DOUBLE_EQ(r[1], 2);
    EXPECT_DOUBLE_EQ(r[2], 1);
}

// Horner's scheme, highest power first: {1, -3, 2} at x = 2 runs through 1, -1 and 0.
double Poly(const std::vector<double>& c, double x) {
    double v = 0;
    for (double k : c) v = v * x + k;
    return v;
}

// Quartics built from known roots (real pairs and complex pairs), over every sign pattern of
// the coefficients: every root reported is a root, and every real root is reported.
TEST(SolveQuartic, RootsOfBuiltQuartics) {
    double fixed[4];
    // (x^2 - 4)(x^2 - 1), with the order of the roots checked as well.
    ASSERT_EQ(KURVE::SolveQuartic(fixed, 1, 0, -5, 0, 4), 4);
    const double want[4] = {2, -2, 1, -1};
    for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(fixed[k], want[k]);

    geometry_corpus::Random rnd(5);
    std::vector<bool> seen(16, false);
    for (int trial = 0; trial < 3000; ++trial) {
        // Two quadratic factors x^2 + s x + p, each with real roots or a complex pair.
        std::vector<double> real;
        double f[2][2];
        for (auto& q : f) {
            const double s = rnd.range(-6, 6), p = rnd.range(-6, 6);
            q[0] = s, q[1] = p;
            const double disc = s * s - 4 * p;
            // A discriminant barely above 0 means two almost equal roots, which rounding can shift
            // or turn into a complex pair. Such a pair is not demanded from the solver; a negative
            // discriminant has no real roots to demand.
            if (disc > 1e-3) {
                real.push_back((-s + std::sqrt(disc)) / 2);
                real.push_back((-s - std::sqrt(disc)) / 2);
            }
        }
        // The magnitude starts at 0.5, so the quartic term never vanishes, and the random sign
        // covers negative leading coefficients too.
        const double a = rnd.range(0.5, 3) * ((rnd.next() & 1) ? 1 : -1);
        // The product of both factors times a. With s = 0, p = -1 and s = 0, p = -4 and a = 1 it
        // gives 1, 0, -5, 0, 4, the fixed quartic above.
        const std::vector<double> c = {a, a * (f[0][0] + f[1][0]), a * (f[0][1] + f[1][1] + f[0][0] * f[1][0]),
                                       a * (f[0][0] * f[1][1] + f[1][0] * f[0][1]), a * f[0][1] * f[1][1]};
        // Four sign bits form an index from 0 to 15. Dividing by a removes the leading sign; signs
        // -, +, -, + give 8 + 2 = 10.
        seen[8 * (c[1] / a < 0) + 4 * (c[2] / a < 0) + 2 * (c[3] / a < 0) + (c[4] / a < 0)] = true;
        double roots[4];
        const int n = KURVE::SolveQuartic(roots, c[0], c[1], c[2], c[3], c[4]);
        SCOPED_TRACE(::testing::Message() << "trial " << trial << " coefficients " << c[0] << " " << c[1] << " "
                                          << c[2] << " " << c[3] << " " << c[4]);
        double scale = 0;
        for (double k : c) scale = std::max(scale, std::fabs(k));
        for (int k = 0; k < n; ++k) {
            const double x = roots[k];
            // The rounding error of the evaluation grows with the coefficients and with x^4, so
            // the bound grows with them.
            EXPECT_LE(std::fabs(Poly(c, x)), 1e-6 * scale * std::max(1.0, std::pow(std::fabs(x), 4))) << "root " << x;
        }
        for (double want : real) {
            bool found = false;
            // Matches in any order, with an absolute limit for roots up to 1 in size and a
            // relative one beyond.
            for (int k = 0; k < n; ++k) found = found || std::fabs(roots[k] - want) < 1e-4 * std::max(1.0, std::fabs(want));
            EXPECT_TRUE(found) << "missing root " << want;
        }
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 16) << "every sign pattern reached";
}

TEST(SolveCubicSingleRoot, IsARoot) {
    geometry_corpus::Random rnd(9);
    for (int trial = 0; trial < 2000; ++trial) {
        const double p = rnd.range(-50, 50), q = rnd.range(-50, 50), r = rnd.range(-50, 50);
        const double x = KURVE::SolveCubicSingleRoot(p, q, r);
        // The polynomial is x^3 + p x^2 + q x + r; the allowance follows its largest coefficient
        // and the cube of the root.
        const double scale = std::max({1.0, std::fabs(p), std::fabs(q), std::fabs(r)}) * std::max(1.0, x * x * std::fabs(x));
        EXPECT_LE(std::fabs(((x + p) * x + q) * x + r), 1e-9 * scale) << p << " " << q << " " << r;
    }
    // The square of 1e160 exceeds the range of a double. With p this dominant, -p is the root to
    // double precision.
    EXPECT_EQ(KURVE::SolveCubicSingleRoot(1e160, 1, 1), -1e160);  // beyond the overflow guard
}

TEST(SplitCubicAt, HalvesFollowTheCurve) {
    const Point c[4] = {{0, 0}, {10, 40}, {60, -30}, {90, 10}};
    const geo::Bez whole{3, {{0, 0}, {10, 40}, {60, -30}, {90, 10}}};
    // At 0 and 1 one of the halves shrinks to a point, which must still evaluate correctly.
    for (double t : {0.0, 0.3, 0.5, 1.0}) {
        Point l[4], r[4];
        KURVE::SplitCubicAt(c, t, l, r);
        const geo::Bez left{3, {{l[0].x, l[0].y}, {l[1].x, l[1].y}, {l[2].x, l[2].y}, {l[3].x, l[3].y}}};
        const geo::Bez right{3, {{r[0].x, r[0].y}, {r[1].x, r[1].y}, {r[2].x, r[2].y}, {r[3].x, r[3].y}}};
        for (double u : {0.0, 0.25, 0.7, 1.0}) {
            // Parameter u of the left half is t * u on the whole curve, and on the right half t +
            // (1 - t) * u. For t = 0.3 and u = 0.7 these are 0.21 and 0.79.
            const geo::Pt a = geo::Eval(left, u), b = geo::Eval(whole, t * u);
            EXPECT_NEAR(a.x, b.x, 1e-9);
            EXPECT_NEAR(a.y, b.y, 1e-9);
            const geo::Pt c2 = geo::Eval(right, u), d = geo::Eval(whole, t + (1 - t) * u);
            EXPECT_NEAR(c2.x, d.x, 1e-9);
            EXPECT_NEAR(c2.y, d.y, 1e-9);
        }
    }
}

TEST(SortAscending, Sorts) {
    double v[5] = {3, -1, 2, 2, -7};
    KURVE::SortAscending(v, 5);
    EXPECT_TRUE(std::is_sorted(v, v + 5));
    KURVE::SortAscending(v, 0);
}

TEST(Flatten, ChainsOfLinesWithinTolerance) {
    Recorder q;
    EXPECT_TRUE(KURVE::FlattenQuadratic(q, 0, {0, 0}, {5, 10}, {10, 0}, 1.0));
    ExpectChain(q.out, {0, 0}, {10, 0});
    for (const Recorded& r : q.out) EXPECT_EQ(r.kind, 1);
    EXPECT_LE(Hausdorff(geo::Bez{2, {{0, 0}, {5, 10}, {10, 0}}}, q.out), 1.0);

    Recorder c;
    EXPECT_TRUE(KURVE::FlattenCubic(c, 0, {0, 0}, {0, 50}, {100, 50}, {100, 0}, 0.5));
    ExpectChain(c.out, {0, 0}, {100, 0});
    EXPECT_LE(Hausdorff(geo::Bez{3, {{0, 0}, {0, 50}, {100, 50}, {100, 0}}}, c.out), 0.5);

    // A curve inside a quarter tolerance keeps halving down to the depth limit.
    Recorder tiny;
    KURVE::FlattenQuadratic(tiny, 0, {0, 0}, {0.01, 0.01}, {0.02, 0}, 1.0);
    // 65536 is 2^16: sixteen levels of halving with no piece accepted earlier.
    EXPECT_EQ(tiny.out.size(), 65536u);
    ExpectChain(tiny.out, {0, 0}, {0.02, 0});
}

TEST(CubicToFourQuadratics, FourJoinedQuadratics) {
    Recorder r;
    KURVE::CubicToFourQuadratics(r, {0, 0}, {0, 100}, {100, 100}, {100, 0});
    ASSERT_EQ(r.out.size(), 4u);
    for (const Recorded& p : r.out) EXPECT_EQ(p.kind, 2);
    ExpectChain(r.out, {0, 0}, {100, 0});
    EXPECT_LE(Hausdorff(geo::Bez{3, {{0, 0}, {0, 100}, {100, 100}, {100, 0}}}, r.out), 0.5);
}

TEST(SplitAtExtrema, MonotonePieces) {
    // No interior extremum: the cubic as it is, whatever the tolerance.
    for (double tol : {0.0, 1.0, 1e9}) {
        Recorder r;
        // Both coordinates rise all the way. Even at 1e9 the result stays a cubic, so the
        // tolerance does not flatten an unsplit curve.
        KURVE::SplitCubicAtExtrema(r, {0, 0}, {1, 2}, {2, 3}, {3, 4}, tol);
        ASSERT_EQ(r.out.size(), 1u);
        EXPECT_EQ(r.out[0].kind, 3);
        EXPECT_EQ(r.out[0].v[3], 2);
    }
    // An arch: split at its top, the controls beside the split level with it.
    Recorder r;
    KURVE::SplitCubicAtExtrema(r, {0, 0}, {0, 100}, {100, 100}, {100, 0}, 0.1);
    ExpectChain(r.out, {0, 0}, {100, 0});
    ASSERT_EQ(r.out.size(), 2u);
    // y is 300 t (1 - t), with its top of 75 at t = 0.5, while x turns only at the ends, hence two
    // pieces. The controls must match the top exactly, or rounding could make a piece overshoot
    // it.
    EXPECT_EQ(r.out[0].v[5], r.out[0].v[7]);
    EXPECT_EQ(r.out[1].v[3], r.out[1].v[1]);
    EXPECT_DOUBLE_EQ(r.out[0].v[7], 75);
    // A tolerance above a piece's polygon turns it into a line.
    Recorder lines;
    KURVE::SplitCubicAtExtrema(lines, {0, 0}, {0, 100}, {100, 100}, {100, 0}, 1e9);
    ExpectChain(lines.out, {0, 0}, {100, 0});
    // The split still happens before the flattening, so there are two lines, not one.
    ASSERT_EQ(lines.out.size(), 2u);
    EXPECT_EQ(lines.out[0].kind, 1);
    EXPECT_EQ(lines.out[1].kind, 1);

    Recorder q;
    KURVE::SplitQuadraticAtExtrema(q, {0, 0}, {5, 10}, {10, 0}, 0.1);
    ASSERT_EQ(q.out.size(), 2u);
    ExpectChain(q.out, {0, 0}, {10, 0});
    EXPECT_EQ(q.out[0].v[3], 5);  // level with the top
    EXPECT_EQ(q.out[1].v[3], 5);
    Recorder plain;
    KURVE::SplitQuadraticAtExtrema(plain, {0, 0}, {5, 6}, {10, 10}, 0.1);
    ASSERT_EQ(plain.out.size(), 1u);
    EXPECT_EQ(plain.out[0].kind, 2);
}

TEST(SplitCubicToQuadratics, WithinTheBound) {
    Recorder straight;
    KURVE::SplitCubicToQuadratics(straight, {0, 0}, {1, 1}, {2, 2}, {3, 3}, 0.1);
    // Evenly spaced points have no cubic term, 3 - 6 + 3 - 0 = 0, so one piece suffices; it is
    // reported as a quadratic, not as a line.
    ASSERT_EQ(straight.out.size(), 1u);
    EXPECT_EQ(straight.out[0].kind, 2);

    for (const auto& c : geometry_corpus::MakeCorpus(300, 3)) {
        for (double tol : {0.05, 1.0}) {
            Recorder r;
            KURVE::SplitCubicToQuadratics(r, {c.p[0], c.p[1]}, {c.p[2], c.p[3]}, {c.p[4], c.p[5]}, {c.p[6], c.p[7]}, tol);
            ExpectChain(r.out, {c.p[0], c.p[1]}, {c.p[6], c.p[7]});
            std::vector<geo::Bez> pieces;
            for (const Recorded& p : r.out) pieces.push_back(AsBez(p));
            const geo::Bez cubic{3, {{c.p[0], c.p[1]}, {c.p[2], c.p[3]}, {c.p[4], c.p[5]}, {c.p[6], c.p[7]}}};
            // Distance at matching parameters is never less than the distance between the shapes,
            // so this is the stricter measure.
            EXPECT_LE(geo::ParametricDistance(cubic, pieces), tol);
        }
    }
    // A tolerance of 0 holds the count at its ceiling instead of overflowing it.
    Recorder zero;
    KURVE::SplitCubicToQuadratics(zero, {0, 0}, {0, 1}, {1, 1}, {1, 0}, 0.0);
    EXPECT_EQ(zero.out.size(), static_cast<size_t>(KURVE::kMaxSplitPieces));
    Recorder exact;
    KURVE::SplitCubicToQuadratics(exact, {0, 0}, {2, 4}, {4, 4}, {6, 0}, 0.0);
    // A raised quadratic, 6 - 12 + 6 = 0 in x and 0 - 12 + 12 = 0 in y, needs no splitting even at
    // tolerance 0.
    EXPECT_EQ(exact.out.size(), 1u);
}

TEST(ConvertCubicToQuadratics, OnlyLinesAndQuadratics) {
    for (const auto& c : geometry_corpus::MakeCorpus(200, 4)) {
        Recorder r;
        KURVE::ConvertCubicToQuadratics(r, {c.p[0], c.p[1]}, {c.p[2], c.p[3]}, {c.p[4], c.p[5]}, {c.p[6], c.p[7]}, 0.5);
        ExpectChain(r.out, {c.p[0], c.p[1]}, {c.p[6], c.p[7]});
        for (const Recorded& p : r.out) EXPECT_NE(p.kind, 3);
    }
    // The adapter on its own: lines and quadratics pass unchanged.
    Recorder target;
    // The target is inspected right after the calls, so the adapter must pass segments on at once,
    // without a closing call.
    KURVE::BezierHelperBase::sAdapterSink<2, false> adapter(&target, 0.5);
    adapter.addLine(0, 0, 1, 1);
    adapter.addQuadratic(1, 1, 2, 2, 3, 1);
    ASSERT_EQ(target.out.size(), 2u);
    EXPECT_EQ(target.out[0].kind, 1);
    EXPECT_EQ(target.out[1].kind, 2);
    EXPECT_EQ(target.out[1].v[2], 2);
}

}  // namespace
