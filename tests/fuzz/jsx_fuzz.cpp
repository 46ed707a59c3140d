// Arbitrary bytes as a sequence of JSX-writer calls on a package entry: the package is
// opened over a host container held in memory, a JSX writer opened on an entry by package
// word 32, and the input decoded into suite-14 calls (a word, then its arguments, chosen as
// the random-call tests choose them, with texts that may be runs of the input itself), the
// elements a call opened ended by later choices as a host would; then the writer is closed
// by word 33.
//
// What must hold, beyond no crash: when the close reports success, expat accepts the entry
// as a run of whole top elements (the writer may write one document after another), unless
// raw XML went in, whose markup is the host's; when the close fails, the entry is not there.
//
// The options byte: bit 0 the entry (DOMDocument.xml or a library part), bit 1 whether the
// namespace declarations are switched off, bit 2 whether defaults are written.
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "core/ops/jsx_ops.h"
#include "core/records/real.h"
#include "tests/fuzz/package_kit.h"
#include "tests/host/random_calls.h"
#include "writer/kvd_writer.h"
#include "writer/export_keys.h"

namespace {

constexpr const char* kTarget = "jsx_fuzz";
constexpr const char* kSuppressKey = "vorpa/nuv/private/jsx/export/property/emit/suppress/namespace/decls";

// The flat arguments of one word, set by name as host::RandomArgs::fill sets them; reals
// start as records without a value, everything else 0.
class FlatArgs {
public:
    explicit FlatArgs(const zent::ops::OpInfo& info) : info_(info), bits_(static_cast<size_t>(info.flatCount), 0) {
        for (int k = 0; k < info_.flatCount; ++k)
            if (info_.kinds[k] == zent::ops::ArgKind::kReal) bits_[k] = store(zent::RecordFromValue(zent::kNaN));
    }
    void text(const char* n, const char* v) { put(n, reinterpret_cast<uint64_t>(v)); }
    void number(const char* n, int64_t v) { put(n, static_cast<uint64_t>(v)); }
    void real(const char* n, double v) { put(n, store(zent::RecordFromValue(v))); }
    void pointer(const char* n, const double* p) { put(n, reinterpret_cast<uint64_t>(p)); }

