// The binding frame: the three entry points, the suite copies of every class (failed loads
// copy nothing and are tried again), the allocator hand-off and the flat forms of arguments.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include "binding/flat_forms.h"
#include "binding/pending_allocator.h"
#include "binding_kit.h"
#include "host/host.h"

namespace binding_test {
namespace {

using zent::binding::SuiteClass;

// A tree made by the main suite (word 23) from a text.
void* ParseTree(const std::string& xml) {
    const uint64_t* main = nullptr;
    EXPECT_EQ(Zentrova_GetAPI(ZENTROVA_SUITE_MAIN, &main), 0u);
    host::MemInputStream in(xml);
    void* tree = nullptr;
    const auto parse = reinterpret_cast<Zentrova_ParseXmlTreeProc>(main[ZENTROVA_MAIN_PARSE_XML_TREE]);
    EXPECT_EQ(parse(in.context(), in.procs(), &tree), nullptr);
    return tree;
}

using FrameTest = BindingTest;

TEST_F(FrameTest, VersionComesFromTheLibrary) {
    ClientBindingVersion v{};
    ASSERT_EQ(ClientBinding_GetVersion(v), 0);
    EXPECT_EQ(v.isNegative, 0);
    EXPECT_EQ(v.major, 2u);
    EXPECT_EQ(v.minor, 4u);
    EXPECT_EQ(v.build, 402u);
    EXPECT_STREQ(v.versionText, "2.4.402");
    EXPECT_EQ(v.versionExtra, 0u);
    ASSERT_NE(v.versionTable, nullptr);
    EXPECT_EQ(v.versionTable[5], 0x02040192u);
    EXPECT_EQ(v.versionTable[6], 0x02030025u);

    // A library that cannot tell its version: its result, the record as it was.
    zent::binding::CurrentEntryPoints().getVersion = [](uint32_t* packed, const char** text, uint32_t* extra,
                                                        const uint32_t** table) -> int32_t {
        EXPECT_TRUE(*packed == 0 && *text == nullptr && *extra == 0 && *table == nullptr) << "out values zeroed first";
        *packed = 0xFFFFFFFFu;
        return 1;
    };
    ClientBindingVersion untouched{};
    untouched.major = 77;
    untouched.versionText = "kept";
    EXPECT_EQ(ClientBinding_GetVersion(untouched), 1);
    EXPECT_EQ(untouched.major, 77u);
    EXPECT_STREQ(untouched.versionText, "kept");
    EXPECT_EQ(untouched.build, 0u);

    // The sign and the fields as bits of the packed word.
    zent::binding::CurrentEntryPoints().getVersion = [](uint32_t* packed, const char**, uint32_t*,
                                                        const uint32_t**) -> int32_t {
        *packed = 0xFF12ABCDu;
        return 0;
    };
    ClientBindingVersion bits{};
    ASSERT_EQ(ClientBinding_GetVersion(bits), 0);
    EXPECT_EQ(bits.isNegative, 1);
    EXPECT_EQ(bits.major, 0x7Fu);
    EXPECT_EQ(bits.minor, 0x12u);
    EXPECT_EQ(bits.build, 0xABCDu);
}

TEST_F(FrameTest, SuitesAndInitialisationAreTheLibrarys) {
    const uint64_t* table = nullptr;
    EXPECT_EQ(ClientBinding_GetAPI(99, &table), 1u);
    EXPECT_EQ(ClientBinding_GetAPI(ZENTROVA_SUITE_XML_TREE, &table), 0u);
    EXPECT_EQ(table, RealSuite(ZENTROVA_SUITE_XML_TREE));
    // The library is never initialised: nothing exported raises its count.
    EXPECT_FALSE(ClientBinding_IsInitialized());
    // Only a reported 1 counts; the export's own result is not looked at.
    zent::binding::CurrentEntryPoints().isInitialized = [](uint32_t* flag) -> uint32_t {
        *flag = 1;
        return 9;
    };
    EXPECT_TRUE(ClientBinding_IsInitialized());
    zent::binding::CurrentEntryPoints().isInitialized = [](uint32_t* flag) -> uint32_t {
        *flag = 2;
        return 0;
    };
    EXPECT_FALSE(ClientBinding_IsInitialized());
}

// How a class's load went: the loader's result, or for the classes whose constructors load,
// whether the object got its handle.
constexpr int32_t kNoObject = -1;

struct LoaderCase {
    const char* name;
    SuiteClass owner;
    int32_t failure;  // what every failed fetch gives: the fetch result (2) or 6, or the class's own
    std::function<int32_t()> load;
    std::function<const uint64_t*()> copy;  // the words copied, null when none
};

template <SuiteClass C>
LoaderCase Loader(const char* name, int32_t failure) {
    return {name, C, failure, [] { return zent::binding::LoadSuiteCopy<C>(); },
            [] { return zent::binding::LoadedSuite<C>(); }};
}

template <class Attrs, SuiteClass C>
LoaderCase AttributeSet(const char* name) {
    return {name, C, kNoObject, [] {
                Attrs set;
                return set.handle ? 0 : kNoObject;
            },
            [] { return zent::binding::LoadedSuite<C>(); }};
}

TEST_F(FrameTest, EveryClassCopiesItsSuiteOnlyWhenTheTableIsWhole) {
    // A tree to wrap, parsed before the seam is in place.
    void* tree = ParseTree("<a/>");
    static uint64_t checksumCopy[ZENTROVA_PRIVATE_CHECKSUM_SUITE_WORDS];
    const LoaderCase cases[] = {
        {"main suite", SuiteClass::kMainSuite, -2, [] { return ClientBinding_LoadMainSuite(); },
         [] { return zent::binding::LoadedSuite<SuiteClass::kMainSuite>(); }},
        AttributeSet<zent::CRNPrivAttrs, SuiteClass::kPrivAttrs>("CRNPrivAttrs"),
        AttributeSet<zent::CZTAttrs, SuiteClass::kZTAttrs>("CZTAttrs"),
        Loader<SuiteClass::kKVDFile>("package", -2),
        Loader<SuiteClass::kKVDWriter>("document writer", -2),
        Loader<SuiteClass::kFXGWriter>("FXG writer", -2),
        Loader<SuiteClass::kTLFWriter>("TLF writer", -2),
        Loader<SuiteClass::kJSXWriter>("JSX writer", -2),
        {"edge list", SuiteClass::kEdgeList, 3,
         [] {
             PathSegment in, out;
             const uint32_t status = zent::CZentrovaEdgeList::elevateSegment(in, out);
             zent::CZentrovaEdgeList list;
             EXPECT_EQ(list.handle != nullptr, status != 3) << "the constructor and the static load agree";
             return status == 3 ? 3 : 0;
         },
         [] { return zent::binding::LoadedSuite<SuiteClass::kEdgeList>(); }},
        {"XML tree", SuiteClass::kXmlTree, kNoObject,
         [tree] {
             // The object does not own the tree while the suite is missing: it releases nothing.
             zent::CZTXmlTree* t = new zent::CZTXmlTree(tree);
             const bool hasSuite = t->suite != nullptr;
             if (hasSuite) t->handle = nullptr;  // the tree is released at the end of the test
             delete t;
             return hasSuite ? 0 : kNoObject;
         },
         [] { return zent::binding::LoadedSuite<SuiteClass::kXmlTree>(); }},
        {"CRNPrivChecksum", SuiteClass::kPrivChecksum, kNoObject,
         [] {
             zent::CRNPrivChecksum checksum;
             if (!checksum.suiteLoaded) {
                 const char* digest = "x";
                 EXPECT_EQ(checksum.getDigest(digest), nullptr);
                 return kNoObject;
             }
             std::memcpy(checksumCopy, checksum.suiteCopy, sizeof checksumCopy);
             return checksum.handle ? 0 : kNoObject;
         },
         [] { return static_cast<const uint64_t*>(checksumCopy); }},
    };
    ASSERT_EQ(std::size(cases), static_cast<size_t>(SuiteClass::kCount));

    UseFakeLibrary();
    for (const LoaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.owner, cases[static_cast<int32_t>(c.owner)].owner);
        const zent::binding::SuiteCopyRow& row = zent::binding::RowOf(c.owner);
        const Fetch failures[] = {Fetch::kResult2, Fetch::kNullTable, Fetch::kOneWordShort};
        for (Fetch how : failures) {
            FakeLibrary::set(row.suite, how);
            const int32_t expected = c.failure != -2 ? c.failure : how == Fetch::kResult2 ? 2 : 6;
            EXPECT_EQ(c.load(), expected) << "fetch " << static_cast<int>(how);
            if (c.owner != SuiteClass::kPrivChecksum) {
                EXPECT_EQ(c.copy(), nullptr) << "nothing copied";
            }
        }
        FakeLibrary::set(row.suite, Fetch::kReal);
        ASSERT_EQ(c.load(), 0);
        const uint64_t* copy = c.copy();
        ASSERT_NE(copy, nullptr);
        const uint64_t* real = RealSuite(row.suite);
        for (int32_t k = 0; k < row.words; ++k) EXPECT_EQ(copy[k], real[k]) << "word " << k;
        // A filled copy is not refreshed: a later failure changes nothing.
        FakeLibrary::set(row.suite, Fetch::kResult2);
        if (c.owner != SuiteClass::kPrivChecksum) {
            EXPECT_EQ(c.load(), 0);
        }
    }
    // The copies are exactly the class's words long: JSX 220, though its table announces 212.
    EXPECT_EQ(sizeof(zent::binding::gSuiteCopy<SuiteClass::kJSXWriter>.words), 220 * sizeof(uint64_t));
    EXPECT_EQ(zent::binding::LoadedSuite<SuiteClass::kJSXWriter>()[0], 212u);
    EXPECT_EQ(sizeof(zent::binding::gSuiteCopy<SuiteClass::kMainSuite>.words), 24 * sizeof(uint64_t));
    EXPECT_EQ(sizeof(zent::binding::gSuiteCopy<SuiteClass::kEdgeList>.words), 16 * sizeof(uint64_t));

