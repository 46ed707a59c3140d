/*
 * Turns a category and code into a constant message and fills error records with it. Categories 0
 * to 3 have an array each and other values share the general one; the code is the index, and a
 * code past the end gives null. Writer reports take a longer path: a fixed severity may override
 * the caller's, then one shared routine stores the report, lets it replace a held warning, or only
 * counts it. The record carries that state between calls: severity 0 means empty, and column holds
 * the number of reports, not a position.
 */
#include "core/error.h"

#include <cstddef>

namespace zent {
namespace {

// The position is the code, so an entry can't move without changing what a code says. Codes 1 to
// 26 follow Expat's own numbering, but Expat's unbound prefix error is 27 while that text stands
// at 29 here, so an Expat code of 27 can't be used as an index unchanged.
const char* const kParserTexts[] = {
    "",
    "Out of memory",
    "Syntax error occurred",
    "No element found",
    "Invalid token, not well-formed",
    "Unclosed token found",
    "Partial character encountered",
    "Mismatched tag encountered",
    "Found duplicate attribute",
    "Junk after document element",
    "Illegal parameter entity reference",
    "Undefined entity referenced",
    "Recursive entity reference",
    "Asynchronous entity referenced",
    "Reference to invalid character number",
    "Parseable reference to unparsed entity",
    "Reference to external entity in attribute",
    "Text declaration not at start of external entity",
    "Unknown encoding found",
    "Encoding specified in the XML declaration is incorrect",
    "Unclosed CDATA section found",
    "Error in resolving external entity reference",
    "Document in not standalone",
    "unexpected parser state - please send a bug report",
    "entity declared in parameter entity",
    "requested feature requires XML_DTD support in Expat",
    "cannot change setting once parsing has begun",
    "Unexpected DOCTYPE name",
    "User abort from limit handler",
    "unbound namespace prefix",
    "Generic parser error message",
    "",
};

// Entry 28, the checksum text, matches kFXGChecksumNotAvailable in error.h, and entry 7 is the one
// GetGenericErrorText picks. Moving either breaks that link without a compile error.
const char* const kReaderTexts[] = {
    "",
    "User abort",
    "Required element tag is missing",
    "Required attribute is missing",
    "Invalid color value",
    "Unable to create a parser",
    "Out of memory",
    "Unknown reader error",
    "Invalid element tag",
    "Invalid attribute",
    "Invalid namespace",
    "Wrong child element",
    "Invalid attribute value",
    "Can't read a newer version of FXG",
    "Mismatched tag encountered",
    "Private element has been defined already.",
    "Private element has be the last element in a document.",
    "Unexpected FXG tag as descendant of Private: preserve for round-tripping.",
    "Bad embed value",
    "Property must have exactly one child element.",
    "Document major version is newer than the Library version.",
    "Document minor version is newer than the Library version.",
    "Document version is invalid.",
    "Unable to output text.",
    "CDATA is collapsed.",
    "Text string found outside of text property.",
    "There can only be one property of any type as a child of a regular tag.",
    "Encountered FXG element may not occur here -- may be duplicate.",
    "Checksum is not available.",
    "Invalid State name",
    "A State name is not found in state list.",
    "",
};

// These positions are also the case labels of FixedWriterSeverity, so a moved text would take on
// another code's severity. Wording shared with the reader table has other numbers: "Out of memory"
// is 4 here and 6 there, so a code means nothing without its category.
const char* const kWriterTexts[] = {
    "No error",
    "Invalid XML character found",
    "Required attribute is missing",
    "Value is out of range",
    "Out of memory",
    "Invalid element tag",
    "Invalid attribute",
    "Invalid attribute value",
    "Invalid namespace",
    "Invalid parameter(s)",
    "Unable to open a package file",
    "Unknown writer error",
    "Mismatched tag encountered",
    "Wrong child element",
    "Unable to rename a package file",
    "Unable to create a root writer",
    "Unable to rename a root file",
    "Unable to add a library folder",
    "Unable to delete a library folder",
    "Unable to copy a library folder",
    "Unable to rename a library folder",
    "Unable to overwrite a library folder",
    "Private element has been defined already.",
    "Private element has be the last element in a document.",
    "Private attribute namespace conflict.",
    "Unexpected FXG tag as descendant of Private.",
    "Bad embed value",
    "Definitions must have exactly one child element of type Group.",
    "Document major version is newer than the Library version.",
    "Document minor version is newer than the Library version.",
    "Document version is invalid.",
    "There can only be one property of any type as a child of a regular tag.",
    "There can only be one property child element.",
    "Graphic tag is missing.",
    "Graphic tag is already defined.",
    "MangleFXGName error.",
    "Required child element missing.",
    "Unable to close output file stream.",
    "TODO: You need to fill this",
    "TODO: You need to fill this",
    "TODO: You need to fill this",
    "TODO: You need to fill this",
    "Invalid State name",
    "A State name is not found in state list.",
    "",
};

// Numbered independently of the reader table despite the common wording: "Invalid color value" is
// 7 here and 4 there.
const char* const kDocumentTexts[] = {
    "No error",
    "User abort",
    "Unable to open KVD file",
    "Allocation failed",
    "Save as KVD failed",
    "Close KVD failed",
    "Required attribute is missing",
    "Invalid color value",
    "Unable to create a parser",
    "Unable to open a package file",
    "Unable to check references",
    "Unable to check library",
    "Out of memory",
    "Unknown reader error",
    "Invalid element tag",
    "Invalid attribute",
    "Invalid namespace",
    "Wrong child element",
    "Invalid attribute value",
    "Can't read a newer version of KVD",
    "Mismatched tag encountered",
    "Value is out of range",
    "Required child element missing.",
    "Property must have exactly one child element.",
    "",
};

// Joined to each package text by literal concatenation at compile time, so lookups need no
// formatting or buffer. The same language rule makes a forgotten comma fuse two entries into one
// and shift the later codes.
#define PKGLIB_PREFIX "PKGLIB SAMPLE ERROR MESSAGE: "
const char* const kGeneralTexts[] = {
    "",
    "Unknown interface",
    "Unknown exception",
    "Invalid initialization",
    "Invalid param",
    "Client wrapper error",
    "Old DLL with New Client Not Supported",
    "",
    PKGLIB_PREFIX "NONE",
    PKGLIB_PREFIX "Out of Memory",
    PKGLIB_PREFIX "Couldn't read all bytes of CDH",
    PKGLIB_PREFIX "Bad CDH signature",
    PKGLIB_PREFIX "Could not read file name",
    PKGLIB_PREFIX "Could not read extra field",
    PKGLIB_PREFIX "Could not read file comment",
    PKGLIB_PREFIX "file size too big",
    PKGLIB_PREFIX "Bad LFH signature",
    PKGLIB_PREFIX "Too many CD entries",
    PKGLIB_PREFIX "Could not read ECD",
    PKGLIB_PREFIX "Could not find ECD",
    PKGLIB_PREFIX "Could not read Zip64 ECDL",
    PKGLIB_PREFIX "Bad Zip64 ECDL signature",
    PKGLIB_PREFIX "Could not read Zip64 ECD",
    PKGLIB_PREFIX "Bad Zip64 ECD signature",
    PKGLIB_PREFIX "Detected a Split Zip file",
    PKGLIB_PREFIX "Package already open",
    PKGLIB_PREFIX "Bad LFH size value",
    PKGLIB_PREFIX "NOT Implemented",
    PKGLIB_PREFIX "Not a Valid Package file",
    PKGLIB_PREFIX "Package Entry not found",
    PKGLIB_PREFIX "Client Error Bad Argument",
    PKGLIB_PREFIX "Client Error Unsupported Operation",
    PKGLIB_PREFIX "Package in Illegal State",
    PKGLIB_PREFIX "Directory Already Exists",
    PKGLIB_PREFIX "Package Open Write-Only",
    PKGLIB_PREFIX "Write DEFLATE Operation FAILED",
    PKGLIB_PREFIX "Package not in update",
    PKGLIB_PREFIX "Error Writing File",
    PKGLIB_PREFIX "Error Closing Package File",
    PKGLIB_PREFIX "Error Decompressing File",
    PKGLIB_PREFIX "Error Compressing File",
    PKGLIB_PREFIX "Open mode is input only",
    PKGLIB_PREFIX "Open mode is invalid",
    PKGLIB_PREFIX "Update already in progress",
    PKGLIB_PREFIX "Update requires write",
    PKGLIB_PREFIX "Update not in progress",
    PKGLIB_PREFIX "Error Opening File",
    PKGLIB_PREFIX "Error Opening Temp File",
    PKGLIB_PREFIX "Error Reading File",
    PKGLIB_PREFIX "Error Seeking",
    PKGLIB_PREFIX "Error Telling",
    PKGLIB_PREFIX "Error Flushing",
    PKGLIB_PREFIX "Error Truncating",
    PKGLIB_PREFIX "Conformance Violation",
    PKGLIB_PREFIX "Invalid mimetype file",
    PKGLIB_PREFIX "Missing mimetype file",
    PKGLIB_PREFIX "Error Creating Temp File",
    PKGLIB_PREFIX "Error Deleting Temp File",
    PKGLIB_PREFIX "UNKNOWN Error Code",
};
#undef PKGLIB_PREFIX

// Fixing the lengths stops the build when an entry is added, dropped or fused with its neighbour
// by a lost comma. Two swapped entries keep the length and still pass.
static_assert(sizeof(kParserTexts) / sizeof(kParserTexts[0]) == 32, "parser texts 0..31");
static_assert(sizeof(kReaderTexts) / sizeof(kReaderTexts[0]) == 32, "reader texts 0..31");
static_assert(sizeof(kWriterTexts) / sizeof(kWriterTexts[0]) == 45, "writer texts 0..44");
static_assert(sizeof(kDocumentTexts) / sizeof(kDocumentTexts[0]) == 25, "document texts 0..24");
static_assert(sizeof(kGeneralTexts) / sizeof(kGeneralTexts[0]) == 59, "general texts 0..58");

struct Table {
    // Borrowed from one of the static arrays; nothing is copied or freed.
    const char* const* texts;
    // Signed, so that it compares with an int32_t code without conversion. Valid codes run from 0
    // to size - 1.
    int32_t size;
};

// The array is taken by reference so that N comes from its type: kWriterTexts gives 45. Passed as
// a plain pointer, it would lose its length.
template <size_t N>
constexpr Table MakeTable(const char* const (&t)[N]) {
    return Table{t, static_cast<int32_t>(N)};
}

// Values above 4 are not refused: category 7 with code 2 gives "Unknown exception" from the
// general table.
Table TableOf(uint32_t category) {
    switch (category) {
        case 0: return MakeTable(kParserTexts);
        case 1: return MakeTable(kReaderTexts);
        case 2: return MakeTable(kWriterTexts);
        case 3: return MakeTable(kDocumentTexts);
        default: return MakeTable(kGeneralTexts);
    }
}

// The severity a writer code always carries, or -1 when the caller's severity stands.
int FixedWriterSeverity(int32_t code) {
    // Codes in none of these lists, such as 0, 24, 32, 35, 39 and 40, fall to -1. Severity 1 is a
    // warning; 2 and 3 are the levels that make CheckWriterCondition throw.
    switch (code) {
        case 2: case 4: case 9: case 10: case 14: case 15: case 16: case 17: case 18: case 19:
        case 20: case 21: case 27: case 30: case 33: case 34: case 37: case 38: case 42:
            return 3;
        case 1: case 5: case 6: case 8: case 11: case 12: case 13: case 22: case 23: case 26:
        case 28: case 31: case 36: case 43:
            return 2;
        case 3: case 7: case 25: case 29: case 41:
            return 1;
        default:
            return -1;
    }
}

// A static object, so that the entry shell has a record to return without allocating, even after
// std::bad_alloc. All calls share it.
xqvs::QVSError gUnknownException;

}  // namespace

// The text has static storage: callers may keep the pointer and must not free it.
const char* GetErrorText(uint32_t category, int32_t code) {
    if (category > 0x3fffffffu || code < 0 || code > 0x3fffffff) return nullptr;
    Table t = TableOf(category);
    // With the negative codes already refused, this bounds the index from above: writer code 44 is
    // the last one accepted and 45 gives null.
    if (code >= t.size) return nullptr;
    return t.texts[code];
}

// The indexes are written out by hand and must follow any renumbering of the tables; the length
// checks above would not notice.
const char* GetGenericErrorText(uint64_t category) {
    switch (category) {
        case kCategoryParser: return kParserTexts[30];
        case kCategoryReader: return kReaderTexts[7];
        case kCategoryWriter: return kWriterTexts[11];
        case kCategoryDocument: return kDocumentTexts[13];
        default: return kGeneralTexts[2];
    }
}

// Line and column keep their old values, so a caller that reuses a record clears it first, as
// ReadFXGVersion does. The message becomes null when the pair has no text.
void SetError(xqvs::QVSError& record, uint64_t category, int64_t code, uint64_t severity) {
    record.category = category;
    record.code = code;
    record.severity = severity;
    record.message = GetErrorText(static_cast<uint32_t>(category), static_cast<int32_t>(code));
}

namespace {

// Expects the final severity; the callers have already applied any fixed one. Example on an empty
// record: warning 3 is stored with column 1, warning 7 only raises column to 2, then code 2 at
// severity 3 takes over with column 3. From there on, further reports just count, so a held
// severity 2 is not raised to 3.
xqvs::QVSError* RecordWriterError(xqvs::QVSError* record, int32_t code, uint32_t newSeverity) {
    if (!record) return record;
    if (record->severity != 0) {
        // Keep the first error; a real error (2 or 3) replaces a held warning so that a
        // write that goes wrong after a warning still reports the failure.
        if (record->severity == 1 && newSeverity >= 2) {
            // Must be read before clear(), or the count of earlier reports would be lost.
            uint64_t repeats = record->column + 1;
            record->clear();
            record->category = kCategoryWriter;
            record->code = code;
            record->line = -1;
            record->column = repeats;
            record->severity = newSeverity;
            record->message = GetErrorText(kCategoryWriter, code);
        } else {
            record->column += 1;
        }
        return record;
    }
    record->clear();
    record->category = kCategoryWriter;
    record->code = code;
    // No source line applies to a writer error; -1 says so, and column starts the count with this
    // report.
    record->line = -1;
    record->column = 1;
    record->severity = newSeverity;
    record->message = GetErrorText(kCategoryWriter, code);
    return record;
}

}  // namespace

// The caller's severity matters only for codes without a fixed one: code 7 passed with 3 is
// recorded as 1, while code 24 passed with 3 stays 3.
xqvs::QVSError* SetWriterError(xqvs::QVSError* record, int32_t code, uint32_t severity) {
    const int fixed = FixedWriterSeverity(code);
    return RecordWriterError(record, code, fixed >= 0 ? static_cast<uint32_t>(fixed) : severity);
}

xqvs::QVSError* SetWriterWarning(xqvs::QVSError* record, int32_t code, const char* text) {
    if (!record) return record;
    // Sampled before the call below, which makes the severity non-zero and would hide whether this
    // report was the one stored.
    const bool first = record->severity == 0;
    // Skips FixedWriterSeverity on purpose: through SetWriterError, code 2 would become severity
    // 3. At severity 1 it can't displace a held record, so the custom text is set only when this
    // warning filled an empty one.
    RecordWriterError(record, code, 1);
    if (first) record->message = text;
    return record;
}

xqvs::QVSError* SetWriterFailure(xqvs::QVSError* record, int32_t code) {
    const int fixed = FixedWriterSeverity(code);
    // A fixed 2 or 3 is kept, while 1 and -1 both become 3: code 5 gives 2, code 3 gives 3
    // although it is normally a warning, and code 24 gives 3.
    return RecordWriterError(record, code, fixed >= 2 ? static_cast<uint32_t>(fixed) : 3u);
}

// Returning doesn't prove that the condition held: a code fixed at severity 1, or a null record,
// lets the caller carry on after a failure.
void CheckWriterCondition(bool condition, xqvs::QVSError* record, int32_t code) {
    if (condition) return;
    SetWriterError(record, code, 3);
    // Tests the severity the record holds, not that of this code. Code 7 alone is a warning and
    // returns, but if the record already holds a severity 3 error, error(7) is thrown while the
    // record still shows the earlier code.
    if (record && (record->severity == 2 || record->severity == 3)) throw error(static_cast<uint32_t>(code));
}

// Gives out the address without filling the record; EntryShell writes category, code and severity
// before each use. It is static, so it must not be deleted.
xqvs::QVSError* UnknownExceptionRecord() { return &gUnknownException; }

}  // namespace zent
