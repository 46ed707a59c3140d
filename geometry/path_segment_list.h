// The object behind an edge-list handle: segments appended by path data, pen operations and
// cubic approximation.
#pragma once

#include <cstdint>
#include <vector>

#include "core/error.h"
#include "geometry/approximation.h"
#include "geometry/path_segment.h"

namespace zent {

class PathSegmentList {
public:
    xqvs::QVSError errorRecord;
    std::vector<SegmentValues> segments;
    double currentPoint[2] = {0, 0};
    double subpathStart[2] = {0, 0};
    uint8_t noCurrentPoint = 1;
    double lastApproximationError = 0;

    // Null for success, else errorRecord (syntax error). Earlier segments of the text stay.
    xqvs::QVSError* parsePathData(const char* text);
    // A cubic replaces the content by its pieces; any other segment is appended.
    void addSegment(const SegmentValues& segment, double tolerance);
    // The limit is taken up to 1625; a cubic approximated with a lowered limit gives the
    // warning {2, 3, severity 1} in errorRecord, else null.
    xqvs::QVSError* addSegmentCount(const SegmentValues& segment, uint32_t maxPieces);
    // 0 done, 4 the input is straight.
    static uint32_t elevateSegment(const SegmentValues& in, SegmentValues& out);

    void beginSubpath() { noCurrentPoint = 1; }
    void moveTo(double x, double y, bool absolute);
    void lineTo(double x, double y, uint32_t mode, bool absolute);
    void quadTo(double cx, double cy, double x, double y, bool withControl, bool absolute);
    void cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y, bool withFirstControl,
                 bool absolute);
    void closePath(bool close);
    // Null with the segment copied, or errorRecord for an index at or past the count.
    xqvs::QVSError* getSegment(uint32_t index, ZentrovaPathSegment* out);

    void addLine(double x0, double y0, double x1, double y1);
    void addQuadratic(double x0, double y0, double cx, double cy, double x1, double y1);
    void appendSegment(const SegmentValues& segment);

private:
    xqvs::QVSError* invalidParam();
    void approximate(const SegmentValues& cubic, double tolerance, uint32_t maxPieces);
};

// The sink through which an approximation appends its pieces to a list.
class ZentrovaEdgeSink : public KURVE::sEdgeListSink {
public:
    explicit ZentrovaEdgeSink(PathSegmentList* list) : list_(list) {}
    void addQuadratic(double x0, double y0, double cx, double cy, double x1, double y1) override {
        list_->addQuadratic(x0, y0, cx, cy, x1, y1);
    }
    void addLine(double x0, double y0, double x1, double y1) override { list_->addLine(x0, y0, x1, y1); }
    ~ZentrovaEdgeSink() override {}

private:
    PathSegmentList* list_;
};

// A segment from six integers (start, control, end): straight when the end lies less than
// 1.0 from the line through start and control, else a quadratic.
SegmentValues MakeSegmentFromInts(int32_t x0, int32_t y0, int32_t cx, int32_t cy, int32_t x1, int32_t y1);
// Distance of (px, py) from the line through (ax, ay) and (bx, by); from (ax, ay) when the two
// points coincide.
double DistanceFromLine(double px, double py, double ax, double ay, double bx, double by);

}  // namespace zent