    zent::binding::ResetEntryPoints();
    const uint64_t* suite13 = RealSuite(ZENTROVA_SUITE_XML_TREE);
    EXPECT_EQ(reinterpret_cast<ZTXmlTree_DestroyProc>(suite13[ZENTROVA_XML_TREE_DESTROY])(tree), nullptr);
}

TEST_F(FrameTest, EachAttributeClassLoadsItsOwnCopy) {
    { zent::CRNPrivAttrs first; }
    EXPECT_NE(zent::binding::LoadedSuite<SuiteClass::kPrivAttrs>(), nullptr);
    EXPECT_EQ(zent::binding::LoadedSuite<SuiteClass::kZTAttrs>(), nullptr);
    UseFakeLibrary();
    FakeLibrary::set(ZENTROVA_SUITE_PRIVATE_ATTRIBUTES, Fetch::kResult2);
    zent::CZTAttrs other;
    EXPECT_EQ(other.handle, nullptr) << "a copy of CRNPrivAttrs' suite is not CZTAttrs'";
    zent::CRNPrivAttrs still;
    EXPECT_NE(still.handle, nullptr);
}

// An allocator the binding must only carry: any call into it fails the test.
struct TrapAllocator : xqvs::QVSAllocator {
    bool armed = true;
    ~TrapAllocator() override {
        if (armed) ADD_FAILURE() << "the binding called the client allocator";
    }
};

TEST_F(FrameTest, AllocatorIsHandedIntoTheObjectAndNeverLeftPending) {
    using Pending = zent::binding::PendingAllocator<zent::CZTXmlTree>;
    void* tree = ParseTree("<a/>");
    TrapAllocator trap;
    for (xqvs::QVSAllocator* allocator : {static_cast<xqvs::QVSAllocator*>(nullptr),
                                          static_cast<xqvs::QVSAllocator*>(&trap)}) {
        Pending::pending = allocator;
        zent::CZTXmlTree* t = new zent::CZTXmlTree(tree);
        EXPECT_EQ(Pending::pending, nullptr);
        EXPECT_EQ(t->allocator, allocator);
        t->handle = nullptr;  // released below
        // A writer proxy hands its allocator back as its last step; deletion clears it again.
        Pending::pending = t->allocator;
        delete t;
        EXPECT_EQ(Pending::pending, nullptr);
    }
    trap.armed = false;
    const uint64_t* suite13 = RealSuite(ZENTROVA_SUITE_XML_TREE);
    reinterpret_cast<ZTXmlTree_DestroyProc>(suite13[ZENTROVA_XML_TREE_DESTROY])(tree);
}

TEST_F(FrameTest, ObjectsBecomeFlatArguments) {
    using namespace zent::binding;
    const char* source = "1.50";
    const ZTRealRecord withText = FlatReal(zent::CZTReal(1.5, source));
    EXPECT_EQ(withText.value, 1.5);
    EXPECT_EQ(withText.text, source);
    const ZTRealRecord emptyText = FlatReal(zent::CZTReal(2.0, ""));
    EXPECT_EQ(emptyText.text, nullptr) << "the text is getText's: an empty one is none";
    const ZTRealRecord unset = FlatReal(zent::CZTReal());
    EXPECT_TRUE(std::isnan(unset.value));
    for (const ZTRealRecord& r : {withText, emptyText, unset}) {
        EXPECT_EQ(r.tag1, 0x7e5a01feu);
        EXPECT_EQ(r.tag2, 0x02fe7e5au);
    }

    const FlatColour c = FlatColourOf(zent::CZTColor(0x1FF, 0, 0xFFFF));
    EXPECT_EQ(c.red, 0x1FFu) << "channels are widened, not cut to 8 bits";
    EXPECT_EQ(c.green, 0u);
    EXPECT_EQ(c.blue, 0xFFFFu);
    EXPECT_EQ(FlatFlag(true), 1u);
    EXPECT_EQ(FlatFlag(false), 0u);
    EXPECT_TRUE(FlagFromFlat(1));
    EXPECT_FALSE(FlagFromFlat(2)) << "only 1 is true";

    const FlatPercent p = FlatPercentOf(zent::CTLFDoublePercentUnion(120.0, true));
    EXPECT_EQ(p.real.value, 120.0);
    EXPECT_EQ(p.percent, 1u);
    const zent::CZTReal back = RealFromFlat(0.25);
    EXPECT_EQ(back.value, 0.25);
    EXPECT_EQ(back.text, nullptr);

    EXPECT_EQ(FlatAttributes(static_cast<const zent::CRNPrivAttrs*>(nullptr)), nullptr);
    {
        const zent::CRNPrivAttrs owned;
        EXPECT_NE(owned.handle, nullptr);
        EXPECT_EQ(FlatAttributes(&owned), owned.handle);
    }
    ResetSuiteCopies();
    UseFakeLibrary();
    FakeLibrary::set(ZENTROVA_SUITE_PRIVATE_ATTRIBUTES, Fetch::kNullTable);
    const zent::CRNPrivAttrs none;
    EXPECT_EQ(FlatAttributes(&none), nullptr) << "a set without a handle passes as none";
}

}  // namespace
}  // namespace binding_test
