// The four writer proxies over recording tables: the seam hands the recorders out as suites
// 6, 3, 10 and 14, each proxy's handle is its recorder, and every call a proxy makes is
// recorded with its flat arguments.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "binding_kit.h"
#include "host/fxg_recorder.h"
#include "host/jsx_recorder.h"
#include "host/kvd_recorder.h"
#include "host/tlf_kit.h"
#include "zentrova_binding.hpp"

namespace binding_test {

// Names one of the four writer tables, so that a test can walk them in a loop and ask
// ProxyFixture::recorder for the recorder behind each.
enum class Shape { kKVD, kFXG, kTLF, kJSX };

struct Proxies {
    std::unique_ptr<zent::ZKVDWriterHandler> kvd;
    std::unique_ptr<zent::ZFXGWriterHandler> fxg;
    std::unique_ptr<zent::ZTLFWriterHandler> tlf;
    std::unique_ptr<zent::ZJSXWriterHandler> jsx;
};

class ProxyFixture : public BindingTest {
protected:
    host::KVDRecorder kvdRec;
    host::FXGRecorder fxgRec;
    host::TLFRecorder tlfRec;
    host::JSXRecorder jsxRec;
    // Declared after the recorders whose contexts the proxies hold, so even without TearDown the
    // proxies would be destroyed first.
    Proxies proxies;

    void SetUp() override {
        BindingTest::SetUp();
        UseFakeLibrary();
        // The four tables must be served before the loaders below run, since a loader takes its
        // suite from what the seam hands out at that moment.
        FakeLibrary::serve(ZENTROVA_SUITE_DOCUMENT_WRITER, kvdRec.table());
        FakeLibrary::serve(ZENTROVA_SUITE_FXG_WRITER, fxgRec.table());
        FakeLibrary::serve(ZENTROVA_SUITE_TLF_WRITER, tlfRec.table());
        FakeLibrary::serve(ZENTROVA_SUITE_JSX_WRITER, jsxRec.table());
        // A failed load ends SetUp here with the proxies still null; googletest then skips the
        // test body, so no test dereferences them.
        ASSERT_EQ(zent::ZKVDWriterHandler::LoadKVDWriterSuite(), 0);
        ASSERT_EQ(zent::ZFXGWriterHandler::LoadFXGWriterSuite(), 0);
        ASSERT_EQ(zent::ZTLFWriterHandler::LoadTLFWriterSuite(), 0);
        ASSERT_EQ(zent::ZJSXWriterHandler::LoadJSXWriterSuite(), 0);
        proxies.kvd.reset(new zent::ZKVDWriterHandler(kvdRec.context(), 0));
        proxies.fxg.reset(new zent::ZFXGWriterHandler(fxgRec.context(), 1));
        proxies.tlf.reset(new zent::ZTLFWriterHandler(tlfRec.context(), 0));
        proxies.jsx.reset(new zent::ZJSXWriterHandler(jsxRec.context(), 0));
    }
    void TearDown() override {
        // Assigning an empty set destroys the four handlers while their recorders are still alive
        // and before the base class tears down.
        proxies = Proxies{};
        BindingTest::TearDown();
    }

    host::RecorderBase& recorder(Shape s) {
        switch (s) {
            case Shape::kKVD: return kvdRec;
            case Shape::kFXG: return fxgRec;
            case Shape::kTLF: return tlfRec;
            // JSX leaves the switch for the final return, which gives the function a result on
            // every path.
            case Shape::kJSX: break;
        }
        return jsxRec;
    }
};

}  // namespace binding_test
