// Random cubics through the suite: the pieces stay within the error the list reports (measured
// between matching parameters, which bounds the distance between the shapes), the
// reported error is within the tolerance unless the piece limit stopped the count, pieces
// join exactly, and the last one ends on the cubic's end.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "bench/geometry_corpus.h"
#include "tests/geometry/curve_distance.h"
#include "tests/geometry/edge_list_kit.h"

namespace {

using geo::Bez;

std::vector<Bez> PiecesOf(const std::vector<geo::Seg>& segs) {
    std::vector<Bez> out;
    for (const geo::Seg& s : segs) {
        if (s.straight)
            out.push_back(Bez{1, {{s.v[0], s.v[1]}, {s.v[6], s.v[7]}}});
        else
            out.push_back(Bez{2, {{s.v[0], s.v[1]}, {s.v[2], s.v[3]}, {s.v[6], s.v[7]}}});
    }
    return out;
}

void CheckChain(const geometry_corpus::Cubic& c, const std::vector<geo::Seg>& segs) {
    ASSERT_FALSE(segs.empty());
    EXPECT_TRUE(geo::SameBits(segs.front().v[0], c.p[0]) && geo::SameBits(segs.front().v[1], c.p[1]));
    EXPECT_TRUE(geo::SameBits(segs.back().v[6], c.p[6]) && geo::SameBits(segs.back().v[7], c.p[7]));
    for (size_t k = 0; k < segs.size(); ++k) {
        EXPECT_EQ(segs[k].cubic, 0);
        if (segs[k].straight) {
            EXPECT_EQ(segs.size(), 1u) << "a line stands for the whole cubic";
        }
        if (k > 0) {
            EXPECT_TRUE(geo::SameBits(segs[k].v[0], segs[k - 1].v[6]) && geo::SameBits(segs[k].v[1], segs[k - 1].v[7]))
                << "join " << k;
        }
    }
}

TEST(ApproximationProperty, RandomCubicsStayWithinTheReportedError) {
    const std::vector<geometry_corpus::Cubic> corpus = geometry_corpus::MakeCorpus(900, 77);
    const double tolerances[] = {0.01, 0.1, 1.0, 10.0};
    geo::EdgeList list;
    int capped = 0, checked = 0;
    for (size_t i = 0; i < corpus.size(); ++i) {
        const geometry_corpus::Cubic& c = corpus[i];
        const Bez cubic{3, {{c.p[0], c.p[1]}, {c.p[2], c.p[3]}, {c.p[4], c.p[5]}, {c.p[6], c.p[7]}}};
        double scale = 1;
        for (double v : c.p) scale = std::max(scale, std::fabs(v));
        auto check = [&](double tol, uint32_t limit, ZentrovaError* e) {
            SCOPED_TRACE(::testing::Message() << "curve " << i << " family " << i % geometry_corpus::kFamilies
                                              << " tol " << tol << " limit " << limit);
            ASSERT_EQ(e, nullptr);
            const std::vector<geo::Seg> segs = list.segments();
            CheckChain(c, segs);
            const double reported = list.error();
            const double measured = geo::ParametricDistance(cubic, PiecesOf(segs));
            EXPECT_LE(measured, reported + 1e-9 * scale);  // the measure resolves about this
            if (segs.size() < limit)
                EXPECT_LE(reported, tol);
            else if (reported >= tol)
                ++capped;
            ++checked;
        };
        const geo::Seg s = geo::Cubic(c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5], c.p[6], c.p[7]);
        for (double tol : tolerances) check(tol, 24, list.add(s, tol));
        check(0.1, 3, list.addCount(s, 3));
        if (::testing::Test::HasFailure()) break;
    }
    // The corpus reaches the limit sometimes, and not most of the time.
    EXPECT_GT(capped, 0);
    EXPECT_LT(capped, checked / 4);
}

}  // namespace
