// The main suite (suite 1) and the library object.
#pragma once

#include "core/error.h"

namespace zent {

// One use of the library by the host; no data.
class Zentrova {
public:
    virtual ~Zentrova() {}
};

}  // namespace zent
