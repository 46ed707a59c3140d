// Piece counts against a standard cubic-to-quadratic converter (the font tools' cu2qu) on a
// fixed corpus at several tolerances. Both results are measured by the same independent
// routine (the Hausdorff distance between the cubic and the pieces); the table goes to the
// test output. The checks hold the measure and both converters to their tolerances.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/geometry_corpus.h"
#include "tests/geometry/curve_distance.h"
#include "tests/geometry/edge_list_kit.h"

namespace {

using geo::Bez;
using geo::Chain;
using geo::Pt;

constexpr const char* kPython = "/usr/bin/python3";

// The converter's spline (start, off-curve points, end) as quadratic pieces: consecutive
// off-curve points imply an on-curve point midway.
std::vector<Bez> SplinePieces(const std::vector<double>& v) {
    std::vector<Pt> pts;
    for (size_t k = 0; k + 1 < v.size(); k += 2) pts.push_back(Pt{v[k], v[k + 1]});
    std::vector<Bez> out;
    // The number of off-curve points. It needs at least three points, as the unsigned subtraction
    // would wrap below two; the caller checks for six numbers first. Points (0,0), (2,4), (6,4),
    // (8,0) give two pieces, meeting at (4,4).
    const size_t n = pts.size() - 2;
    Pt start = pts[0];
    for (size_t i = 1; i <= n; ++i) {
        const Pt c = pts[i];
        const Pt end = i < n ? Pt{(pts[i].x + pts[i + 1].x) / 2, (pts[i].y + pts[i + 1].y) / 2} : pts.back();
        out.push_back(Bez{2, {start, c, end}});
        start = end;
    }
    return out;
}

// Totals of one converter at one tolerance. Distances divided by the tolerance can be compared
// between rows.
struct Tally {
    uint64_t pieces = 0;
    double worst = 0;      // largest measured distance
    double worstRatio = 0; // largest measured distance / tolerance
    double sum = 0;
    int over = 0;          // curves measured above the tolerance
};

TEST(Cu2quComparison, PieceCountsOnTheCorpus) {
    // Probes the import through the exit status, so a machine without the package skips the
    // comparison instead of failing it.
    if (host::Run(std::string(kPython) + " -c 'import fontTools.cu2qu' 2>/dev/null") != 0)
        GTEST_SKIP() << "python3-fonttools is not installed (scripts/setup installs it)";
    const std::vector<geometry_corpus::Cubic> corpus = geometry_corpus::MakeCorpus(2000);
    const double tolerances[] = {0.1, 0.25, 1.0, 4.0};

    const std::string dir = host::TempDir();
    const std::string in = dir + "/cu2qu_in.txt", out = dir + "/cu2qu_out.txt";
    {
        std::ofstream f(in);
        // 17 significant digits bring a double back unchanged, so both converters work on the same
        // cubics.
        f.precision(17);
        // The first line holds the tolerances, and each line after it the eight coordinates of one
        // cubic.
        for (double t : tolerances) f << t << ' ';
        f << '\n';
        for (const auto& c : corpus) {
            for (double v : c.p) f << v << ' ';
            f << '\n';
        }
    }
    const std::string script = std::string(ZENTROVA_SOURCE_DIR) + "/tests/geometry/cu2qu_pieces.py";
    ASSERT_EQ(host::Run(std::string(kPython) + " '" + script + "' < '" + in + "' > '" + out + "'"), 0);
    std::ifstream splines(out);

    geo::EdgeList list;
    std::string report = "\n  tol    pieces(ours)  pieces(cu2qu)  ratio   worst/tol(ours)  worst/tol(cu2qu)  mean/tol(ours)  "
                         "mean/tol(cu2qu)  over tol(ours, capped)\n";
    // The converter's output is read one line per curve inside both loops, so it must list all
    // curves for the first tolerance, then all for the next. Changing the nesting here would pair
    // curves with the wrong splines.
    for (double tol : tolerances) {
        Tally ours, theirs;
        for (size_t i = 0; i < corpus.size(); ++i) {
            const geometry_corpus::Cubic& c = corpus[i];
            // The flattening step shrinks with the tolerance, 1e-6 at 0.1, so the measuring error
            // stays negligible beside it. Both chains of a comparison are flattened, which is why
            // the checks below allow 2 * flat.
            const double flat = tol * 1e-5;
            const Chain cubic({Bez{3, {{c.p[0], c.p[1]}, {c.p[2], c.p[3]}, {c.p[4], c.p[5]}, {c.p[6], c.p[7]}}}}, flat);

            ASSERT_EQ(list.add(geo::Cubic(c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5], c.p[6], c.p[7]), tol),
                      nullptr);
            std::vector<Bez> mine;
            for (const geo::Seg& s : list.segments())
                mine.push_back(s.straight ? Bez{1, {{s.v[0], s.v[1]}, {s.v[6], s.v[7]}}}
                                          : Bez{2, {{s.v[0], s.v[1]}, {s.v[2], s.v[3]}, {s.v[6], s.v[7]}}});
            std::string line;
            ASSERT_TRUE(std::getline(splines, line)) << "converter output ends early";
            std::istringstream fields(line);
            std::vector<double> v;
            for (double d; fields >> d;) v.push_back(d);
            // Start, one off-curve point and end: the shortest spline that SplinePieces can take.
            ASSERT_GE(v.size(), 6u);
            const std::vector<Bez> spline = SplinePieces(v);

            const double dm = geo::Hausdorff(cubic, Chain(mine, flat));
            const double dt = geo::Hausdorff(cubic, Chain(spline, flat));
            // Reaching 24 pieces is not enough, since a curve may need exactly that many. Only a
            // reported error still at or above the tolerance marks the limit as the cause.
            const bool capped = mine.size() == 24 && list.error() >= tol;
            // Pointers to the tallies let one loop body update both converters.
            for (auto [t, d, n] : {std::make_tuple(&ours, dm, mine.size()), std::make_tuple(&theirs, dt, spline.size())}) {
                t->pieces += n;
                t->worst = std::max(t->worst, d);
                t->worstRatio = std::max(t->worstRatio, d / tol);
                t->sum += d;
            }
            if (dm > tol) ++ours.over;
            if (dt > tol) ++theirs.over;
            // The measure agrees with our own bound, and the converter keeps its tolerance.
            EXPECT_LE(dm, list.error() + 2 * flat) << "curve " << i << " tol " << tol;
            // Where the limit stopped the count, the tolerance cannot be demanded; the reported
            // error checked above still has to hold.
            if (!capped) {
                EXPECT_LE(dm, tol + 2 * flat) << "curve " << i << " tol " << tol;
            }
            EXPECT_LE(dt, tol + 2 * flat) << "converter, curve " << i << " tol " << tol;
        }
        char row[256];
        // A piece ratio below 1 means fewer pieces than the converter. The last column counts our
        // curves above the tolerance, including those stopped by the limit.
        std::snprintf(row, sizeof row, "  %-5g  %12llu  %13llu  %5.3f  %15.3f  %16.3f  %14.3f  %15.3f  %d\n", tol,
                      static_cast<unsigned long long>(ours.pieces), static_cast<unsigned long long>(theirs.pieces),
                      double(ours.pieces) / double(theirs.pieces), ours.worstRatio, theirs.worstRatio,
                      ours.sum / corpus.size() / tol, theirs.sum / corpus.size() / tol, ours.over);
        report += row;
    }
    std::printf("cubic-to-quadratic comparison, %zu curves in a 1000-unit square:%s", corpus.size(), report.c_str());
    // Also stores the table as a property of the test, so it reaches the XML report as well as the
    // console.
    RecordProperty("comparison", report);
}

}  // namespace
