// Placeholder until the private-attribute suites land.
#include "core/suites.h"
#include "zentrova.h"

namespace zent {
uint32_t LoadPrivAttrsSuite(const SuiteWord**) { return ZENTROVA_API_NOT_PROVIDED; }
uint32_t LoadPrivChecksumSuite(const SuiteWord**) { return ZENTROVA_API_NOT_PROVIDED; }
}  // namespace zent
