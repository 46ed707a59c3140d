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

    // Distance from p to the nearest point of the chain.
    double distance(Pt p) const {
        double best = std::numeric_limits<double>::infinity();
        bounds_.resize(parts_.size());
        size_t first = 0;
        for (size_t k = 0; k < parts_.size(); ++k) {
            const Part& q = parts_[k];
            const double dx = std::max({q.x0 - p.x, 0.0, p.x - q.x1}), dy = std::max({q.y0 - p.y, 0.0, p.y - q.y1});
            bounds_[k] = std::hypot(dx, dy);
            if (bounds_[k] < bounds_[first]) first = k;
        }
        best = std::min(best, toPart(parts_[first].b, p));
        for (size_t k = 0; k < parts_.size(); ++k)
            if (k != first && bounds_[k] < best) best = std::min(best, toPart(parts_[k].b, p));
        return best;
    }

private:
    static constexpr int kParts = 8;
    struct Part {
        Bez b;
        double x0, y0, x1, y1;
    };

    static double toPart(const Bez& b, Pt p) {
        auto d = [&](double u) {
            const Pt q = Eval(b, u);
            return std::hypot(q.x - p.x, q.y - p.y);
        };
        constexpr int kSamples = 8;
        double bestU = 0, best = d(0);
        for (int k = 1; k <= kSamples; ++k) {
            const double u = k / double(kSamples), v = d(u);
            if (v < best) best = v, bestU = u;
        }
        // Golden-section search around the best sample.
        double lo = std::max(0.0, bestU - 1.0 / kSamples), hi = std::min(1.0, bestU + 1.0 / kSamples);
        const double g = 0.6180339887498949;
        double a = hi - g * (hi - lo), c = lo + g * (hi - lo), fa = d(a), fc = d(c);
        for (int it = 0; it < 40; ++it) {
            if (fa < fc) {
                hi = c, c = a, fc = fa, a = hi - g * (hi - lo), fa = d(a);
            } else {
                lo = a, a = c, fa = fc, c = lo + g * (hi - lo), fc = d(c);
            }
        }
        return std::min({best, fa, fc});
    }

    std::vector<Bez> pieces_;
    std::vector<Part> parts_;
    mutable std::vector<double> bounds_;
};

// Largest distance from a point of `from` to `to`: dense samples (more per piece when `to`
// has more pieces), then every local maximum refined along its piece.
inline double Directed(const Chain& from, const Chain& to, int samplesPerPiece) {
    const size_t ratio = (to.pieces().size() + from.pieces().size() - 1) / from.pieces().size();
    const int n = samplesPerPiece * static_cast<int>(std::max<size_t>(1, ratio));
    double worst = 0;
    std::vector<double> v(n + 1);
    for (const Bez& b : from.pieces()) {
        for (int k = 0; k <= n; ++k) v[k] = to.distance(Eval(b, k / double(n)));
        for (int k = 0; k <= n; ++k) {
            worst = std::max(worst, v[k]);
            if ((k > 0 && v[k - 1] > v[k]) || (k < n && v[k + 1] > v[k])) continue;
            double lo = std::max(0.0, (k - 1) / double(n)), hi = std::min(1.0, (k + 1) / double(n));
            for (int it = 0; it < 30; ++it) {
                const double a = lo + (hi - lo) / 3, c = hi - (hi - lo) / 3;
                if (to.distance(Eval(b, a)) > to.distance(Eval(b, c)))
                    hi = c;
                else
                    lo = a;
            }
            worst = std::max(worst, to.distance(Eval(b, (lo + hi) / 2)));
        }
    }
    return worst;
}

inline double Hausdorff(const Chain& a, const Chain& b, int samplesPerPiece = 32) {
    return std::max(Directed(a, b, samplesPerPiece), Directed(b, a, samplesPerPiece));
}

}  // namespace geo
