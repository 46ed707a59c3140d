// Test kit of the document writer: a writer state over a host memory sink (made by the same
// factory the document package uses), calls of suite-6 words as a host makes them, flat
// argument lists filled by argument name, and an expat re-parse of the output.
#pragma once

#include <expat.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <deque>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/ops/kvd_ops.h"
#include "core/records/real.h"
#include "core/records/records.h"
#include "tests/host/host.h"
#include "writer/kvd_writer.h"

namespace testw {

// One writer on one memory sink. root: the part is DOMDocument.xml.
class Writer {
public:
    explicit Writer(bool root = true, const ZentrovaOutputStreamProcs* table = nullptr) {
        state = zent::CreateKVDWriter(sink.context(), table ? table : sink.procs(), root);
        zent::GetKVDWriterSuite(&suite);
    }
    ~Writer() { zent::DestroyKVDWriter(state); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void* handle() const { return state; }
    const std::string& out() const { return sink.data; }

    // Word W called as a host calls it, with the word's own procedure type.
    template <int W, class... A>
    ZentrovaError* call(A... args) {
        return reinterpret_cast<typename zent::KVDOp<W>::Proc>(suite[W])(state, args...);
    }

    host::MemOutputSink sink;
    zent::ZentrovaKVDWriterData* state = nullptr;
    const uint64_t* suite = nullptr;
};

// A real as a reader hands it over: no source text, or with one.
inline ZTRealRecord Real(double v) { return zent::RecordFromValue(v); }
inline ZTRealRecord RealText(double v, const char* text) {
    return ZTRealRecord{v, zent::kZTRealTag1, zent::kZTRealTag2, text};
}

// The flat arguments of one word, set by argument name (core/ops/kvd_ops.def). Reals start
// as NaN records (not written), everything else as 0 / null.
class FlatArgs {
public:
    explicit FlatArgs(int word) : FlatArgs(zent::kKVDOps[word]) {}
    // The flat arguments of a word of any shape.
    explicit FlatArgs(const zent::ops::OpInfo& info) : info_(info) {
        bits_.assign(static_cast<size_t>(info_.flatCount), 0);
        for (int k = 0; k < info_.flatCount; ++k)
            if (info_.kinds[k] == zent::ops::ArgKind::kReal) bits_[k] = Store(zent::RecordFromValue(zent::kNaN));
    }

    FlatArgs& text(const char* name, const char* value) { return put(name, reinterpret_cast<uint64_t>(value)); }
    FlatArgs& number(const char* name, int64_t value) { return put(name, static_cast<uint64_t>(value)); }
    FlatArgs& real(const char* name, double value) { return put(name, Store(zent::RecordFromValue(value))); }
    FlatArgs& real(const char* name, const ZTRealRecord& r) { return put(name, Store(r)); }
    FlatArgs& nullPointer(const char* name) { return put(name, 0); }
    FlatArgs& matrix(const char* name, const double* m) { return put(name, reinterpret_cast<uint64_t>(m)); }
    FlatArgs& colour(const char* name, uint16_t r, uint16_t g, uint16_t b) {
        const std::string n = name;
        put((n + ".red").c_str(), r);
        put((n + ".green").c_str(), g);
        return put((n + ".blue").c_str(), b);
    }
    bool has(const char* name) const { return index(name) >= 0; }

    template <class T>
    T get(size_t k) const {
        if constexpr (std::is_pointer_v<T>)
            return reinterpret_cast<T>(bits_[k]);
        else
            return static_cast<T>(bits_[k]);
    }

private:
    int index(const char* name) const {
        for (int k = 0; k < info_.flatCount; ++k)
            if (std::strcmp(info_.argNames[k], name) == 0) return k;
        return -1;
    }
    FlatArgs& put(const char* name, uint64_t v) {
        const int k = index(name);
        EXPECT_GE(k, 0) << "word " << info_.word << " has no argument " << name;
        if (k >= 0) bits_[static_cast<size_t>(k)] = v;
        return *this;
    }
    uint64_t Store(const ZTRealRecord& r) {
        reals_.push_back(r);
        return reinterpret_cast<uint64_t>(&reals_.back());
    }

