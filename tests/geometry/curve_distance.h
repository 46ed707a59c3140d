// An independent measure of how far apart two chains of Bezier pieces are: the symmetric
// Hausdorff distance, from dense samples of each chain and accurate nearest-point distances
// to the other. It shares no code with the library.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace geo {

struct Pt {
    double x, y;
};

// A Bezier piece of degree 1 to 3 (points 0..degree).
struct Bez {
    int degree;
    Pt p[4];
};

inline Pt Eval(const Bez& b, double u) {
    Pt q[4];
    std::copy(b.p, b.p + b.degree + 1, q);
    for (int level = b.degree; level > 0; --level)
        for (int k = 0; k < level; ++k) q[k] = Pt{q[k].x + u * (q[k + 1].x - q[k].x), q[k].y + u * (q[k + 1].y - q[k].y)};
    return q[0];
}

// The piece restricted to parameters [a, b], by blossoming.
inline Bez Sub(const Bez& b, double a, double c) {
    auto blossom = [&](const double* params) {
        Pt q[4];
        std::copy(b.p, b.p + b.degree + 1, q);
        for (int level = b.degree, i = 0; level > 0; --level, ++i)
            for (int k = 0; k < level; ++k)
                q[k] = Pt{q[k].x + params[i] * (q[k + 1].x - q[k].x), q[k].y + params[i] * (q[k + 1].y - q[k].y)};
        return q[0];
    };
    Bez out{b.degree, {}};
    for (int k = 0; k <= b.degree; ++k) {
        double params[3];
        for (int i = 0; i < b.degree; ++i) params[i] = i < b.degree - k ? a : c;
        out.p[k] = blossom(params);
    }
    return out;
}

class Chain {
public:
    // Each piece is kept in sub-pieces of parameter length 1/8 with their control boxes.
    explicit Chain(const std::vector<Bez>& pieces) : pieces_(pieces) {
        for (const Bez& b : pieces)
            for (int k = 0; k < kParts; ++k) {
                Part part{Sub(b, k / double(kParts), (k + 1) / double(kParts)), 0, 0, 0, 0};
                part.x0 = part.x1 = part.b.p[0].x;
                part.y0 = part.y1 = part.b.p[0].y;
                for (int i = 1; i <= b.degree; ++i) {
                    part.x0 = std::min(part.x0, part.b.p[i].x), part.x1 = std::max(part.x1, part.b.p[i].x);
                    part.y0 = std::min(part.y0, part.b.p[i].y), part.y1 = std::max(part.y1, part.b.p[i].y);
                }
                parts_.push_back(part);
            }
    }

    const std::vector<Bez>& pieces() const { return pieces_; }

    // Distance from p to the nearest point of the chain. Parts whose control box is farther
    // than the best distance so far cannot hold a nearer point (a piece lies in its box).
    double distance(Pt p) const {
        double best = toPart(parts_[hint_].b, p);
        for (size_t k = 0; k < parts_.size(); ++k) {
            const Part& q = parts_[k];
            const double dx = std::max({q.x0 - p.x, 0.0, p.x - q.x1}), dy = std::max({q.y0 - p.y, 0.0, p.y - q.y1});
            if (k == hint_ || dx * dx + dy * dy >= best) continue;
            const double d = toPart(q.b, p);
            if (d < best) best = d, hint_ = k;
        }
        return std::sqrt(best);
    }

private:
    static constexpr int kParts = 8;
    struct Part {
        Bez b;
        double x0, y0, x1, y1;
    };

