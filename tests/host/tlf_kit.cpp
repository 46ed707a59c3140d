/*
 * Builds calls of TLF words from arguments set by name, and drives a package's standalone TLF
 * writer and read. A TLFCall starts from the words that default format records pack into; its
 * setters replace single arguments, and run turns stored reals and texts into addresses just
 * before the call. The word number is known only at run time, so it picks an instantiation of
 * Invoke from an array built at compile time. The package part calls through suite tables, with
 * the object its constructor creates.
 */
#include "host/tlf_kit.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "core/records/records.h"
#include "core/records/tlf_records.h"
#include "tlf/tlf_flat.h"

namespace host {

namespace {

// Default words of every block argument, by name.
struct Defaults {
    // Keyed by name alone: a name found in several blocks keeps the value of the block taken last.
    std::map<std::string, uint64_t> words;
};

template <std::size_t N>
void Take(Defaults& d, const char* const (&names)[N], const zent::TLFFlatArgs& packed) {
    // The name arrays end in a nullptr, which the bound k + 1 < N leaves out; name k belongs to
    // packed word k.
    for (std::size_t k = 0; k + 1 < N; ++k) d.words[names[k]] = packed.words()[k];
}

const Defaults& BlockDefaults() {
    static const Defaults d = [] {
        Defaults out;
        // Static because the packed word of a real is an address into these objects, and the
        // TLFCall constructor reads through it long after this lambda has returned.
        static zent::TLFFlatArgs group, container, paragraph, character;  // reals live here
        zent::PackTLFGroup(group, zent::CFXGGroupAttributes());
        zent::PackTLFContainer(container, zent::CTLFTextFlowAttrs());
        zent::PackTLFParagraph(paragraph, zent::CTLFParagraphAttrs());
        zent::PackTLFCharacter(character, zent::CTLFTextLeafAttrs());
        static const char* const kGroup[] = {ZTLF_GROUP(ZO_ARG_NAME) nullptr};
        static const char* const kContainer[] = {ZTLF_CONTAINER(ZO_ARG_NAME) nullptr};
        static const char* const kParagraph[] = {ZTLF_PARAGRAPH(ZO_ARG_NAME) nullptr};
        static const char* const kCharacter[] = {ZTLF_CHARACTER(ZO_ARG_NAME) nullptr};
        Take(out, kGroup, group);
        Take(out, kContainer, container);
        Take(out, kParagraph, paragraph);
        Take(out, kCharacter, character);
        // Texts are passed absent, as a reader passes a default.
        out.words["fontFamily"] = out.words["locale"] = out.words["tabStops"] = out.words["id"] = 0;
        out.words["widthKeyword"] = out.words["heightKeyword"] = 1;
        return out;
    }();
    return d;
}

// Repacks exactly kFlatCount words, so the array may be longer, as the one from run is. A word the
// table lacks fails the test.
template <int W>
ZentrovaError* Invoke(const uint64_t* table, void* handle, const uint64_t* words) {
    zent::TLFFlatArgs args;
    for (int k = 0; k < zent::TLFOp<W>::kFlatCount; ++k) args.put(words[k]);
    const zent::ops::CallResult r = zent::CallTLFFlat<W>(table, handle, args);
    if (!r.called) ADD_FAILURE() << "word " << W << " is not in the table";
    return r.record;
}

using Invoker = ZentrovaError* (*)(const uint64_t*, void*, const uint64_t*);

// Slot 0 is null and slot n holds Invoke<n>, so a word number indexes the array directly. For a
// table of 5 words, the sequence 0 to 3 becomes Invoke<1> to Invoke<4>.
template <int... I>
constexpr std::array<Invoker, zent::kTLFTableWords> MakeInvokers(std::integer_sequence<int, I...>) {
    return {nullptr, &Invoke<I + 1>...};
}
constexpr auto kInvokers = MakeInvokers(std::make_integer_sequence<int, zent::kTLFTableWords - 1>{});

}  // namespace

TLFCall::TLFCall(int word) : word_(word) {
    const zent::ops::OpInfo& op = zent::kTLFOps[word];
    const Defaults& d = BlockDefaults();
    args_.assign(static_cast<size_t>(op.flatCount), Arg{});
    for (int k = 0; k < op.flatCount; ++k) {
        const auto found = d.words.find(op.argNames[k]);
        // An argument without a default stays a plain 0.
        if (found == d.words.end()) continue;
        if (op.kinds[k] == zent::ops::ArgKind::kReal)
            putReal(k, reinterpret_cast<const ZTRealRecord*>(static_cast<uintptr_t>(found->second))->value, nullptr);
        else
            args_[static_cast<size_t>(k)].word = found->second;
    }
}

// An unknown name fails the test and gives -1, on which the setters leave the arguments alone, so
// a chain of them can go on.
int TLFCall::index(const std::string& name) const {
    const zent::ops::OpInfo& op = zent::kTLFOps[word_];
    for (int k = 0; k < op.flatCount; ++k)
        if (name == op.argNames[k]) return k;
    ADD_FAILURE() << op.name << " has no argument " << name;
    return -1;
}

// reals_ and realTexts_ grow together, entry by entry, with -1 for a real without source text.
// Setting a real again appends a new record and leaves the old one unreferenced.
void TLFCall::putReal(int k, double value, const char* source) {
    Arg& a = args_[static_cast<size_t>(k)];
    a = Arg{};
    a.real = static_cast<int>(reals_.size());
    reals_.push_back(ZTRealRecord{value, zent::kZTRealTag1, zent::kZTRealTag2, nullptr});
    realTexts_.push_back(-1);
    if (source) {
        realTexts_.back() = static_cast<int>(texts_.size());
        texts_.emplace_back(source);
    }
}

TLFCall& TLFCall::set(const std::string& name, int64_t value) {
    const int k = index(name);
    // With both indices at -1, run passes the word itself, so this also replaces an earlier real
    // or text.
    if (k >= 0) args_[static_cast<size_t>(k)] = Arg{static_cast<uint64_t>(value), -1, -1};
    return *this;
}

TLFCall& TLFCall::text(const std::string& name, const char* value) {
    const int k = index(name);
    if (k < 0) return *this;
    Arg& a = args_[static_cast<size_t>(k)];
    a = Arg{};
    // A null value leaves the cleared Arg, which run passes as 0.
    if (value) {
        a.text = static_cast<int>(texts_.size());
        texts_.emplace_back(value);
    }
    return *this;
}

TLFCall& TLFCall::real(const std::string& name, double value, const char* source) {
    const int k = index(name);
    if (k >= 0) putReal(k, value, source);
    return *this;
}

TLFCall& TLFCall::pointer(const std::string& name, void* value) {
    const int k = index(name);
    if (k >= 0) args_[static_cast<size_t>(k)] = Arg{static_cast<uint64_t>(reinterpret_cast<uintptr_t>(value)), -1, -1};
    return *this;
}

ZentrovaError* TLFCall::run(const uint64_t* table, void* handle) const {
    // Text pointers are filled in on a copy and only here, since an address taken earlier could go
    // stale when texts_ grows or the call is copied.
    std::vector<ZTRealRecord> reals = reals_;
    for (size_t r = 0; r < reals.size(); ++r)
        if (realTexts_[r] >= 0) reals[r].text = texts_[static_cast<size_t>(realTexts_[r])].c_str();
    std::vector<uint64_t> words;
    for (const Arg& a : args_) {
        if (a.real >= 0)
            words.push_back(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(&reals[static_cast<size_t>(a.real)])));
        else if (a.text >= 0)
            words.push_back(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(texts_[static_cast<size_t>(a.text)].c_str())));
        else
            words.push_back(a.word);
    }
    // Keeps the vector non-empty, so data() is a valid pointer for a word without arguments too.
    words.push_back(0);
    return kInvokers[static_cast<size_t>(word_)](table, handle, words.data());
}

