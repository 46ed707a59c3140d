// A small Bezier toolkit: a segment sink, an adapter that turns cubics into quadratics,
// flattening, splitting at extrema, cubic-to-quadratic splitting and polynomial roots.
#pragma once

namespace KURVE {

struct Point {
    double x;
    double y;
};

template <class T>
class ISegmentSink_T {
public:
    virtual ~ISegmentSink_T() {}
    virtual void addLine(T x0, T y0, T x1, T y1) = 0;
    virtual void addQuadratic(T x0, T y0, T cx, T cy, T x1, T y1) = 0;
    virtual void addCubic(T x0, T y0, T c1x, T c1y, T c2x, T c2y, T x1, T y1) = 0;
};

using SegmentSink = ISegmentSink_T<double>;

class BezierHelperBase {
public:
    template <int Degree, bool Flag>
    class sAdapterSink;
};

// Passes lines and quadratics on; converts each cubic with SplitCubicToQuadratics, so the
// target receives only lines and quadratics.
template <>
class BezierHelperBase::sAdapterSink<2, false> : public SegmentSink {
public:
    sAdapterSink(SegmentSink* target, double tolerance) : target_(target), tolerance_(tolerance) {}
    ~sAdapterSink() override {}
    void addLine(double x0, double y0, double x1, double y1) override;
    void addQuadratic(double x0, double y0, double cx, double cy, double x1, double y1) override;
    void addCubic(double x0, double y0, double c1x, double c1y, double c2x, double c2y, double x1,
                  double y1) override;

private:
    SegmentSink* target_;
    double tolerance_;
};

// Straight segments within tol; depth starts at 0 and halving stops past depth 15.
bool FlattenQuadratic(SegmentSink& sink, int depth, Point p0, Point p1, Point p2, double tol);
bool FlattenCubic(SegmentSink& sink, int depth, Point p0, Point p1, Point p2, Point p3, double tol);
// Four quadratics with fixed weights.
void CubicToFourQuadratics(SegmentSink& sink, Point p0, Point p1, Point p2, Point p3);
// Monotone pieces (cubics, or lines where a piece's control polygon is within tol).
void SplitCubicAtExtrema(SegmentSink& sink, Point p0, Point p1, Point p2, Point p3, double tol);
void SplitQuadraticAtExtrema(SegmentSink& sink, Point p0, Point p1, Point p2, double tol);
// Lines and quadratics only: extrema splitting through the adapter sink.
void ConvertCubicToQuadratics(SegmentSink& target, Point p0, Point p1, Point p2, Point p3, double tol);
// Equal-parameter quadratics, as many as the bound E1 / N^3 < tol needs. A count beyond
// kMaxSplitPieces (a tolerance of 0, or one that makes the count overflow) is held there.
void SplitCubicToQuadratics(SegmentSink& sink, Point p0, Point p1, Point p2, Point p3, double tol);
constexpr int kMaxSplitPieces = 1 << 16;

// left: parameters 0 to t; right: t to 1.
void SplitCubicAt(const Point cubic[4], double t, Point left[4], Point right[4]);
void SortAscending(double* values, int count);

// Real roots; the result is their number.
int SolveQuadratic(double roots[2], double a, double b, double c);
// With a = 0 the first entry is +infinity (the root that runs off as the leading
// coefficient vanishes) and the quadratic's roots follow it.
int SolveCubic(double roots[3], double a, double b, double c, double d);
int SolveQuartic(double roots[4], double a, double b, double c, double d, double e);
// One real root of x^3 + p x^2 + q x + r.
double SolveCubicSingleRoot(double p, double q, double r);

}  // namespace KURVE
