// zent::CZTXmlTree: XML trees over suite 13.
#include "binding/pending_allocator.h"
#include "binding/proxy_support.h"
#include "binding/suite_copies.h"
#include "zentrova_binding.hpp"

namespace zent {
namespace {

using binding::SuiteClass;
using TreeAllocator = binding::PendingAllocator<CZTXmlTree>;

template <class Proc>
Proc Word(const uint64_t* suite, int32_t k) {
    return binding::SuiteWord<Proc>(suite, k);
}

// What every operation of a tree without a suite answers.
xqvs::QVSError* NoSuite(xqvs::QVSError& record) {
    // The returned pointer is to the tree's own record, so it lasts only as long as the tree, and
    // a later failure reported through that record overwrites it.
    binding::SetBindingRecord(record, 5, 1, 3);
    return &record;
}

}  // namespace

void* CZTXmlTree::operator new(std::size_t size) { return TreeAllocator::allocate(size); }
void CZTXmlTree::operator delete(void* object) { TreeAllocator::deallocate(object); }

// The suite pointer refers to the process-wide copy, which is never refreshed, so it can be kept
// for the tree's lifetime. A failed load is not retried for this object; the next tree built tries
// again.
CZTXmlTree::CZTXmlTree(void* tree) : suite(nullptr), handle(tree), allocator(TreeAllocator::take()), attributes(nullptr) {
    // A tree whose suite cannot be loaded cannot be read or released: the object keeps no
    // suite and calls nothing.
    if (binding::LoadSuiteCopy<SuiteClass::kXmlTree>() == 0) suite = binding::LoadedSuite<SuiteClass::kXmlTree>();
}

CZTXmlTree::~CZTXmlTree() {
    if (suite) Word<ZTXmlTree_DestroyProc>(suite, ZENTROVA_XML_TREE_DESTROY)(handle);
}

xqvs::QVSError* CZTXmlTree::getElementCount(uint32_t& count) {
    uint32_t local = 0;
    xqvs::QVSError* r = suite ? binding::FromLibrary(Word<ZTXmlTree_GetElementCountProc>(
                                    suite, ZENTROVA_XML_TREE_GET_ELEMENT_COUNT)(handle, &local))
                              : NoSuite(errorRecord_);
    // Written on every path: without a suite the caller gets 0 along with the error.
    count = local;
    return r;
}

xqvs::QVSError* CZTXmlTree::getElement(uint32_t index, const char*& name, const char*& value, uint32_t& number,
                                       XmlAttributeMap& map) {
    uint32_t local = 0;
    if (!suite) {
        // The three outputs are cleared, but the map keeps whatever it held.
        name = value = nullptr;
        number = local;
        return NoSuite(errorRecord_);
    }
    // Must be set before the call, because the callback finds the map through the tree passed as
    // its context. The map is not emptied first, so attributes join any entries already there.
    attributes = &map;
    // Without this reset, a failure from an earlier element would be reported for this one.
    attributeFailed_ = false;
    ZentrovaError* r = Word<ZTXmlTree_GetElementProc>(suite, ZENTROVA_XML_TREE_GET_ELEMENT)(
        handle, index, &name, &value, &local, this, &CZTXmlTree_CollectAttribute);
    number = local;
    // The map belongs to the caller, so its address must not outlive the call.
    attributes = nullptr;
    // An attribute lost on the way is a failure, with the code the tree gives a callback that
    // failed.
    if (!r && attributeFailed_) {
        // Reached only when the library itself reported success; its own error takes precedence.
        binding::SetBindingRecord(errorRecord_, 3, 13, 3);
        return &errorRecord_;
    }
    return binding::FromLibrary(r);
}

xqvs::QVSError* CZTXmlTree::stringToBool(const char* text, bool& value) {
    uint32_t local = 0;
    xqvs::QVSError* r =
        suite ? binding::FromLibrary(Word<ZTXmlTree_ParseBoolProc>(suite, ZENTROVA_XML_TREE_PARSE_BOOL)(handle, text, &local))
              : NoSuite(errorRecord_);
    // Exactly 1 means true: 0, 2 or a missing suite gives false.
    value = local == 1;
    return r;
}

xqvs::QVSError* CZTXmlTree::stringToInt(const char* text, int32_t& value) {
    int32_t local = 0;
    xqvs::QVSError* r =
        suite ? binding::FromLibrary(Word<ZTXmlTree_ParseIntProc>(suite, ZENTROVA_XML_TREE_PARSE_INT)(handle, text, &local))
              : NoSuite(errorRecord_);
    value = local;
    return r;
}

xqvs::QVSError* CZTXmlTree::stringToDouble(const char* text, double& value) {
    // Unlike the other two parsers, this leaves the caller's value untouched when there is no
    // suite.
    if (!suite) return NoSuite(errorRecord_);
    return binding::FromLibrary(Word<ZTXmlTree_ParseDoubleProc>(suite, ZENTROVA_XML_TREE_PARSE_DOUBLE)(handle, text, &value));
}

void CZTXmlTree_CollectAttribute(void* context, const char* name, const char* value) {
    // Runs inside the library's call: nothing may leave it.
    CZTXmlTree* tree = static_cast<CZTXmlTree*>(context);
    if (!tree || !tree->attributes) return;
    try {
        tree->attributes->emplace(name ? name : "", value ? value : "");
    } catch (...) {
        // The exception stops here as a flag, which getElement turns into an error once the
        // library returns.
        tree->attributeFailed_ = true;
    }
}

}  // namespace zent
