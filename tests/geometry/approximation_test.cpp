// Choosing and emitting the pieces of a cubic: the straight and single-quadratic exits, the
// doubling and reduction of the count, the classification, and the limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/approximation.h"

namespace {

struct Piece {
    bool line;
    double v[6];  // start, control (quadratics), end
};

class Recorder : public KURVE::sEdgeListSink {
public:
    void addQuadratic(double x0, double y0, double cx, double cy, double x1, double y1) override {
        pieces.push_back(Piece{false, {x0, y0, cx, cy, x1, y1}});
    }
    void addLine(double x0, double y0, double x1, double y1) override {
        pieces.push_back(Piece{true, {x0, y0, 0, 0, x1, y1}});
    }
    std::vector<Piece> pieces;
};

struct Result {
    std::vector<Piece> pieces;
    uint32_t count;
    double error;
};

Result Approximate(const double (&p)[8], double tol, uint32_t maxN) {
    KURVE::CubicApproximationParams params;
    Recorder sink;
    double error = tol;
    uint32_t count = maxN;
    EXPECT_EQ(KURVE::ApproximateCubic(params, &error, &count, sink, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]),
              0);
    return Result{sink.pieces, count, error};
}

double E1(const double (&p)[8]) {
    return 0.06804531067609787 *
           std::max(std::fabs(p[6] - 3 * p[4] + 3 * p[2] - p[0]), std::fabs(p[7] - 3 * p[5] + 3 * p[3] - p[1]));
}

double Cube(double k) { return k * k * k; }

int Classify(const double (&p)[8]) {
    return KURVE::ClassifyCubic(0.25, 0.01, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]);
}

// A class-5 cubic (P0, P1, P2 collinear and evenly spaced) with E1 = 60 x the factor.
constexpr double kClassFive[8] = {0, 0, 10, 20, 20, 40, 30, 0};

struct Case {
    const char* name;
    double p[8];
    double tol;
    uint32_t maxN;
    uint32_t count;    // pieces reported and emitted (1 for the limit-0 case, which reports 0)
    bool line;         // a single straight piece
    double error;      // NaN: E1 / count^3
};

TEST(ApproximateCubic, Table) {
    const double nan = std::nan("");
    const Case cases[] = {
        // Controls on their end points: one line with error 0, whatever the tolerance.
        {"degenerate", {0, 0, 0, 0, 10, 5, 10, 5}, 1.0, 24, 1, true, 0.0},
        {"degenerate, tolerance 0", {0, 0, 0, 0, 10, 5, 10, 5}, 0.0, 24, 1, true, 0.0},
        {"a point", {3, 3, 3, 3, 3, 3, 3, 3}, 0.0, 24, 1, true, 0.0},
        // An exactly raised quadratic: E1 is 0, one quadratic with its control.
        {"raised quadratic", {0, 0, 2, 4, 4, 4, 6, 0}, 0.001, 24, 1, false, 0.0},
        // Straight exit: controls within the tolerance of the chord and inside it.
        {"flat", {0, 0, 30, 0.1, 70, -0.1, 100, 0}, 0.5, 24, 1, true, 0.1},
        // The limit stops the doubling: the bound of 24 pieces, not below the tolerance.
        {"capped", {0, 0, 0, 1000, 1000, -1000, 1000, 0}, 1e-6, 24, 24, false, nan},
        // Class 5 starts at 8 and reduces to the smallest k with 10 E1 / k^3 <= tol, on any
        // chord: a larger tolerance never gives more pieces.
        {"class 5, tol 0.001", {0, 0, 10, 20, 20, 40, 30, 0}, 0.001, 24, 16, false, nan},
        {"class 5, tol 1", {0, 0, 10, 20, 20, 40, 30, 0}, 1.0, 24, 4, false, nan},
        {"class 5, tol 5 (chord below 10 tol)", {0, 0, 10, 20, 20, 40, 30, 0}, 5.0, 24, 3, false, nan},
        {"class 5, tol 50", {0, 0, 10, 20, 20, 40, 30, 0}, 50.0, 24, 1, false, nan},
        // Flat but outside the tolerance, controls on opposite sides: 4 pieces, never fewer.
        {"flat, opposite sides", {0, 0, 33.25, 0.2, 66.75, -0.2, 100, 0}, 0.19, 24, 4, false, nan},
        {"flat, same side", {0, 0, 33.25, 0.2, 66.75, 0.2, 100, 0}, 0.19, 24, 2, false, nan},
        // A curve on its chord's line that runs past the chord's ends is no straight line.
        {"overshoot", {0, 0, -10, 0, 20, 0, 10, 0}, 1.0, 24, 4, false, nan},
        {"closed loop on a zero chord", {0, 0, 0.01, 0.01, -0.01, 0.01, 0, 0}, 1.0, 24, 4, false, nan},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = Approximate(c.p, c.tol, c.maxN);
        EXPECT_EQ(r.count, c.count);
        ASSERT_EQ(r.pieces.size(), c.count);
        EXPECT_EQ(r.pieces[0].line, c.line);
        const double want = std::isnan(c.error) ? E1(c.p) / Cube(c.count) : c.error;
        EXPECT_DOUBLE_EQ(r.error, want);
        if (!std::isnan(c.error) || c.count < c.maxN) {
            EXPECT_LE(r.error, c.tol) << "within the tolerance";
        }
    }
}

TEST(ApproximateCubic, RaisedQuadraticGivesItsControl) {
    const double p[8] = {0, 0, 2, 4, 4, 4, 6, 0};
    const Result r = Approximate(p, 0.001, 24);
    ASSERT_EQ(r.pieces.size(), 1u);
    const double want[6] = {0, 0, 3, 6, 6, 0};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(r.pieces[0].v[k], want[k]) << k;
}