// ---- Package ------------------------------------------------------------------------------

TLFPackage::TLFPackage() {
    suite4 = Library::get().suite(ZENTROVA_SUITE_PACKAGE);
    suite10 = Library::get().suite(ZENTROVA_SUITE_TLF_WRITER);
    EXPECT_EQ(call<ZentrovaError*>(suite4, 2, static_cast<void*>(nullptr), &package), nullptr);
}

TLFPackage::~TLFPackage() {
    if (package) call<ZentrovaError*>(suite4, 1, package);
}

// closeWriter needs the package as well as the writer, so close the writer before this object is
// destroyed.
void* TLFPackage::createWriter(MemOutputSink& sink, uint32_t writeDefaults) {
    void* writer = nullptr;
    ZentrovaError* r = call<ZentrovaError*>(suite4, 30, package, &writer, sink.context(), sink.procs(), writeDefaults);
    EXPECT_EQ(r, nullptr) << Describe(r);
    return writer;
}

ZentrovaError* TLFPackage::closeWriter(void* writer) { return call<ZentrovaError*>(suite4, 28, package, writer); }

ZentrovaError* TLFPackage::read(const std::string& markup, const uint64_t* table, void* context) {
    MemInputStream in(markup);
    return call<ZentrovaError*>(suite4, 29, package, table, context, in.context(), in.procs());
}

}  // namespace host