    const zent::ops::OpInfo& info_;
    std::vector<uint64_t> bits_;
    std::deque<ZTRealRecord> reals_;
};

// The setters that host::RandomArgs::fill (tests/host/random_calls.h) takes, over a flat
// argument list.
struct RandomSetter {
    FlatArgs& a;
    void text(const char* n, const char* v) { a.text(n, v); }
    void number(const char* n, int64_t v) { a.number(n, v); }
    void real(const char* n, double v) { a.real(n, v); }
    void pointer(const char* n, const double* p) { p ? a.matrix(n, p) : a.nullPointer(n); }
};

// Every field of an attribute record whose name is an argument of the word, with the
// record's value: a host passing a default record.
template <class Record>
void FillFromRecord(FlatArgs& a, const Record& record) {
    zent::VisitRecordFields(record, [&](const zent::RecordField& f, const auto& value) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, zent::CZTColor>) {
            if (a.has((std::string(f.field) + ".red").c_str())) a.colour(f.field, value.red, value.green, value.blue);
        } else if constexpr (std::is_same_v<T, zent::CZTReal>) {
            if (a.has(f.field)) a.real(f.field, value.value);
        } else if constexpr (std::is_same_v<T, const char*>) {
            if (a.has(f.field)) a.text(f.field, value);
        } else if constexpr (std::is_integral_v<T>) {
            if (a.has(f.field)) a.number(f.field, static_cast<int64_t>(value));
        }
    });
}

namespace detail {
template <class Proc>
struct Unpack;
template <class... A>
struct Unpack<ZentrovaError* (*)(void*, A...)> {
    template <size_t... I>
    static ZentrovaError* call(ZentrovaError* (*proc)(void*, A...), void* handle, const FlatArgs& a,
                               std::index_sequence<I...>) {
        return proc(handle, a.template get<A>(I)...);
    }
};
}  // namespace detail

// Word W with a flat argument list.
template <int W>
ZentrovaError* CallWith(Writer& w, const FlatArgs& a) {
    using Proc = typename zent::KVDOp<W>::Proc;
    return detail::Unpack<Proc>::call(reinterpret_cast<Proc>(w.suite[W]), w.handle(), a,
                                      std::make_index_sequence<zent::KVDOp<W>::kFlatCount>());
}

// Word W of a suite of shape Op (zent::KVDOp, zent::JSXOp) with a flat argument list.
template <template <int> class Op, int W>
ZentrovaError* CallFlat(const uint64_t* suite, void* handle, const FlatArgs& a) {
    using Proc = typename Op<W>::Proc;
    return detail::Unpack<Proc>::call(reinterpret_cast<Proc>(suite[W]), handle, a,
                                      std::make_index_sequence<Op<W>::kFlatCount>());
}

// Expat with namespace processing accepts the whole text as a document.
inline bool Reparses(const std::string& xml, std::string* message = nullptr) {
    XML_Parser p = XML_ParserCreateNS(nullptr, '^');
    const bool ok = XML_Parse(p, xml.data(), static_cast<int>(xml.size()), 1) == XML_STATUS_OK;
    if (!ok && message)
        *message = std::string(XML_ErrorString(XML_GetErrorCode(p))) + " at line " +
                   std::to_string(XML_GetCurrentLineNumber(p));
    XML_ParserFree(p);
    return ok;
}

#define EXPECT_REPARSES(xml)                                   \
    do {                                                       \
        std::string why_;                                      \
        EXPECT_TRUE(::testw::Reparses((xml), &why_)) << why_ << "\n" << (xml); \
    } while (0)

// {category, code, severity} of a record, or {} for null.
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

// The root attribute declarations every first element carries.
constexpr const char* kRootDecls =
    " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns=\"http://ns.tarvo.com/kvd/2008/\"";

}  // namespace testw
