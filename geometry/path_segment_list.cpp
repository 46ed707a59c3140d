// Path segment lists: appending, pen operations, path data, cubic approximation.
#include "geometry/path_segment_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/values/values.h"

namespace zent {

namespace {

// Builds the segment list from three sources: path text, single pen operations and whole segments.
// Path text is broken into pen operations, which work out absolute coordinates from currentPoint
// and end in appendSegment, the one place where segments are added and the pen follows. A whole
// cubic goes through approximate instead, which empties the list and receives the pieces back
// through ZentrovaEdgeSink. The flag noCurrentPoint links these paths: while it is set, the next
// segment or move decides where the subpath starts.
constexpr uint32_t kAddSegmentPieceLimit = 24;
constexpr double kAddSegmentCountTolerance = 0.1;
// The host's piece limit of word 14 is taken up to the largest count whose cube fits in 32
// bits, the range the approximation's bound is made for. A curve that no count can bring
// within the tolerance (coordinates far out of range, or not numbers) doubles its count up to
// the limit, and a host's "no limit" of 2^32 - 1 would then fill the memory with pieces.
constexpr uint32_t kAddSegmentCountMaximum = 1625;

}  // namespace

// Returns a pointer into this object, so the record lasts only as long as the list and is
// overwritten by the next error or warning.
xqvs::QVSError* PathSegmentList::invalidParam() {
    errorRecord.clear();
    SetError(errorRecord, 5, 4, 3);
    return &errorRecord;
}

// Segments are stored as given: the start is not compared with currentPoint, so a host can append
// one that does not join the previous end.
void PathSegmentList::appendSegment(const SegmentValues& segment) {
    currentPoint[0] = segment.v[6];
    currentPoint[1] = segment.v[7];
    if (noCurrentPoint) {
        // The first segment of a subpath opens it: a later close draws back to where it began.
        subpathStart[0] = segment.v[0];
        subpathStart[1] = segment.v[1];
        noCurrentPoint = 0;
    }
    segments.push_back(segment);
}

void PathSegmentList::addLine(double x0, double y0, double x1, double y1) {
    SegmentValues s;
    s.v[0] = x0;
    s.v[1] = y0;
    s.v[6] = x1;
    s.v[7] = y1;
    s.isStraight = 1;
    appendSegment(s);
}

// Leaves both flags 0, which marks a quadratic, and leaves control 2 at (0, 0).
void PathSegmentList::addQuadratic(double x0, double y0, double cx, double cy, double x1, double y1) {
    SegmentValues s;
    s.v[0] = x0;
    s.v[1] = y0;
    s.v[2] = cx;
    s.v[3] = cy;
    s.v[6] = x1;
    s.v[7] = y1;
    appendSegment(s);
}

void PathSegmentList::moveTo(double x, double y, bool absolute) {
    // A relative move needs a pen to be relative to. While noCurrentPoint is set, the offsets are
    // taken as absolute, so a path that opens with "m 5 5" starts at (5, 5) whatever an earlier
    // path left in currentPoint.
    if (!absolute && !noCurrentPoint) {
        currentPoint[0] += x;
        currentPoint[1] += y;
    } else {
        currentPoint[0] = x;
        currentPoint[1] = y;
        if (noCurrentPoint) {
            subpathStart[0] = x;
            subpathStart[1] = y;
        }
    }
    // Clearing the flag keeps appendSegment from replacing the subpath start that was just
    // recorded.
    noCurrentPoint = 0;
}

void PathSegmentList::lineTo(double x, double y, uint32_t mode, bool absolute) {
    if (!absolute) {
        x += currentPoint[0];
        y += currentPoint[1];
    }
    // Runs after the relative step, so the ignored coordinate ends up exactly on the pen in both
    // forms. With the pen at (10, 20), a relative horizontal line of 5 gives (15, 20). Any mode
    // other than 1 or 2 leaves the point alone.
    if (mode == 2) x = currentPoint[0];
    if (mode == 1) y = currentPoint[1];
    addLine(currentPoint[0], currentPoint[1], x, y);
}

void PathSegmentList::quadTo(double cx, double cy, double x, double y, bool withControl, bool absolute) {
    // Both points are offset from the pen's position before the segment; the end is not relative
    // to the control.
    if (!absolute) {
        cx += currentPoint[0];
        cy += currentPoint[1];
        x += currentPoint[0];
        y += currentPoint[1];
    }
    if (withControl)
        addQuadratic(currentPoint[0], currentPoint[1], cx, cy, x, y);
    else
        addLine(currentPoint[0], currentPoint[1], x, y);
}

void PathSegmentList::cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y,
                              bool withFirstControl, bool absolute) {
    if (!absolute) {
        c1x += currentPoint[0];
        c1y += currentPoint[1];
        c2x += currentPoint[0];
        c2y += currentPoint[1];
        x += currentPoint[0];
        y += currentPoint[1];
    }
    if (!withFirstControl) {
        // The second control serves as a quadratic's control point.
        addQuadratic(currentPoint[0], currentPoint[1], c2x, c2y, x, y);
        return;
    }
    // Pen cubics are stored whole with isCubic set. Only addSegment and addSegmentCount split a
    // cubic into pieces.
    SegmentValues s;
    const double v[8] = {currentPoint[0], currentPoint[1], c1x, c1y, c2x, c2y, x, y};
    std::memcpy(s.v, v, sizeof v);
    s.isCubic = 1;
    appendSegment(s);
}

