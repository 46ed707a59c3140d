// Private-attribute sets (suite 2) and their checksum (suite 12), driven as a host does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/host.h"

namespace {

using host::call;
using host::Library;

// The two namespaces differ only in their last letter, and kA sorts before kB. The ordering test
// and the filter case that passes just the shared part depend on both facts.
const char* const kA = "http://example.org/a";
const char* const kB = "http://example.org/b";

// Holds its own copies of the texts, so a walked list stays valid when the set changes. The field
// order matches the arguments of Add.
struct Attr {
    std::string ns, prefix, local, value;
    bool operator==(const Attr& o) const {
        return ns == o.ns && prefix == o.prefix && local == o.local && value == o.value;
    }
};

std::ostream& operator<<(std::ostream& os, const Attr& a) {
    return os << "{" << a.ns << ", " << a.prefix << ", " << a.local << ", " << a.value << "}";
}

class PrivAttrs : public ::testing::Test {
protected:
    const uint64_t* s2 = Library::get().suite(2);
    const uint64_t* s12 = Library::get().suite(12);
    // Handles made by NewSet and NewChecksum, which the destructor gives back. A test must not
    // destroy one of them itself, or it would be destroyed twice.
    std::vector<void*> sets, checksums;

    // Runs even when an ASSERT_ has left the test body early. Sets go first, so destroying a
    // checksum must not reach back into the sets that were added to it.
    ~PrivAttrs() override {
        for (void* s : sets) call<ZentrovaError*>(s2, ZENTROVA_PRIVATTRS_DESTROY, s);
        for (void* c : checksums) call<ZentrovaError*>(s12, ZENTROVA_PRIVCHECKSUM_DESTROY, c);
    }

    void* NewSet() {
        void* set = nullptr;
        EXPECT_EQ(call<ZentrovaError*>(s2, ZENTROVA_PRIVATTRS_CREATE, &set), nullptr);
        EXPECT_NE(set, nullptr);
        sets.push_back(set);
        return set;
    }

    // Hands the error back unchecked, because many tests expect a refusal. A null result does not
    // prove that anything was stored: a duplicate key also returns null.
    ZentrovaError* Add(void* set, const char* ns, const char* prefix, const char* local, const char* value) {
        return call<ZentrovaError*>(s2, ZENTROVA_PRIVATTRS_ADD, set, ns, prefix, local, value);
    }

    // Copies out one attribute and advances the cursor. The flag starts at 7, so a procedure that
    // never writes it fails the check for 0 or 1. At the end *out keeps its old content.
    bool Next(void* set, Attr* out) {
        const char *ns = nullptr, *prefix = nullptr, *local = nullptr, *value = nullptr;
        uint32_t found = 7;
        EXPECT_EQ(call<ZentrovaError*>(s2, ZENTROVA_PRIVATTRS_GET_NEXT, set, &ns, &prefix, &local, &value, &found),
                  nullptr);
        EXPECT_TRUE(found == 0 || found == 1);
        if (!found) return false;
        // A null text is reported here and then replaced by "(null)", since building a std::string
        // from a null pointer is undefined.
        EXPECT_TRUE(ns && prefix && local && value);
        *out = {ns ? ns : "(null)", prefix ? prefix : "(null)", local ? local : "(null)", value ? value : "(null)"};
        return true;
    }

    // Rewinds first, so the result does not depend on earlier Next calls. It leaves the cursor at
    // the end: a later Next finds nothing until a rewind or a successful addition.
    std::vector<Attr> Walk(void* set) {
        call<ZentrovaError*>(s2, ZENTROVA_PRIVATTRS_REWIND, set);
        std::vector<Attr> all;
        Attr a;
        while (Next(set, &a)) all.push_back(a);
        return all;
    }

    // Keeps the full 64-bit result instead of a bool, so that the tests can demand exactly 0 or 1.
    uint64_t IsEmpty(void* set) { return call<uint64_t>(s2, ZENTROVA_PRIVATTRS_IS_EMPTY, set); }

