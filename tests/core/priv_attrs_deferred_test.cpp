// A private-attribute set over a parser's attribute array, filled on first use, against the
// same attributes added one by one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/priv_attrs.h"

namespace zent {
namespace {

// Each attribute as "ns|prefix|local=value", in walk order.
std::vector<std::string> Walk(RNPrivAttrs& set) {
    std::vector<std::string> out;
    // A set keeps its walk position between calls, so the walk starts over to list every
    // attribute.
    set.rewind();
    for (;;) {
        const char *ns = nullptr, *prefix = nullptr, *local = nullptr, *value = nullptr;
        uint32_t found = 0;
        set.next(&ns, &prefix, &local, &value, &found);
        // The end is told by found and not by a null string, so the four pointers are read only
        // after this check.
        if (!found) break;
        out.push_back(std::string(ns) + "|" + prefix + "|" + local + "=" + value);
    }
    return out;
}

// The delivered name split as the parser writes it ("uri^local^prefix", "uri^local", "local").
void AddDelivered(RNPrivAttrs& set, const std::string& delivered, const char* value, bool& refused) {
    std::string uri, local = delivered, prefix;
    // A name with no caret is all local, with uri and prefix left empty. With one caret only the
    // prefix stays empty.
    const std::size_t first = delivered.find('^');
    if (first != std::string::npos) {
        uri = delivered.substr(0, first);
        local = delivered.substr(first + 1);
        const std::size_t second = local.find('^');
        if (second != std::string::npos) {
            // The prefix must be copied out before the next line cuts it off local.
            prefix = local.substr(second + 1);
            local.resize(second);
        }
    }
    // A non-null result is a refusal. The flag is only ever raised, so one refused attribute marks
    // the whole list while the others are still added.
    if (set.addAttribute(uri.c_str(), prefix.c_str(), local.c_str(), value)) refused = true;
}

TEST(DeferredPrivAttrs, MatchesAttributesAddedOneByOne) {
    struct Case {
        const char* what;
        std::vector<const char*> pairs;  // name, value, ...
    };
    // A prefix stays with the first namespace it is given. In the last case p9 belongs to u9 and
    // p1 to u1, so "ux^b^p9" and "ux^a^p1" are refused while "u9^c^p9" is accepted.
    const std::vector<Case> cases = {
        {"none", {}},
        {"plain and namespaced, out of key order", {"z", "1", "urn:b^k^b", "2", "urn:a^k^a", "3", "a", "4"}},
        {"a namespace without prefix is refused", {"urn:a^k", "1", "m", "2"}},
        {"one prefix bound to two namespaces", {"urn:a^k^p", "1", "urn:b^l^p", "2", "urn:a^m^p", "3"}},
        {"only refusals", {"urn:a^k", "1", "^", "2"}},
        {"empty local name", {"urn:a^^a", "1", "q", "&<>\""}},
        {"a repeated key keeps the first", {"urn:a^k^a", "1", "urn:a^k^b", "2", "k", "3", "k", "4"}},
        {"many prefixes", {"u1^a^p1", "1", "u2^a^p2", "1", "u3^a^p3", "1", "u4^a^p4", "1", "u5^a^p5", "1",
                           "u6^a^p6", "1", "u7^a^p7", "1", "u8^a^p8", "1", "u9^a^p9", "1", "ux^b^p9", "2",
                           "u9^c^p9", "3", "ux^a^p1", "4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<const char*> delivered = c.pairs;
        // Ends the copy as a parser's attribute array ends, with a null name; the second null
        // fills the value slot.
        delivered.push_back(nullptr);
        delivered.push_back(nullptr);

        RNPrivAttrs eager;
        bool refused = false;
        for (std::size_t k = 0; k + 1 < c.pairs.size(); k += 2) AddDelivered(eager, c.pairs[k], c.pairs[k + 1], refused);

        bool added = false;
        // The check gives 10 if any attribute was refused, and separately tells whether at least
        // one was added. Both can hold for the same list, as when "urn:a^k" is refused and "m"
        // goes in.
        EXPECT_EQ(RNPrivAttrs::CheckDelivered(delivered.data(), added), refused ? 10 : 0);
        EXPECT_EQ(added, !eager.isEmpty());

        // The array is read on first use and not here, so it has to live and stay unchanged until
        // then.
        RNPrivAttrs deferred(delivered.data());
        // size() is the first call on the deferred set, so it has to fill the set before counting.
        EXPECT_EQ(deferred.size(), eager.size());
        EXPECT_EQ(Walk(deferred), Walk(eager));
    }
}

TEST(DeferredPrivAttrs, AHostAdditionComesAfterTheParsersAttributes) {
    const char* delivered[] = {"urn:a^k^p", "1", nullptr, nullptr};
    RNPrivAttrs set(delivered);
    // The parser's binding of p holds, so the host's other binding of it is refused.
    EXPECT_NE(set.addAttribute("urn:b", "p", "m", "2"), nullptr);
    EXPECT_EQ(set.addAttribute("urn:b", "q", "m", "2"), nullptr);
    // The parser's value for k was there first.
    EXPECT_EQ(set.addAttribute("urn:a", "p", "k", "9"), nullptr);
    EXPECT_EQ(Walk(set), (std::vector<std::string>{"urn:a|p|k=1", "urn:b|q|m=2"}));

    const char* other[] = {"x", "1", nullptr, nullptr};
    RNPrivAttrs found(other);
    const char *prefix = nullptr, *value = nullptr;
    uint32_t hit = 0;
    // Here find is the first use, and it too must fill the set before it looks.
    found.find("", "x", &prefix, &value, &hit);
    ASSERT_EQ(hit, 1u);
    EXPECT_STREQ(value, "1");
}

}  // namespace
}  // namespace zent
