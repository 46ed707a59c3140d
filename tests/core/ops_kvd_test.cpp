// The document handler operation list, its typed calls and the recording table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "core/ops/kvd_ops.h"
#include "core/vocab/vocab.h"
#include "host/host.h"
#include "host/kvd_recorder.h"

namespace {

using zent::kKVDOps;
using zent::ops::ArgKind;

// ---- the list ----------------------------------------------------------------------------

TEST(KVDOpsList, WordsAreContiguousAndNamed) {
    // Operation names and procedure names are collected in separate sets, so a repeat in either is
    // reported by itself. The walk starts at 1 because word 0 of a handler table holds its word
    // count, not a procedure.
    std::set<std::string> names, procedures;
    for (int32_t w = 1; w < zent::kKVDTableWords; ++w) {
        const zent::ops::OpInfo& op = kKVDOps[w];
        SCOPED_TRACE(op.name);
        EXPECT_EQ(op.word, w);
        EXPECT_TRUE(names.insert(op.name).second) << "name used twice";
        EXPECT_EQ(std::string(op.procedure), std::string("KVDWriter_") + op.name);
        EXPECT_TRUE(procedures.insert(op.procedure).second);
        std::set<std::string> argNames;
        for (int32_t k = 0; k < op.flatCount; ++k) {
            // Both checks are fatal because the next line builds a std::string from the name, and
            // a null pointer there would be undefined behaviour.
            ASSERT_NE(op.kinds[k], ArgKind::kEnd);
            ASSERT_NE(op.argNames[k], nullptr);
            EXPECT_TRUE(argNames.insert(op.argNames[k]).second) << "argument " << op.argNames[k] << " twice";
        }
        // Kinds and names end at the same index: kEnd in one array, a null pointer in the other.
        // An operation without arguments, such as word 11, has both terminators at index 0.
        EXPECT_EQ(op.kinds[op.flatCount], ArgKind::kEnd);
        EXPECT_EQ(op.argNames[op.flatCount], nullptr);
    }
    EXPECT_EQ(names.size(), 235u);
    // These two constants tie the generated word names to fixed positions, one inside the list and
    // one at its end. Inserting an operation in the middle would shift the later words and break
    // hosts that fill their tables by position.
    EXPECT_EQ(zent::kKVDWord_StartDOMDocument, 21);
    EXPECT_EQ(zent::kKVDWord_EndPaintBrushStroke, 235);
}

// Word, procedure, element id and flat argument count, as the writer's own descriptions give them.
TEST(KVDOpsList, SampleMatchesTheWriterProcedures) {
    // One expected row. An elementId of 0 means that the operation writes no vocabulary element,
    // and flats leaves out the context parameter.
    struct Case {
        int32_t word;
        const char* procedure;
        int32_t elementId;
        int32_t flats;
    };
    // Later forms get words of their own and keep the element id, while their argument lists may
    // grow. The document start is word 21 with 91 flats, word 201 with 96 and word 224 with 98,
    // all for element 257. The existing words therefore keep their signatures when a form is
    // added.
    const Case cases[] = {
        {1, "KVDWriter_ReportError", 0, 2},
        {2, "KVDWriter_SetParser", 0, 1},
        {3, "KVDWriter_SetExportProperty", 0, 2},
        {5, "KVDWriter_StartCollection", 0, 1},
        {10, "KVDWriter_CubicCurveTo", 0, 8},
        {11, "KVDWriter_ClosePath", 0, 0},
        {14, "KVDWriter_StartCubicsSegment", 0, 8},
        {20, "KVDWriter_CubicsSegmentPoint", 0, 4},
        {21, "KVDWriter_StartDOMDocument", 257, 91},
        {22, "KVDWriter_EndDOMDocument", 257, 0},
        {25, "KVDWriter_StartDOMLayer", 269, 20},
        {27, "KVDWriter_StartDOMFrame", 268, 32},
        {29, "KVDWriter_StartDOMSymbolItem", 264, 27},
        {31, "KVDWriter_StartDOMBitmapItem", 261, 33},
        {33, "KVDWriter_StartDOMCompiledClipItem", 263, 51},
        {35, "KVDWriter_StartDOMComponentItem", 265, 48},
        {37, "KVDWriter_StartDOMFolderItem", 258, 16},
        {39, "KVDWriter_StartDOMFontItem", 259, 26},
        {40, "KVDWriter_EndDOMFontItem", 259, 0},
        {41, "KVDWriter_StartDOMSoundItem", 260, 34},
        {43, "KVDWriter_StartDOMVideoDeprecatedItem", 315, 21},
        {45, "KVDWriter_StartDOMVideoItem", 262, 34},
        {47, "KVDWriter_StartDOMBitmapInstance", 275, 8},
        {49, "KVDWriter_StartDOMCompiledClipInstance", 277, 19},
        {51, "KVDWriter_StartDOMComponentInstance", 278, 32},
        {53, "KVDWriter_StartDOMSymbolInstance", 274, 31},
        {55, "KVDWriter_StartDOMVideoInstance", 276, 13},
        {59, "KVDWriter_StartDOMOvalObject", 273, 15},
        {61, "KVDWriter_StartDOMRectangleObject", 272, 16},
        {63, "KVDWriter_StartDOMTextAttrs", 282, 24},
        {67, "KVDWriter_StartColor", 300, 13},
        {78, "KVDWriter_StartDropShadowFilter", 294, 14},
        {80, "KVDWriter_StartBevelFilter", 296, 17},
        {91, "KVDWriter_StartHatchedStroke", 287, 13},
        {101, "KVDWriter_StartDOMInputText", 280, 30},
        {105, "KVDWriter_StartDOMStaticText", 279, 26},
        {108, "KVDWriter_Characters", 0, 2},
        {109, "KVDWriter_Cdata", 0, 2},
        {112, "KVDWriter_RawXMLText", 0, 2},
        {123, "KVDWriter_StartEdge", 312, 5},
        {127, "KVDWriter_StartPrinterSettings", 319, 16},
        {128, "KVDWriter_StartSolidSwatchItem", 317, 9},
        {158, "KVDWriter_StartMorphCurves", 330, 9},
        {166, "KVDWriter_StarttlfTextObject", 366, 29},
        {174, "KVDWriter_StartIKNode", 345, 30},
        {176, "KVDWriter_StartIKContour", 347, 9},
        {184, "KVDWriter_StartIKState", 346, 10},
        {194, "KVDWriter_StartForeignElement", 0, 4},
        {195, "KVDWriter_EndForeignElement", 0, 3},
        {197, "KVDWriter_StartDOMFontItemV2", 259, 27},
        {198, "KVDWriter_StartDOMInputTextV2", 280, 31},
        {199, "KVDWriter_StartDOMDynamicTextV2", 281, 31},
        {200, "KVDWriter_StartDOMStaticTextV2", 279, 27},
        {201, "KVDWriter_StartDOMDocumentV2", 257, 96},
        {202, "KVDWriter_EndDOMDocumentV2", 257, 0},
        {209, "KVDWriter_StartDOMThreeDObject", 370, 19},
        {211, "KVDWriter_StartDOMSymbolInstanceV2", 274, 34},
        {212, "KVDWriter_EndDOMSymbolInstanceV2", 274, 0},
        {213, "KVDWriter_StartDOMComponentInstanceV2", 278, 35},
        {215, "KVDWriter_StartDOMTLFTextV2", 335, 23},
        {218, "KVDWriter_StartDOMSymbolItemV2", 264, 28},
        {220, "KVDWriter_StartDOMComponentItemV2", 265, 49},
        {224, "KVDWriter_StartDOMDocumentV3", 257, 98},
        {225, "KVDWriter_EndDOMDocumentV3", 257, 0},
        {228, "KVDWriter_StartVariablePointWidth", 374, 0},
        {232, "KVDWriter_Startpaintbrushdefinition", 378, 2},
        {234, "KVDWriter_StartPaintBrushStroke", 379, 8},
        {235, "KVDWriter_EndPaintBrushStroke", 379, 0},
    };
    // The word is used directly as the index, which relies on the contiguity checked in the test
    // above.
    for (const Case& c : cases) {
        const zent::ops::OpInfo& op = kKVDOps[c.word];
        EXPECT_STREQ(op.procedure, c.procedure) << "word " << c.word;
        EXPECT_EQ(op.elementId, c.elementId) << c.procedure;
        EXPECT_EQ(op.flatCount, c.flats) << c.procedure;
    }
}

// A word's element id is the vocabulary element its name writes (start, end and later forms alike).
TEST(KVDOpsList, ElementIdsMatchTheVocabulary) {
    // Words that must carry element id 0. The loop checks both directions: a listed word with an
    // id fails, and so does an unlisted word without one. A new operation that has no element must
    // be added here.
    const std::set<int32_t> withoutElement = {1,  2,  3,  4,  5,  6,  7,  8,   9,   10,  11,  12, 13,
                                              14, 15, 16, 17, 18, 19, 20, 108, 109, 112, 194, 195};
    for (int32_t w = 1; w < zent::kKVDTableWords; ++w) {
        const zent::ops::OpInfo& op = kKVDOps[w];
        if (withoutElement.count(w)) {
            EXPECT_EQ(op.elementId, 0) << op.name;
            continue;
        }
        std::string element = op.name;
        // The form suffix is removed after the prefix, so StartDOMDocumentV2 and EndDOMDocumentV3
        // both reduce to DOMDocument. The comparison that follows is case-sensitive, which is why
        // Startpaintbrushdefinition needs a vocabulary name in lower case as well.
        for (const char* prefix : {"Start", "End"})
            if (element.rfind(prefix, 0) == 0) element.erase(0, std::strlen(prefix));
        // The length test comes first because size() - 2 is unsigned and would wrap around for a
        // name shorter than two characters.
        for (const char* suffix : {"V2", "V3"})
            if (element.size() > 2 && element.compare(element.size() - 2, 2, suffix) == 0)
                element.erase(element.size() - 2);
        // An id of 0 ends the test here, so that it is reported as a missing id and not as a wrong
        // name.
        ASSERT_NE(op.elementId, 0) << op.name;
        EXPECT_EQ(zent::GetKVDElementName(op.elementId), element) << op.name;
    }
}

// Widths and kinds where they matter to the caller's machine code.
TEST(KVDOpsList, ArgumentKinds) {
    // One argument to check, found by its word and its position in the flattened list.
    struct Case {
        int32_t word;
        int32_t flat;  // 1-based
        ArgKind kind;
        const char* name;
    };
    // The same argument name does not imply the same kind. linkageExportForDV is a byte at word 37
    // but a flag at word 39, and id is signed at word 5, 16 bits at word 128 and 32 bits unsigned
    // at word 130. Look the kind up per word before changing a call.
    const Case cases[] = {
        {1, 1, ArgKind::kI32, "severity"},
        {1, 2, ArgKind::kError, "error"},
        {3, 2, ArgKind::kConstPointer, "value"},
        {5, 1, ArgKind::kI32, "id"},
        {7, 1, ArgKind::kReal, "x"},
        {7, 3, ArgKind::kU32, "relative"},
        {14, 6, ArgKind::kCoord, "y3"},
        {14, 7, ArgKind::kOptCoord, "optionalX"},
        {18, 4, ArgKind::kU32, "style"},
        {21, 3, ArgKind::kChannel, "backgroundColor.blue"},
        {21, 9, ArgKind::kText, "ignoredText"},
        {21, 10, ArgKind::kText, "kvdVersion"},
        {21, 19, ArgKind::kChannel, "gridColor.red"},
        {21, 47, ArgKind::kI32, "timelineHeight"},
        {21, 84, ArgKind::kText, "accName"},
        {21, 91, ArgKind::kFlag, "hasAccessibleData"},
        {201, 94, ArgKind::kU32, "autoSaveIntervalMinutes"},
        {224, 98, ArgKind::kText, "filetypeName"},
        {25, 2, ArgKind::kChannel, "color.red"},
        {25, 6, ArgKind::kByte, "autoNamed"},
        {25, 20, ArgKind::kU32, "alphaPercent"},
        {29, 26, ArgKind::kCoord, "transformCenterPoint.x"},
        {31, 33, ArgKind::kFlag, "isJPEG"},
        {37, 2, ArgKind::kByte, "linkageExportForDV"},
        {37, 15, ArgKind::kFlag, "sourceAutoUpdate"},
        {37, 16, ArgKind::kByte, "isExpanded"},
        {39, 2, ArgKind::kFlag, "linkageExportForDV"},
        {53, 7, ArgKind::kMatrix3D, "matrix3D"},
        {59, 7, ArgKind::kByte, "closePath"},
        {61, 7, ArgKind::kByte, "lockFlag"},
        {63, 1, ArgKind::kByte, "aliasText"},
        {63, 8, ArgKind::kChannel, "fillColor.red"},
        {71, 5, ArgKind::kU32, "colorReferenceID"},
        {76, 2, ArgKind::kByte, "bitmapIsClipped"},
        {108, 1, ArgKind::kBytes, "text"},
        {108, 2, ArgKind::kLength, "length"},
        {128, 8, ArgKind::kU16, "id"},
        {130, 3, ArgKind::kU32, "id"},
        {162, 4, ArgKind::kU32, "id"},
        {166, 4, ArgKind::kEnum, "firstBaselineOffset"},
        {166, 5, ArgKind::kReal, "firstBaselineOffsetValue"},
        {174, 4, ArgKind::kCoord, "location.x"},
        {174, 26, ArgKind::kCoord, "point.x"},
        {174, 30, ArgKind::kText, "referenceID"},
        {194, 2, ArgKind::kAttrs, "attributes"},
        {211, 20, ArgKind::kFlag, "exportAsBitmap"},
        {211, 23, ArgKind::kText, "accName"},
        {213, 35, ArgKind::kI32, "uniqueID"},
    };
    for (const Case& c : cases) {
        const zent::ops::OpInfo& op = kKVDOps[c.word];
        // This must be fatal: a position past flatCount would make the two lookups below read the
        // terminator or run beyond the list.
        ASSERT_LE(c.flat, op.flatCount) << op.name;
        EXPECT_EQ(op.kinds[c.flat - 1], c.kind)
            << op.name << " flat " << c.flat << " is " << zent::ops::ArgKindName(op.kinds[c.flat - 1]);
        EXPECT_STREQ(op.argNames[c.flat - 1], c.name) << op.name << " flat " << c.flat;
    }
}

// The generated C types, as a host compiles its procedures against them.
static_assert(std::is_same_v<zent::KVDProc_StartSolidSwatchItem,
                             ZentrovaError* (*)(void*, uint16_t, uint16_t, uint16_t, const ZTRealRecord*,
                                                const ZTRealRecord*, const ZTRealRecord*, const ZTRealRecord*,
                                                uint16_t, const char*)>);
// The six plain coordinates travel by value and the two optional ones by pointer, so null can mean
// absent while 0 stays a usable coordinate.
static_assert(std::is_same_v<zent::KVDProc_StartCubicsSegment,
                             ZentrovaError* (*)(void*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                                const int32_t*, const int32_t*)>);
// The attribute set is an opaque void pointer in the second place, between the local name and the
// prefix.
static_assert(std::is_same_v<zent::KVDProc_StartForeignElement,
                             ZentrovaError* (*)(void*, const char*, void*, const char*, const char*)>);
// The clipping argument is one byte wide, so a larger integer passed here is cut to its low 8
// bits.
static_assert(std::is_same_v<zent::KVDProc_StartBitmapFill, ZentrovaError* (*)(void*, const char*, uint8_t)>);
static_assert(std::is_same_v<zent::KVDProc_ReportError, ZentrovaError* (*)(void*, int32_t, ZentrovaError*)>);
// Even an operation with no flats takes the context and returns an error record pointer.
static_assert(std::is_same_v<zent::KVDProc_EndDOMDocument, ZentrovaError* (*)(void*)>);

// ---- typed calls ---------------------------------------------------------------------------

TEST(KVDCall, RefusesWordsTheTableDoesNotHold) {
    // The count includes word 0, so 22 gives callable words 1 to 21. EndCollection is word 6 and
    // goes through; EndDOMDocument is word 22, equal to the count, and is the first one refused.
    host::KVDRecorder rec(22);  // an older host: words 1 to 21
    void* ctx = rec.context();

    EXPECT_TRUE(zent::CallKVD<zent::kKVDWord_EndCollection>(rec.table(), ctx, 16).called);
    EXPECT_FALSE(zent::CallKVD<zent::kKVDWord_EndDOMDocument>(rec.table(), ctx).called);  // word 22 = word 0
    EXPECT_FALSE(zent::CallKVD<zent::kKVDWord_EndDOMDocumentV3>(rec.table(), ctx).called);
    // A missing table is refused like a missing word, so a caller can test called without checking
    // the pointer beforehand.
    EXPECT_FALSE(zent::CallKVD<zent::kKVDWord_EndCollection>(nullptr, ctx, 16).called);
    // Word 0 claims the full count here, so the bounds check passes and the refusal has to come
    // from the empty slot itself.
    uint64_t empty[zent::kKVDTableWords] = {zent::kKVDTableWords};  // every slot empty
    EXPECT_FALSE(zent::CallKVD<zent::kKVDWord_EndCollection>(empty, ctx, 16).called);
    // On the heap, so that a read past the one word is caught by the address checker.
    std::vector<uint64_t> noWords(1, 0);
    // ReportError is word 1, the lowest callable word, and the count is 0. The count must be
    // compared before the slot is read, because slot 1 already lies outside this one-element
    // vector.
    EXPECT_FALSE(zent::CallKVD<zent::kKVDWord_ReportError>(noWords.data(), ctx, 3, nullptr).called);

    // Only the first call got through: the refused ones left no trace in the recorder, either as
    // calls or as calls beyond the table.
    EXPECT_EQ(rec.wordList(), "6");
    EXPECT_EQ(rec.beyondTableCalls(), 0);
}

TEST(KVDCall, ReturnsTheHandlersAnswer) {
    host::KVDRecorder rec;
    // The script answers word 6, EndCollection, with the stop record and anything else with null.
    // StartCollection is word 5, so the two calls below show both answers coming back unchanged,
    // compared as pointers.
    rec.onCall = [&](const host::RecordedCall& c) { return c.word == 6 ? rec.stopRecord() : nullptr; };
    EXPECT_EQ(zent::CallKVD<zent::kKVDWord_StartCollection>(rec.table(), rec.context(), 16).record, nullptr);
    EXPECT_EQ(zent::CallKVD<zent::kKVDWord_EndCollection>(rec.table(), rec.context(), 16).record, rec.stopRecord());
}

// ---- the recording table ---------------------------------------------------------------------

ZTRealRecord Real(double v, const char* text = nullptr) {
    // Builds a record with both tags set, which is what makes its text count. The text is held as
    // a bare pointer, so it has to outlive the record; the callers here pass string literals.
    return ZTRealRecord{v, zent::kZTRealTag1, zent::kZTRealTag2, text};
}

TEST(KVDRecorder, DecodesEveryKind) {
    host::KVDRecorder rec;
    const uint64_t* t = rec.table();
    void* c = rec.context();
    const ZTRealRecord r1 = Real(1.5), rText = Real(12.5, "12.50"), rNaN = Real(std::nan(""));
    const ZTRealRecord rTiny = Real(0.00001), rInf = Real(-std::numeric_limits<double>::infinity());
    // The second tag is wrong on purpose. The number must still be decoded, but the text must be
    // ignored, so this record appears as 2 and not as 2 [2.00].
    const ZTRealRecord rBadTag{2.0, zent::kZTRealTag1, 0x12345678u, "2.00"};
    // Optional coordinates are passed by address, so the value needs a variable of its own.
    const int32_t anchor = -256;
    double m[16];
    for (int k = 0; k < 16; ++k) m[k] = k * 0.5;
    // There is no closing NUL, so the bytes can be read only with their explicit count of 4.
    const char raw[] = {'a', '\0', 'b', 'c'};
    int parser = 0;

    // The call is kept as a function, so building the list records nothing and each row runs after
    // the recorder has been cleared. The lambdas capture by reference and must not outlive this
    // test's locals.
    struct Case {
        std::function<void()> call;
        const char* text;
    };
    // Edge cases sit beside plain ones. A length of 3 cuts abcdef to abc, while a length of 0
    // makes the recorder read up to the NUL and show all of it. Null prints as (null) and an empty
    // string as nothing, so the two stay distinguishable. 65535 and 4294967295 would turn negative
    // if an unsigned kind were decoded as signed.
    const Case cases[] = {
        {[&] { zent::CallKVD<zent::kKVDWord_MoveTo>(t, c, &r1, &rText, 1u); },
         "MoveTo(x=1.5, y=12.5 [12.50], relative=1)"},
        {[&] { zent::CallKVD<zent::kKVDWord_StartPoint>(t, c, &rNaN, &rInf); }, "StartPoint(x=nan, y=-inf)"},
        {[&] { zent::CallKVD<zent::kKVDWord_StartConstantWidth>(t, c, &rTiny, &rBadTag); },
         "StartConstantWidth(left=1e-05, right=2)"},
        {[&] { zent::CallKVD<zent::kKVDWord_StartConstantWidth>(t, c, nullptr, &r1); },
         "StartConstantWidth(left=(null), right=1.5)"},
        {[&] { zent::CallKVD<zent::kKVDWord_StartCubicsSegment>(t, c, 1, -2, 3, 4, 5, 6, &anchor, nullptr); },
         "StartCubicsSegment(x1=1, y1=-2, x2=3, y2=4, x3=5, y3=6, optionalX=-256, optionalY=(null))"},
        {[&] { zent::CallKVD<zent::kKVDWord_EdgeLineTo>(t, c, 2560, 0, 1, 0xFFFFFFFFu); },
         "EdgeLineTo(x=2560, y=0, alternateForm=1, style=4294967295)"},
        {[&] { zent::CallKVD<zent::kKVDWord_StartSolidSwatchItem>(t, c, 511, 0, 65535, &r1, &r1, &r1, &r1, 65535, "s"); },
         "StartSolidSwatchItem(color.red=511, color.green=0, color.blue=65535, alpha=1.5, hue=1.5, "
         "saturation=1.5, brightness=1.5, id=65535, name=s)"},
        // A byte flag keeps only its low byte, whatever the caller held.
        {[&] { zent::CallKVD<zent::kKVDWord_StartBitmapFill>(t, c, nullptr, 257); },
         "StartBitmapFill(bitmapPath=(null), bitmapIsClipped=1)"},
        {[&] { zent::CallKVD<zent::kKVDWord_StartPin>(t, c, -29491200, 29491200); },
         "StartPin(integerPoint.x=-29491200, integerPoint.y=29491200)"},
        {[&] { zent::CallKVD<zent::kKVDWord_Characters>(t, c, "abcdef", 3); }, "Characters(text=abc, length=3)"},
        {[&] { zent::CallKVD<zent::kKVDWord_Characters>(t, c, "abcdef", 0); },
         "Characters(text=abcdef, length=0)"},
        {[&] { zent::CallKVD<zent::kKVDWord_Cdata>(t, c, nullptr, 5); }, "Cdata(text=(null), length=5)"},
        {[&] { zent::CallKVD<zent::kKVDWord_StartCollection>(t, c, -1); }, "StartCollection(id=-1)"},
        {[&] { zent::CallKVD<zent::kKVDWord_StartPD>(t, c, "n", 5, ""); }, "StartPD(n=n, t=5, v=)"},
        {[&] { zent::CallKVD<zent::kKVDWord_SetParser>(t, c, &parser); }, "SetParser(parser=(ptr))"},
        {[&] { zent::CallKVD<zent::kKVDWord_SetParser>(t, c, nullptr); }, "SetParser(parser=(null))"},
        {[&] { zent::CallKVD<zent::kKVDWord_StartForeignElement>(t, c, "foo", nullptr, "x", "urn:x"); },
         "StartForeignElement(localName=foo, attributes=(null), prefix=x, namespaceURI=urn:x)"},
        {[&] { zent::CallKVD<zent::kKVDWord_EndDOMDocument>(t, c); }, "EndDOMDocument()"},
    };
    for (const Case& k : cases) {
        rec.clear();
        k.call();
        // Exactly one call must have been recorded before calls[0] is read, otherwise the checks
        // below would index an empty vector.
        ASSERT_EQ(rec.calls.size(), 1u) << k.text;
        EXPECT_EQ(rec.calls[0].text(), k.text);
        EXPECT_FALSE(rec.calls[0].beyondTable);
    }

    rec.clear();
    zent::CallKVD<zent::kKVDWord_RawXMLText>(t, c, raw, 4);  // embedded NUL, exact count
    // The expected string is built with a length, because construction from a plain C string would
    // stop at the NUL and compare a single character.
    EXPECT_EQ(rec.calls[0].arg("text"), std::string(raw, 4));

    rec.clear();
    // The 19 arguments mix pointers, integers, a matrix and reals, so one misread width would
    // shift those after it. The matrix holds k * 0.5 for k from 0 to 15, which makes a wrong order
    // visible in the text.
    zent::CallKVD<zent::kKVDWord_StartDOMThreeDObject>(t, c, "o", 1, 0, 0, 0, "", 7u, 1, 2, 3, 4, 11, m, &r1, &r1,
                                                       &r1, &r1, &r1, &r1);
    EXPECT_EQ(rec.calls[0].arg("matrix3D"), "0 0.5 1 1.5 2 2.5 3 3.5 4 4.5 5 5.5 6 6.5 7 7.5");
    EXPECT_EQ(rec.calls[0].arg("blendMode"), "11");
    // flat() counts from 1: the seventh argument after the context is 7u.
    EXPECT_EQ(rec.calls[0].flat(7), "7");
    EXPECT_EQ(rec.calls[0].arg("referenceID"), "");
}

TEST(KVDRecorder, ScriptsTheErrorReport) {
    host::KVDRecorder rec;
    std::vector<int32_t> severities;
    // The hook sees the severity argument and the decoded error, and its result becomes the
    // handler's answer. Code 21 lets the caller go on with null; code 6 returns the stop record.
    rec.onReportError = [&](int32_t severity, const host::ReportedError& e) {
        severities.push_back(severity);
        return e.code == 6 ? rec.stopRecord() : nullptr;
    };
    ZentrovaError e{};
    e.category = 1;
    e.code = 21;
    e.line = 3;
    e.column = 9;
    e.severity = 1;
    e.attributeName = "width";
    e.attributeValue = "0";
    EXPECT_EQ(zent::CallKVD<zent::kKVDWord_ReportError>(rec.table(), rec.context(), 1, &e).record, nullptr);
    // The same record is changed and sent again. The checks on the first call further down still
    // expect width and 0, so the recorder must have taken its own copy when the call arrived.
    e.code = 6;
    e.severity = 3;
    e.attributeName = "kvdVersion";
    e.attributeValue = nullptr;
    EXPECT_EQ(zent::CallKVD<zent::kKVDWord_ReportError>(rec.table(), rec.context(), 3, &e).record,
              rec.stopRecord());

    ASSERT_EQ(rec.calls.size(), 2u);
    EXPECT_EQ(severities, (std::vector<int32_t>{1, 3}));
    // The short form lists category, code and severity; the line and the attribute are reached
    // through the error member.
    EXPECT_EQ(rec.calls[0].text(), "ReportError(severity=1, error={1,21,1})");
    EXPECT_EQ(rec.calls[0].error.attributeName, "width");
    EXPECT_EQ(rec.calls[0].error.attributeValue, "0");
    EXPECT_EQ(rec.calls[0].error.line, 3);
    EXPECT_EQ(rec.calls[1].error.attributeName, "kvdVersion");
    // A null attribute value is stored as an empty string, so the decoded error does not tell null
    // from empty.
    EXPECT_EQ(rec.calls[1].error.attributeValue, "");
    // Occurrences of a word count from 0: with two reports recorded, index 1 is the second call
    // and index 2 gives null.
    EXPECT_EQ(rec.find(1, 1), &rec.calls[1]);
    EXPECT_EQ(rec.find(1, 2), nullptr);
}

// A faulty caller that ignores word 0 is caught, not silently served.
TEST(KVDRecorder, FlagsCallsBeyondWordZero) {
    host::KVDRecorder rec(201);
    EXPECT_EQ(rec.words(), 201u);
    // The slot is read straight from the table, without the count check in CallKVD. Word 225 lies
    // beyond a count of 201, yet the slot holds a working procedure that records the call and
    // marks it, so the mistake becomes a test failure instead of a crash.
    auto proc = reinterpret_cast<zent::KVDProc_EndDOMDocumentV3>(rec.table()[zent::kKVDWord_EndDOMDocumentV3]);
    proc(rec.context());
    // Word 22 is inside the table, so the mark must belong to the single call and not stick to the
    // recorder.
    zent::CallKVD<zent::kKVDWord_EndDOMDocument>(rec.table(), rec.context());
    ASSERT_EQ(rec.calls.size(), 2u);
    EXPECT_TRUE(rec.calls[0].beyondTable);
    EXPECT_FALSE(rec.calls[1].beyondTable);
    EXPECT_EQ(rec.beyondTableCalls(), 1);
    EXPECT_EQ(rec.wordList(), "225 22");
}

TEST(KVDRecorder, DescribesPrivateAttributeSets) {
    const uint64_t* suite = host::Library::get().suite(ZENTROVA_SUITE_PRIVATE_ATTRIBUTES);
    ASSERT_NE(suite, nullptr);
    void* set = nullptr;
    // Create hands the new set back through the pointer argument; a null return means success, as
    // it does for the other suite calls here.
    ASSERT_EQ(host::call<ZentrovaError*>(suite, ZENTROVA_PRIVATTRS_CREATE, &set), nullptr);
    auto add = host::word<RNPrivAttrs_AddProc>(suite, ZENTROVA_PRIVATTRS_ADD);
    ASSERT_EQ(add(set, "urn:x", "x", "a", "1"), nullptr);
    // This attribute has neither namespace nor prefix, and its value contains a space.
    ASSERT_EQ(add(set, nullptr, nullptr, "b", "two words"), nullptr);

    host::KVDRecorder rec;
    // The recorder needs this hook to look inside a set, since the handler receives it only as an
    // opaque pointer.
    rec.describeAttributes = host::DescribePrivAttrsWith(suite);
    zent::CallKVD<zent::kKVDWord_StartForeignElement>(rec.table(), rec.context(), "foo", set, "x", "urn:x");
    zent::CallKVD<zent::kKVDWord_StartForeignElement>(rec.table(), rec.context(), "foo", set, "x", "urn:x");
    ASSERT_EQ(rec.calls.size(), 2u);
    // An attribute prints as namespace^name(prefix)=value, and the namespace and prefix parts
    // disappear when they are null. The attribute b comes first although it was added second, so
    // the text does not follow the order of insertion.
    EXPECT_EQ(rec.calls[0].arg("attributes"), "{b=two words urn:x^a(x)=1}");
    EXPECT_EQ(rec.calls[1].arg("attributes"), rec.calls[0].arg("attributes"));  // the walk rewinds
    // The test created the set and destroys it itself, after both calls have been described;
    // passing it to a handler does not hand over ownership.
    EXPECT_EQ(host::call<ZentrovaError*>(suite, ZENTROVA_PRIVATTRS_DESTROY, set), nullptr);
}

}  // namespace