    // Squared distance to a part: samples, then a golden-section search around every sample
    // that is a local minimum (a curve that folds back passes near a point more than once).
    static double toPart(const Bez& b, Pt p) {
        auto d = [&](double u) {
            const Pt q = Eval(b, u);
            return (q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y);
        };
        constexpr int kSamples = 8;
        double v[kSamples + 1];
        for (int k = 0; k <= kSamples; ++k) v[k] = d(k / double(kSamples));
        double best = *std::min_element(v, v + kSamples + 1);
        for (int k = 0; k <= kSamples; ++k) {
            if ((k > 0 && v[k - 1] < v[k]) || (k < kSamples && v[k + 1] < v[k])) continue;
            double lo = std::max(0.0, (k - 1) / double(kSamples)), hi = std::min(1.0, (k + 1) / double(kSamples));
            const double g = 0.6180339887498949;
            double a = hi - g * (hi - lo), c = lo + g * (hi - lo), fa = d(a), fc = d(c);
            for (int it = 0; it < 50; ++it) {
                if (fa < fc) {
                    hi = c, c = a, fc = fa, a = hi - g * (hi - lo), fa = d(a);
                } else {
                    lo = a, a = c, fa = fc, c = lo + g * (hi - lo), fc = d(c);
                }
            }
            best = std::min({best, fa, fc});
        }
        return best;
    }

    std::vector<Bez> pieces_;
    std::vector<Part> parts_;
    mutable size_t hint_ = 0;
};

// Largest distance from a point of `from` to `to`: dense samples (more per piece when `to`
// has more pieces), then the local maxima near the largest refined along their piece.
inline double Directed(const Chain& from, const Chain& to, int samplesPerPiece) {
    const size_t ratio = (to.pieces().size() + from.pieces().size() - 1) / from.pieces().size();
    const int n = samplesPerPiece * static_cast<int>(std::max<size_t>(1, ratio));
    struct Peak {
        const Bez* b;
        int k;
        double v;
    };
    std::vector<Peak> peaks;
    std::vector<double> v(n + 1);
    double worst = 0;
    for (const Bez& b : from.pieces()) {
        for (int k = 0; k <= n; ++k) v[k] = to.distance(Eval(b, k / double(n)));
        for (int k = 0; k <= n; ++k) {
            worst = std::max(worst, v[k]);
            if ((k > 0 && v[k - 1] > v[k]) || (k < n && v[k + 1] > v[k])) continue;
            peaks.push_back(Peak{&b, k, v[k]});
        }
    }
    const double sampled = worst;
    for (const Peak& peak : peaks) {
        if (peak.v < 0.5 * sampled) continue;
        double lo = std::max(0.0, (peak.k - 1) / double(n)), hi = std::min(1.0, (peak.k + 1) / double(n));
        for (int it = 0; it < 30; ++it) {
            const double a = lo + (hi - lo) / 3, c = hi - (hi - lo) / 3;
            if (to.distance(Eval(*peak.b, a)) > to.distance(Eval(*peak.b, c)))
                hi = c;
            else
                lo = a;
        }
        worst = std::max(worst, to.distance(Eval(*peak.b, (lo + hi) / 2)));
    }
    return worst;
}

inline double Hausdorff(const Chain& a, const Chain& b, int samplesPerPiece = 16) {
    return std::max(Directed(a, b, samplesPerPiece), Directed(b, a, samplesPerPiece));
}

// The largest distance between a cubic and n quadratic pieces of equal parameter length at
// matching parameters: what the bound E1 / n^3 speaks of, and never below the Hausdorff
// distance. A single straight piece is measured by each sampled cubic point's distance to it.
inline double ParametricDistance(const Bez& cubic, const std::vector<Bez>& pieces, int samplesPerPiece = 64) {
    double worst = 0;
    const double n = static_cast<double>(pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Bez& q = pieces[i];
        const int samples = q.degree == 1 ? samplesPerPiece * 8 : samplesPerPiece;
        for (int k = 0; k <= samples; ++k) {
            const double u = k / double(samples);
            const Pt c = Eval(cubic, (static_cast<double>(i) + u) / n);
            Pt m;
            if (q.degree == 1) {
                const double dx = q.p[1].x - q.p[0].x, dy = q.p[1].y - q.p[0].y, len2 = dx * dx + dy * dy;
                const double t = len2 > 0 ? std::min(1.0, std::max(0.0, ((c.x - q.p[0].x) * dx + (c.y - q.p[0].y) * dy) / len2)) : 0;
                m = Pt{q.p[0].x + t * dx, q.p[0].y + t * dy};
            } else {
                m = Eval(q, u);
            }
            worst = std::max(worst, std::hypot(c.x - m.x, c.y - m.y));
        }
    }
    return worst;
}

}  // namespace geo
