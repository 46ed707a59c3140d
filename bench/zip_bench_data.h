// The content of the package benchmarks: about 200 MB of generated XML (compresses well)
// and random binary (does not compress), deterministic.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace zipbench {

// Generates the packages' content in memory from one fixed seed, so every run works on the same
// names and bytes. Each entry draws on the generator state the one before it left, so a change to
// one entry's size changes the content of those after it. The list is built on first use and then
// shared, and the byte total is summed from it.
struct Item {
    std::string name;
    std::string data;
    bool xml;
};

inline std::string BenchFolder() {
    const char* t = std::getenv("TMPDIR");
    std::string dir = std::string(t && *t ? t : "/tmp") + "/zentrova-zip-bench";
    mkdir(dir.c_str(), 0700);
    // Replaces the variable for the whole process, and the commands it starts inherit it.
    setenv("XDG_CACHE_HOME", (dir + "/cache").c_str(), 1);
    return dir;
}

// The state must not be zero, as shifts and xors would keep it there.
inline uint64_t Next(uint64_t& s) {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return s;
}

inline std::string MakeXml(uint64_t& seed, size_t size) {
    static const char* const names[] = {"DOMFrame", "DOMShape", "DOMSymbolInstance", "Edge", "DOMLayer"};
    std::string s = "<?xml version=\"1.0\"?>\n<DOMTimeline name=\"Scene 1\">\n";
    while (s.size() < size) {
        const uint64_t r = Next(seed);
        s += "  <";
        s += names[r % 5];
        // The index also settles the tag, since 1000 is a multiple of 5: index 7 comes with
        // names[2], DOMSymbolInstance.
        s += " index=\"" + std::to_string(r % 1000) + "\" edges=\"!" + std::to_string((r >> 10) % 20000) + " " +
             std::to_string((r >> 25) % 9000) + "|" + std::to_string((r >> 40) % 7000) + "\"/>\n";
    }
    // The last line may overshoot, so it is cut, even inside a tag, to give exactly size bytes.
    s.resize(size);
    return s;
}

inline std::string MakeBinary(uint64_t& seed, size_t size) {
    std::string s(size, '\0');
    for (size_t i = 0; i + 8 <= size; i += 8) {
        const uint64_t r = Next(seed);
        // Low byte first, whatever the byte order of the machine.
        for (int k = 0; k < 8; ++k) s[i + k] = static_cast<char>(r >> (8 * k));
    }
    return s;
}

// 400 XML entries of 250 KB and 100 binary entries of 1 MB.
inline const std::vector<Item>& Items() {
    static const std::vector<Item> items = [] {
        std::vector<Item> v;
        uint64_t seed = 0x9E3779B97F4A7C15ull;
        for (int i = 0; i < 500; ++i) {
            if (i % 5 == 4) {
                v.push_back({"LIBRARY/media/bin" + std::to_string(i) + ".dat", MakeBinary(seed, 1 << 20), false});
            } else {
                v.push_back({"LIBRARY/item" + std::to_string(i) + ".xml", MakeXml(seed, 250 * 1024), true});
            }
        }
        return v;
    }();
    return items;
}

inline uint64_t TotalBytes() {
    uint64_t n = 0;
    for (const Item& i : Items()) n += i.data.size();
    return n;
}

}  // namespace zipbench