    void* NewChecksum(const char* name) {
        void* c = nullptr;
        EXPECT_EQ(call<ZentrovaError*>(s12, ZENTROVA_PRIVCHECKSUM_CREATE, &c, name), nullptr);
        EXPECT_NE(c, nullptr);
        checksums.push_back(c);
        return c;
    }

    ZentrovaError* AddToChecksum(void* c, void* set) {
        return call<ZentrovaError*>(s12, ZENTROVA_PRIVCHECKSUM_ADD_PRIV_ATTRS, c, set);
    }

    // Not a plain getter: the first request closes the checksum, and sets added later no longer
    // count. Null becomes "(null)", which no 32-digit digest can equal.
    std::string Digest(void* c) {
        const char* d = call<const char*>(s12, ZENTROVA_PRIVCHECKSUM_GET_DIGEST, c);
        return d ? d : "(null)";
    }

    // Digest of a checksum over one set holding the given attributes.
    std::string DigestOf(const char* name, const std::vector<Attr>& attrs) {
        // A new set and a new checksum for each call, so one digest cannot influence the next.
        void* set = NewSet();
        for (const Attr& a : attrs) EXPECT_EQ(Add(set, a.ns.c_str(), a.prefix.c_str(), a.local.c_str(), a.value.c_str()), nullptr);
        void* c = NewChecksum(name);
        EXPECT_EQ(AddToChecksum(c, set), nullptr);
        return Digest(c);
    }
};

// Upper-case MD5 of the bytes, computed by md5sum.
std::string Md5sumUpper(const std::string& bytes) {
    std::string out;
    // The bytes stand between single quotes in a shell command, so they must not contain a single
    // quote. printf '%s' adds no newline, which would change the digest.
    EXPECT_EQ(host::Run("printf '%s' '" + bytes + "' | md5sum", &out), 0);
    // md5sum prints 32 lower-case hex digits and then the file name; only the digits are kept, and
    // they are raised to match the checksum's upper case.
    std::string hex = out.substr(0, 32);
    for (char& ch : hex) ch = static_cast<char>(toupper(static_cast<unsigned char>(ch)));
    return hex;
}

// The ASSERT_ returns from this helper only, so the caller goes on with its next check. The text
// in what tells the calls apart, as failures are reported from these lines.
void ExpectUnknownException(const ZentrovaError* e, const char* what) {
    ASSERT_NE(e, nullptr) << what;
    EXPECT_EQ(e->category, 4u) << what;
    EXPECT_EQ(e->code, 2) << what;
    EXPECT_EQ(e->severity, 3u) << what;
}

TEST_F(PrivAttrs, RefusedAdditionsLeaveTheSetUnchanged) {
    // Code 6 stands for an empty or null local name, code 8 for a namespace without a prefix or a
    // prefix without a namespace. No row breaks both rules, so the test does not settle which is
    // reported first.
    const struct {
        const char *ns, *prefix, *local;
        int64_t code;
    } cases[] = {
        {kA, "p", "", 6},     {kA, "p", nullptr, 6}, {"", "", "", 6}, {kA, "", "x", 8},
        {kA, nullptr, "x", 8}, {"", "p", "x", 8},     {nullptr, "p", "x", 8},
    };
    void* set = NewSet();
    for (const auto& c : cases) {
        const ZentrovaError* e = Add(set, c.ns, c.prefix, c.local, "1");
        ASSERT_NE(e, nullptr) << "code " << c.code;
        EXPECT_EQ(e->category, 2u) << host::Describe(e);
        EXPECT_EQ(e->code, c.code) << host::Describe(e);
        EXPECT_EQ(e->severity, 2u) << host::Describe(e);  // a refusal, not a note
        EXPECT_STREQ(e->message, c.code == 6 ? "Invalid attribute" : "Invalid namespace") << host::Describe(e);
        // All rows share one set, so anything a refused row left behind would show here.
        EXPECT_EQ(IsEmpty(set), 1u);
    }
    // A refused prefix is not bound: the prefix is still free for another namespace.
    EXPECT_EQ(Add(set, kB, "p", "y", "2"), nullptr);
}

TEST_F(PrivAttrs, PrefixBoundToAnotherNamespaceIsRefused) {
    void* set = NewSet();
    EXPECT_EQ(Add(set, kA, "p", "x", "1"), nullptr);
    // Both additions are valid alone; the second fails only because "p" already belongs to kA.
    // That conflict has its own code, 24, apart from the 6 and 8 of malformed input.
    const ZentrovaError* e = Add(set, kB, "p", "y", "2");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->category, 2u);
    EXPECT_EQ(e->code, 24);
    EXPECT_EQ(e->severity, 2u);
    EXPECT_EQ(Walk(set), (std::vector<Attr>{{kA, "p", "x", "1"}}));
    // The same prefix for the same namespace is fine, and so is another prefix for it.
    EXPECT_EQ(Add(set, kA, "p", "z", "3"), nullptr);
    EXPECT_EQ(Add(set, kA, "q", "w", "4"), nullptr);
    // The attributes are x, z and w; the refused y does not count.
    EXPECT_EQ(Walk(set).size(), 3u);
}

