// Export properties (words 3 and 4): ranges, refusals, read-back, and their life outside the
// entry shell.
#include <gtest/gtest.h>

#include "core/vocab/vocab.h"
#include "tests/writer/writer_kit.h"
#include "writer/export_keys.h"

namespace {

using namespace testw;
namespace prop = zent::kvdprop_id;

template <class T>
ZentrovaError* Set(Writer& w, const char* key, T v) {
    return w.call<3>(key, static_cast<const void*>(&v));
}
// Every key but text/escape hands over a pointer to the destination.
template <class T>
T Get(Writer& w, const char* key) {
    T value{};
    T* destination = &value;
    w.call<4>(key, static_cast<void*>(&destination));
    return value;
}
uint32_t GetTextEscape(Writer& w) {
    uint32_t value = 99;
    w.call<4>(zent::kExportTextEscapeKey, static_cast<void*>(&value));
    return value;
}

TEST(ExportProperties, IndentSpaces) {
    Writer w;
    EXPECT_EQ(Get<int32_t>(w, zent::kExportIndentSpacesKey), 2);
    EXPECT_EQ(R(Set<int32_t>(w, zent::kExportIndentSpacesKey, 40000)), kOk);
    EXPECT_EQ(Get<int32_t>(w, zent::kExportIndentSpacesKey), 32767);
    EXPECT_EQ(w.state->indentUnit.size(), 32767u);
    Set<int32_t>(w, zent::kExportIndentSpacesKey, 4);
    Set<uint8_t>(w, zent::kExportPreserveSpaceKey, 1);
    EXPECT_EQ(Get<int32_t>(w, zent::kExportIndentSpacesKey), 0);  // 0 while preserving space
    EXPECT_EQ(Get<uint8_t>(w, zent::kExportPreserveSpaceKey), 1);
}

TEST(ExportProperties, PrecisionAndWriteDefaults) {
    Writer w;
    EXPECT_EQ(Get<uint32_t>(w, zent::kExportPrecisionKey), 15u);
    EXPECT_EQ(R(Set<int32_t>(w, zent::kExportPrecisionKey, 0)), kOk);
    EXPECT_EQ(Get<uint32_t>(w, zent::kExportPrecisionKey), 0u);
    EXPECT_EQ(R(Set<int32_t>(w, zent::kExportWriteDefaultsKey, 1)), kOk);
    EXPECT_EQ(Get<uint32_t>(w, zent::kExportWriteDefaultsKey), 1u);
}

TEST(ExportProperties, TextEscapeTakesOnlyZeroOrOne) {
    Writer w;
    EXPECT_EQ(R(Set<uint32_t>(w, zent::kExportTextEscapeKey, 1)), kOk);
    EXPECT_EQ(GetTextEscape(w), 1u);
    EXPECT_EQ(R(Set<uint32_t>(w, zent::kExportTextEscapeKey, 2)), W(7, 1));
    EXPECT_EQ(GetTextEscape(w), 1u);
}

TEST(ExportProperties, SetVersion) {
    struct Case {
        int32_t value;
        Rec result;
        double number, major, minor;
    };
    const Case cases[] = {
        {21, kOk, 2.1, 2, 1}, {23, kOk, 2.3, 2, 3}, {99, kOk, 9.9, 9, 9}, {20, kOk, 2.0, 2, 0},
        {19, W(7, 1), 0.0, 1, 0}, {100, W(7, 1), 0.0, 1, 0}, {-21, W(7, 1), 0.0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Writer w;
        EXPECT_EQ(R(Set<int32_t>(w, zent::kExportSetKVDVersionKey, c.value)), c.result);
        EXPECT_EQ(w.state->documentVersion, c.number);
        EXPECT_EQ(w.state->majorVersion, c.major);
        EXPECT_EQ(w.state->minorVersion, c.minor);
    }
}

// The 2.1 switch works only before the root declarations are written.
TEST(ExportProperties, Version21OnlyBeforeTheFirstElement) {
    Writer item(false);
    EXPECT_EQ(R(Set<uint8_t>(item, zent::kExportKVDVersion21Key, 1)), kOk);
    EXPECT_EQ(item.state->minorVersion, 1.0);

    Writer late(false);
    late.call<5>(static_cast<int32_t>(prop::folders));
    EXPECT_EQ(R(Set<uint8_t>(late, zent::kExportKVDVersion21Key, 1)), kOk);
    EXPECT_EQ(late.state->majorVersion, 1.0);
    EXPECT_EQ(R(Set<int32_t>(late, zent::kExportSetKVDVersionKey, 21)), kOk);
    EXPECT_EQ(late.state->minorVersion, 1.0);

    Writer root;  // a document root writer has its root flag from the start
    Set<uint8_t>(root, zent::kExportKVDVersion21Key, 1);
    EXPECT_EQ(root.state->majorVersion, 1.0);
}

TEST(ExportProperties, NullKeyOrValueAndUnknownKeys) {
    Writer w;
    int32_t v = 4;
    EXPECT_EQ(R(w.call<3>(static_cast<const char*>(nullptr), static_cast<const void*>(&v))), W(7, 1));
    EXPECT_EQ(R(w.call<3>(zent::kExportIndentSpacesKey, static_cast<const void*>(nullptr))), W(7, 1));
    EXPECT_EQ(w.state->indentWidth, 2);
    // An unknown key changes nothing; the record left by the earlier call stays.
    EXPECT_EQ(R(Set<int32_t>(w, "urn:unknown", 7)), W(7, 1));
    Writer fresh;
    EXPECT_EQ(R(Set<int32_t>(fresh, "urn:unknown", 7)), kOk);
    EXPECT_EQ(R(fresh.call<4>(static_cast<const char*>(nullptr), static_cast<void*>(&v))), kOk);
    EXPECT_EQ(R(fresh.call<4>(zent::kExportIndentSpacesKey, static_cast<void*>(nullptr))), kOk);
    EXPECT_EQ(v, 4);
}

// The property words work after the writer failed, and leave its record as it is.
TEST(ExportProperties, WorkAfterAFailure) {
    Writer w;
    w.call<6>(static_cast<int32_t>(prop::folders));  // mismatched: writer failed with 12
    ZentrovaError* e = Set<int32_t>(w, zent::kExportIndentSpacesKey, 5);
    EXPECT_EQ(R(e), W(12, 2));
    EXPECT_EQ(w.state->indentWidth, 5);
    EXPECT_EQ(Get<int32_t>(w, zent::kExportIndentSpacesKey), 5);
    uint32_t precision = 0;
    uint32_t* destination = &precision;
    EXPECT_EQ(w.call<4>(zent::kExportPrecisionKey, static_cast<void*>(&destination)), e);
    EXPECT_EQ(precision, 15u);
}

// The key is compared by its text, not only by its address.
TEST(ExportProperties, KeysCompareByText) {
    Writer w;
    const std::string key = zent::kExportIndentSpacesKey;
    Set<int32_t>(w, key.c_str(), 6);
    EXPECT_EQ(w.state->indentWidth, 6);
}

}  // namespace
