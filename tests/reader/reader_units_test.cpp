// Inner parts of the reader that no element reaches through the host's tables yet: the
// end rules of gradients and custom eases, the rules of the attribute walk that no element
// read so far uses.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "core/vocab/vocab.h"
#include "host/kvd_recorder.h"
#include "reader/attribute_walk.h"
#include "reader/element_rules.h"
#include "reader/element_start.h"
#include "reader/kvd_reader.h"

namespace {

// A failed end rule is reported and the element still ends through its operation, so the
// host's starts and ends stay balanced.
TEST(EndRules, FailedRulesStillEndTheElement) {
    struct Case {
        int32_t id;
        uint32_t count;  // entries or points read
        const char* words;
        const char* code;  // reported code, "" for none
    } cases[] = {
        {zent::kvd_id::LinearGradient, 1, "1 73", "22"},
        {zent::kvd_id::LinearGradient, 2, "73", ""},
        {zent::kvd_id::RadialGradient, 0, "1 75", "22"},
        {zent::kvd_id::GradientGlowFilter, 1, "1 85", "22"},
        {zent::kvd_id::GradientBevelFilter, 15, "83", ""},
        {zent::kvd_id::CustomEase, 1, "1 111", "2"},
        {zent::kvd_id::CustomEase, 2, "111", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        host::KVDRecorder recorder;
        zent::KVDReadState state;
        state.handlers = recorder.table();
        state.handlerContext = recorder.context();
        state.inGradient = true;
        state.gradientEntryCount = c.count;
        state.pointCount = c.count;
        state.elementId = c.id;
        EXPECT_EQ(zent::EndNativeElement(state, c.id), nullptr);
        EXPECT_EQ(recorder.wordList(), c.words);
        if (c.code[0]) {
            EXPECT_EQ(std::to_string(recorder.calls[0].error.code), c.code);
        }
        if (c.id != zent::kvd_id::CustomEase) {
            EXPECT_FALSE(state.inGradient);
        }
    }
}

TEST(EndRules, NewerEndFormsByTableSize) {
    struct Case {
        int32_t id;
        uint64_t words;
        const char* calls;
    } cases[] = {
        {zent::kvd_id::DOMSymbolInstance, 212, "54"}, {zent::kvd_id::DOMSymbolInstance, 213, "212"},
        {zent::kvd_id::DOMTimeline, 204, "24"},       {zent::kvd_id::DOMTimeline, 205, "204"},
        {zent::kvd_id::DOMDocument, 202, "22"},       {zent::kvd_id::DOMDocument, 236, "202"},
        {zent::kvd_id::Framescript, 223, ""},  // its end word lies beyond the table: not called
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " with " + std::to_string(c.words));
        host::KVDRecorder recorder(c.words);
        zent::KVDReadState state;
        state.handlers = recorder.table();
        state.handlerContext = recorder.context();
        zent::EndNativeElement(state, c.id);
        EXPECT_EQ(recorder.wordList(), c.calls);
        EXPECT_EQ(recorder.beyondTableCalls(), 0);
    }
}

TEST(Matrix3D, SixteenNumbersFromOneText) {
    auto numbers = [](int from, int count) {
        std::string s;
        for (int k = 0; k < count; ++k) s += (k ? " " : "") + std::to_string(from + k);
        return s;
    };
    struct Case {
        std::string text;
        const char* reports;  // codes reported
        double slot3, slot15;
    } cases[] = {
        {numbers(1, 16), "", 4, 16},
        {numbers(1, 17), "", 4, 16},
        {numbers(1, 15), "18", 4, -1},                      // slot 15 keeps the caller's value
        {"1 2 3 x 5 6 7 8 9 10 11 12 13 14 15 16", "18", -1, 16},
        {"1 2 3  5 6 7 8 9 10 11 12 13 14 15 16", "18", -1, 16},  // two blanks: an empty token
        {"", "18", -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        host::KVDRecorder recorder;
        zent::KVDReadState state;
        state.handlers = recorder.table();
        state.handlerContext = recorder.context();
        double values[16];
        for (double& v : values) v = -1;
        zent::ParseMatrix3DValue(state, c.text.c_str(), values);
        std::string codes;
        for (const auto& call : recorder.calls) {
            codes += (codes.empty() ? "" : " ") + std::to_string(call.error.code);
            EXPECT_EQ(call.error.attributeName, "matrix3D");
            EXPECT_EQ(call.error.attributeValue, c.text);
        }
        EXPECT_EQ(codes, c.reports);
        EXPECT_EQ(values[3], c.slot3);
        EXPECT_EQ(values[15], c.slot15);
    }
}

// A descriptor over a shared name array, with the walk's rules on its rows.
struct RulesDesc : zent::ElementDescBase {
    static constexpr const char* const* kNames = zent::kDOMShapeAttributeNames;
    static constexpr zent::AttrDesc kRows[] = {
        zent::desc::Text("name").Read(zent::AttrDesc::kEmptyIs18NoCall),
        zent::desc::Unsigned("privateDataID", 5)
            .ReadRange(1, 10)
            .Read(zent::AttrDesc::kRangeIs18 | zent::AttrDesc::kNotStoredOutOfRange),
        zent::desc::Integer("isDrawingObject", 0).ReadRange(0, 3),
        zent::desc::Text("referenceID").Required().Read(zent::AttrDesc::kEmptyIsMissing),
        zent::desc::Bool("isFloating", false).FromWords(201),
        zent::desc::Ignored("locked"),
        // selected, isInBackground and cacheAsBitmap have no row: this element refuses them.
    };
};

TEST(AttributeWalk, RulesOfTheRows) {
    struct Case {
        std::vector<const char*> attributes;  // name, value, ...
        uint64_t words;
        const char* reports;
        bool calls;
        int64_t privateDataID, isDrawingObject, isFloating;
    } cases[] = {
        {{"referenceID", "r"}, 236, "", true, 5, 0, 0},
        {{}, 236, "6", false, 5, 0, 0},
        {{"referenceID", ""}, 236, "6", false, 5, 0, 0},  // empty counts as missing
        {{"referenceID", "r", "name", ""}, 236, "18", false, 5, 0, 0},
        {{"referenceID", "r", "name", "n"}, 236, "", true, 5, 0, 0},
        {{"referenceID", "r", "privateDataID", "11"}, 236, "18", true, 5, 0, 0},  // 18, default kept
        {{"referenceID", "r", "privateDataID", "7"}, 236, "", true, 7, 0, 0},
        {{"referenceID", "r", "isDrawingObject", "4"}, 236, "21", true, 5, 4, 0},  // 21, stored
        {{"referenceID", "r", "isFloating", "true"}, 236, "", true, 5, 0, 1},
        {{"referenceID", "r", "isFloating", "true"}, 200, "18", true, 5, 0, 0},  // before its table size
        {{"referenceID", "r", "locked", "x"}, 236, "", true, 5, 0, 0},
        {{"referenceID", "r", "selected", "true", "cacheAsBitmap", "true"}, 236, "15 15", true, 5, 0, 0},
    };
    constexpr int kPrivate = zent::StorageOfArg<RulesDesc>("privateDataID");
    constexpr int kDrawing = zent::StorageOfArg<RulesDesc>("isDrawingObject");
    constexpr int kFloating = zent::StorageOfArg<RulesDesc>("isFloating");
    for (const Case& c : cases) {
        std::string list;
        for (const char* a : c.attributes) list += std::string(a) + " ";
        SCOPED_TRACE(list + std::to_string(c.words));
        host::KVDRecorder recorder(c.words);
        zent::KVDReadState state;
        state.handlers = recorder.table();
        state.handlerContext = recorder.context();
        std::vector<const char*> attributes = c.attributes;
        attributes.push_back(nullptr);
        zent::AttrWalk walk;
        zent::WalkAttributes(state, zent::ReadTables<RulesDesc>::kAttributes, attributes.data(), walk);
        std::string codes;
        for (const auto& call : recorder.calls) codes += (codes.empty() ? "" : " ") + std::to_string(call.error.code);
        EXPECT_EQ(codes, c.reports);
        EXPECT_EQ(walk.callsOperation(), c.calls);
        EXPECT_EQ(walk.slots[kPrivate].integer, c.privateDataID);
        EXPECT_EQ(walk.slots[kDrawing].integer, c.isDrawingObject);
        EXPECT_EQ(walk.slots[kFloating].integer, c.isFloating);
    }
}

// A place filled through one of its smaller members (an integer, a text) is passed on as a
// real record where a reader treats every place alike: the bytes past that member must be
// zero, not whatever the memory held before, or the record's text is a wild pointer.
TEST(AttributeWalk, AFreshPlaceIsZeroThroughout) {
    alignas(zent::AttrSlot) unsigned char bytes[sizeof(zent::AttrSlot)];
    std::memset(bytes, 0xA5, sizeof bytes);
    zent::AttrSlot* slot = new (bytes) zent::AttrSlot();
    slot->integer = 7;
    EXPECT_EQ(slot->real.text, nullptr);
    EXPECT_EQ(slot->real.tag1, 0u);
    EXPECT_EQ(slot->real.tag2, 0u);
    slot->~AttrSlot();
}

// The generic start routine: the newest form whose word the table holds and whose table
// size it reaches (a form may need more than its own word), each form given its own
// arguments by name.
struct TimelineDesc : zent::ElementDescBase {
    static constexpr int32_t kId = zent::kvd_id::DOMTimeline;
    static constexpr const char* const* kNames = zent::kDOMTimelineAttributeNames;
    static constexpr zent::ElementForm kForms[] = {zent::kKVDWord_StartDOMTimeline,
                                                   zent::ElementForm(zent::kKVDWord_StartDOMTimelineV2).MinWords(210)};
    static constexpr zent::AttrDesc kRows[] = {
        zent::desc::Text("name"), zent::desc::Unsigned("currentFrame", 0), zent::desc::Text("guides"),
        zent::desc::Text("hrefDataBindingsFile")};
};
static_assert(zent::ElementFits<TimelineDesc>(), "both forms");

TEST(StartRoutine, NewestFormTheTableSelects) {
    struct Case {
        uint64_t words;
        const char* calls;
        size_t arguments;
    } cases[] = {{236, "203", 4}, {210, "203", 4}, {209, "23", 3}, {204, "23", 3}, {23, "", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        host::KVDRecorder recorder(c.words);
        zent::KVDReadState state;
        state.handlers = recorder.table();
        state.handlerContext = recorder.context();
        const char* attributes[] = {"currentFrame", "4", "hrefDataBindingsFile", "h", "name", "n", nullptr};
        EXPECT_EQ(zent::ReadElementStart<zent::ReadStartRow<TimelineDesc>>(state, attributes, TimelineDesc::kId),
                  nullptr);
        EXPECT_EQ(recorder.wordList(), c.calls);
        if (recorder.calls.empty()) continue;
        const host::RecordedCall& call = recorder.calls[0];
        EXPECT_EQ(call.args.size(), c.arguments);
        EXPECT_EQ(call.arg("name"), "n");
        EXPECT_EQ(call.arg("currentFrame"), "4");
        EXPECT_EQ(call.arg("guides"), "(null)");
        if (c.arguments == 4) {
            EXPECT_EQ(call.arg("hrefDataBindingsFile"), "h");
        }
    }
}

TEST(PartNames, EntryOfAPartName) {
    EXPECT_EQ(zent::KVDPartEntryName(nullptr), "DOMDocument.xml");
    EXPECT_EQ(zent::KVDPartEntryName("DOMDocument.xml"), "DOMDocument.xml");
    EXPECT_EQ(zent::KVDPartEntryName("PaintBrushDefinitions.xml"), "PaintBrushDefinitions.xml");
    EXPECT_EQ(zent::KVDPartEntryName("Symbol 1.xml"), "LIBRARY/Symbol 1.xml");
    EXPECT_EQ(zent::KVDPartEntryName("LIBRARY/a.xml"), "LIBRARY/LIBRARY/a.xml");
}

}  // namespace
