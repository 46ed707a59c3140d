// zent::CZentrovaEdgeList: path segment lists over suite 7. Coordinates travel as the
// addresses of their values; `relative` becomes the suite's absolute flag.
#include "binding/proxy_support.h"
#include "binding/suite_copies.h"
#include "zentrova_binding.hpp"

namespace zent {
namespace {

using binding::SuiteClass;

const ZentrovaPathSegment* Flat(const PathSegment& s) { return reinterpret_cast<const ZentrovaPathSegment*>(&s); }
ZentrovaPathSegment* Flat(PathSegment& s) { return reinterpret_cast<ZentrovaPathSegment*>(&s); }
uint32_t Absolute(bool relative) { return relative ? 0u : 1u; }
uint32_t Flag(bool on) { return on ? 1u : 0u; }

// Word k of the class's copy called with the arguments; the object's record, without a call,
// while the copy is not filled.
template <class Proc, class... Args>
xqvs::QVSError* Forward(xqvs::QVSError& noSuite, int32_t k, Args... args) {
    const uint64_t* suite = binding::LoadedSuite<SuiteClass::kEdgeList>();
    if (!suite) return &noSuite;
    return binding::FromLibrary(binding::SuiteWord<Proc>(suite, k)(args...));
}

}  // namespace

CZentrovaEdgeList::CZentrovaEdgeList() : handle(nullptr), ownsHandle(0) {
    errorRecord.clear();
    const int32_t loaded = binding::LoadSuiteCopy<SuiteClass::kEdgeList>();
    binding::SetBindingRecord(errorRecord, 5, 1, 3);
    // Without the suite there is nothing to create the list with.
    if (loaded != 0) return;
    const uint64_t* suite = binding::LoadedSuite<SuiteClass::kEdgeList>();
    if (binding::SuiteWord<EdgeList_CreateProc>(suite, ZENTROVA_EDGELIST_CREATE)(&handle) == nullptr)
        ownsHandle = 1;
    else
        handle = nullptr;
}

CZentrovaEdgeList::~CZentrovaEdgeList() {
    if (ownsHandle != 1) return;
    const uint64_t* suite = binding::LoadedSuite<SuiteClass::kEdgeList>();
    if (suite) binding::SuiteWord<EdgeList_DestroyProc>(suite, ZENTROVA_EDGELIST_DESTROY)(handle);
}

xqvs::QVSError* CZentrovaEdgeList::parsePathData(const char* pathData) {
    return Forward<EdgeList_ParsePathDataProc>(errorRecord, ZENTROVA_EDGELIST_PARSE_PATH_DATA, handle, pathData);
}

xqvs::QVSError* CZentrovaEdgeList::addSegment(const PathSegment& segment, const CZTReal& tolerance) {
    return Forward<EdgeList_AddSegmentProc>(errorRecord, ZENTROVA_EDGELIST_ADD_SEGMENT, handle, Flat(segment),
                                            tolerance.getValuePtr());
}

xqvs::QVSError* CZentrovaEdgeList::addSegmentWithCount(const PathSegment& segment, uint32_t maximumPieces) {
    return Forward<EdgeList_AddSegmentCountProc>(errorRecord, ZENTROVA_EDGELIST_ADD_SEGMENT_COUNT, handle,
                                                 Flat(segment), maximumPieces);
}

uint32_t CZentrovaEdgeList::elevateSegment(const PathSegment& in, PathSegment& out) {
    if (binding::LoadSuiteCopy<SuiteClass::kEdgeList>() != 0) return 3;
    const uint64_t* suite = binding::LoadedSuite<SuiteClass::kEdgeList>();
    return static_cast<uint32_t>(
        binding::SuiteWord<EdgeList_ElevateSegmentProc>(suite, ZENTROVA_EDGELIST_ELEVATE_SEGMENT)(Flat(in), Flat(out)));
}

xqvs::QVSError* CZentrovaEdgeList::beginSubpath() {
    return Forward<EdgeList_BeginSubpathProc>(errorRecord, ZENTROVA_EDGELIST_BEGIN_SUBPATH, handle);
}

xqvs::QVSError* CZentrovaEdgeList::moveTo(const CZTReal& x, const CZTReal& y, bool relative) {
    return Forward<EdgeList_MoveToProc>(errorRecord, ZENTROVA_EDGELIST_MOVE_TO, handle, x.getValuePtr(),
                                        y.getValuePtr(), Absolute(relative));
}

xqvs::QVSError* CZentrovaEdgeList::lineTo(const CZTReal& x, const CZTReal& y, uint32_t mode, bool relative) {
    return Forward<EdgeList_LineToProc>(errorRecord, ZENTROVA_EDGELIST_LINE_TO, handle, x.getValuePtr(),
                                        y.getValuePtr(), mode, Absolute(relative));
}

xqvs::QVSError* CZentrovaEdgeList::quadTo(const CZTReal& cx, const CZTReal& cy, const CZTReal& x, const CZTReal& y,
                                          bool withControl, bool relative) {
    return Forward<EdgeList_QuadToProc>(errorRecord, ZENTROVA_EDGELIST_QUAD_TO, handle, cx.getValuePtr(),
                                        cy.getValuePtr(), x.getValuePtr(), y.getValuePtr(), Flag(withControl),
                                        Absolute(relative));
}

xqvs::QVSError* CZentrovaEdgeList::cubicTo(const CZTReal& c1x, const CZTReal& c1y, const CZTReal& c2x,
                                           const CZTReal& c2y, const CZTReal& x, const CZTReal& y,
                                           bool withFirstControl, bool relative) {
    return Forward<EdgeList_CubicToProc>(errorRecord, ZENTROVA_EDGELIST_CUBIC_TO, handle, c1x.getValuePtr(),
                                         c1y.getValuePtr(), c2x.getValuePtr(), c2y.getValuePtr(), x.getValuePtr(),
                                         y.getValuePtr(), Flag(withFirstControl), Absolute(relative));
}

xqvs::QVSError* CZentrovaEdgeList::closePath(bool close) {
    return Forward<EdgeList_ClosePathProc>(errorRecord, ZENTROVA_EDGELIST_CLOSE_PATH, handle, Flag(close));
}

xqvs::QVSError* CZentrovaEdgeList::getSegmentCount(uint32_t& count) {
    uint32_t local = 0;
    xqvs::QVSError* r =
        Forward<EdgeList_GetSegmentCountProc>(errorRecord, ZENTROVA_EDGELIST_GET_SEGMENT_COUNT, handle, &local);
    if (!r || r->code == 0) count = local;
    return r;
}

xqvs::QVSError* CZentrovaEdgeList::getSegment(uint32_t index, PathSegment& segment) {
    return Forward<EdgeList_GetSegmentProc>(errorRecord, ZENTROVA_EDGELIST_GET_SEGMENT, handle, index, Flat(segment));
}

xqvs::QVSError* CZentrovaEdgeList::getApproximationError(CZTReal& error) {
    double local = 0.0;
    xqvs::QVSError* r = Forward<EdgeList_GetApproximationErrorProc>(
        errorRecord, ZENTROVA_EDGELIST_GET_APPROXIMATION_ERROR, handle, &local);
    if (!r || r->code == 0) {
        error.value = local;
        error.text = nullptr;
    }
    return r;
}

}  // namespace zent