void PathSegmentList::closePath(bool close) {
    if (!close) return;
    // The comparison is exact, so even a tiny gap gets a closing line. That line puts the pen on
    // the subpath start, and closing twice in a row adds nothing more.
    if (currentPoint[0] == subpathStart[0] && currentPoint[1] == subpathStart[1]) return;
    addLine(currentPoint[0], currentPoint[1], subpathStart[0], subpathStart[1]);
}

xqvs::QVSError* PathSegmentList::parsePathData(const char* text) {
    segments.clear();
    // currentPoint keeps its old value, but the text must open with a move, and with this flag set
    // that move is absolute. No coordinate from an earlier path leaks in.
    noCurrentPoint = 1;
    // Null or empty text is a success that leaves the list empty.
    if (!text || !*text) return nullptr;
    const std::size_t end = std::strlen(text);
    std::size_t pos = 0;
    bool first = true;
    for (;;) {
        pos = SkipPathSeparators(text, pos, end, true);
        if (pos >= end) return nullptr;
        char letter = text[pos++];
        if (first && letter != 'M' && letter != 'm') return invalidParam();
        first = false;
        int32_t command = 0, count = 0;
        if (!LookupPathCommand(letter, command, count)) return invalidParam();
        for (;;) {
            // Holds the six numbers of a full cubic, the longest case below. A command with a
            // larger count would write past the end, so enlarge the array before adding one.
            double n[6] = {0, 0, 0, 0, 0, 0};
            for (int32_t k = 0; k < count; ++k)
                if (!ScanPathNumber(text, pos, end, n[k])) return invalidParam();
            // Worked out again on each repeat because letter can change below; the case of the
            // letter is preserved by that change.
            const bool absolute = letter >= 'A' && letter <= 'Z';
            switch (letter) {
                case 'M': moveTo(n[0], n[1], true); break;
                case 'm': moveTo(n[0], n[1], false); break;
                case 'L': case 'l': lineTo(n[0], n[1], 0, absolute); break;
                case 'H': case 'h': lineTo(n[0], 0, 1, absolute); break;
                case 'V': case 'v': lineTo(0, n[0], 2, absolute); break;
                case 'Q': case 'q': quadTo(n[0], n[1], n[2], n[3], true, absolute); break;
                case 'T': case 't': quadTo(0, 0, n[0], n[1], false, absolute); break;
                case 'C': case 'c': cubicTo(n[0], n[1], n[2], n[3], n[4], n[5], true, absolute); break;
                case 'S': case 's': cubicTo(0, 0, n[0], n[1], n[2], n[3], false, absolute); break;
                default: closePath(true); break;  // Z z
            }
            // A command without numbers must leave here. It never advances pos, so a number after
            // "Z" would otherwise repeat the close without end.
            if (count == 0) break;
            // The look-ahead scans with a copy of pos, so the number it finds is still there for
            // the next round.
            std::size_t ahead = pos;
            double unused;
            if (!ScanPathNumber(text, ahead, end, unused)) break;
            // Further numbers repeat the command; after a move they draw lines.
            if (letter == 'M') letter = 'L';
            if (letter == 'm') letter = 'l';
        }
    }
}