TEST_F(PrivAttrs, DuplicateKeyKeepsFirstPrefixAndValue) {
    void* set = NewSet();
    EXPECT_EQ(Add(set, kA, "p", "x", "1"), nullptr);
    EXPECT_EQ(Add(set, kA, "p", "x", "2"), nullptr);
    // The prefix is not part of the key: "q" with the same namespace and local name is still a
    // duplicate. It is dropped without an error, so the caller gets no sign of it.
    EXPECT_EQ(Add(set, kA, "q", "x", "3"), nullptr);
    EXPECT_EQ(Walk(set), (std::vector<Attr>{{kA, "p", "x", "1"}}));
}

// The walk follows the byte order of "namespace^local" keys, not the order of addition;
// bytes of 128 and above sort after ASCII, a key that is a prefix of another comes first.
TEST_F(PrivAttrs, IterationInByteOrderOfTheKey) {
    void* set = NewSet();
    EXPECT_EQ(IsEmpty(set), 1u);
    // Each value is the attribute's position in this list, so the expected list below can be read
    // as a permutation: "zeta", added first, comes out eighth.
    const Attr added[] = {
        {"", "", "zeta", "1"},      {kA, "p", "xy", "2"},    {"", "", "\xc3\xa9t\xc3\xa9", "3"},
        {"", "", "ab", "4"},        {kA, "p", "x", "5"},     {"", "", "Zeta", "6"},
        {"", "", "a", "7"},         {kB, "b", "x", "8"},     {"", "", "a-", "9"},
    };
    for (const Attr& a : added)
        ASSERT_EQ(Add(set, a.ns.c_str(), a.prefix.c_str(), a.local.c_str(), a.value.c_str()), nullptr);
    EXPECT_EQ(IsEmpty(set), 0u);
    // "Zeta" leads because 'Z' (90) is below 'a' (97), and "a-" precedes "ab" because '-' (45) is
    // below 'b' (98). Without a namespace the key is the bare local name: were it "^zeta", that
    // entry would sort before those of kA, as '^' (94) is below 'h' (104).
    const std::vector<Attr> expected = {
        {"", "", "Zeta", "6"}, {"", "", "a", "7"},  {"", "", "a-", "9"},  {"", "", "ab", "4"},
        {kA, "p", "x", "5"},   {kA, "p", "xy", "2"}, {kB, "b", "x", "8"}, {"", "", "zeta", "1"},
        {"", "", "\xc3\xa9t\xc3\xa9", "3"},
    };
    EXPECT_EQ(Walk(set), expected);
}

TEST_F(PrivAttrs, CursorEndsRewindsAndRestartsOnAddition) {
    void* set = NewSet();
    Attr a;
    EXPECT_FALSE(Next(set, &a));  // empty set
    Add(set, kA, "p", "b", "1");
    Add(set, kA, "p", "c", "2");
    EXPECT_TRUE(Next(set, &a));
    EXPECT_EQ(a.local, "b");
    EXPECT_TRUE(Next(set, &a));
    EXPECT_EQ(a.local, "c");
    EXPECT_FALSE(Next(set, &a));
    // Asked twice, because the end must hold: the cursor does not wrap round to the first
    // attribute.
    EXPECT_FALSE(Next(set, &a));
    call<ZentrovaError*>(s2, ZENTROVA_PRIVATTRS_REWIND, set);
    EXPECT_TRUE(Next(set, &a));
    EXPECT_EQ(a.local, "b");
    // A successful addition moves the cursor back to the first attribute.
    EXPECT_EQ(Add(set, kA, "p", "a", "0"), nullptr);
    // The cursor stood after "b". Had it stayed there, "c" would come next; "a" appears only
    // because the addition restarted the walk.
    EXPECT_TRUE(Next(set, &a));
    EXPECT_EQ(a.local, "a");
}

