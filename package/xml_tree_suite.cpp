// Suite 13: the host's read access to an XML tree.
#include <climits>

#include "core/suites.h"
#include "core/values/values.h"
#include "package/xml_tree.h"

namespace zent {
namespace {

// A null tree or out pointer: {4, 4} "Invalid param".
xqvs::QVSError* InvalidParam() {
    // One record serves all callers. It is cleared and filled again on each call, so an answer
    // must be read before the next invalid call.
    static xqvs::QVSError record;
    record.clear();
    SetError(record, kCategoryGeneral, 4, 3);
    return &record;
}

ZTXmlTree* Tree(void* handle) {
    // Throwing instead of returning null lets the suite functions use the result without a check
    // of their own.
    if (!handle) throw InvalidParam();
    return static_cast<ZTXmlTree*>(handle);
}

xqvs::QVSError* InvalidAttribute(ZTXmlTree* tree) {
    // The record lives in the tree, so the answer is good until the tree's next error or its
    // destruction.
    tree->error.clear();
    SetError(tree->error, kCategoryDocument, 15, 3);
    return &tree->error;
}

// The integer part of a number text as C's atoi reads it (blanks, sign, digits), refused
// when it does not fit 32 bits instead of overflowing.
bool LeadingInteger(const char* text, int32_t& value) {
    const char* p = text;
    while (IsNumberWhiteSpace(*p)) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    int64_t v = 0;
    for (; IsDecimalDigit(*p); ++p) {
        v = v * 10 + (*p - '0');
        // Testing after each digit keeps v far from the 64-bit limit. The bound is one above
        // INT_MAX so that "-2147483648" gets through; the same digits without the minus sign are
        // refused by the check after the loop.
        if (v > static_cast<int64_t>(INT_MAX) + 1) return false;
    }
    if (negative) v = -v;
    if (v > INT_MAX || v < INT_MIN) return false;
    value = static_cast<int32_t>(v);
    return true;
}

// Whether that integer part is non-zero, whatever its size.
bool LeadingIntegerIsNonZero(const char* text) {
    const char* p = text;
    while (IsNumberWhiteSpace(*p)) ++p;
    if (*p == '+' || *p == '-') ++p;
    // No value is built up, so the number of digits does not matter. "007" is true at the 7; "0.5"
    // is false, because the scan stops at the point.
    for (; IsDecimalDigit(*p); ++p)
        if (*p != '0') return true;
    return false;
}

bool IsNumber(const char* text) { return text && IsNumberText(text, 0, false); }

ZentrovaError* ZTXmlTree_Destroy(void* tree) {
    return EntryShell([&]() -> xqvs::QVSError* {
        // Takes the tree itself, unlike Zentrova_DestroyXmlTree, which takes the address of the
        // variable that holds it. A null tree is accepted.
        delete static_cast<ZTXmlTree*>(tree);
        return nullptr;
    });
}

ZentrovaError* ZTXmlTree_Create(void** out) {
    return EntryShell([&]() -> xqvs::QVSError* {
        if (!out) throw InvalidParam();
        *out = new ZTXmlTree();
        return nullptr;
    });
}

ZentrovaError* ZTXmlTree_GetElementCount(void* handle, uint32_t* count) {
    return EntryShell([&]() -> xqvs::QVSError* {
        ZTXmlTree* tree = Tree(handle);
        if (!count) throw InvalidParam();
        *count = static_cast<uint32_t>(tree->elements.size());
        return nullptr;
    });
}

ZentrovaError* ZTXmlTree_GetElement(void* handle, uint32_t index, const char** name, const char** value,
                                    uint32_t* depth, void* context, ZTXmlAttributeProc callback) {
    return EntryShell([&]() -> xqvs::QVSError* {
        ZTXmlTree* tree = Tree(handle);
        // Stored before the index is looked at, so a call with an index past the end replaces them
        // too.
        tree->attributeCallback = callback;
        tree->callbackContext = context;
        if (name) *name = nullptr;
        if (value) *value = nullptr;
        // An index past the end is no error: name and value come back null and *depth is not
        // written.
        if (index >= tree->elements.size()) return nullptr;
        const ZTXmlElement& e = *tree->elements[index];
        // The host gets pointers into the record, not copies, so they end with the tree.
        if (name) *name = e.name.c_str();
        if (value) *value = e.value.c_str();
        if (depth) *depth = static_cast<uint32_t>(e.depth);
        if (!callback) return nullptr;
        try {
            for (const auto& a : e.attributes) callback(context, a.first.c_str(), a.second.c_str());
        } catch (...) {
            // An exception from the host's callback stops the walk here and becomes an error
            // record. Attributes handed over before it stay delivered.
            tree->error.clear();
            SetError(tree->error, kCategoryDocument, 13, 3);
            return &tree->error;
        }
        return nullptr;
    });
}

ZentrovaError* ZTXmlTree_ParseBool(void* handle, const char* text, uint32_t* out) {
    return EntryShell([&]() -> xqvs::QVSError* {
        ZTXmlTree* tree = Tree(handle);
        if (!out) throw InvalidParam();
        // Numbers are tried before words: "2" gives 1 and "0" gives 0.
        if (IsNumber(text)) {
            *out = LeadingIntegerIsNonZero(text) ? 1 : 0;
            return nullptr;
        }
        uint8_t flag = 0;
        if (!text || !ParseBoolText(text, flag)) return InvalidAttribute(tree);
        *out = flag;
        return nullptr;
    });
}

ZentrovaError* ZTXmlTree_ParseInt(void* handle, const char* text, int32_t* out) {
    return EntryShell([&]() -> xqvs::QVSError* {
        ZTXmlTree* tree = Tree(handle);
        if (!out) throw InvalidParam();
        int32_t v = 0;
        // Both tests come before the write, so a refused text leaves *out alone. LeadingInteger
        // stops at a decimal point and drops what follows it.
        if (!IsNumber(text) || !LeadingInteger(text, v)) return InvalidAttribute(tree);
        *out = v;
        return nullptr;
    });
}

ZentrovaError* ZTXmlTree_ParseDouble(void* handle, const char* text, double* out) {
    return EntryShell([&]() -> xqvs::QVSError* {
        ZTXmlTree* tree = Tree(handle);
        if (!out) throw InvalidParam();
        if (!IsNumber(text)) return InvalidAttribute(tree);
        *out = ParseNumberText(text);
        return nullptr;
    });
}

SuiteWord gXmlTreeSuite[ZENTROVA_XML_TREE_SUITE_WORDS];

}  // namespace

uint32_t LoadXmlTreeSuite(const SuiteWord** table) {
    // Word 0 holds the number of words and a function's index is its word number, so the order
    // here is what the host calls by and must not change.
    const SuiteWord words[ZENTROVA_XML_TREE_SUITE_WORDS] = {
        ZENTROVA_XML_TREE_SUITE_WORDS,
        Word(&ZTXmlTree_Destroy),          // 1
        Word(&ZTXmlTree_Create),           // 2
        Word(&ZTXmlTree_GetElementCount),  // 3
        Word(&ZTXmlTree_GetElement),       // 4
        Word(&ZTXmlTree_ParseBool),        // 5
        Word(&ZTXmlTree_ParseInt),         // 6
        Word(&ZTXmlTree_ParseDouble),      // 7
    };
    // Each load writes the same values into the one static table, so a table handed out earlier
    // stays valid.
    for (int k = 0; k < ZENTROVA_XML_TREE_SUITE_WORDS; ++k) gXmlTreeSuite[k] = words[k];
    *table = gXmlTreeSuite;
    return 0;
}

}  // namespace zent