// Empties the list before reading the cubic, so c must not refer to an element of segments.
void PathSegmentList::approximate(const SegmentValues& c, double tolerance, uint32_t maxPieces) {
    segments.clear();
    segments.shrink_to_fit();
    noCurrentPoint = 1;
    currentPoint[0] = c.v[0];
    currentPoint[1] = c.v[1];
    KURVE::CubicApproximationParams params;
    ZentrovaEdgeSink sink(this);
    // Passed by address: it goes in as the tolerance and is read back afterwards as the error to
    // report.
    double error = tolerance;
    uint32_t count = maxPieces;
    KURVE::ApproximateCubic(params, &error, &count, sink, c.v[0], c.v[1], c.v[2], c.v[3], c.v[4], c.v[5], c.v[6],
                            c.v[7]);
    lastApproximationError = error;
}

void PathSegmentList::addSegment(const SegmentValues& segment, double tolerance) {
    if (segment.isCubic)
        approximate(segment, tolerance, kAddSegmentPieceLimit);
    else
        appendSegment(segment);
}

xqvs::QVSError* PathSegmentList::addSegmentCount(const SegmentValues& segment, uint32_t maxPieces) {
    if (!segment.isCubic) {
        appendSegment(segment);
        return nullptr;
    }
    // A limit of 2000 runs with 1625 and returns the warning below; a limit of exactly 1625
    // returns null.
    approximate(segment, kAddSegmentCountTolerance, std::min(maxPieces, kAddSegmentCountMaximum));
    if (maxPieces <= kAddSegmentCountMaximum) return nullptr;
    // The host's limit was lowered: the pieces stand, with the warning of a clamped value.
    errorRecord.clear();
    SetError(errorRecord, kCategoryWriter, 3, 1);
    return &errorRecord;
}

// For a quadratic, in and out must be different objects, because out is reset before in is read.
uint32_t PathSegmentList::elevateSegment(const SegmentValues& in, SegmentValues& out) {
    if (in.isStraight) return 4;
    if (in.isCubic) {
        out = in;
        return 0;
    }
    out = SegmentValues();
    out.v[0] = in.v[0];
    out.v[1] = in.v[1];
    out.v[6] = in.v[6];
    out.v[7] = in.v[7];
    for (int k = 0; k < 2; ++k) {
        const double p0 = in.v[k], q = in.v[2 + k], p3 = in.v[6 + k];
        // Each cubic control lies two thirds of the way from an end to the quadratic's control.
        // With start 0, control 3 and end 6 the controls become 2 and 4, and the curve keeps its
        // shape.
        out.v[2 + k] = p0 / 3 + 2 * q / 3;
        out.v[4 + k] = 2 * q / 3 + p3 / 3;
    }
    out.isCubic = 1;
    return 0;
}

xqvs::QVSError* PathSegmentList::getSegment(uint32_t index, ZentrovaPathSegment* out) {
    // Checked before out is used, so out may be null when the index is past the end.
    if (index >= segments.size()) return invalidParam();
    WriteSegment(segments[index], *out);
    return nullptr;
}

double DistanceFromLine(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    const double length = std::hypot(dx, dy);
    // Written as a negation so that a NaN length also takes this branch and is never used as a
    // divisor.
    if (!(length > 0)) return std::hypot(px - ax, py - ay);
    // The cross product divided by the line's length. For (3, 4) and the line from (0, 0) to (10,
    // 0) it is 40 / 10 = 4.
    return std::fabs((px - ax) * dy - (py - ay) * dx) / length;
}

SegmentValues MakeSegmentFromInts(int32_t x0, int32_t y0, int32_t cx, int32_t cy, int32_t x1, int32_t y1) {
    SegmentValues s;
    s.v[0] = x0;
    s.v[1] = y0;
    s.v[6] = x1;
    s.v[7] = y1;
    // From (0, 0) to (10, 0), a control at (5, 0) gives distance 0 and a straight segment, while
    // (5, 5) gives about 7.07 and a quadratic. A straight result drops the control and leaves it
    // at (0, 0).
    if (DistanceFromLine(x1, y1, x0, y0, cx, cy) < 1.0) {
        s.isStraight = 1;
    } else {
        s.v[2] = cx;
        s.v[3] = cy;
    }
    return s;
}

}  // namespace zent
