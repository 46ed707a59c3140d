// The FXG reader after a fault in the document or a host that passes what it may: the host
// still hears the end of each element it heard start, the elements after the fault are read,
// and the read answers with the report rather than with success.
#include <string>
#include <vector>

#include "tests/fxg/reader_kit.h"

namespace {

using namespace fxgt;

// The words a read called, reports and the parser hand-over left out.
std::string Words(const host::FXGRecorder& rec) {
    std::string words;
    for (const host::RecordedCall& c : rec.calls)
        if (c.word > 2) words += (words.empty() ? "" : " ") + std::to_string(c.word);
    return words;
}

TEST(FXGReaderRecovery, ADefinitionWithoutItsGroupEndsAndTheReadGoesOn) {
    const std::string xml = Doc("<Library><Definition name=\"Box\"></Definition></Library><Rect/><Ellipse/>");
    host::FXGRecorder rec;
    EXPECT_EQ(R(ReadFXG(xml, rec)), (Rec{1, 19, 2}));
    EXPECT_EQ(Reports(rec), "{1,19,2}");
    EXPECT_EQ(Words(rec), "11 7 9 10 8 17 18 21 22 12");

    // A Definition with its Group reads as before, and the read succeeds.
    host::FXGRecorder whole;
    EXPECT_EQ(ReadFXG(Doc("<Library><Definition name=\"Box\"><Group/></Definition></Library><Rect/>"), whole),
              nullptr);
    EXPECT_EQ(Words(whole), "11 7 9 29 30 10 8 17 18 12");

    // Copied, the writer refuses such a Definition (27): the copy says so instead of success.
    ZentrovaError* e = nullptr;
    CopyThroughWriter(xml, &e);
    EXPECT_NE(e, nullptr);

    // A host that asks to stop at the report hears nothing more.
    host::FXGRecorder stopping;
    static ZentrovaError stop = host::AnswerRecord(4, 1, 1);
    stopping.onReportError = [](int32_t, const host::ReportedError&) { return &stop; };
    EXPECT_EQ(R(ReadFXG(xml, stopping)), (Rec{1, 19, 2}));
    EXPECT_EQ(Words(stopping), "11 7 9");
}

// A host that gives word 3 a null handler context (it may, as it may for every other word):
// a table that records into one recorder whatever context it is called with.
host::FXGRecorder* gNullContextRecorder = nullptr;
int gContextsSeen = 0;  // calls whose context was not null

template <int W, class P = typename zent::FXGOp<W>::Proc>
struct NullContextProc;
template <int W, class... A>
struct NullContextProc<W, ZentrovaError* (*)(void*, A...)> {
    static ZentrovaError* proc(void* context, A... a) {
        if (context) ++gContextsSeen;
        return host::recorder_detail::RecordingProc<zent::FXGOp, W>::proc(gNullContextRecorder, a...);
    }
};

TEST(FXGReaderRecovery, PathCommandsReachATableWithANullContext) {
    static uint64_t table[zent::kFXGTableWords];
    zent::ops::FillHandlerTable<zent::FXGOp, NullContextProc>(table);
    host::FXGRecorder rec;
    gNullContextRecorder = &rec;
    gContextsSeen = 0;
    EXPECT_EQ(ReadFXG(Doc("<Path data=\"M0 0L10 0Z\"/>"), table, nullptr), nullptr);
    gNullContextRecorder = nullptr;
    EXPECT_EQ(gContextsSeen, 0);
    EXPECT_EQ(Words(rec), "11 13 68 63 64 67 69 14 12");
    ASSERT_NE(rec.find(64), nullptr);
    EXPECT_EQ(rec.find(64)->arg("x"), "10");
}

// Word 1 of a recorder's table, replaced: the raw message pointer of every report.
std::vector<const char*> gMessages;
std::vector<std::string> gMessageTexts;
ZentrovaError* KeepMessage(void*, int32_t, ZentrovaError* record) {
    gMessages.push_back(record ? record->message : nullptr);
    gMessageTexts.emplace_back(record && record->message ? record->message : "");
    return nullptr;
}

TEST(FXGReaderRecovery, EveryReportCarriesAMessage) {
    struct Case {
        uint64_t category;
        int64_t code;
        const char* message;
    } cases[] = {
        // A code the reader has a text for keeps it, whatever the category.
        {4, 29, "Invalid State name"},
        // Codes it has none for get the generic text of their category.
        {4, 99, "Unknown exception"},
        {2, 37, "Unknown writer error"},
        {1, 31, "Unknown reader error"},
        {0, 40, "Generic parser error message"},
        {3, 50, "Unknown reader error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.category) + "/" + std::to_string(c.code));
        host::FXGRecorder rec;
        ZentrovaError answer = host::AnswerRecord(c.category, c.code, 1);
        rec.onCall = [&](const host::RecordedCall& call) { return call.word == 17 ? &answer : nullptr; };
        std::vector<uint64_t> table(rec.table(), rec.table() + zent::kFXGTableWords);
        table[1] = reinterpret_cast<uint64_t>(&KeepMessage);
        gMessages.clear();
        gMessageTexts.clear();
        EXPECT_EQ(ReadFXG(Doc("<Rect/>"), table.data(), rec.context()), nullptr);
        ASSERT_EQ(gMessages.size(), 1u);
        EXPECT_NE(gMessages[0], nullptr);
        EXPECT_EQ(gMessageTexts[0], c.message);
        EXPECT_EQ(Words(rec), "11 17 18 12");
    }
}

}  // namespace
