// Documents that hold every element of the vocabulary, generated from the descriptors, copied
// through the reader into the writer: read, write, read gives the same calls, and write, read,
// write gives the same bytes, for DOMDocument.xml and library item parts at every version the
// element forms tell apart.
#include <gtest/gtest.h>

#include <set>

#include "copy_kit.h"
#include "host/element_placement.h"
#include "core/ops/kvd_ops.h"
#include "core/vocab/vocab.h"

namespace {

using namespace copyt;

struct Part {
    int32_t root;
    bool documentRoot;
    bool foreign = false;  // a foreign element inside every element
};

// The first call that differs, rather than both lists whole.
void ExpectSameCalls(const std::vector<std::string>& got, const std::vector<std::string>& want) {
    EXPECT_EQ(got.size(), want.size());
    for (std::size_t k = 0; k < std::min(got.size(), want.size()); ++k)
        if (got[k] != want[k]) {
            EXPECT_EQ(got[k], want[k]) << "call " << k;
            return;
        }
}

void CheckCopies(const Part& part, const Version& v) {
    SCOPED_TRACE(std::string(zent::GetKVDElementName(part.root)) + " at " + v.text);
    std::vector<int32_t> placed;
    const std::string xml = EveryElement(part.root, v, &placed, part.foreign);
    const auto calls = RecordedCalls(xml, part.documentRoot);
    std::set<int32_t> words;
    for (const auto& c : calls) {
        words.insert(c.word);
        EXPECT_NE(c.word, 1) << c.error.code << " " << c.error.elementName << " " << c.error.attributeName << "="
                             << c.error.attributeValue;
    }
    // Every element placed reached its own start.
    for (int32_t id : placed) {
        const ElementInfo* e = ElementOf(id);
        if (e && host::ReadNatively(id)) {
            EXPECT_TRUE(words.count(e->newestWord)) << zent::GetKVDElementName(id);
        }
    }
    if (part.foreign) {  // each reached the host
        std::size_t placedForeign = 0, started = 0;
        for (std::size_t at = xml.find("<x:f "); at != std::string::npos; at = xml.find("<x:f ", at + 1))
            ++placedForeign;
        for (const auto& c : calls) started += c.word == zent::kKVDWord_StartForeignElement && c.arg("localName") == "f";
        EXPECT_EQ(started, placedForeign);
        EXPECT_GT(placedForeign, placed.size());
    }
    const Copied first = Copy(xml, part.documentRoot, v.property);
    EXPECT_EQ(first.reportList(), "") << first.describe();
    EXPECT_FALSE(first.readFailed);
    ExpectSameCalls(Calls(first.out, part.documentRoot), Calls(xml, part.documentRoot));
    const Copied second = Copy(first.out, part.documentRoot, v.property);
    EXPECT_EQ(second.reportList(), "") << second.describe();
    EXPECT_TRUE(second.out == first.out);
}

TEST(EveryElement, DocumentRootAtEveryVersion) {
    for (const Version& v : kVersions) CheckCopies({zent::kvd_id::DOMDocument, true}, v);
}

TEST(EveryElement, SymbolItemPartAtEveryVersion) {
    for (const Version& v : kVersions) CheckCopies({zent::kvd_id::DOMSymbolItem, false}, v);
}

TEST(EveryElement, ForeignElementsAtEveryLevel) {
    for (const Version& v : kVersions) {
        CheckCopies({zent::kvd_id::DOMDocument, true, true}, v);
        CheckCopies({zent::kvd_id::DOMSymbolItem, false, true}, v);
    }
}

// Documents of versions 2.0 and 2.1 holding every element and every attribute, those of the
// later versions too: the reader reads them all, the writer writes each as given and says so
// (a newer form, code 5 at severity 1), and the copy reads as the document and copies again
// to the same bytes.
void CheckOlderDocumentHoldingEverything(const Part& part, const Version& v) {
    SCOPED_TRACE(std::string(zent::GetKVDElementName(part.root)) + " at " + v.text + ", every element");
    const Version everything{v.text, v.property, 0xFFFE};  // generated as if every gate passed
    std::vector<int32_t> placed;
    const std::string xml = EveryElement(part.root, everything, &placed);
    std::vector<int32_t> gated;
    for (int32_t id : placed)
        if (const ElementInfo* e = ElementOf(id))
            if (e->gate > v.gate) gated.push_back(id);
    EXPECT_FALSE(gated.empty());
    for (const auto& c : RecordedCalls(xml, part.documentRoot)) EXPECT_NE(c.word, 1) << c.error.code;
    const Copied first = Copy(xml, part.documentRoot, v.property);
    EXPECT_FALSE(first.refused()) << first.describe();
    std::size_t newer = 0;
    for (const auto& r : first.reports) {
        EXPECT_TRUE(r.category == 2 && r.code == 5 && r.severity == 1) << first.describe();
        ++newer;
    }
    EXPECT_GE(newer, gated.size());
    for (int32_t id : gated)
        EXPECT_NE(first.out.find("<" + std::string(zent::GetKVDElementName(id))), std::string::npos)
            << zent::GetKVDElementName(id);
    ExpectSameCalls(Calls(first.out, part.documentRoot), Calls(xml, part.documentRoot));
    const Copied second = Copy(first.out, part.documentRoot, v.property);
    EXPECT_EQ(second.reportList(), first.reportList());
    EXPECT_TRUE(second.out == first.out);
}

TEST(EveryElement, OlderDocumentsHoldingEveryElement) {
    for (const Version* v : {&kVersions[0], &kVersions[1]}) {
        CheckOlderDocumentHoldingEverything({zent::kvd_id::DOMDocument, true}, *v);
        CheckOlderDocumentHoldingEverything({zent::kvd_id::DOMSymbolItem, false}, *v);
    }
}

TEST(EveryElement, BrushDefinitionsPartAtEveryVersion) {
    for (const Version& v : kVersions) CheckCopies({zent::kvdprop_id::paintbrushdefinitions, false}, v);
}

}  // namespace