// Without a value place only namespace and local name come out and the cursor stays; the
// other out places may be null.
TEST_F(PrivAttrs, GetNextWithPartialOutPlaces) {
    void* set = NewSet();
    Add(set, kA, "p", "x", "1");
    Add(set, kA, "p", "y", "2");
    // A non-null start shows that the procedure writes null to the prefix instead of skipping it.
    const char *ns = nullptr, *local = nullptr, *prefix = "untouched";
    uint32_t found = 9;
    EXPECT_EQ(call<ZentrovaError*>(s2, ZENTROVA_PRIVATTRS_GET_NEXT, set, &ns, &prefix, &local,
                                   static_cast<const char**>(nullptr), &found),
              nullptr);
    // The flag means that a value was delivered, so it is 0 here although a namespace and a local
    // name came out.
    EXPECT_EQ(found, 0u);
    EXPECT_STREQ(ns, kA);
    EXPECT_STREQ(local, "x");
    EXPECT_EQ(prefix, nullptr);

    const char* value = nullptr;
    const char** none = nullptr;
    EXPECT_EQ(call<ZentrovaError*>(s2, ZENTROVA_PRIVATTRS_GET_NEXT, set, none, none, none, &value, &found), nullptr);
    EXPECT_EQ(found, 1u);
    EXPECT_STREQ(value, "1");  // still the first attribute
    Attr a;
    // The call with a value place did advance the cursor, so "y" is next.
    EXPECT_TRUE(Next(set, &a));
    EXPECT_EQ(a, (Attr{kA, "p", "y", "2"}));
}

