// zent::CRNPrivChecksum: private-attribute checksums over suite 12, each object with its own
// copy of the suite.
#include "binding/proxy_support.h"
#include "binding/suite_copies.h"
#include "zentrova_binding.hpp"

namespace zent {
namespace {

template <class Proc>
Proc Word(const uint64_t* suite, int32_t k) {
    return binding::SuiteWord<Proc>(suite, k);
}

}  // namespace

CRNPrivChecksum::CRNPrivChecksum(const char* namespaceName)
    : suite(nullptr), handle(nullptr), ownsHandle(0), suiteCopy{}, suiteLoaded(0) {
    binding::SetBindingRecord(errorRecord, 2, 1, 3);
    suite = suiteCopy;
    if (binding::LoadSuiteInto(binding::RowOf(binding::SuiteClass::kPrivChecksum), suiteCopy) != 0) return;
    suiteLoaded = 1;
    if (Word<RNPrivChecksum_CreateProc>(suite, ZENTROVA_PRIVCHECKSUM_CREATE)(&handle, namespaceName) == nullptr)
        ownsHandle = 1;
    else
        handle = nullptr;
}

CRNPrivChecksum::CRNPrivChecksum() : CRNPrivChecksum(nullptr) {}

CRNPrivChecksum::~CRNPrivChecksum() {
    if (ownsHandle == 1) Word<RNPrivChecksum_DestroyProc>(suite, ZENTROVA_PRIVCHECKSUM_DESTROY)(handle);
}

const char* CRNPrivChecksum::getDigest(const char*& digest) {
    digest = suiteLoaded && handle ? Word<RNPrivChecksum_GetDigestProc>(suite, ZENTROVA_PRIVCHECKSUM_GET_DIGEST)(handle)
                                   : nullptr;
    return digest;
}

const char* CRNPrivChecksum::getName() {
    return suiteLoaded && handle ? Word<RNPrivChecksum_GetNameProc>(suite, ZENTROVA_PRIVCHECKSUM_GET_NAME)(handle)
                                 : nullptr;
}

xqvs::QVSError* CRNPrivChecksum::addAttributes(const CRNPrivAttrs& attributes) {
    if (!(suiteLoaded && handle)) return &errorRecord;
    return binding::FromLibrary(
        Word<RNPrivChecksum_AddPrivAttrsProc>(suite, ZENTROVA_PRIVCHECKSUM_ADD_PRIV_ATTRS)(handle, attributes.handle));
}

}  // namespace zent
