// Suite 7: path geometry over path segment lists.
//
// Words 2, 3, 4, 8, 9, 10, 11 and 14 run inside the entry shell; word 5 returns a status
// number; the others throw nothing. A null list or a null coordinate is a failure record,
// never a crash: the shell's unknown-exception record (the same record the words without a
// shell return for a null list).
#include <type_traits>

#include "core/error.h"
#include "core/suites.h"
#include "geometry/path_segment_list.h"
#include "zentrova.h"

namespace zent {
namespace {

// Exposes PathSegmentList to a C host as a table of procedures that take the list as an opaque
// handle. Each procedure turns the handle, pointer arguments and integer flags into C++ values,
// calls the matching list method and returns null or an error record. Helpers such as this one
// signal bad arguments by throwing, so they belong inside EntryShell, while procedures without a
// shell test their pointers first and return Refused(). GetEdgeListSuite fills the table and hands
// out its address.
PathSegmentList* List(void* handle) {
    if (!handle) throw error(9);
    return static_cast<PathSegmentList*>(handle);
}

// Throws on null, so call it only inside EntryShell or another try block. Coordinates arrive as
// pointers, which is why every one needs this check before it is read.
double Value(const double* p) {
    if (!p) throw error(9);
    return *p;
}

const ZentrovaPathSegment& Segment(const ZentrovaPathSegment* s) {
    if (!s) throw error(9);
    return *s;
}

// For the words without a shell: the record a shell would give for bad arguments.
ZentrovaError* Refused() {
    xqvs::QVSError* r = UnknownExceptionRecord();
    r->category = kCategoryGeneral;
    r->code = 2;
    r->severity = 3;
    return ToC(r);
}

// Deleting null does nothing, so a null list counts as success. Records that point into the list's
// own errorRecord die with it, so the host must read them before this call.
ZentrovaError* EdgeList_Destroy(void* list) {
    delete static_cast<PathSegmentList*>(list);
    return nullptr;
}

ZentrovaError* EdgeList_Create(void** list) {
    return EntryShell([&]() -> xqvs::QVSError* {
        // Tested before the allocation, so a null result pointer leaks no list. If the allocation
        // throws, the host's handle is left unwritten.
        if (!list) throw error(9);
        *list = new PathSegmentList();
        return nullptr;
    });
}

ZentrovaError* EdgeList_ParsePathData(void* list, const char* pathData) {
    // A syntax error comes back as a pointer to the list's own errorRecord, which a later failure
    // on the same list overwrites.
    return EntryShell([&]() { return List(list)->parsePathData(pathData); });
}

ZentrovaError* EdgeList_AddSegment(void* list, const ZentrovaPathSegment* segment, const double* tolerance) {
    return EntryShell([&]() -> xqvs::QVSError* {
        PathSegmentList* l = List(list);
        const SegmentValues s = ReadSegment(Segment(segment));
        // The tolerance is read only for a cubic, so a host may pass null with a straight or
        // quadratic segment.
        l->addSegment(s, s.isCubic ? Value(tolerance) : 0.0);
        return nullptr;
    });
}

// Returns a plain number, so exceptions are mapped to 2 here instead of going through EntryShell.
// The input is copied by ReadSegment and the result is built in a local, so in and out may be the
// same host record.
uint64_t EdgeList_ElevateSegment(const ZentrovaPathSegment* in, ZentrovaPathSegment* out) {
    try {
        if (!in || !out) return 2;
        SegmentValues result;
        const uint32_t status = PathSegmentList::elevateSegment(ReadSegment(*in), result);
        // On status 4 or 2 the host's output record stays untouched.
        if (status == 0) WriteSegment(result, *out);
        return status;
    } catch (...) {
        return 2;
    }
}

ZentrovaError* EdgeList_BeginSubpath(void* list) {
    if (!list) return Refused();
    static_cast<PathSegmentList*>(list)->beginSubpath();
    return nullptr;
}

ZentrovaError* EdgeList_MoveTo(void* list, const double* x, const double* y, uint32_t absolute) {
    // All pointers are tested up front because Value would throw here with no shell to catch it.
    if (!list || !x || !y) return Refused();
    static_cast<PathSegmentList*>(list)->moveTo(*x, *y, absolute != 0);
    return nullptr;
}

ZentrovaError* EdgeList_LineTo(void* list, const double* x, const double* y, uint32_t mode, uint32_t absolute) {
    return EntryShell([&]() -> xqvs::QVSError* {
        // Both coordinates must be non-null in every mode, even though a horizontal line ignores y
        // and a vertical one ignores x.
        List(list)->lineTo(Value(x), Value(y), mode, absolute != 0);
        return nullptr;
    });
}

ZentrovaError* EdgeList_QuadTo(void* list, const double* cx, const double* cy, const double* x, const double* y,
                               uint32_t withControl, uint32_t absolute) {
    return EntryShell([&]() -> xqvs::QVSError* {
        // The control pointers are read even when withControl is 0, so the host must still pass
        // valid doubles for them.
        List(list)->quadTo(Value(cx), Value(cy), Value(x), Value(y), withControl != 0, absolute != 0);
        return nullptr;
    });
}

ZentrovaError* EdgeList_CubicTo(void* list, const double* c1x, const double* c1y, const double* c2x,
                                const double* c2y, const double* x, const double* y, uint32_t withFirstControl,
                                uint32_t absolute) {
    return EntryShell([&]() -> xqvs::QVSError* {
        // All six coordinate pointers must be non-null, including the first control when
        // withFirstControl is 0.
        List(list)->cubicTo(Value(c1x), Value(c1y), Value(c2x), Value(c2y), Value(x), Value(y),
                            withFirstControl != 0, absolute != 0);
        return nullptr;
    });
}

ZentrovaError* EdgeList_ClosePath(void* list, uint32_t close) {
    return EntryShell([&]() -> xqvs::QVSError* {
        // The handle is checked even when close is 0, so a null list fails although there would be
        // nothing to draw.
        List(list)->closePath(close != 0);
        return nullptr;
    });
}

ZentrovaError* EdgeList_GetSegmentCount(void* list, uint32_t* count) {
    if (!list || !count) return Refused();
    *count = static_cast<uint32_t>(static_cast<PathSegmentList*>(list)->segments.size());
    return nullptr;
}

ZentrovaError* EdgeList_GetSegment(void* list, uint32_t index, ZentrovaPathSegment* segment) {
    if (!list) return Refused();
    PathSegmentList* l = static_cast<PathSegmentList*>(list);
    // A null output is refused only for an index that exists. Past the end, getSegment returns its
    // own record before it touches the output, so that error wins over the null pointer.
    if (!segment && index < l->segments.size()) return Refused();
    return ToC(l->getSegment(index, segment));
}

ZentrovaError* EdgeList_AddSegmentCount(void* list, const ZentrovaPathSegment* segment, uint32_t maxPieces) {
    return EntryShell([&]() -> xqvs::QVSError* {
        // A non-null result is not always a failure: with a lowered piece limit it is a warning of
        // severity 1 and the pieces are in the list. Callers must look at the severity.
        return List(list)->addSegmentCount(ReadSegment(Segment(segment)), maxPieces);
    });
}

ZentrovaError* EdgeList_GetApproximationError(void* list, double* error) {
    if (!list || !error) return Refused();
    *error = static_cast<PathSegmentList*>(list)->lastApproximationError;
    return nullptr;
}

// Static storage, because the host keeps using the address after GetEdgeListSuite returns. The
// words are zero until that function first runs.
SuiteWord gEdgeListSuite[ZENTROVA_PATH_GEOMETRY_SUITE_WORDS];

// These checks tie each procedure to its public type, so a changed parameter list stops the build.
// They do not check the order of the table below, which must be kept in step by hand.
static_assert(std::is_same<decltype(&EdgeList_Destroy), EdgeList_DestroyProc>::value, "word 1");
static_assert(std::is_same<decltype(&EdgeList_Create), EdgeList_CreateProc>::value, "word 2");
static_assert(std::is_same<decltype(&EdgeList_ParsePathData), EdgeList_ParsePathDataProc>::value, "word 3");
static_assert(std::is_same<decltype(&EdgeList_AddSegment), EdgeList_AddSegmentProc>::value, "word 4");
static_assert(std::is_same<decltype(&EdgeList_ElevateSegment), EdgeList_ElevateSegmentProc>::value, "word 5");
static_assert(std::is_same<decltype(&EdgeList_BeginSubpath), EdgeList_BeginSubpathProc>::value, "word 6");
static_assert(std::is_same<decltype(&EdgeList_MoveTo), EdgeList_MoveToProc>::value, "word 7");
static_assert(std::is_same<decltype(&EdgeList_LineTo), EdgeList_LineToProc>::value, "word 8");
static_assert(std::is_same<decltype(&EdgeList_QuadTo), EdgeList_QuadToProc>::value, "word 9");
static_assert(std::is_same<decltype(&EdgeList_CubicTo), EdgeList_CubicToProc>::value, "word 10");
static_assert(std::is_same<decltype(&EdgeList_ClosePath), EdgeList_ClosePathProc>::value, "word 11");
static_assert(std::is_same<decltype(&EdgeList_GetSegmentCount), EdgeList_GetSegmentCountProc>::value, "word 12");
static_assert(std::is_same<decltype(&EdgeList_GetSegment), EdgeList_GetSegmentProc>::value, "word 13");
static_assert(std::is_same<decltype(&EdgeList_AddSegmentCount), EdgeList_AddSegmentCountProc>::value, "word 14");
static_assert(std::is_same<decltype(&EdgeList_GetApproximationError), EdgeList_GetApproximationErrorProc>::value,
              "word 15");

}  // namespace

uint32_t GetEdgeListSuite(const SuiteWord** table) {
    // Word 0 holds the table size, 16, which counts itself and the 15 procedures. A forgotten
    // entry would still compile, shift the later procedures down and leave a zero at the end.
    const SuiteWord words[ZENTROVA_PATH_GEOMETRY_SUITE_WORDS] = {
        ZENTROVA_PATH_GEOMETRY_SUITE_WORDS,
        Word(&EdgeList_Destroy),                // 1
        Word(&EdgeList_Create),                 // 2
        Word(&EdgeList_ParsePathData),          // 3
        Word(&EdgeList_AddSegment),             // 4
        Word(&EdgeList_ElevateSegment),         // 5
        Word(&EdgeList_BeginSubpath),           // 6
        Word(&EdgeList_MoveTo),                 // 7
        Word(&EdgeList_LineTo),                 // 8
        Word(&EdgeList_QuadTo),                 // 9
        Word(&EdgeList_CubicTo),                // 10
        Word(&EdgeList_ClosePath),              // 11
        Word(&EdgeList_GetSegmentCount),        // 12
        Word(&EdgeList_GetSegment),             // 13
        Word(&EdgeList_AddSegmentCount),        // 14
        Word(&EdgeList_GetApproximationError),  // 15
    };
    // The local array ends with this call, so its words are copied to the static table. Repeated
    // calls write the same values again.
    for (int k = 0; k < ZENTROVA_PATH_GEOMETRY_SUITE_WORDS; ++k) gEdgeListSuite[k] = words[k];
    *table = gEdgeListSuite;
    return 0;
}

}  // namespace zent
