// The lookup tables the reader builds at compile time for speed must give what a plain
// search gives: an attribute name's first position in its element's name array, and the
// byte comparison behind it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/values/values.h"
#include "core/vocab/vocab.h"
#include "reader/attribute_walk.h"
#include "reader/element_rules.h"
#include "reader/kvd_reader.h"
#include "reader/reader_internal.h"

namespace {

// Each start row's name table against a linear search of its array, for the array's own
// names and for names one edit away from them (longer, shorter, a changed byte at each end
// and in the middle), which land in the same or a neighbouring bucket.
TEST(AttributeNameTable, FindsWhatALinearSearchFinds) {
    int elements = 0;
    for (int32_t id = zent::kvd_id::kObjectBase + 1; id < zent::kvd_id::kOutsideVocabulary; ++id) {
        const zent::ElementAttributes* element = zent::KVDElementRule(id).attributes;
        if (!element) continue;
        ++elements;
        SCOPED_TRACE(zent::GetKVDElementName(id));
        std::vector<std::string> probes = {"", "x", "zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz"};
        for (int32_t k = 0; k < element->nameCount; ++k) {
            const std::string name = element->names[k];
            probes.push_back(name);
            probes.push_back(name + "s");
            if (name.size() > 1) probes.push_back(name.substr(0, name.size() - 1));
            for (std::size_t at : {std::size_t{0}, name.size() / 2, name.size() - 1}) {
                if (name.empty()) break;
                std::string changed = name;
                changed[at] = static_cast<char>(changed[at] == 'q' ? 'Q' : 'q');
                probes.push_back(changed);
            }
        }
        for (const std::string& probe : probes) {
            int32_t expected = -1;
            if (!zent::FindStringIndex(element->names, probe.c_str(), expected)) expected = -1;
            EXPECT_EQ(element->findName(probe.c_str()), expected) << '"' << probe << '"';
        }
    }
    EXPECT_GT(elements, 100);
}

// Equal runs of every length up to 50, and runs differing in exactly one byte at each
// position (the word-sized loads and the sixteen-byte steps, with their last step
// overlapping, must not skip or overrun any byte).
TEST(AttributeNameTable, ByteComparisonAtEveryLengthAndPosition) {
    const std::string base = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWX";
    for (std::size_t n = 0; n <= base.size(); ++n) {
        const std::string a = base.substr(0, n);
        EXPECT_TRUE(zent::SameBytes(a.data(), a.data() + 0, n)) << n;
        std::string copy = a;
        EXPECT_TRUE(zent::SameBytes(a.data(), copy.data(), n)) << n;
        for (std::size_t at = 0; at < n; ++at) {
            std::string b = a;
            b[at] = static_cast<char>(b[at] ^ 0x20);
            EXPECT_FALSE(zent::SameBytes(a.data(), b.data(), n)) << n << " differing at " << at;
            // A difference past the compared length does not count.
            EXPECT_TRUE(zent::SameBytes(a.data(), b.data(), at)) << n << " up to " << at;
        }
    }
}

// A name's key loaded at run time is the key built at compile time, at every length; two
// names of one length have the same key and compare the same exactly when they are equal,
// whichever byte differs (the loads must cover every byte, head, middle and tail).
TEST(AttributeNameTable, NameKeysCoverEveryByte) {
    const std::string base = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (std::size_t n = 0; n <= base.size(); ++n) {
        const std::string a = base.substr(0, n);
        const zent::NameKey loaded = zent::LoadNameKey(a.data(), n);
        const zent::NameKey built = zent::NameKeyOf(a.data(), n);
        EXPECT_TRUE(loaded.sameKey(built)) << n;
        EXPECT_EQ(loaded.hash(), built.hash()) << n;
        EXPECT_TRUE(zent::SameName(loaded, a.data(), built, a.data())) << n;
        for (std::size_t at = 0; at < n; ++at) {
            std::string b = a;
            b[at] = static_cast<char>(b[at] ^ 0x20);
            const zent::NameKey other = zent::LoadNameKey(b.data(), n);
            EXPECT_FALSE(zent::SameName(loaded, a.data(), other, b.data())) << n << " differing at " << at;
        }
        if (n > 0) {  // a prefix of the name is another name
            const zent::NameKey shorter = zent::LoadNameKey(a.data(), n - 1);
            EXPECT_FALSE(zent::SameName(loaded, a.data(), shorter, a.data())) << n;
        }
    }
}

// An element name's id through the reader's process-wide vocabulary table and its per-read
// cache against the state's own tables: every name of both element arrays (among them the
// collection name that resolves to an object, and names the two arrays share), names one
// edit away, and foreign names asked twice (the second answer comes from the cache).
TEST(ElementNameTable, GivesWhatTheStateTablesGive) {
    std::vector<std::string> names = {"", "x", "note", "DOMDocumentX", "domdocument"};
    for (const char* n : zent::kKVDPropertyElementNames)
        if (n) names.push_back(n);
    for (const char* n : zent::kKVDDOMElementNames)
        if (n) names.push_back(n);
    const std::size_t vocabulary = names.size();
    for (std::size_t k = 5; k < vocabulary; ++k) {
        names.push_back(names[k] + "s");
        names.push_back(names[k].substr(0, names[k].size() - 1));
    }
    zent::KVDReadState state;
    for (int round = 0; round < 2; ++round) {
        for (const std::string& name : names) {
            const uint32_t plain = zent::LookupKVDElementId(state.collectionNames, state.elementNames, name.c_str());
            const int32_t expected =
                plain == zent::kHashMiss ? static_cast<int32_t>(zent::kvd_id::kOutsideVocabulary) : static_cast<int32_t>(plain);
            // The local name as the parser delivers it: inside "uri^local^prefix".
            const std::string delivered = std::string("urn:x^") + name + "^p";
            EXPECT_EQ(zent::LookupElementId(state, zent::SplitDeliveredName(delivered.c_str())), expected)
                << '"' << name << "\" round " << round;
        }
    }
}

}  // namespace
