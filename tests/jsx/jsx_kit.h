// Test kit of the JSX writer: a document writer state over a memory sink switched to the
// JSX output as the package does it, suite-14 words called with their own procedure types,
// and flat argument lists filled by argument name.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ops/jsx_ops.h"
#include "jsx/jsx_writer.h"
#include "tests/writer/writer_kit.h"
#include "writer/export_keys.h"

namespace testj {

using testw::FlatArgs;
using testw::kOk;
using testw::R;
using testw::Real;
using testw::W;

constexpr const char* kVerboseKey = "vorpa/nuv/private/jsx/export/property/emit/verbose/path/data";
constexpr const char* kSuppressKey = "vorpa/nuv/private/jsx/export/property/emit/suppress/namespace/decls";
constexpr const char* kJSXRootDecls =
    " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
    " xmlns=\"http://ns.tarvo.com/kvd/create_js_subset/2012/\"";

class JSX {
public:
    // suppress: the namespace declarations are switched off before anything is written.
    explicit JSX(bool suppress = true, const char* entry = "DOMDocument.xml") {
        state = zent::CreateKVDWriter(sink.context(), sink.procs(), std::string(entry) == "DOMDocument.xml");
        zent::PrepareJSXWriter(*state);
        zent::GetJSXWriterSuite(&suite);
        if (suppress) setFlag(kSuppressKey, 1);
    }
    ~JSX() { zent::DestroyKVDWriter(state); }
    JSX(const JSX&) = delete;
    JSX& operator=(const JSX&) = delete;

    template <int W, class... A>
    ZentrovaError* call(A... args) {
        return reinterpret_cast<typename zent::JSXOp<W>::Proc>(suite[W])(state, args...);
    }
    template <int W>
    ZentrovaError* with(const FlatArgs& a) {
        using Proc = typename zent::JSXOp<W>::Proc;
        return testw::detail::Unpack<Proc>::call(reinterpret_cast<Proc>(suite[W]), state, a,
                                                 std::make_index_sequence<zent::JSXOp<W>::kFlatCount>());
    }
    // A word whose reals are NaN and everything else 0, as FlatArgs starts.
    template <int W>
    ZentrovaError* plain() {
        return with<W>(FlatArgs(zent::kJSXOps[W]));
    }
    ZentrovaError* setFlag(const char* key, uint32_t value) {
        return call<zent::kJSXWord_SetExportProperty>(key, static_cast<const void*>(&value));
    }

    // Path helpers: reals from values.
    ZentrovaError* move(double x, double y) {
        const ZTRealRecord a = Real(x), b = Real(y);
        return call<zent::kJSXWord_MoveTo>(&a, &b, 0u);
    }
    ZentrovaError* line(double x, double y) {
        const ZTRealRecord a = Real(x), b = Real(y);
        return call<zent::kJSXWord_LineTo>(&a, &b, 0u, 0u);
    }
    ZentrovaError* quadratic(double cx, double cy, double x, double y) {
        const ZTRealRecord a = Real(cx), b = Real(cy), c = Real(x), d = Real(y);
        return call<zent::kJSXWord_QuadraticCurveTo>(&a, &b, &c, &d, 0, 0u);
    }
    ZentrovaError* close() { return call<zent::kJSXWord_ClosePath>(nullptr, nullptr); }
    ZentrovaError* startPath(const char* data = nullptr) {
        return call<zent::kJSXWord_StartPath>(data, 2, static_cast<const char*>(nullptr));
    }

    const std::string& out() const { return sink.data; }

    host::MemOutputSink sink;
    zent::ZentrovaKVDWriterData* state = nullptr;
    const uint64_t* suite = nullptr;
};

// One element case: the start word's flat arguments, default suppression off or on, the
// bytes written and the record.
struct ElementCase {
    const char* what;
    std::function<void(FlatArgs&)> fill;
    bool writeDefaults;
    std::string out;  // after the start word and, when it succeeds, the end word
    testw::Rec result;
};

// The arguments of base, then those of more.
inline std::function<void(FlatArgs&)> Then(std::function<void(FlatArgs&)> base, std::function<void(FlatArgs&)> more) {
    return [base, more](FlatArgs& a) {
        base(a);
        more(a);
    };
}

// Start word S (end word E, 0 for a whole element) for every case.
template <int S, int E>
void RunElementCases(const std::vector<ElementCase>& cases) {
    for (const ElementCase& c : cases) {
        JSX j;
        if (c.writeDefaults) {
            ASSERT_EQ(j.setFlag(zent::kExportWriteDefaultsKey, 1), nullptr);
        }
        FlatArgs a(zent::kJSXOps[S]);
        c.fill(a);
        const testw::Rec r = R(j.with<S>(a));
        EXPECT_EQ(r, c.result) << c.what;
        if constexpr (E != 0) {
            if (r.severity < 2) {
                EXPECT_EQ(R(j.call<E>()), testw::kOk) << c.what;
            }
        }
        EXPECT_EQ(j.out(), c.out) << c.what;
        if (r.severity < 2) {
            EXPECT_REPARSES(j.out());
        }
    }
}

}  // namespace testj
