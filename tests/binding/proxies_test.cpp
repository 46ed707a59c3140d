// The small proxies over the real suites: private-attribute sets (suite 2), edge lists
// (suite 7), XML trees (suite 13) and checksums (suite 12), with the seam where a suite must
// be missing or a procedure counted.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "binding_kit.h"
#include "failing_allocation.h"
#include "host/host.h"

namespace binding_test {
namespace {

using zent::binding::SuiteClass;

// Counts the calls of one suite's word 1 (its destroy procedure), then calls the real one.
struct DestroyCounter {
    // The counters are shared by all uses, so one suite is counted at a time. Install has to run
    // before the objects whose release is to be counted are made, since they use the table the
    // binding loads then.
    static inline int calls = 0;
    static inline void* last = nullptr;
    // Also callable by tests directly, to release a handle without it being counted.
    static inline ZentrovaError* (*real)(void*) = nullptr;
    static ZentrovaError* Count(void* handle) {
        ++calls;
        // The handle is kept so that a test can tell which object was destroyed, not just that one
        // was.
        last = handle;
        return real(handle);
    }
    // Suite `suite` through the stand-in, its word 1 counted.
    static void Install(int32_t suite) {
        calls = 0;
        last = nullptr;
        const uint64_t* table = nullptr;
        Zentrova_GetAPI(suite, &table);
        real = reinterpret_cast<ZentrovaError* (*)(void*)>(table[1]);
        zent::binding::CurrentEntryPoints().getAPI = &FakeLibrary::GetAPI;
        FakeLibrary::patch(suite, 1, &Count);
    }
};

std::string Triple(const xqvs::QVSError* r) {
    // Makes success comparable like any other result: tests expect "null" where no record was
    // returned, and a null pointer is never dereferenced.
    if (!r) return "null";
    return std::to_string(r->category) + "/" + std::to_string(r->code) + "/" + std::to_string(r->severity);
}

// A record of the binding's own: the three values, everything else zero.
void ExpectBindingRecord(const xqvs::QVSError& r, const char* triple) {
    // The order is category, code, severity, as Triple writes it, so "2/1/3" means category 2,
    // code 1, severity 3.
    EXPECT_EQ(Triple(&r), triple);
    EXPECT_TRUE(r.line == 0 && r.column == 0 && r.message == nullptr && r.elementName == nullptr &&
                r.attributeName == nullptr && r.attributeValue == nullptr && r.reserved[0] == 0)
        << "other fields zero";
}

// ---- Private-attribute sets -----------------------------------------------------------------

using PrivAttrsTest = BindingTest;

// The owner is a parameter because the two attribute classes keep separate copies of the same
// suite, and the checks must look at the copy that belongs to the class under test.
template <class Attrs, SuiteClass Owner>
void OwningAndWrappingObjects() {
    DestroyCounter::Install(ZENTROVA_SUITE_PRIVATE_ATTRIBUTES);
    void* set = nullptr;
    {
        Attrs owning;
        ASSERT_NE(owning.handle, nullptr);
        EXPECT_EQ(owning.ownsHandle, 1);
        EXPECT_EQ(owning.suite, zent::binding::LoadedSuite<Owner>());
        // The record is filled in on construction even when nothing failed, so it is ready to be
        // returned by a later call that cannot reach the suite.
        ExpectBindingRecord(owning.errorRecord, "2/1/3");
        // Saved for the comparison after the block, when the object and its handle member are
        // gone.
        set = owning.handle;
    }
    EXPECT_EQ(DestroyCounter::calls, 1);
    EXPECT_EQ(DestroyCounter::last, set);

    const uint64_t* suite2 = zent::binding::LoadedSuite<Owner>();
    ASSERT_NE(suite2, nullptr);
    void* other = nullptr;
    // Made through the table, not through an object, so no proxy owns this set and the test has to
    // release it itself.
    ASSERT_EQ(reinterpret_cast<RNPrivAttrs_CreateProc>(suite2[ZENTROVA_PRIVATTRS_CREATE])(&other), nullptr);
    {
        Attrs wrapping(other);
        EXPECT_EQ(wrapping.handle, other);
        EXPECT_EQ(wrapping.ownsHandle, 0);
    }
    EXPECT_EQ(DestroyCounter::calls, 1) << "a wrapped set is left alone";
    // Goes to the real procedure, past the counter, because this release belongs to the test and
    // not to a proxy.
    DestroyCounter::real(other);

    // Without a loadable suite 2 neither constructor gets a set, and a given one is dropped.
    zent::binding::ResetSuiteCopies();
    // Nothing is reset between the passes: a failed load must leave no copy behind, so each new
    // object tries again and meets the next kind of failure.
    for (Fetch how : {Fetch::kResult2, Fetch::kNullTable, Fetch::kOneWordShort}) {
        FakeLibrary::set(ZENTROVA_SUITE_PRIVATE_ATTRIBUTES, how);
        Attrs created;
        // The address is made up and points to no set. The test relies on the constructor dropping
        // it unused, as the null handle below confirms.
        Attrs wrapped(reinterpret_cast<void*>(0x1234));
        EXPECT_EQ(created.handle, nullptr);
        EXPECT_EQ(created.ownsHandle, 0);
        EXPECT_EQ(wrapped.handle, nullptr);
        ExpectBindingRecord(wrapped.errorRecord, "2/1/3");
    }
    EXPECT_EQ(zent::binding::LoadedSuite<SuiteClass::kPrivAttrs>(), nullptr);
    EXPECT_EQ(zent::binding::LoadedSuite<SuiteClass::kZTAttrs>(), nullptr);
}

TEST_F(PrivAttrsTest, OwningObjectReleasesItsSetOnceAndAWrappingOneNever) {
    OwningAndWrappingObjects<zent::CRNPrivAttrs, SuiteClass::kPrivAttrs>();
}

TEST_F(PrivAttrsTest, CZTAttrsBehavesTheSame) { OwningAndWrappingObjects<zent::CZTAttrs, SuiteClass::kZTAttrs>(); }

TEST_F(PrivAttrsTest, CZTAttrsLoadsItsOwnCopyAfterCRNPrivAttrsDid) {
    DestroyCounter::Install(ZENTROVA_SUITE_PRIVATE_ATTRIBUTES);
    { zent::CRNPrivAttrs first; }
    ASSERT_NE(zent::binding::LoadedSuite<SuiteClass::kPrivAttrs>(), nullptr);
    // Both classes use suite 2, yet loading it for one must not fill the other's copy. This has to
    // be checked before the second object is made, which is what loads it.
    ASSERT_EQ(zent::binding::LoadedSuite<SuiteClass::kZTAttrs>(), nullptr);
    { zent::CZTAttrs second; }
    EXPECT_NE(zent::binding::LoadedSuite<SuiteClass::kZTAttrs>(), nullptr);
    EXPECT_NE(zent::binding::LoadedSuite<SuiteClass::kZTAttrs>(), zent::binding::LoadedSuite<SuiteClass::kPrivAttrs>());
    EXPECT_EQ(DestroyCounter::calls, 2);
}

// ---- Edge lists ---------------------------------------------------------------------------

using EdgeListTest = BindingTest;

// Index 0 is the horizontal and index 1 the vertical coordinate. Taking a reference to the array
// makes the compiler insist on exactly two elements.
double X(const zent::CZTReal (&point)[2]) { return point[0].value; }
double Y(const zent::CZTReal (&point)[2]) { return point[1].value; }

TEST_F(EdgeListTest, MoveLandsAtItsPointWhetherRelativeOrNot) {
    // In a new list a relative move has no earlier point to add to, so both passes expect the same
    // positions.
    for (bool relative : {false, true}) {
        SCOPED_TRACE(relative ? "relative" : "absolute");
        zent::CZentrovaEdgeList list;
        ASSERT_NE(list.handle, nullptr);
        ExpectBindingRecord(list.errorRecord, "5/1/3");
        // A move adds no segment of its own. It sets the point from which segment 0, made by the
        // line that follows, starts.
        EXPECT_EQ(list.moveTo(3.0, 4.0, relative), nullptr);
        EXPECT_EQ(list.lineTo(10.0, 0.0, 0, false), nullptr);
        PathSegment s;
        ASSERT_EQ(list.getSegment(0, s), nullptr);
        EXPECT_EQ(X(s.startPoint), 3.0);
        EXPECT_EQ(Y(s.startPoint), 4.0);
        EXPECT_EQ(X(s.endPoint), 10.0);
        // One flag for the kind of segment: a line reports itself as straight, whether its end was
        // given as absolute or relative.
        EXPECT_EQ(s.isStraight, 1);
        // Relative from there adds the current point.
        EXPECT_EQ(list.lineTo(1.0, 2.0, 0, true), nullptr);
        ASSERT_EQ(list.getSegment(1, s), nullptr);
        // The current point is the end of the first line, (10, 0). Adding (1, 2) gives (11, 2).
        EXPECT_EQ(X(s.endPoint), 11.0);
        EXPECT_EQ(Y(s.endPoint), 2.0);
    }
}

TEST_F(EdgeListTest, SegmentsCountsAndTheirLimits) {
    zent::CZentrovaEdgeList list;
    // The move opens the path and each L adds one segment, so three are counted although four
    // commands are given.
    EXPECT_EQ(list.parsePathData("M0 0 L1 1 L2 2 L3 3"), nullptr);
    // Starts from a value the list would not give, so the check shows that the count was written.
    uint32_t count = 99;
    EXPECT_EQ(list.getSegmentCount(count), nullptr);
    EXPECT_EQ(count, 3u);

    // The segment at the count: the list's record, the out segment left alone.
    PathSegment out;
    // Two marks, one in a coordinate and one in a flag, to detect a segment that was partly filled
    // before the refusal.
    out.startPoint[0] = 42.0;
    out.isCubic = 7;
    // Three segments have the indexes 0 to 2, so 3 is the first one outside.
    xqvs::QVSError* r = list.getSegment(3, out);
    // Only category and code are compared; the severity is cut off. If no record came back, the
    // text would be "null" and the check would fail without reading through a null pointer.
    EXPECT_EQ(Triple(r).substr(0, 4), "5/4/");
    EXPECT_EQ(out.startPoint[0].value, 42.0);
    EXPECT_EQ(out.isCubic, 7);

    // A syntax error keeps the segments before it.
    zent::CZentrovaEdgeList broken;
    // Parsing stops at the X, after two lines have been added. The error is reported, but a caller
    // still finds those two segments in the list.
    EXPECT_NE(broken.parsePathData("M0 0 L1 1 L2 2 X 5"), nullptr);
    count = 99;
    EXPECT_EQ(broken.getSegmentCount(count), nullptr);
    EXPECT_EQ(count, 2u);

    // Begins with a source text so that its removal can be seen. Keeping "7" beside a new number
    // would leave the text and the value disagreeing.
    zent::CZTReal error(7.0, "7");
    EXPECT_EQ(list.getApproximationError(error), nullptr);
    EXPECT_EQ(error.text, nullptr) << "a value from the suite has no source text";
    EXPECT_FALSE(std::isnan(error.value));
}

TEST_F(EdgeListTest, ElevatingNeedsNoObject) {
    PathSegment straight;
    // Sets the start point and both control points explicitly, so the result of the elevation does
    // not depend on how a new segment is initialized.
    for (zent::CZTReal* v : {&straight.startPoint[0], &straight.startPoint[1], &straight.control1[0],
                             &straight.control1[1], &straight.control2[0], &straight.control2[1]})
        *v = 0.0;
    straight.endPoint[0] = 5.0;
    straight.endPoint[1] = 5.0;
    straight.isStraight = 1;
    PathSegment out;
    // A straight segment is not turned into a cubic: the call answers 4 instead of 0. It is
    // static, so no list has to exist.
    EXPECT_EQ(zent::CZentrovaEdgeList::elevateSegment(straight, out), 4u);

    // Shares the end point (5, 5) with the line but has its control point at (5, 0), which makes
    // it a real curve. The end point must survive the elevation.
    PathSegment quadratic = straight;
    quadratic.isStraight = 0;
    quadratic.control1[0] = 5.0;
    EXPECT_EQ(zent::CZentrovaEdgeList::elevateSegment(quadratic, out), 0u);
    EXPECT_EQ(out.isCubic, 1);
    EXPECT_EQ(X(out.endPoint), 5.0);
}

TEST_F(EdgeListTest, ListIsDestroyedOnce) {
    DestroyCounter::Install(ZENTROVA_SUITE_PATH_GEOMETRY);
    void* handle = nullptr;
    {
        zent::CZentrovaEdgeList list;
        // Copied out because the member cannot be read once the block has ended.
        handle = list.handle;
        EXPECT_EQ(list.ownsHandle, 1);
    }
    EXPECT_EQ(DestroyCounter::calls, 1);
    EXPECT_EQ(DestroyCounter::last, handle);
}

TEST_F(EdgeListTest, WithoutTheSuiteAnObjectAnswersWithItsRecordAndCallsNothing) {
    UseFakeLibrary();
    // A table that is one word too short counts as no suite at all, so the object gets neither a
    // handle nor anything to release.
    FakeLibrary::set(ZENTROVA_SUITE_PATH_GEOMETRY, Fetch::kOneWordShort);
    zent::CZentrovaEdgeList list;
    EXPECT_EQ(list.handle, nullptr);
    EXPECT_EQ(list.ownsHandle, 0);
    ExpectBindingRecord(list.errorRecord, "5/1/3");
    uint32_t count = 99;
    zent::CZTReal error(1.0);
    PathSegment s;
    const zent::CZTReal v = 1.0;
    // The twelve calls run in the order written, while the list is being built and before the loop
    // body starts. Each must return the address of the object's own record, which comparing the
    // values alone would not show.
    for (xqvs::QVSError* r :
         {list.parsePathData("M0 0"), list.addSegment(s, v), list.addSegmentWithCount(s, 4), list.beginSubpath(),
          list.moveTo(v, v, false), list.lineTo(v, v, 0, false), list.quadTo(v, v, v, v, true, false),
          list.cubicTo(v, v, v, v, v, v, true, false), list.closePath(true), list.getSegmentCount(count),
          list.getSegment(0, s), list.getApproximationError(error)})
        EXPECT_EQ(r, &list.errorRecord);
    // The out values keep what they held before, unlike those of the XML tree, which writes a
    // count of 0 in the same situation.
    EXPECT_EQ(count, 99u);
    EXPECT_EQ(error.value, 1.0);

    // Once the suite can be loaded, the object without a list reaches it, and the suite
    // refuses the missing list.
    FakeLibrary::set(ZENTROVA_SUITE_PATH_GEOMETRY, Fetch::kReal);
    // Making this second object loads the suite for the class. The first one keeps its null
    // handle, but its calls now find a table to go through.
    zent::CZentrovaEdgeList loaded;
    ASSERT_NE(loaded.handle, nullptr);
    xqvs::QVSError* refused = list.moveTo(v, v, false);
    EXPECT_NE(refused, nullptr);
    EXPECT_NE(refused, &list.errorRecord);
}

// ---- XML trees ----------------------------------------------------------------------------

using XmlTreeTest = BindingTest;

// Returns a raw tree that the caller has to release, usually by handing it to a CZTXmlTree. The
// input stream is local and ends with the function, so the tree must not depend on it.
void* ParseTree(const std::string& xml) {
    const uint64_t* main = nullptr;
    EXPECT_EQ(Zentrova_GetAPI(ZENTROVA_SUITE_MAIN, &main), 0u);
    host::MemInputStream in(xml);
    void* tree = nullptr;
    EXPECT_EQ(reinterpret_cast<Zentrova_ParseXmlTreeProc>(main[ZENTROVA_MAIN_PARSE_XML_TREE])(in.context(), in.procs(),
                                                                                              &tree),
              nullptr);
    EXPECT_NE(tree, nullptr);
    return tree;
}

TEST_F(XmlTreeTest, ElementsAndTheirAttributes) {
    zent::CZTXmlTree tree(ParseTree("<r a=\"1\" b=\"2\"><c>text</c></r>"));
    uint32_t count = 0;
    EXPECT_EQ(tree.getElementCount(count), nullptr);
    // The elements are counted over the whole tree and not per level: r and the c inside it.
    EXPECT_EQ(count, 2u);

    const char* name = nullptr;
    const char* value = nullptr;
    uint32_t number = 0;
    zent::XmlAttributeMap map;
    EXPECT_EQ(tree.getElement(0, name, value, number, map), nullptr);
    EXPECT_STREQ(name, "r");
    // The number is the index plus one, which leaves 0 free to mean that there is no such element.
    EXPECT_EQ(number, 1u);
    EXPECT_EQ(map, (zent::XmlAttributeMap{{"a", "1"}, {"b", "2"}}));
    EXPECT_EQ(tree.attributes, nullptr) << "the map is held only during the call";
    // Again with the same map: a name already there keeps its value.
    map["a"] = "mine";
    EXPECT_EQ(tree.getElement(0, name, value, number, map), nullptr);
    // Attributes are inserted, not assigned. A caller that reuses one map for several elements
    // therefore keeps the first value of a repeated name and must clear the map to get the new
    // one.
    EXPECT_EQ(map, (zent::XmlAttributeMap{{"a", "mine"}, {"b", "2"}}));

    // A fresh map, since the one above still holds the attributes of r and would hide that c has
    // none.
    zent::XmlAttributeMap none;
    EXPECT_EQ(tree.getElement(1, name, value, number, none), nullptr);
    EXPECT_STREQ(name, "c");
    EXPECT_STREQ(value, "text");
    EXPECT_EQ(number, 2u);
    EXPECT_TRUE(none.empty());

    // Beyond the count: success, no name or value, number 0.
    number = 9;
    // Index 2 equals the count. Name and value still point at the texts of c from the call before,
    // so finding them null shows that they were cleared and not just skipped.
    EXPECT_EQ(tree.getElement(2, name, value, number, none), nullptr);
    EXPECT_EQ(name, nullptr);
    EXPECT_EQ(value, nullptr);
    EXPECT_EQ(number, 0u);
}

TEST_F(XmlTreeTest, EmptyTreeCountsNone) {
    void* empty = nullptr;
    // The tree comes from the suite's own create procedure, since text that parses has at least a
    // root element. The proxy made from it then owns it.
    const uint64_t* suite13 = RealSuite(ZENTROVA_SUITE_XML_TREE);
    ASSERT_EQ(reinterpret_cast<ZTXmlTree_CreateProc>(suite13[ZENTROVA_XML_TREE_CREATE])(&empty), nullptr);
    zent::CZTXmlTree tree(empty);
    uint32_t count = 5;
    EXPECT_EQ(tree.getElementCount(count), nullptr);
    EXPECT_EQ(count, 0u);
}

TEST_F(XmlTreeTest, TextsAsValues) {
    zent::CZTXmlTree tree(ParseTree("<r/>"));
    // Each row holds the text, the value expected afterwards and the record. "2" is accepted as
    // true, while "yes" and a missing text are refused and leave false.
    struct BoolCase {
        const char* text;
        bool value;
        const char* result;
    } cases[] = {{"true", true, "null"}, {"false", false, "null"}, {"0", false, "null"},
                 {"2", true, "null"},    {"yes", false, "3/15/3"}, {nullptr, false, "3/15/3"}};
    for (const BoolCase& c : cases) {
        // Starts from the opposite of the expected value, so a call that wrote nothing would fail
        // the check.
        bool value = !c.value;
        EXPECT_EQ(Triple(tree.stringToBool(c.text, value)), c.result) << (c.text ? c.text : "null");
        EXPECT_EQ(value, c.value) << (c.text ? c.text : "null") << ": always written";
    }
    int32_t i = 7;
    EXPECT_EQ(tree.stringToInt("-12", i), nullptr);
    EXPECT_EQ(i, -12);
    // The variable still holds -12 from the call before, which is what makes the 0 checked next
    // meaningful.
    EXPECT_EQ(Triple(tree.stringToInt("twelve", i)), "3/15/3");
    EXPECT_EQ(i, 0) << "written from the zeroed local";
    double d = 0;
    EXPECT_EQ(tree.stringToDouble("2.5e1", d), nullptr);
    EXPECT_EQ(d, 25.0);
    // Only the record is checked here, not what the failed conversion leaves in the variable.
    EXPECT_EQ(Triple(tree.stringToDouble("x", d)), "3/15/3");
}

TEST_F(XmlTreeTest, AnAttributeThatCannotBeKeptIsAFailure) {
    zent::CZTXmlTree tree(ParseTree("<r a=\"1\" b=\"2\"/>"));
    const char* name = nullptr;
    const char* value = nullptr;
    uint32_t number = 0;
    zent::XmlAttributeMap map;
    xqvs::QVSError* r = nullptr;
    {
        // The guard covers the one call and nothing else, because the checks below allocate
        // strings of their own and would fail along with it.
        FailingAllocations failing;
        r = tree.getElement(0, name, value, number, map);
    }
    // Running out of memory while filling the map comes back as a record; no exception reaches the
    // caller.
    EXPECT_EQ(Triple(r), "3/13/3");
    EXPECT_TRUE(map.empty()) << "the map holds what was inserted: nothing";
    // Name and number are delivered even though the call failed, so a caller must go by the record
    // and not by whether the name is set.
    EXPECT_STREQ(name, "r");
    EXPECT_EQ(number, 1u);
    // The next call starts afresh.
    EXPECT_EQ(tree.getElement(0, name, value, number, map), nullptr);
    // Both attributes arrive this time, so the failure before left nothing behind in the tree
    // object.
    EXPECT_EQ(map.size(), 2u);
}

TEST_F(XmlTreeTest, TreeIsReleasedOnce) {
    void* handle = ParseTree("<r/>");
    DestroyCounter::Install(ZENTROVA_SUITE_XML_TREE);
    // Builds and destroys the proxy in one statement, so the only release that can be counted is
    // the one its destructor makes.
    delete new zent::CZTXmlTree(handle);
    EXPECT_EQ(DestroyCounter::calls, 1);
    EXPECT_EQ(DestroyCounter::last, handle);
}

TEST_F(XmlTreeTest, WithoutTheSuiteATreeObjectCallsNothing) {
    void* handle = ParseTree("<r/>");
    UseFakeLibrary();
    FakeLibrary::set(ZENTROVA_SUITE_XML_TREE, Fetch::kNullTable);
    {
        // Without a table the proxy has no destroy procedure to call, so the tree outlives it. The
        // handle stays valid and is used again below.
        zent::CZTXmlTree tree(handle);
        EXPECT_EQ(tree.suite, nullptr);
        uint32_t count = 3;
        EXPECT_EQ(Triple(tree.getElementCount(count)), "5/1/3");
        // Written even though the suite is missing: the 3 becomes 0, so a loop over the elements
        // would simply not run.
        EXPECT_EQ(count, 0u);
        bool b = true;
        EXPECT_EQ(Triple(tree.stringToBool("true", b)), "5/1/3");
    }
    zent::binding::ResetEntryPoints();
    DestroyCounter::Install(ZENTROVA_SUITE_XML_TREE);
    delete new zent::CZTXmlTree(handle);  // the tree was not released before
    // The single release belongs to the second proxy, made once the suite could be loaded again.
    EXPECT_EQ(DestroyCounter::calls, 1);
}

// ---- Checksums ----------------------------------------------------------------------------

using ChecksumTest = BindingTest;

// A set holding one attribute.
void Add(const zent::CRNPrivAttrs& set, const char* localName, const char* value) {
    // Uses the copy that CRNPrivAttrs loads, so at least one such set must have been made first. A
    // failed ASSERT leaves only this helper, and the calling test goes on.
    const uint64_t* suite2 = zent::binding::LoadedSuite<SuiteClass::kPrivAttrs>();
    ASSERT_NE(suite2, nullptr);
    ASSERT_EQ(reinterpret_cast<RNPrivAttrs_AddProc>(suite2[ZENTROVA_PRIVATTRS_ADD])(set.handle, "urn:x", "x", localName,
                                                                                   value),
              nullptr);
}

TEST_F(ChecksumTest, OneDigestOverTheSetsAsTheSuiteGivesIt) {
    zent::CRNPrivAttrs first, second;
    Add(first, "a", "1");
    Add(second, "b", "2");
    zent::CRNPrivChecksum checksum;
    // No name was given to the constructor, so none is reported; the named object at the end of
    // the test shows the other case.
    EXPECT_EQ(checksum.getName(), nullptr);
    EXPECT_EQ(checksum.addAttributes(first), nullptr);
    EXPECT_EQ(checksum.addAttributes(second), nullptr);
    const char* out = nullptr;
    const char* digest = checksum.getDigest(out);
    ASSERT_NE(digest, nullptr);
    // The digest is given both as the return value and through the parameter, and the two are the
    // same pointer, not two copies.
    EXPECT_EQ(out, digest);
    EXPECT_EQ(std::string(digest).size(), 32u);

    const uint64_t* suite12 = RealSuite(ZENTROVA_SUITE_PRIVATE_CHECKSUM);
    void* direct = nullptr;
    // Builds the same checksum by hand, unnamed and with the same sets in the same order, so the
    // proxy's digest can be compared with what the suite itself gives.
    ASSERT_EQ(reinterpret_cast<RNPrivChecksum_CreateProc>(suite12[ZENTROVA_PRIVCHECKSUM_CREATE])(&direct, nullptr),
              nullptr);
    const auto add = reinterpret_cast<RNPrivChecksum_AddPrivAttrsProc>(suite12[ZENTROVA_PRIVCHECKSUM_ADD_PRIV_ATTRS]);
    add(direct, first.handle);
    add(direct, second.handle);
    EXPECT_STREQ(reinterpret_cast<RNPrivChecksum_GetDigestProc>(suite12[ZENTROVA_PRIVCHECKSUM_GET_DIGEST])(direct), digest);
    // Destroyed only after the comparison, because the digest text was obtained from this
    // checksum. Nothing else would release it, since no proxy owns it.
    reinterpret_cast<RNPrivChecksum_DestroyProc>(suite12[ZENTROVA_PRIVCHECKSUM_DESTROY])(direct);

    zent::CRNPrivChecksum named("urn:x");
    EXPECT_STREQ(named.getName(), "urn:x");
}

TEST_F(ChecksumTest, FailedCreationAnswersNullAndCallsNothing) {
    zent::CRNPrivAttrs set;
    UseFakeLibrary();
    FakeLibrary::set(ZENTROVA_SUITE_PRIVATE_CHECKSUM, Fetch::kResult2);
    {
        zent::CRNPrivChecksum checksum;
        // Starts non-null, so the check shows that a failing call clears the caller's pointer and
        // leaves no old text in it.
        const char* out = "x";
        EXPECT_EQ(checksum.getDigest(out), nullptr);
        EXPECT_EQ(out, nullptr);
        EXPECT_EQ(checksum.getName(), nullptr);
        EXPECT_EQ(checksum.addAttributes(set), &checksum.errorRecord);
        ExpectBindingRecord(checksum.errorRecord, "2/1/3");
        EXPECT_EQ(checksum.handle, nullptr);
        EXPECT_EQ(checksum.suiteLoaded, 0);
    }
    // A suite that refuses to make one: loaded, no checksum, and no release at the end.
    static ZentrovaError refusal{};
    FakeLibrary::clear();
    DestroyCounter::Install(ZENTROVA_SUITE_PRIVATE_CHECKSUM);
    // The lambda captures nothing, so it converts to a plain procedure pointer. It can still
    // return the address of the record because that is static, and it leaves the out handle
    // unwritten.
    FakeLibrary::patch(ZENTROVA_SUITE_PRIVATE_CHECKSUM, ZENTROVA_PRIVCHECKSUM_CREATE,
                       static_cast<RNPrivChecksum_CreateProc>([](void**, const char*) { return &refusal; }));
    {
        zent::CRNPrivChecksum checksum;
        // Separates the two failures: here the suite was found and only the creation was refused,
        // while above suiteLoaded stayed 0.
        EXPECT_EQ(checksum.suiteLoaded, 1);
        EXPECT_EQ(checksum.handle, nullptr);
        EXPECT_EQ(checksum.ownsHandle, 0);
        EXPECT_EQ(checksum.addAttributes(set), &checksum.errorRecord);
    }
    // With no handle there is nothing to release, so the destructor must not pass a null one to
    // the suite.
    EXPECT_EQ(DestroyCounter::calls, 0);
}

}  // namespace
}  // namespace binding_test
