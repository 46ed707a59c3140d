// Peak resident memory, each case in a child process of its own (wait4 gives its peak):
// reading a 10 MB and a 1 GB DOMDocument.xml into a handler table that does nothing (the
// part is generated as it is read, so only the reader holds memory), and the save as of a
// package of 70,000 entries beside listing the same package. The figures are counters
// (peak_MB); the times are those of the whole child.
//
// ZENTROVA_BENCH_ENTRIES sets the entry count (default 70000).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/namespaces.h"
#include "core/ops/kvd_ops.h"
#include "bench/input_stream.h"
#include "bench/nothing_table.h"
#include "core/streams.h"
#include "pkg/zip_factory.h"
#include "pkg/zip_package.h"
#include "reader/kvd_reader.h"

pkg::zip::ZipPackageFactory* ZipPackageFactory_GetInstance();

namespace {

namespace fs = std::filesystem;

// Runs work in a child and reports the child's peak resident memory; false when it failed.
template <class Work>
bool InChild(benchmark::State& state, Work&& work) {
    const pid_t pid = fork();
    if (pid == 0) _exit(work() ? 0 : 1);
    int status = 0;
    struct rusage usage {};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        state.SkipWithError("the child failed");
        return false;
    }
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
    return true;
}

// ---- Reading a large part -------------------------------------------------------------------

// A DOMDocument.xml of about `bytes` bytes, made as it is read: the root, then one unit of
// frames, foreign markup and raw XML again and again, then the root's end.
class GeneratedPart : public bench::ReadOnlyStream {
public:
    explicit GeneratedPart(uint64_t bytes) : target_(bytes) {
        head_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DOMDocument xmlns=\"";
        head_ += zent::kKVDNamespace;
        head_ += "\" xmlns:x=\"urn:bench:x\" kvdVersion=\"2.2\" width=\"800\" height=\"600\">\n";
        unit_ = "<timelines><DOMTimeline name=\"Scene\"><layers><DOMLayer name=\"L\"><frames>";
        for (int f = 0; f < 8; ++f) {
            unit_ += "<DOMFrame index=\"" + std::to_string(f) + "\" duration=\"2\"><elements><DOMStaticText left=\"1\">"
                     "<textRuns><DOMTextRun><characters>Some words &amp; more words.</characters></DOMTextRun>"
                     "</textRuns></DOMStaticText></elements></DOMFrame>";
        }
        unit_ += "</frames></DOMLayer></layers></DOMTimeline></timelines>\n";
        unit_ += "<x:note x:id=\"1\"><x:line x:at=\"1\"/></x:note>\n";
        unit_ += "<externalTPD><PrivateDataItem><privateData><p:data xmlns:p=\"urn:bench:p\">text<p:item n=\"1\"/>"
                 "</p:data></privateData></PrivateDataItem></externalTPD>\n";
        tail_ = "</DOMDocument>\n";
    }
    uint64_t getPosition() override { return position_; }
    uint64_t read(void* buffer, uint64_t size) override {
        char* out = static_cast<char*>(buffer);
        uint64_t n = 0;
        while (n < size) {
            if (at_ == current().size()) {
                if (!advance()) break;
                continue;
            }
            const uint64_t k = std::min<uint64_t>(size - n, current().size() - at_);
            std::memcpy(out + n, current().data() + at_, k);
            at_ += k;
            n += k;
        }
        position_ += n;
        return n;
    }

private:
    const std::string& current() const { return phase_ == 0 ? head_ : phase_ == 1 ? unit_ : phase_ == 2 ? tail_ : none_; }
    bool advance() {
        at_ = 0;
        if (phase_ == 0 || phase_ == 1) {
            phase_ = position_ + unit_.size() + tail_.size() <= target_ ? 1 : 2;
            return true;
        }
        phase_ = 3;
        return false;
    }
    uint64_t target_;
    std::string head_, unit_, tail_, none_;
    int phase_ = 0;
    uint64_t at_ = 0;
    uint64_t position_ = 0;
};

void ReadPart(benchmark::State& state) {
    const uint64_t bytes = static_cast<uint64_t>(state.range(0)) << 20;
    for (auto _ : state) {
        InChild(state, [&] {
            GeneratedPart input(bytes);
            zent::KVDReadRequest request;
            request.handlers = bench::NothingTable();
            xqvs::QVSError record;
            return zent::ReadKVDPart(input, request, record) == nullptr && input.getPosition() >= bytes / 2;
        });
    }
}

// ---- Save as of a package of many entries ---------------------------------------------------

std::string Folder() {
    const char* tmp = std::getenv("TMPDIR");
    return std::string(tmp && *tmp ? tmp : "/tmp") + "/zentrova_bench_memory";
}

int EntryCount() {
    const char* n = std::getenv("ZENTROVA_BENCH_ENTRIES");
    return n && *n ? std::atoi(n) : 70000;
}

// The package: "mimetype", then small deflated entries.
void MakeManyEntries(const std::string& p) {
    auto package =
        ZipPackageFactory_GetInstance()->create(p + ".part", "application/vnd.tarvo.kvd", true, nullptr, nullptr, nullptr);
    for (int i = 0; i < EntryCount(); ++i) {
        auto f = package->getFile("LIBRARY/folder " + std::to_string(i % 100) + "/item " + std::to_string(i) + ".xml",
                                  false);
        auto s = f->openStream(pkg::kOpenWrite | pkg::kOpenCreate, false);
        const std::string data = "<DOMSymbolItem name=\"item " + std::to_string(i) + "\"/>\n";
        s->write(data.data(), static_cast<std::streamsize>(data.size()));
        s->close();
    }
    package->commit();
    package->close();
    fs::rename(p + ".part", p);
}

// Made once, in a child of its own: a forked child's resident memory counts the pages it
// shares with its parent, so the parent must stay small.
const std::string& ManyEntries() {
    static const std::string path = [] {
        fs::create_directories(Folder());
        const std::string p = Folder() + "/many_" + std::to_string(EntryCount()) + ".kvd";
        if (fs::exists(p)) return p;
        const pid_t pid = fork();
        if (pid == 0) {
            try {
                MakeManyEntries(p);
            } catch (...) {
                _exit(1);
            }
            _exit(0);
        }
        int status = 0;
        if (pid > 0) waitpid(pid, &status, 0);
        return p;
    }();
    return path;
}

void ListPackage(benchmark::State& state) {
    const std::string& path = ManyEntries();
    for (auto _ : state) {
        InChild(state, [&] {
            auto package = ZipPackageFactory_GetInstance()->openPath(path, pkg::kOpenRead, nullptr, nullptr, nullptr);
            int n = 0;
            for (auto it = package->createEntryIterator(nullptr, ""); it->hasMore(); it->advance()) ++n;
            package->close();
            return n > EntryCount();
        });
    }
}

void SaveAsPackage(benchmark::State& state) {
    const std::string& path = ManyEntries();
    const std::string copy = Folder() + "/copy.kvd";
    for (auto _ : state) {
        fs::remove(copy);
        InChild(state, [&] {
            auto package = ZipPackageFactory_GetInstance()->openPath(path, pkg::kOpenRead, nullptr, nullptr, nullptr);
            package->saveAs(copy, pkg::kOpenWrite | pkg::kOpenCreate);
            package->close();
            return fs::file_size(copy) > 0;
        });
    }
    fs::remove(copy);
}

BENCHMARK(ReadPart)->Arg(10)->Arg(1024)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(ListPackage)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(SaveAsPackage)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
