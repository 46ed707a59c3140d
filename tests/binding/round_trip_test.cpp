// Every word of every shape, there and back: seeded random flat arguments go into an adapter
// table whose handler object is a writer proxy over a recording table, and the recorder must
// see what a direct call of the same word with the same arguments shows, except for the
// documented changes (listed with Expected below).
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "binding_kit.h"
#include "flat_calls.h"
#include "host/random_calls.h"
#include "proxy_fixture.h"

namespace binding_test {
namespace {

using zent::ops::ArgKind;

// Flat arguments of one word, drawn at random; pointers stay valid as long as the object.
class RandomFlat {
public:
    explicit RandomFlat(uint64_t seed) : values_(seed) {}

    std::vector<uint64_t> draw(const zent::ops::OpInfo& op) {
        std::vector<uint64_t> flat(static_cast<size_t>(op.flatCount) + 1, 0);
        const char* lastText = nullptr;
        for (int32_t k = 0; k < op.flatCount; ++k) {
            uint64_t& w = flat[static_cast<size_t>(k)];
            switch (op.kinds[k]) {
                case ArgKind::kText:
                case ArgKind::kBytes:
                    lastText = values_.text();
                    w = zent::ops::ArgBits(lastText);
                    break;
                case ArgKind::kLength: w = lastText ? std::strlen(lastText) : 0; break;
                case ArgKind::kReal: w = real(); break;
                case ArgKind::kMatrix3D:
                case ArgKind::kColorMatrix:
                    w = values_.below(2) ? zent::ops::ArgBits(values_.values()) : 0;
                    break;
                case ArgKind::kOptCoord:
                    coords_.push_back(static_cast<int32_t>(values_.integer()));
                    w = values_.below(2) ? zent::ops::ArgBits(&coords_.back()) : 0;
                    break;
                case ArgKind::kError:
                    w = values_.below(2) ? zent::ops::ArgBits(&record_) : 0;
                    break;
                case ArgKind::kAttrs:
                case ArgKind::kPointer:
                case ArgKind::kConstPointer:
                    w = values_.below(2) ? zent::ops::ArgBits(&dummy_) : 0;
                    break;
                default: w = static_cast<uint64_t>(values_.integer()); break;
            }
        }
        return flat;
    }

private:
    uint64_t real() {
        if (values_.below(10) == 0) return 0;  // a null record
        static const char* const kTexts[] = {nullptr, "", "1.50", "x"};
        ZTRealRecord r{values_.real(), 0, 0, kTexts[values_.below(4)]};
        switch (values_.below(3)) {
            case 0: r.tag1 = zent::kZTRealTag1, r.tag2 = zent::kZTRealTag2; break;
            case 1: r.tag1 = zent::kZTRealTag1, r.tag2 = 1; break;  // the second tag wrong
            default: break;
        }
        reals_.push_back(r);
        return zent::ops::ArgBits(static_cast<const ZTRealRecord*>(&reals_.back()));
    }

