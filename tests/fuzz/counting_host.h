// The host of the fuzz targets that read into a handler table: every word of the shape only
// counts its call; word 1 (the error report) touches what the record points at and may ask
// to stop, and every failEvery-th other call may answer with a record.
#pragma once

#include <cstdint>
#include <cstring>
#include <tuple>

#include "zentrova.h"

namespace fuzzhost {

struct Host {
    uint64_t calls = 0;
    bool stopOnReport = false;  // word 1 answers with a record
    bool failStarts = false;    // every failEvery-th other call answers with a record
    uint64_t failEvery = 3;
    ZentrovaError record{};
};

template <template <int> class Op, int W, class P = typename Op<W>::Proc>
struct Counting;
template <template <int> class Op, int W, class... A>
struct Counting<Op, W, ZentrovaError* (*)(void*, A...)> {
    static ZentrovaError* proc(void* context, A... a) {
        auto* host = static_cast<Host*>(context);
        ++host->calls;
        auto args = std::forward_as_tuple(a...);
        if constexpr (W == 1) {
            const ZentrovaError* e = std::get<1>(args);
            // Touch what the record points at, as a host would.
            size_t n = 0;
            for (const char* t : {e->message, e->elementName, e->attributeName, e->attributeValue})
                if (t) n += std::strlen(t);
            (void)n;
            return host->stopOnReport ? &host->record : nullptr;
        } else {
            (void)args;
            return host->failStarts && host->calls % host->failEvery == 0 ? &host->record : nullptr;
        }
    }
};

}  // namespace fuzzhost
