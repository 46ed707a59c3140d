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

namespace fxgt {

inline const uint64_t* MainSuite() { return host::Library::get().suite(1); }
inline const uint64_t* WriterSuite() { return host::Library::get().suite(3); }

using CreateProc = ZentrovaError* (*)(void**, void*, const ZentrovaOutputStreamProcs*);
using DestroyProc = ZentrovaError* (*)(void**);

// The flat arguments of one word: reals start unset (NaN records), the flags that default
// to true (visible) at 1, everything else 0 or null.
class Args {
public:
    explicit Args(int word) : info_(zent::kFXGOps[word]) {
        bits_.assign(static_cast<size_t>(info_.flatCount), 0);
        for (int k = 0; k < info_.flatCount; ++k) {
            if (info_.kinds[k] == zent::ops::ArgKind::kReal) bits_[k] = store(zent::RecordFromValue(zent::kNaN));
            if (std::strcmp(info_.argNames[k], "visible") == 0) bits_[k] = 1;
        }
    }
    Args& text(const char* name, const char* v) { return put(name, reinterpret_cast<uint64_t>(v)); }
    Args& num(const char* name, int64_t v) { return put(name, static_cast<uint64_t>(v)); }
    Args& real(const char* name, double v) { return put(name, store(zent::RecordFromValue(v))); }
    Args& real(const char* name, double v, const char* source) {
        return put(name, store(ZTRealRecord{v, zent::kZTRealTag1, zent::kZTRealTag2, source}));
    }
    Args& ptr(const char* name, const void* p) { return put(name, reinterpret_cast<uint64_t>(p)); }
    Args& colour(const char* name, uint32_t r, uint32_t g, uint32_t b) {
        const std::string n = name;
        put((n + ".red").c_str(), r);
        put((n + ".green").c_str(), g);
        return put((n + ".blue").c_str(), b);
    }
    template <class T>
    T get(size_t k) const {
        if constexpr (std::is_pointer_v<T>)
            return reinterpret_cast<T>(bits_[k]);
        else
            return static_cast<T>(bits_[k]);
    }

private:
    Args& put(const char* name, uint64_t v) {
        for (int k = 0; k < info_.flatCount; ++k)
            if (std::strcmp(info_.argNames[k], name) == 0) {
                bits_[static_cast<size_t>(k)] = v;
                return *this;
            }
        ADD_FAILURE() << info_.name << " has no argument " << name;
        return *this;
    }
    uint64_t store(const ZTRealRecord& r) {
        reals_.push_back(r);
        return reinterpret_cast<uint64_t>(&reals_.back());
    }
    const zent::ops::OpInfo& info_;
    std::vector<uint64_t> bits_;
    std::deque<ZTRealRecord> reals_;
};

namespace detail {
template <class Proc>
struct Unpack;
template <class... A>
struct Unpack<ZentrovaError* (*)(void*, A...)> {
    template <size_t... I>
    static ZentrovaError* call(ZentrovaError* (*proc)(void*, A...), void* h, const Args& a, std::index_sequence<I...>) {
        return proc(h, a.template get<A>(I)...);
    }
};
}  // namespace detail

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
        return detail::Unpack<Proc>::call(reinterpret_cast<Proc>(suite[W]), handle, a,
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

// {category, code, severity} of a record, {} for null.
struct Rec {
    uint64_t category = 0;
    int64_t code = 0;
    uint64_t severity = 0;
    bool operator==(const Rec& o) const { return category == o.category && code == o.code && severity == o.severity; }
};
inline Rec R(const ZentrovaError* e) { return e ? Rec{e->category, e->code, e->severity} : Rec{}; }
inline std::ostream& operator<<(std::ostream& os, const Rec& r) {
    return os << "{" << r.category << ", " << r.code << ", " << r.severity << "}";
}
constexpr Rec kOk{};
inline Rec W(int64_t code, uint64_t severity) { return Rec{2, code, severity}; }

constexpr const char* kFXGNS = ZENTROVA_NAMESPACE_HOST "/fxg/2008";

}  // namespace fxgt
