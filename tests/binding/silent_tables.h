// Handler tables whose every word answers null and records nothing (so that nothing is
// allocated behind a call), for the no-heap tests.
#pragma once

#include <cstdint>

#include "core/ops/fxg_ops.h"
#include "core/ops/jsx_ops.h"
#include "core/ops/kvd_ops.h"
#include "core/ops/tlf_ops.h"
#include "binding_kit.h"
#include "zentrova_binding.hpp"

namespace binding_test {

template <class Op, class P = typename Op::Proc>
struct SilentProc;
template <class Op, class... A>
struct SilentProc<Op, ZentrovaError* (*)(void*, A...)> {
    static ZentrovaError* proc(void*, A...) { return nullptr; }
};
template <int W>
struct SilentKVD : SilentProc<zent::KVDOp<W>> {};
template <int W>
struct SilentFXG : SilentProc<zent::FXGOp<W>> {};
template <int W>
struct SilentTLF : SilentProc<zent::TLFOp<W>> {};
template <int W>
struct SilentJSX : SilentProc<zent::JSXOp<W>> {};

// The four tables, filled once; the JSX one announces 212 of its 220 words, as suite 14 does.
struct SilentTables {
    uint64_t kvd[zent::kKVDTableWords], fxg[zent::kFXGTableWords], tlf[zent::kTLFTableWords], jsx[zent::kJSXTableWords];
    SilentTables() {
        zent::FillKVDTable<SilentKVD>(kvd);
        zent::FillFXGTable<SilentFXG>(fxg);
        zent::FillTLFTable<SilentTLF>(tlf);
        zent::FillJSXTable<SilentJSX>(jsx);
        jsx[0] = zent::kJSXAnnouncedWords;
    }
};

// Hands the silent tables out as the four writer suites (through the test seam, which must
// be in use) and loads the four proxies' copies: true when all four loaded.
inline bool LoadSilentWriterSuites() {
    static const SilentTables silent;
    FakeLibrary::serve(ZENTROVA_SUITE_DOCUMENT_WRITER, silent.kvd);
    FakeLibrary::serve(ZENTROVA_SUITE_FXG_WRITER, silent.fxg);
    FakeLibrary::serve(ZENTROVA_SUITE_TLF_WRITER, silent.tlf);
    FakeLibrary::serve(ZENTROVA_SUITE_JSX_WRITER, silent.jsx);
    return zent::ZKVDWriterHandler::LoadKVDWriterSuite() == 0 && zent::ZFXGWriterHandler::LoadFXGWriterSuite() == 0 &&
           zent::ZTLFWriterHandler::LoadTLFWriterSuite() == 0 && zent::ZJSXWriterHandler::LoadJSXWriterSuite() == 0;
}

}  // namespace binding_test
