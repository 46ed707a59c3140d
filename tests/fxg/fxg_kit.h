// Test kit of the FXG writer: a writer made through the main suite over a host memory sink,
// suite-3 words called as a host calls them, and flat argument lists set by argument name
// (core/ops/fxg_ops.def) with the defaults a host passes for "not set".
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "core/namespaces.h"
#include "core/ops/fxg_ops.h"
#include "core/records/real.h"
#include "host/host.h"
#include "tests/writer/writer_kit.h"

namespace fxgt {

inline const uint64_t* MainSuite() { return host::Library::get().suite(1); }
inline const uint64_t* WriterSuite() { return host::Library::get().suite(3); }

using CreateProc = ZentrovaError* (*)(void**, void*, const ZentrovaOutputStreamProcs*);
using DestroyProc = ZentrovaError* (*)(void**);

// The flat arguments of one word (the document writer kit's, over the FXG list): reals
// start unset (NaN records), the flag that defaults to true (visible) at 1, everything else
// 0 or null.
class Args : public testw::FlatArgs {
public:
    explicit Args(int word) : FlatArgs(zent::kFXGOps[word]) {
        if (has("visible")) number("visible", 1);
    }
    Args& text(const char* name, const char* v) { return self(FlatArgs::text(name, v)); }
    Args& num(const char* name, int64_t v) { return self(number(name, v)); }
    Args& real(const char* name, double v) { return self(FlatArgs::real(name, v)); }
    Args& real(const char* name, double v, const char* source) {
        return self(FlatArgs::real(name, ZTRealRecord{v, zent::kZTRealTag1, zent::kZTRealTag2, source}));
    }
    Args& ptr(const char* name, const double* p) { return self(matrix(name, p)); }
    Args& colour(const char* name, uint16_t r, uint16_t g, uint16_t b) { return self(FlatArgs::colour(name, r, g, b)); }

private:
    Args& self(FlatArgs&) { return *this; }
};

// One writer on one memory sink, made and destroyed through main-suite words 4 and 5.
class Writer {
public:
    explicit Writer(uint32_t subtreeHash = 0) {
        suite = WriterSuite();
        ZentrovaError* e =
            reinterpret_cast<CreateProc>(MainSuite()[ZENTROVA_MAIN_CREATE_FXG_WRITER])(&handle, sink.context(), sink.procs());
        EXPECT_EQ(e, nullptr);
        if (subtreeHash) setNumber(ZENTROVA_NAMESPACE_HOST "/zentrova/export/property/subtree/hashcalculation",
                                   static_cast<int32_t>(subtreeHash));
    }
    ~Writer() { reinterpret_cast<DestroyProc>(MainSuite()[ZENTROVA_MAIN_DESTROY_FXG_WRITER])(&handle); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    template <int W, class... A>
    ZentrovaError* call(A... a) {
        return reinterpret_cast<typename zent::FXGOp<W>::Proc>(suite[W])(handle, a...);
    }
    template <int W>
    ZentrovaError* with(const Args& a) {
        using Proc = typename zent::FXGOp<W>::Proc;
        return testw::detail::Unpack<Proc>::call(reinterpret_cast<Proc>(suite[W]), handle, a,
                                                 std::make_index_sequence<zent::FXGOp<W>::kFlatCount>());
    }
    ZentrovaError* setNumber(const char* key, int32_t v) { return call<zent::kFXGWord_SetExportProperty>(key, &v); }

    // The Graphic root with only a version.
    ZentrovaError* graphic(double version = 2.0) {
        return with<zent::kFXGWord_StartGraphic>(Args(zent::kFXGWord_StartGraphic).real("version", version));
    }
    ZentrovaError* endGraphic() { return call<zent::kFXGWord_EndGraphic>(); }

    // What follows the 40-byte XML declaration.
    std::string body() const { return sink.data.size() >= 40 ? sink.data.substr(40) : std::string(); }

    host::MemOutputSink sink;
    void* handle = nullptr;
    const uint64_t* suite = nullptr;
};

// Records as {category, code, severity}: the document writer kit's forms.
using testw::kOk;
using testw::R;
using testw::Rec;
using testw::W;

constexpr const char* kFXGNS = ZENTROVA_NAMESPACE_HOST "/fxg/2008";

}  // namespace fxgt