    template <class Proc>
    struct Unpack;
    template <class... A>
    struct Unpack<ZentrovaError* (*)(void*, A...)> {
        template <size_t... I>
        static ZentrovaError* call(ZentrovaError* (*proc)(void*, A...), void* h, const FlatArgs& a,
                                   std::index_sequence<I...>) {
            return proc(h, a.get<A>(I)...);
        }
    };
    template <class T>
    T get(size_t k) const {
        if constexpr (std::is_pointer_v<T>)
            return reinterpret_cast<T>(bits_[k]);
        else
            return static_cast<T>(bits_[k]);
    }

private:
    void put(const char* name, uint64_t v) {
        for (int k = 0; k < info_.flatCount; ++k)
            if (std::strcmp(info_.argNames[k], name) == 0) bits_[static_cast<size_t>(k)] = v;
    }
    uint64_t store(const ZTRealRecord& r) {
        reals_.push_back(r);
        return reinterpret_cast<uint64_t>(&reals_.back());
    }
    const zent::ops::OpInfo& info_;
    std::vector<uint64_t> bits_;
    std::deque<ZTRealRecord> reals_;
};

using WordCall = ZentrovaError* (*)(const uint64_t*, void*, const FlatArgs&);
template <int W>
ZentrovaError* CallWord(const uint64_t* suite, void* writer, const FlatArgs& a) {
    using Proc = typename zent::JSXOp<W>::Proc;
    return FlatArgs::Unpack<Proc>::call(reinterpret_cast<Proc>(suite[W]), writer, a,
                                        std::make_index_sequence<zent::JSXOp<W>::kFlatCount>());
}
template <size_t... I>
constexpr std::array<WordCall, sizeof...(I)> WordCalls(std::index_sequence<I...>) {
    return {&CallWord<static_cast<int>(I) + 1>...};
}
const auto kWordCalls = WordCalls(std::make_index_sequence<zent::kJSXTableWords - 1>());

// The depth of the writer's element stack.
size_t Depth(void* writer) { return static_cast<zent::ZentrovaKVDWriterData*>(writer)->elementStack.size(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t options = data[0];
    const char* name = options & 1 ? "Symbol 1.xml" : nullptr;
    const std::string entry = name ? std::string("LIBRARY/") + name : "DOMDocument.xml";

    host::MemoryContainer container;
    const fuzzkit::PackageSuites s;
    void* package = s.open(container, ZENTROVA_OPEN_CREATE);
    if (!package) fuzzkit::Fail(kTarget, "no package over an empty container");
    void* writer = nullptr;
    if (s.word<KVDFile_OpenJSXWriterProc>(ZENTROVA_KVDFILE_OPEN_JSX_WRITER)(package, name, 1, 0, &writer) || !writer)
        fuzzkit::Fail(kTarget, "no JSX writer on a new package");
    const uint64_t* jsx = fuzzkit::Suite(ZENTROVA_SUITE_JSX_WRITER);
    const auto setFlag = [&](const char* key, uint32_t value) {
        fuzzkit::Word<JSXWriter_SetExportPropertyProc>(jsx, ZENTROVA_JSX_WORD_SetExportProperty)(writer, key, &value);
    };
    if (options & 2) setFlag(kSuppressKey, 1);
    if (options & 4) setFlag(zent::kExportWriteDefaultsKey, 1);

    // JSX_FUZZ_TRACE=1 when replaying an input: the words called, on standard error.
    static const bool trace = std::getenv("JSX_FUZZ_TRACE") != nullptr;
    host::RandomArgs values(data + 1, size - 1);
    host::OpenElements elements(zent::kJSXOps, zent::kJSXTableWords);
    bool raw = false;  // raw XML was written
    for (int step = 0; step < 400 && !values.exhausted(); ++step) {
        int32_t id = 0;  // the element the word starts (> 0) or ends (< 0)
        const int word = host::NextJSXWord(values, elements, id, zent::kJSXTableWords);
        if (!word) continue;
        FlatArgs a(zent::kJSXOps[word]);
        values.fill(zent::kJSXOps[word], a, word == 109 || word == 110 ? 100 : 20);
        if (word == 5 || word == 6) a.number("id", id < 0 ? -id : id);
        const size_t before = Depth(writer);
        const ZentrovaError* e = kWordCalls[static_cast<size_t>(word - 1)](jsx, writer, a);
        if (trace) std::fprintf(stderr, "word %d (%s): %s\n", word, zent::kJSXOps[word].name, e ? "record" : "ok");
        // Raw XML goes out as the host gave it: only its characters are checked, its markup
        // is the host's own (it may come in pieces over several calls).
        if (word == zent::kJSXWord_RawXMLText && !e && a.get<const char*>(0) && *a.get<const char*>(0)) raw = true;
        if (e && e->severity >= 2) break;
        elements.follow(id, before, Depth(writer));
    }
    // The host ends what it opened, innermost first.
    while (!elements.open.empty()) {
        int32_t id = 0;
        const int word = elements.endWord(values, id);
        if (!word) continue;
        FlatArgs a(zent::kJSXOps[word]);
        if (word == 6) a.number("id", -id);
        const size_t before = Depth(writer);
        if (kWordCalls[static_cast<size_t>(word - 1)](jsx, writer, a)) break;
        elements.follow(id, before, Depth(writer));
        if (Depth(writer) >= before) break;
    }

    const ZentrovaError* closed = s.word<KVDFile_CloseJSXWriterProc>(ZENTROVA_KVDFILE_CLOSE_JSX_WRITER)(package, writer);
    const bool there = container.isFile(entry);
    const std::string out = container.fileData(entry);
    if (!closed) {
        if (!there) fuzzkit::Fail(kTarget, "a writer closed with success left no entry");
        if (raw) {
            s.close(package);
            return 0;
        }
        // The writer writes one document after another on the same entry (each top element
        // declares the namespaces again), so the entry is a run of top elements.
        const std::string problem = fuzzkit::WellFormed("<w>" + out + "</w>");
        if (!problem.empty()) fuzzkit::Fail(kTarget, "the entry is not well-formed: " + problem + "\n" + out);
    } else if (there) {
        fuzzkit::Fail(kTarget, "a writer that failed left its entry:\n" + out);
    }
    s.close(package);
    return 0;
}
