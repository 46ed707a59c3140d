// Long sequences of document-writer calls with random arguments, each start one the content
// model admits where it stands: whatever a host passes, the writer answers with a record or
// writes text that is a well-formed beginning of a document (the sanitizer build runs it too).
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "core/records/records.h"
#include "tests/host/random_calls.h"
#include "tests/writer/writer_kit.h"
#include "writer/writer_content.h"

namespace {

using namespace testw;

using WordCall = ZentrovaError* (*)(Writer&, const FlatArgs&);
template <size_t... I>
constexpr std::array<WordCall, sizeof...(I)> WordCalls(std::index_sequence<I...>) {
    return {&CallWith<static_cast<int>(I) + 1>...};  // words 1 to 235
}
const auto kWordCalls = WordCalls(std::make_index_sequence<235>());

// The collections that take text: characters, scripts and the XML-valued ones.
bool HoldsText(int32_t id) {
    namespace prop = zent::kvdprop_id;
    for (int32_t t : {int32_t(prop::characters), int32_t(prop::script), 8, 26, 27, 46, 49, 57, 60, 61})
        if (id == t) return true;
    return false;
}

TEST(WriterRandomCalls, OutputStaysWellFormed) {
    size_t deepest = 0;
    for (int round = 0; round < 1500; ++round) {
        host::RandomArgs values(static_cast<uint64_t>(round));
        Writer w;
        {
            FlatArgs root(21);
            FillFromRecord(root, zent::CKVDocumentAttributes("2.2"));
            FillFromRecord(root, zent::CKVAccessAttribGroup());
            root.text("ignoredText", "");
            ASSERT_EQ(R(CallWith<21>(w, root)), kOk);
        }
        host::OpenElements elements(zent::kKVDOps, zent::kKVDTableWords);
        elements.open.push_back(zent::kvd_id::DOMDocument);
        const int steps = 1 + static_cast<int>(values.below(150));
        for (int step = 0; step < steps; ++step) {
            int word = 0;
            int32_t id = 0;  // the element the word starts (> 0) or ends (< 0)
            const uint64_t choice = values.below(10);
            if (choice < 3 && !elements.open.empty()) {
                word = elements.endWord(values, id);
                if (!word) continue;
            } else if (choice == 3 && !elements.open.empty() && HoldsText(elements.open.back())) {
                word = 108 + static_cast<int>(values.below(2));  // characters, CDATA
            } else if (choice == 4 && values.below(10) == 0) {
                word = 5;  // a collection by any id, the ids without a name among them
                const int32_t odd[] = {256, 380, 0, 65, 381};
                id = values.below(2) ? odd[values.below(5)] : static_cast<int32_t>(values.integer());
                if (id <= 0) id = 256;
            } else {
                std::vector<std::pair<int, int32_t>> admitted;
                for (int32_t c = 1; c <= 64; ++c)
                    if (!zent::RefusedByContentModel(*w.state, c)) admitted.push_back({5, c});
                for (const auto& [element, words] : elements.starts)
                    if (!zent::RefusedByContentModel(*w.state, element))
                        for (int s : words) admitted.push_back({s, element});
                if (admitted.empty()) continue;
                std::tie(word, id) = admitted[values.below(admitted.size())];
            }
            FlatArgs a(word);
            testw::RandomSetter setter{a};
            values.fill(zent::kKVDOps[word], setter, word == 108 || word == 109 ? 100 : 20);
            if (word == 5 || word == 6) a.number("id", id < 0 ? -id : id);
            const size_t before = w.state->elementStack.size();
            const ZentrovaError* e = kWordCalls[static_cast<size_t>(word - 1)](w, a);
            if (e && e->severity >= 2) break;  // the writer is finished
            elements.follow(id, before, w.state->elementStack.size());
            deepest = std::max(deepest, elements.open.size());
        }
        std::string why;
        EXPECT_TRUE(host::WellFormedBeginning(w.out(), &why)) << "round " << round << ": " << why << "\n" << w.out();
    }
    EXPECT_GE(deepest, 10u);  // the sequences reach deep into the document
}

}  // namespace
