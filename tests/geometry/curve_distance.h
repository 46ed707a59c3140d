// An independent measure of how far apart two chains of Bezier pieces are: the symmetric
// Hausdorff distance, from dense samples of each chain (their largest distances refined) and
// nearest-point distances to the other found by subdivision. It shares no code with the
// library.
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
    // flat: how close to its chord a part must be to stand for it; the accuracy of distances.
    explicit Chain(const std::vector<Bez>& pieces, double flat = 1e-7) : pieces_(pieces), flat_(flat) {}

    const std::vector<Bez>& pieces() const { return pieces_; }

    // Distance from p to the nearest point of the chain, within flat: branch and bound over
    // halves of the pieces. A piece lies inside its control box, so a box farther than the
    // best distance so far is dropped; a piece whose controls lie within kFlat of its chord
    // is within flat of that segment, so the segment's distance stands for it.
    double distance(Pt p) const {
        double best = std::numeric_limits<double>::infinity();
        // The piece that was nearest last time first: it sets a tight bound at once.
        size_t nearest = hint_;
        for (size_t n = 0; n < pieces_.size(); ++n) {
            const size_t k = n == 0 ? hint_ : (n <= hint_ ? n - 1 : n);
            if (descend(pieces_[k], p, best)) nearest = k;
        }
        hint_ = nearest;
        return std::sqrt(best);
    }

private:
    static double BoxDistance2(const Bez& b, Pt p) {
        double x0 = b.p[0].x, x1 = x0, y0 = b.p[0].y, y1 = y0;
        for (int i = 1; i <= b.degree; ++i) {
            x0 = std::min(x0, b.p[i].x), x1 = std::max(x1, b.p[i].x);
            y0 = std::min(y0, b.p[i].y), y1 = std::max(y1, b.p[i].y);
        }
        const double dx = std::max({x0 - p.x, 0.0, p.x - x1}), dy = std::max({y0 - p.y, 0.0, p.y - y1});
        return dx * dx + dy * dy;
    }

    static double SegmentDistance2(Pt a, Pt b, Pt p) {
        const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
        double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
        t = std::min(1.0, std::max(0.0, t));
        const double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
        return ex * ex + ey * ey;
    }

    bool Flat(const Bez& b) const {
        for (int i = 1; i < b.degree; ++i)
            if (SegmentDistance2(b.p[0], b.p[b.degree], b.p[i]) > flat_ * flat_) return false;
        return true;
    }

    static void Halve(const Bez& b, Bez& left, Bez& right) {
        Pt q[4];
        std::copy(b.p, b.p + b.degree + 1, q);
        left.degree = right.degree = b.degree;
        for (int level = 0; level <= b.degree; ++level) {
            left.p[level] = q[0];
            right.p[b.degree - level] = q[b.degree - level];
            for (int k = 0; k < b.degree - level; ++k) q[k] = Pt{(q[k].x + q[k + 1].x) * 0.5, (q[k].y + q[k + 1].y) * 0.5};
        }
    }

    // Lowers best (a squared distance) with the points of b; true when it did.
    bool descend(const Bez& piece, Pt p, double& best) const {
        bool lowered = false;
        stack_.clear();
        stack_.push_back(piece);
        while (!stack_.empty()) {
            const Bez b = stack_.back();
            stack_.pop_back();
            if (BoxDistance2(b, p) >= best) continue;
            if (Flat(b)) {
                const double d = SegmentDistance2(b.p[0], b.p[b.degree], p);
                if (d < best) best = d, lowered = true;
                continue;
            }
            Bez left, right;
            Halve(b, left, right);
            // Nearer half last, so it is taken first.
            if (BoxDistance2(left, p) < BoxDistance2(right, p)) {
                stack_.push_back(right);
                stack_.push_back(left);
            } else {
                stack_.push_back(left);
                stack_.push_back(right);
            }
        }
        return lowered;
    }

    std::vector<Bez> pieces_;
    double flat_;
    mutable std::vector<Bez> stack_;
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
    // Between samples a peak rises above them by little: only those near the top can hold
    // the largest distance. Golden-section search for each.
    const double sampled = worst;
    for (const Peak& peak : peaks) {
        if (peak.v < 0.8 * sampled) continue;
        auto f = [&](double u) { return to.distance(Eval(*peak.b, u)); };
        double lo = std::max(0.0, (peak.k - 1) / double(n)), hi = std::min(1.0, (peak.k + 1) / double(n));
        const double g = 0.6180339887498949;
        double a = hi - g * (hi - lo), c = lo + g * (hi - lo), fa = f(a), fc = f(c);
        for (int it = 0; it < 24; ++it) {
            if (fa > fc) {
                hi = c, c = a, fc = fa, a = hi - g * (hi - lo), fa = f(a);
            } else {
                lo = a, a = c, fa = fc, c = lo + g * (hi - lo), fc = f(c);
            }
        }
        worst = std::max({worst, fa, fc});
    }
    return worst;
}

inline double Hausdorff(const Chain& a, const Chain& b, int samplesPerPiece = 12) {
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