TEST_F(PrivAttrs, Find) {
    void* set = NewSet();
    Add(set, kA, "p", "x", "1");
    Add(set, "", "", "plain", "2");
    // A null namespace is looked up like an empty one. The last three rows pair a known or unknown
    // namespace with a name that is not stored under it.
    const struct {
        const char *ns, *local;
        uint32_t found;
        const char *prefix, *value;
    } cases[] = {
        {kA, "x", 1, "p", "1"},      {"", "plain", 1, "", "2"}, {nullptr, "plain", 1, "", "2"},
        {kB, "x", 0, nullptr, nullptr}, {kA, "plain", 0, nullptr, nullptr}, {"", "x", 0, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        const char* prefix = nullptr;
        // Starts non-null to prove that a miss clears it; the prefix is not checked on a miss.
        const char* value = "stale";
        uint32_t found = 7;
        EXPECT_EQ(call<ZentrovaError*>(s2, ZENTROVA_PRIVATTRS_FIND, set, c.ns, c.local, &prefix, &value, &found),
                  nullptr);
        EXPECT_EQ(found, c.found) << c.local;
        if (c.found) {
            EXPECT_STREQ(prefix, c.prefix) << c.local;
            EXPECT_STREQ(value, c.value) << c.local;
        } else {
            EXPECT_EQ(value, nullptr) << c.local;
        }
    }
    // Without a value place nothing is looked up.
    uint32_t found = 7;
    // The key is present in the set, so 0 can come only from the missing value place.
    EXPECT_EQ(call<ZentrovaError*>(s2, ZENTROVA_PRIVATTRS_FIND, set, kA, "x", static_cast<const char**>(nullptr),
                                   static_cast<const char**>(nullptr), &found),
              nullptr);
    EXPECT_EQ(found, 0u);
}

TEST_F(PrivAttrs, GetNextStubOnlyClearsFound) {
    void* set = NewSet();
    Add(set, kA, "p", "x", "1");
    const char* value = "untouched";
    // Starts at 1 with an attribute waiting in the set, so a real step and a call that does
    // nothing would both fail the checks below.
    uint32_t found = 1;
    const char** none = nullptr;
    EXPECT_EQ(call<ZentrovaError*>(s2, ZENTROVA_PRIVATTRS_GET_NEXT_STUB, set, none, none, none, &value, &found),
              nullptr);
    EXPECT_EQ(found, 0u);
    EXPECT_STREQ(value, "untouched");
}

// Null handles and null out places the procedures must fill give the unknown-exception
// record; procedures without a shell take a null handle as empty.
TEST_F(PrivAttrs, NullHandlesAndOutPlacesNeverCrash) {
    void* set = NewSet();
    Add(set, kA, "p", "x", "1");
    void* cs = NewChecksum(nullptr);
    void* const none = nullptr;
    const char** noText = nullptr;
    uint32_t* noFlag = nullptr;
    const char *t = nullptr, *v = nullptr;
    uint32_t found = 0;

    // Each call in this group passes one null and keeps its other arguments valid, which ties the
    // record to that null.
    ExpectUnknownException(call<ZentrovaError*>(s2, ZENTROVA_PRIVATTRS_CREATE, static_cast<void**>(nullptr)),
                           "create into null");
    ExpectUnknownException(call<ZentrovaError*>(s2, ZENTROVA_PRIVATTRS_GET_NEXT, none, &t, &t, &t, &v, &found),
                           "next on null set");
    ExpectUnknownException(call<ZentrovaError*>(s2, ZENTROVA_PRIVATTRS_GET_NEXT, set, &t, &t, &t, &v, noFlag),
                           "next without found flag");
    ExpectUnknownException(Add(none, kA, "p", "x", "1"), "add to null set");
    ExpectUnknownException(call<ZentrovaError*>(s2, ZENTROVA_PRIVATTRS_FIND, none, kA, "x", &t, &v, &found),
                           "find in null set");
    ExpectUnknownException(call<ZentrovaError*>(s2, ZENTROVA_PRIVATTRS_FIND, set, kA, "x", &t, &v, noFlag),
                           "find without found flag");
    ExpectUnknownException(
        call<ZentrovaError*>(s12, ZENTROVA_PRIVCHECKSUM_CREATE, static_cast<void**>(nullptr), kA),
        "checksum create into null");
    ExpectUnknownException(AddToChecksum(none, set), "add to null checksum");
    ExpectUnknownException(AddToChecksum(cs, none), "add null set");

    // These calls accept null: the ones returning an error give none, the set counts as empty, and
    // the texts are null.
    EXPECT_EQ(call<ZentrovaError*>(s2, ZENTROVA_PRIVATTRS_DESTROY, none), nullptr);
    EXPECT_EQ(call<uint64_t>(s2, ZENTROVA_PRIVATTRS_IS_EMPTY, none), 1u);
    EXPECT_EQ(call<ZentrovaError*>(s2, ZENTROVA_PRIVATTRS_REWIND, none), nullptr);
    EXPECT_EQ(call<ZentrovaError*>(s2, ZENTROVA_PRIVATTRS_GET_NEXT_STUB, none, noText, noText, noText, noText, noFlag),
              nullptr);
    EXPECT_EQ(call<ZentrovaError*>(s12, ZENTROVA_PRIVCHECKSUM_DESTROY, none), nullptr);
    EXPECT_EQ(call<const char*>(s12, ZENTROVA_PRIVCHECKSUM_GET_DIGEST, none), nullptr);
    EXPECT_EQ(call<const char*>(s12, ZENTROVA_PRIVCHECKSUM_GET_NAME, none), nullptr);

    // The set and the checksum are unharmed.
    EXPECT_EQ(Walk(set).size(), 1u);
    // The MD5 of no bytes at all: the refused additions fed nothing to the checksum.
    EXPECT_EQ(Digest(cs), "D41D8CD98F00B204E9800998ECF8427E");
}

// ---- Suite 12 ----

TEST_F(PrivAttrs, ChecksumJoinsLocalNameAndValue) {
    // Local name and value are joined without a separator, so "ab" with "1" and "a" with "b1" give
    // the same bytes "ab1" and the same digest. Namespace and prefix do not enter the text.
    const std::string ab1 = Md5sumUpper("ab1");
    EXPECT_EQ(ab1, "68B6A776378DECBB4A79CDA89087C4CE");
    EXPECT_EQ(DigestOf(nullptr, {{kA, "p", "ab", "1"}}), ab1);
    EXPECT_EQ(DigestOf(nullptr, {{kA, "p", "a", "b1"}}), ab1);
    EXPECT_EQ(DigestOf(nullptr, {}), "D41D8CD98F00B204E9800998ECF8427E");
    void* untouched = NewChecksum("");
    EXPECT_EQ(Digest(untouched), "D41D8CD98F00B204E9800998ECF8427E");
}

// The texts are sorted byte-wise, whatever the order of addition and whatever the key
// order: "a-0" sorts before "az" although key "a" sorts before key "a-".
TEST_F(PrivAttrs, ChecksumSortsTheTexts) {
    // In key order the texts would run "az", "a-0", "b1"; sorted as joined texts they run "a-0",
    // "az", "b1".
    const std::string expected = Md5sumUpper("a-0azb1");
    EXPECT_EQ(DigestOf(kA, {{kA, "p", "a", "z"}, {kA, "p", "a-", "0"}, {kA, "p", "b", "1"}}), expected);
    EXPECT_EQ(DigestOf(kA, {{kA, "p", "b", "1"}, {kA, "p", "a", "z"}, {kA, "p", "a-", "0"}}), expected);
}

TEST_F(PrivAttrs, ChecksumNamespaceFilter) {
    const std::vector<Attr> attrs = {{kA, "p", "x", "1"}, {kB, "q", "y", "2"}, {"", "", "z", "3"}};
    // A null or empty name takes every attribute, even the one without a namespace. The last row
    // is only the leading part of both namespaces and matches neither, so names are compared
    // whole.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {kA, "x1"}, {kB, "y2"}, {nullptr, "x1y2z3"}, {"", "x1y2z3"}, {"http://example.org/", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DigestOf(c.name, attrs), Md5sumUpper(c.bytes)) << (c.name ? c.name : "(null)");
}

// Sets are sorted one by one; the checksum runs over them in the order they were added.
TEST_F(PrivAttrs, ChecksumOverSeveralSetsAndTheDigestIsFinal) {
    void* first = NewSet();
    void* second = NewSet();
    Add(first, kA, "p", "x", "1");
    Add(second, kA, "p", "a", "2");
    void* forward = NewChecksum(nullptr);
    void* backward = NewChecksum(nullptr);
    // One sort across both sets would give "a2x1" in either direction; only the per-set sort makes
    // the two digests differ.
    AddToChecksum(forward, first);
    AddToChecksum(forward, second);
    AddToChecksum(backward, second);
    AddToChecksum(backward, first);
    const std::string d = Digest(forward);
    EXPECT_EQ(d, Md5sumUpper("x1a2"));
    EXPECT_EQ(Digest(backward), Md5sumUpper("a2x1"));

    // The first digest request ends the collection.
    EXPECT_EQ(AddToChecksum(forward, first), nullptr);
    EXPECT_EQ(Digest(forward), d);

    // The set's cursor is left at its first attribute.
    Attr a;
    // No rewind here: had the checksum left the cursor behind the set's single attribute, Next
    // would return false.
    EXPECT_TRUE(Next(first, &a));
    EXPECT_EQ(a.local, "x");
}

TEST_F(PrivAttrs, ChecksumName) {
    // An empty name is reported back as null, the same as no name.
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {{nullptr, nullptr}, {"", nullptr}, {kA, kA}};
    for (const auto& c : cases) {
        const char* got = call<const char*>(s12, ZENTROVA_PRIVCHECKSUM_GET_NAME, NewChecksum(c.name));
        if (c.expected)
            EXPECT_STREQ(got, c.expected);
        else
            EXPECT_EQ(got, nullptr);
    }
}

}  // namespace
