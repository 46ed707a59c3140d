// zent::CRNPrivAttrs and zent::CZTAttrs: private-attribute sets over suite 2, each class with
// its own copy of the suite.
#include "binding/proxy_support.h"
#include "binding/suite_copies.h"
#include "zentrova_binding.hpp"

namespace zent {
namespace binding_detail {
namespace {

using binding::SuiteClass;

template <PrivAttrsClass Class>
constexpr SuiteClass kSuiteOf = Class == PrivAttrsClass::kRNPrivAttrs ? SuiteClass::kPrivAttrs : SuiteClass::kZTAttrs;

}  // namespace

template <PrivAttrsClass Class>
PrivAttrsProxy<Class>::PrivAttrsProxy()
    : suite(binding::gSuiteCopy<kSuiteOf<Class>>.words), handle(nullptr), ownsHandle(0) {
    binding::SetBindingRecord(errorRecord, 2, 1, 3);
    if (binding::LoadSuiteCopy<kSuiteOf<Class>>() != 0) return;
    const auto create = binding::SuiteWord<RNPrivAttrs_CreateProc>(suite, ZENTROVA_PRIVATTRS_CREATE);
    if (create(&handle) == nullptr)
        ownsHandle = 1;
    else
        handle = nullptr;  // the record is not kept
}

template <PrivAttrsClass Class>
PrivAttrsProxy<Class>::PrivAttrsProxy(void* set)
    : suite(binding::gSuiteCopy<kSuiteOf<Class>>.words), handle(nullptr), ownsHandle(0) {
    binding::SetBindingRecord(errorRecord, 2, 1, 3);
    if (binding::LoadSuiteCopy<kSuiteOf<Class>>() != 0) return;
    handle = set;
}

template <PrivAttrsClass Class>
PrivAttrsProxy<Class>::~PrivAttrsProxy() {
    if (ownsHandle == 1) binding::SuiteWord<RNPrivAttrs_DestroyProc>(suite, ZENTROVA_PRIVATTRS_DESTROY)(handle);
}

template class PrivAttrsProxy<PrivAttrsClass::kRNPrivAttrs>;
template class PrivAttrsProxy<PrivAttrsClass::kZTAttrs>;

}  // namespace binding_detail
}  // namespace zent
