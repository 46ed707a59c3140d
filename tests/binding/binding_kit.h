// The binding's tests: a fixture that starts every test from "nothing loaded" with the
// library's own exports, and a stand-in for Zentrova_GetAPI that hands out, per suite, a
// fetch failure, no table, a table one word short, or the real table with some words
// replaced (a counter in front of a procedure).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "binding/binding_seam.h"
#include "binding/suite_copies.h"
#include "zentrova_binding.hpp"

namespace binding_test {

// What the stand-in hands out for one suite.
enum class Fetch { kReal, kResult2, kNullTable, kOneWordShort, kPatched, kServed };

class FakeLibrary {
public:
    static void set(int32_t suite, Fetch how) { plans()[suite] = Plan{how, {}, {}}; }
    // The real table, with word k replaced by proc.
    template <class Proc>
    static void patch(int32_t suite, int32_t k, Proc proc) {
        Plan& p = plans()[suite];
        p.how = Fetch::kPatched;
        p.words[k] = reinterpret_cast<uint64_t>(proc);
    }
    // A table of the test's own (a recorder), handed out as it is.
    static void serve(int32_t suite, const uint64_t* table) {
        Plan& p = plans()[suite];
        p.how = Fetch::kServed;
        p.served = table;
    }
    static void clear() { plans().clear(); }

    static uint32_t GetAPI(int32_t suite, const uint64_t** table) {
        auto it = plans().find(suite);
        if (it == plans().end() || it->second.how == Fetch::kReal) return Zentrova_GetAPI(suite, table);
        Plan& p = it->second;
        switch (p.how) {
            case Fetch::kResult2: return 2;
            case Fetch::kNullTable: *table = nullptr; return 0;
            case Fetch::kServed: *table = p.served; return 0;
            default: break;
        }
        const uint64_t* real = nullptr;
        if (Zentrova_GetAPI(suite, &real) != 0 || !real) return 1;
        // The binding may copy more words than the table announces (the JSX writer suite).
        const uint64_t length = RowWords(suite) > real[0] ? RowWords(suite) : real[0];
        p.table.assign(real, real + length);
        if (p.how == Fetch::kOneWordShort) p.table[0] = static_cast<uint64_t>(RowRequired(suite) - 1);
        for (const auto& [k, word] : p.words) p.table[k] = word;
        *table = p.table.data();
        return 0;
    }

private:
    struct Plan {
        Fetch how = Fetch::kReal;
        std::map<int32_t, uint64_t> words;
        std::vector<uint64_t> table;
        const uint64_t* served = nullptr;
    };
    static std::map<int32_t, Plan>& plans() {
        static std::map<int32_t, Plan> p;
        return p;
    }
    static uint64_t RowWords(int32_t suite) {
        uint64_t most = 0;
        for (const zent::binding::SuiteCopyRow& row : zent::binding::kSuiteCopies)
            if (row.suite == suite && static_cast<uint64_t>(row.words) > most) most = static_cast<uint64_t>(row.words);
        return most;
    }
    static int32_t RowRequired(int32_t suite) {
        for (const zent::binding::SuiteCopyRow& row : zent::binding::kSuiteCopies)
            if (row.suite == suite) return row.required;
        return 1;
    }
};

// Every test starts and ends with nothing loaded and the library's exports in place.
class BindingTest : public ::testing::Test {
protected:
    void SetUp() override { Restore(); }
    void TearDown() override { Restore(); }

    // Fetch suites through the stand-in.
    static void UseFakeLibrary() { zent::binding::CurrentEntryPoints().getAPI = &FakeLibrary::GetAPI; }

    // The library's own table of a suite.
    static const uint64_t* RealSuite(int32_t suite) {
        const uint64_t* table = nullptr;
        EXPECT_EQ(Zentrova_GetAPI(suite, &table), 0u);
        return table;
    }

private:
    static void Restore() {
        FakeLibrary::clear();
        zent::binding::ResetEntryPoints();
        zent::binding::ResetSuiteCopies();
    }
};

}  // namespace binding_test