// A limit of 0 gives one quadratic, reports the count 0 and the error E1.
TEST(ApproximateCubic, LimitZero) {
    const Result r = Approximate(kClassFive, 0.5, 0);
    EXPECT_EQ(r.count, 0u);
    ASSERT_EQ(r.pieces.size(), 1u);
    EXPECT_FALSE(r.pieces[0].line);
    EXPECT_EQ(r.error, E1(kClassFive));
}

// Counts past 1625 pieces: the cube of the count must not wrap, nor the doubling.
TEST(ApproximateCubic, LargeCountsNeitherWrapNorRunOn) {
    const double e1 = E1(kClassFive);
    const double tol = e1 / Cube(1500);  // between the bounds of 1024 and 2048 pieces
    const Result r = Approximate(kClassFive, tol, 1u << 20);
    EXPECT_EQ(r.count, 2048u);
    EXPECT_EQ(r.pieces.size(), 2048u);
    EXPECT_LT(r.error, tol);

    const Result capped = Approximate(kClassFive, tol, 1800);
    EXPECT_EQ(capped.count, 1800u);
    EXPECT_DOUBLE_EQ(capped.error, e1 / Cube(1800));
    EXPECT_LT(capped.error, tol);
}

TEST(ApproximateCubic, PiecesJoinExactlyAndEndOnTheCubic) {
    const double p[8] = {0.1, 0.2, 13.7, 99.1, 71.3, -40.9, 100.3, 0.7};
    const Result r = Approximate(p, 1e-3, 24);
    ASSERT_GT(r.pieces.size(), 2u);
    EXPECT_EQ(r.pieces.front().v[0], p[0]);
    EXPECT_EQ(r.pieces.front().v[1], p[1]);
    for (size_t k = 1; k < r.pieces.size(); ++k) {
        EXPECT_EQ(r.pieces[k].v[0], r.pieces[k - 1].v[4]) << k;
        EXPECT_EQ(r.pieces[k].v[1], r.pieces[k - 1].v[5]) << k;
    }
    EXPECT_EQ(r.pieces.back().v[4], p[6]);
    EXPECT_EQ(r.pieces.back().v[5], p[7]);
}

// More tolerance never means more pieces.
TEST(ApproximateCubic, CountFallsAsToleranceGrows) {
    const double curves[][8] = {
        {0, 0, 10, 20, 20, 40, 30, 0},
        {0, 0, 0, 10, 10, 10, 10, 0},
        {0, 0, 80, 40, 20, -30, 100, 10},
        {0, 0, 3, 0.05, 6, 0.05, 9, 0},
    };
    for (const auto& p : curves) {
        uint32_t previous = 0xFFFFFFFFu;
        for (double tol = 1e-4; tol < 1e3; tol *= 1.25) {
            const Result r = Approximate(p, tol, 24);
            EXPECT_LE(r.count, previous) << "tol " << tol << " curve " << p[2];
            previous = r.count;
        }
    }
}

TEST(ClassifyCubic, Table) {
    struct C {
        const char* name;
        double p[8];
        int cls;
    } cases[] = {
        {"ends as controls", {0, 0, 0, 0, 5, 5, 5, 5}, 0},
        {"flat", {0, 0, 30, 0.1, 70, -0.1, 100, 0}, 0},
        {"tiny", {0, 0, 0.01, 0.01, 0.02, 0.0, 0.01, 0.0}, 0},
        {"raised quadratic", {0, 0, 2, 4, 4, 4, 6, 0}, 1},
        {"even controls on a line", {0, 0, 10, 20, 20, 40, 30, 0}, 5},
        // A large negative cubic coefficient in both coordinates is far from a quadratic.
        {"negative cubic coefficient", {0, 0, 80, 40, 20, -30, 100, 10}, -1},
        {"cusp: coinciding inflections", {0, 0, 100, 100, 0, 100, 100, 0}, 2},
        {"two inflections", {0, 0, 30, 100, 70, -50, 100, 20}, 3},
        {"no inflection", {0, 0, 100, 50, -20, 60, 80, 0}, 4},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.cls < 0)
            EXPECT_NE(Classify(c.p), 1);
        else
            EXPECT_EQ(Classify(c.p), c.cls);
    }
}

TEST(IsNearlyQuadratic, ComparesMagnitudes) {
    struct C {
        double p[8];
        bool nearly;
    } cases[] = {
        {{0, 0, 2, 4, 4, 4, 6, 0}, true},
        {{0, 0, 80, 40, 20, -30, 100, 10}, false},   // both coefficients strongly negative
        {{0, 0, 20, 40, 80, -30, 100, 10}, false},   // and strongly positive
        {{0, 0, 0, 4, 0, 4, 0, 0}, false},           // all x coordinates 0: never
    };
    for (const C& c : cases)
        EXPECT_EQ(KURVE::IsNearlyQuadratic(0.01, c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5], c.p[6], c.p[7]),
                  c.nearly)
            << c.p[2];
}

TEST(InflectionCoefficients, RootsAreTheInflections) {
    // A symmetric S-curve inflects at t = 1/2: 3 c1 t^2 - 3 c2 t + c3 vanishes there.
    double c[4];
    KURVE::InflectionCoefficients(c, 0, 0, 100, 100, 0, 100, 100, 0);
    EXPECT_EQ(c[0], 0);
    double s[4];
    KURVE::InflectionCoefficients(s, 0, 0, 50, 100, 50, -100, 100, 0);
    EXPECT_NEAR(3 * s[1] * 0.25 - 3 * s[2] * 0.5 + s[3], 0, 1e-6 * std::fabs(s[3]) + 1e-9);
}

}  // namespace