    host::RandomArgs values_;
    std::deque<ZTRealRecord> reals_;
    std::deque<int32_t> coords_;
    int dummy_ = 0;  // what attribute handles and opaque pointers point at: nobody reads it
    ZentrovaError record_{};
};

struct ShapeCase {
    const char* label;
    Shape shape;
    const zent::ops::OpInfo* words;
    int32_t tableWords;
    const uint64_t* adapter;
    void* handler;
    std::vector<FlatWordCall> calls;
    const zent::binding::InterfaceOp* ops;
    int32_t opCount;
};

const zent::binding::InterfaceOp* OperationOf(const ShapeCase& s, int32_t w, bool other) {
    for (int32_t k = 0; k < s.opCount; ++k) {
        const zent::binding::InterfaceOp& op = s.ops[k];
        if (op.form == zent::binding::OpForm::kNoWord) continue;
        if (!other && op.word == w) return &op;
        if (other && op.otherWord == w) return &op;
    }
    return nullptr;
}

std::string IdentityMatrixText() {
    std::string s;
    for (int k = 0; k < 20; ++k) s += std::string(k ? " " : "") + ((k % 6 == 0 && k < 19) ? "1" : "0");
    return s;
}

// What the chain delivers for a flat argument that the direct call shows as `direct`.
std::string Expected(Shape shape, int32_t word, const zent::ops::OpInfo& op, int32_t k, const std::string& direct) {
    const std::string name = op.argNames[k];
    const ArgKind kind = op.kinds[k];
    const bool document = shape == Shape::kKVD || shape == Shape::kJSX;
    const bool integer = kind == ArgKind::kFlag || kind == ArgKind::kByte || kind == ArgKind::kU16 ||
                         kind == ArgKind::kU32 || kind == ArgKind::kI32 || kind == ArgKind::kEnum ||
                         kind == ArgKind::kChannel || kind == ArgKind::kChannel32 || kind == ArgKind::kCoord;
    auto number = [&] { return std::stoll(direct); };
    if (!integer) {
        if (kind == ArgKind::kReal) {
            // A null record is an unset real; an empty source text is none.
            if (direct == "(null)") return "nan";
            if (direct.size() > 3 && direct.compare(direct.size() - 3, 3, " []") == 0)
                return direct.substr(0, direct.size() - 3);
        }
        // The colour matrix starts from the identity.
        if (kind == ArgKind::kColorMatrix && direct == "(null)") return IdentityMatrixText();
        // The TLF table's texts for null record texts.
        if (shape == Shape::kTLF && direct == "(null)") {
            if (name == "fontFamily") return "Arial";
            if (name == "locale") return "en";
            if (name == "tabStops") return "";
            if (name == "id") return "undefined";
        }
        // The document start's ignored text is the empty text, whatever it held.
        if (name == "ignoredText") return "";
        return direct;
    }
    // Reserved words go out as 0.
    if (name == "spare" || name == "reserved" || name == "paragraphReserved") return "0";
    // The style word keeps its three style bits.
    if (name == "style") return std::to_string(number() & 7);
    // isJPEG counts by its low byte.
    if (document && word == 31 && name == "isJPEG") return number() % 256 != 0 ? "1" : "0";
    // The 16-bit ids of the solid colour, the radial gradient and two swatch items.
    if (shape == Shape::kKVD && ((name == "colorReferenceID" && (word == 71 || word == 74)) ||
                                 (name == "id" && (word == 128 || word == 162))))
        return std::to_string(number() & 0xffff);
    // Flags other than 1 become 0.
    if (kind == ArgKind::kFlag || kind == ArgKind::kByte) return direct == "1" ? "1" : "0";
    // Colour channels keep their low 8 bits.
    auto endsWith = [&](const char* tail) {
        const size_t n = std::strlen(tail);
        return name.size() >= n && name.compare(name.size() - n, n, tail) == 0;
    };
    if (kind == ArgKind::kChannel || kind == ArgKind::kChannel32 || endsWith(".red") || endsWith(".green") ||
        endsWith("colorRed") || endsWith("colorGreen") || endsWith("colorBlue") || endsWith("ColorRed") ||
        endsWith("ColorGreen") || endsWith("ColorBlue") ||
        endsWith(".blue"))
        return std::to_string(number() & 0xff);
    return direct;
}

class RoundTrip : public ProxyFixture {};

TEST_F(RoundTrip, EveryWordThereAndBack) {
    const uint64_t *kvdAdapter = nullptr, *fxgAdapter = nullptr, *tlfAdapter = nullptr, *jsxAdapter = nullptr;
    ASSERT_EQ(GetKVDHandlerAdapter(&kvdAdapter), 0);
    ASSERT_EQ(GetFXGHandlerAdapter(&fxgAdapter), 0);
    ASSERT_EQ(GetTLFHandlerAdapter(&tlfAdapter), 0);
    ASSERT_EQ(GetJSXHandlerAdapter(&jsxAdapter), 0);
    namespace zb = zent::binding;
    const ShapeCase shapes[] = {
        {"document", Shape::kKVD, zent::kKVDOps, zent::kKVDTableWords, kvdAdapter,
         static_cast<zent::IKVDHandler*>(proxies.kvd.get()), FlatCalls<zent::KVDOp, 236>(),
         zb::kKVDInterface, zb::kvd_op::kCount},
        {"FXG", Shape::kFXG, zent::kFXGOps, zent::kFXGTableWords, fxgAdapter,
         static_cast<zent::IFXGHandler*>(proxies.fxg.get()), FlatCalls<zent::FXGOp, 72>(),
         zb::kFXGInterface, zb::fxg_op::kCount},
        {"TLF", Shape::kTLF, zent::kTLFOps, zent::kTLFTableWords, tlfAdapter,
         static_cast<zent::ITLFHandler*>(proxies.tlf.get()), FlatCalls<zent::TLFOp, 29>(),
         zb::kTLFInterface, zb::tlf_op::kCount},
        {"JSX", Shape::kJSX, zent::kJSXOps, zent::kJSXTableWords, jsxAdapter,
         static_cast<zent::IJSXHandler*>(proxies.jsx.get()), FlatCalls<zent::JSXOp, 220>(),
         zb::kJSXInterface, zb::jsx_op::kCount},
    };
    int compared = 0;
    for (const ShapeCase& s : shapes) {
        host::RecorderBase& rec = recorder(s.shape);
        for (int32_t w = 1; w < s.tableWords; ++w) {
            const zent::ops::OpInfo& op = s.words[w];
            const zb::InterfaceOp* own = OperationOf(s, w, false);
            const zb::InterfaceOp* other = own ? nullptr : OperationOf(s, w, true);
            for (uint64_t round = 0; round < 12; ++round) {
                SCOPED_TRACE(std::string(s.label) + " word " + std::to_string(w) + " " + op.name + " round " +
                             std::to_string(round));
                RandomFlat random(round * 1000 + static_cast<uint64_t>(w));
                const std::vector<uint64_t> flat = random.draw(op);
                rec.clear();
                ASSERT_EQ(s.calls[static_cast<size_t>(w)](rec.table(), rec.context(), flat.data()), nullptr);
                ASSERT_EQ(rec.calls.size(), 1u);
                const host::RecordedCall direct = rec.calls[0];
                rec.clear();
                ZentrovaError* result = s.calls[static_cast<size_t>(w)](s.adapter, s.handler, flat.data());
                if (!own && !other) {
                    // JSX 210 to 217: no operation, the table's record, no call.
                    EXPECT_EQ(result, reinterpret_cast<ZentrovaError*>(&JSXHandlerAdapterError));
                    EXPECT_EQ(rec.wordList(), "");
                    continue;
                }
                if (s.shape == Shape::kKVD || s.shape == Shape::kJSX) {
                    // An unset oval or rectangle size stops at the proxy's size check.
                    const int32_t width = zent::ops::FlatSlotOf(op, "objectWidth");
                    const int32_t height = zent::ops::FlatSlotOf(op, "objectHeight");
                    auto unset = [&](int32_t slot) {
                        return slot >= 0 && (direct.args[static_cast<size_t>(slot)] == "(null)" ||
                                             direct.args[static_cast<size_t>(slot)].rfind("nan", 0) == 0);
                    };
                    if (unset(width) || unset(height)) {
                        EXPECT_EQ(rec.wordList(), "");
                        ASSERT_NE(result, nullptr);
                        EXPECT_EQ(result->code, 9);
                        continue;
                    }
                }
                EXPECT_EQ(result, nullptr);
                if ((own && own->form == zb::OpForm::kNotForwarded) || (other && other->form == zb::OpForm::kWhole)) {
                    // Error reports and parsers stop at the proxy; the end of a whole element
                    // reads nothing and calls nothing.
                    EXPECT_EQ(rec.wordList(), "");
                    continue;
                }
                const int32_t called = other ? other->word : w;
                std::string words = std::to_string(called);
                if (own && own->form == zb::OpForm::kWhole) words += " " + std::to_string(own->otherWord);
                ASSERT_EQ(rec.wordList(), words);
                const host::RecordedCall& chain = rec.calls[0];
                for (int32_t k = 0; k < op.flatCount; ++k) {
                    if (op.kinds[k] == ArgKind::kLength) continue;
                    const std::string want = Expected(s.shape, w, op, k, direct.args[static_cast<size_t>(k)]);
                    // An older word's arguments arrive by name in the newer word.
                    const std::string& got = other ? chain.arg(op.argNames[k]) : chain.args[static_cast<size_t>(k)];
                    EXPECT_EQ(got, want) << "flat " << k + 1 << " " << op.argNames[k];
                    ++compared;
                }
            }
        }
    }
    EXPECT_GT(compared, 40000);
}

}  // namespace
}  // namespace binding_test
