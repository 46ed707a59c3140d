// Writes the public headers that are views of the library's lists:
//   - the C view of each handler shape: an enum of its word numbers and a typedef of each
//     word's procedure type, from the shape's operation list, into include/zentrova_<shape>_ops.h;
//   - the C++ record classes, from the record lists (core/records/*.def), into
//     include/zentrova_records.hpp;
//   - the four handler interfaces, from the interface lists (binding/*_interface.def), into
//     include/zentrova_handlers.hpp, and the four writer proxies over them into
//     include/zentrova_writer_proxies.hpp.
//
//   zentrova-ops-header DIR          writes the headers into DIR
//   zentrova-ops-header --check DIR  fails (and says which) when a header in DIR differs
//
// A new shape is one line in kShapes below. The headers are committed; the check runs with
// the tests, and compile-time checks (tests/core/ops_public_header_test.cpp,
// tests/core/records_test.cpp) tie their names and types to the lists. The tool reads the
// record lists alone, never the classes, so that it builds whatever state the committed
// header is in.
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/ops/fxg_ops.h"
#include "core/ops/jsx_ops.h"
#include "core/ops/kvd_ops.h"
#include "core/ops/tlf_ops.h"
#include "core/records/records.def"
#include "core/records/tlf_records.def"

#include "binding/kvd_interface.def"
#include "binding/fxg_interface.def"
#include "binding/tlf_interface.def"
#include "binding/jsx_interface.def"

namespace {

using zent::ops::ArgKind;

// The C type of one flat argument.
const char* CType(ArgKind k) {
    switch (k) {
        case ArgKind::kText:
        case ArgKind::kBytes: return "const char*";
        case ArgKind::kLength:
        case ArgKind::kFlag:
        case ArgKind::kI32:
        case ArgKind::kEnum:
        case ArgKind::kCoord: return "int32_t";
        case ArgKind::kByte: return "uint8_t";
        case ArgKind::kU16:
        case ArgKind::kChannel: return "uint16_t";
        case ArgKind::kChannel32:
        case ArgKind::kU32: return "uint32_t";
        case ArgKind::kReal: return "const ZTRealRecord*";
        case ArgKind::kOptCoord: return "const int32_t*";
        case ArgKind::kMatrix3D:
        case ArgKind::kColorMatrix: return "const double*";
        case ArgKind::kAttrs:
        case ArgKind::kPointer: return "void*";
        case ArgKind::kError: return "ZentrovaError*";
        case ArgKind::kConstPointer: return "const void*";
        case ArgKind::kEnd: break;
    }
    return "?";
}

// "color.red" -> "color_red".
std::string ParameterName(const char* flatName) {
    std::string n(flatName);
    for (char& c : n)
        if (c == '.') c = '_';
    return n;
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

struct ShapeText {
    const char* name;  // "KVD"
    const char* what;  // for the header's comment
    const zent::ops::OpInfo* ops;
    int32_t tableWords;
    int32_t announcedWords;  // what word 0 of a table reads
};

std::string HeaderFileName(const ShapeText& s) { return "zentrova_" + Lower(s.name) + "_ops.h"; }

std::string HeaderText(const ShapeText& s) {
    const std::string guard = "ZENTROVA_" + std::string(s.name) + "_OPS_H";
    std::ostringstream o;
    o << "/*\n"
      << " * Zentrova: the words of the " << s.what << ",\n"
      << " * and the procedure type of each. A full table has " << s.tableWords
      << " words, word 0 included. Every procedure\n"
      << " * takes the table's context first and returns an error record, null for success.\n"
      << " *\n"
      << " * Written by tools/ops_header.cpp from the operation list; do not edit. Valid C99 and C++.\n"
      << " */\n"
      << "#ifndef " << guard << "\n#define " << guard << "\n\n#include \"zentrova.h\"\n\n"
      << "#ifdef __cplusplus\nextern \"C\" {\n#endif\n\nenum {\n";
    for (int32_t w = 1; w < s.tableWords; ++w)
        o << "    ZENTROVA_" << s.name << "_WORD_" << s.ops[w].name << " = " << w << ",\n";
    o << "    ZENTROVA_" << s.name << "_TABLE_WORDS = " << s.tableWords;
    if (s.announcedWords != s.tableWords)
        o << ",\n    ZENTROVA_" << s.name << "_ANNOUNCED_WORDS = " << s.announcedWords;
    o << "\n};\n\n";
    for (int32_t w = 1; w < s.tableWords; ++w) {
        const zent::ops::OpInfo& op = s.ops[w];
        // Parameters fill lines of at most 100 columns.
        std::string line = "typedef ZentrovaError* (*" + std::string(op.procedure) + "Proc)(void* context";
        for (int32_t k = 0; k < op.flatCount; ++k) {
            const std::string parameter = std::string(CType(op.kinds[k])) + " " + ParameterName(op.argNames[k]);
            if (line.size() + 2 + parameter.size() + 2 > 100) {
                o << line << ",\n";
                line = "    " + parameter;
            } else {
                line += ", " + parameter;
            }
        }
        o << line << ");\n";
    }
    o << "\n#ifdef __cplusplus\n}\n#endif\n\n#endif /* " << guard << " */\n";
    return o.str();
}

const ShapeText kShapes[] = {
    {"KVD", "document handler table (suite 6, and the tables the reader calls)",
     zent::KVDShape::ops(), zent::KVDShape::kTableWords, zent::kKVDAnnouncedWords},
    {"FXG", "FXG handler table (suite 3, and the tables the FXG reader calls)", zent::FXGShape::ops(),
     zent::FXGShape::kTableWords, zent::kFXGAnnouncedWords},
    {"TLF", "TLF handler table (suite 10, and the tables the TLF parser calls)", zent::TLFShape::ops(),
     zent::TLFShape::kTableWords, zent::kTLFAnnouncedWords},
    {"JSX", "JSX writer table (suite 14)", zent::JSXShape::ops(), zent::JSXShape::kTableWords,
     zent::kJSXAnnouncedWords},
};

// ---- Record classes ------------------------------------------------------------------------

struct FieldText {
    const char* type;   // list type token: text, real, record, ...
    const char* field;
    const char* value;  // the default as written in the list ("" for none)
};
struct BaseDefaultText {
    const char* record;
    const char* type;
    const char* field;
    const char* value;
};
struct RecordText {
    const char* name;
    const char* base;  // "NoRecordBase" for none
    const char* form;  // record, document, plain, global
    const char* doc;
    const FieldText* fields;
    size_t fieldCount;
};

#define ZT_ROW_F(T, f, d, a) FieldText{#T, #f, #d},
#define ZT_ROW_N(T, f, d) FieldText{#T, #f, #d},
#define ZT_FIELDS(Record, Base, Form, Names, Doc) \
    const FieldText kFields_##Record[] = {ZR_FIELDS_##Record(ZT_ROW_F, ZT_ROW_N)};
ZR_VALUE_RECORDS(ZT_FIELDS)
ZR_DOCUMENT_RECORDS(ZT_FIELDS)
ZR_TLF_RECORDS(ZT_FIELDS)
#define ZT_RECORD(Record, Base, Form, Names, Doc) \
    RecordText{#Record, #Base, #Form, Doc, kFields_##Record, sizeof(kFields_##Record) / sizeof(FieldText)},
// In declaration order: the value records, then the document and TLF records built on them.
const RecordText kRecords[] = {ZR_VALUE_RECORDS(ZT_RECORD) ZR_DOCUMENT_RECORDS(ZT_RECORD) ZR_TLF_RECORDS(ZT_RECORD)};
#define ZT_BASE_DEFAULT(Record, T, f, d) BaseDefaultText{#Record, #T, #f, #d},
const BaseDefaultText kBaseDefaults[] = {ZR_BASE_DEFAULTS(ZT_BASE_DEFAULT)};
#undef ZT_ROW_F
#undef ZT_ROW_N
#undef ZT_FIELDS
#undef ZT_RECORD
#undef ZT_BASE_DEFAULT

bool Is(const char* a, const char* b) { return std::string(a) == b; }

// The member type of a field.
std::string MemberType(const FieldText& f) {
    const std::string t = f.type;
    if (t == "text") return "const char*";
    if (t == "boolean") return "bool";
    if (t == "u32" || t == "code" || t == "kind") return "uint32_t";
    if (t == "i32") return "int32_t";
    if (t == "real") return "CZTReal";
    if (t == "colour") return "CZTColor";
    if (t == "point") return "IntegerPoint";
    if (t == "percent") return "CTLFDoublePercentUnion";
    if (t == "record") return f.value;
    return "?" + t;
}

// " = value" or "{a, b}" after the member name; "" when the type's own default stands.
std::string Initialiser(const char* type, const char* value) {
    const std::string v = value;
    if (Is(type, "record") || v.empty()) return "";
    if (v.front() == '(') return "{" + v.substr(1, v.size() - 2) + "}";
    return " = " + v;
}

// The value assigned in a constructor body.
std::string AssignedValue(const FieldText& f, const char* value) {
    const std::string v = value;
    if (v.front() == '(') return MemberType(f) + "{" + v.substr(1, v.size() - 2) + "}";
    return v;
}

const RecordText* FindRecord(const char* name) {
    for (const RecordText& r : kRecords)
        if (Is(r.name, name)) return &r;
    return nullptr;
}

// A field of the record or of one of its bases.
const FieldText* FindField(const RecordText& r, const char* field) {
    for (const RecordText* k = &r; k; k = FindRecord(k->base))
        for (size_t i = 0; i < k->fieldCount; ++i)
            if (Is(k->fields[i].field, field)) return &k->fields[i];
    return nullptr;
}

void WriteRecord(std::ostringstream& o, const RecordText& r) {
    const bool hasBase = !Is(r.base, "NoRecordBase");
    const bool isStruct = Is(r.form, "plain") || Is(r.form, "global");
    o << "// " << r.doc << "\n";
    o << (isStruct ? "struct " : "class ") << r.name;
    if (hasBase) o << " : public " << r.base;
    o << " {\n";
    if (!isStruct) o << "public:\n";
    const std::string indent = "    ";
    if (Is(r.form, "document")) {
        const RecordText* base = hasBase ? FindRecord(r.base) : nullptr;
        o << indent << "// The version text is kept as given (not copied), as kvdVersion.\n";
        o << indent << "explicit " << r.name << "(const char* version = nullptr)";
        if (base && Is(base->form, "document"))
            o << " : " << r.base << "(version) {}\n";
        else
            o << " { kvdVersion = version; }\n";
    }
    std::vector<const BaseDefaultText*> overrides;
    for (const BaseDefaultText& d : kBaseDefaults)
        if (Is(d.record, r.name)) overrides.push_back(&d);
    if (!overrides.empty()) {
        o << indent << r.name << "() {\n";
        for (const BaseDefaultText* d : overrides) {
            const FieldText* f = FindField(r, d->field);
            o << indent << indent << d->field << " = " << (f ? AssignedValue(*f, d->value) : "?") << ";\n";
        }
        o << indent << "}\n";
    }
    if (!isStruct) o << indent << (hasBase ? "~" + std::string(r.name) + "() override {}\n" : "virtual ~" + std::string(r.name) + "() {}\n");
    if (!isStruct || Is(r.form, "document") || !overrides.empty()) o << "\n";
    for (size_t i = 0; i < r.fieldCount; ++i) {
        const FieldText& f = r.fields[i];
        o << indent << MemberType(f) << " " << f.field << Initialiser(f.type, f.value) << ";\n";
    }
    o << "};\n\n";
}

std::string RecordsHeaderText() {
    std::ostringstream o;
    o << "// Zentrova for C++ clients: the attribute records and the value records that the handler\n"
      << "// operations carry, field by field, with the defaults of a fresh record. Records hold texts\n"
      << "// as borrowed pointers and own nothing; a real is unset when its value is NaN.\n"
      << "//\n"
      << "// Written by tools/ops_header.cpp from the record lists; do not edit. The library is built\n"
      << "// with these same classes. C++17.\n"
      << "#ifndef ZENTROVA_RECORDS_HPP\n#define ZENTROVA_RECORDS_HPP\n\n"
      << "#include <cstdint>\n\n#include \"zentrova_values.hpp\"\n\n";
    bool inZent = false;
    for (const RecordText& r : kRecords) {
        const bool global = Is(r.form, "global");
        if (global && inZent) o << "}  // namespace zent\n\n";
        if (!global && !inZent) o << "namespace zent {\n\n";
        inZent = !global;
        WriteRecord(o, r);
    }
    if (inZent) o << "}  // namespace zent\n\n";
    o << "#endif  // ZENTROVA_RECORDS_HPP\n";
    return o.str();
}

// ---- Handler interfaces --------------------------------------------------------------------

struct ParamText {
    const char* kind;    // list kind, or "R" for a record
    const char* name;
    const char* record;  // the record's class
};
struct InterfaceOpText {
    const char* name;
    const char* form;
    int32_t word, otherWord;
    const ParamText* params;  // ended by a null kind
};

#define ZT_P(K, n) ParamText{#K, #n, nullptr},
#define ZT_R(C, n) ParamText{"R", #n, #C},
#define ZT_NONE(...)
#define ZT_END ParamText{nullptr, nullptr, nullptr}
#define ZT_KVD_PARAMS(name, form, w, w2, params, exceptions) const ParamText kKVDParams_##name[] = {params ZT_END};
#define ZT_FXG_PARAMS(name, form, w, w2, params, exceptions) const ParamText kFXGParams_##name[] = {params ZT_END};
#define ZT_TLF_PARAMS(name, form, w, w2, params, exceptions) const ParamText kTLFParams_##name[] = {params ZT_END};
#define ZT_JSX_PARAMS(name, form, w, w2, params, exceptions) const ParamText kJSXParams_##name[] = {params ZT_END};
ZENTROVA_KVD_INTERFACE(ZT_KVD_PARAMS, ZT_P, ZT_R, ZT_NONE, ZT_NONE, ZT_NONE)
ZENTROVA_FXG_INTERFACE(ZT_FXG_PARAMS, ZT_P, ZT_R, ZT_NONE, ZT_NONE, ZT_NONE)
ZENTROVA_TLF_INTERFACE(ZT_TLF_PARAMS, ZT_P, ZT_R, ZT_NONE, ZT_NONE, ZT_NONE)
ZENTROVA_JSX_INTERFACE(ZT_JSX_PARAMS, ZT_NONE, ZT_P, ZT_R, ZT_NONE, ZT_NONE, ZT_NONE)
#define ZT_KVD_OP(name, form, w, w2, params, exceptions) InterfaceOpText{#name, #form, w, w2, kKVDParams_##name},
#define ZT_FXG_OP(name, form, w, w2, params, exceptions) InterfaceOpText{#name, #form, w, w2, kFXGParams_##name},
#define ZT_TLF_OP(name, form, w, w2, params, exceptions) InterfaceOpText{#name, #form, w, w2, kTLFParams_##name},
#define ZT_JSX_OP(name, form, w, w2, params, exceptions) InterfaceOpText{#name, #form, w, w2, kJSXParams_##name},
// A JSX operation with the document operation's parameters.
#define ZT_JSX_SAME(name, form, w, w2) InterfaceOpText{#name, #form, w, w2, kKVDParams_##name},
const InterfaceOpText kKVDOpsText[] = {ZENTROVA_KVD_INTERFACE(ZT_KVD_OP, ZT_P, ZT_R, ZT_NONE, ZT_NONE, ZT_NONE)};
const InterfaceOpText kFXGOpsText[] = {ZENTROVA_FXG_INTERFACE(ZT_FXG_OP, ZT_P, ZT_R, ZT_NONE, ZT_NONE, ZT_NONE)};
const InterfaceOpText kTLFOpsText[] = {ZENTROVA_TLF_INTERFACE(ZT_TLF_OP, ZT_P, ZT_R, ZT_NONE, ZT_NONE, ZT_NONE)};
const InterfaceOpText kJSXOpsText[] = {
    ZENTROVA_JSX_INTERFACE(ZT_JSX_OP, ZT_JSX_SAME, ZT_P, ZT_R, ZT_NONE, ZT_NONE, ZT_NONE)};
#undef ZT_P
#undef ZT_R
#undef ZT_NONE
#undef ZT_END
#undef ZT_KVD_PARAMS
#undef ZT_FXG_PARAMS
#undef ZT_TLF_PARAMS
#undef ZT_JSX_PARAMS
#undef ZT_KVD_OP
#undef ZT_FXG_OP
#undef ZT_TLF_OP
#undef ZT_JSX_OP
#undef ZT_JSX_SAME

// The C++ type of a parameter: every kind of the lists, once.
std::string ParamType(const ParamText& p) {
    const std::string k = p.kind;
    if (k == "R") return "const " + std::string(p.record) + "&";
    if (k == "TEXT") return "const char*";
    if (k == "FLAG") return "bool";
    if (k == "U16") return "uint16_t";
    if (k == "U32") return "uint32_t";
    if (k == "I32" || k == "ENUM") return "int32_t";
    if (k == "REAL") return "const CZTReal&";
    if (k == "COLOR") return "const CZTColor&";
    if (k == "COORD") return "const FixedCoordinate&";
    if (k == "OPTCOORD") return "const FixedCoordinate*";
    if (k == "POINT") return "const IntegerPoint&";
    if (k == "MATRIX3D") return "const CZTMatrix3D*";
    if (k == "CMATRIX") return "const CRNColorMatrix&";
    if (k == "PERCENT") return "const CTLFDoublePercentUnion&";
    if (k == "ATTRS") return "CRNPrivAttrs*";
    if (k == "ERROR") return "xqvs::QVSError*";
    if (k == "PTR") return "void*";
    if (k == "CPTR") return "const void*";
    return "?" + k;
}

std::string WordsText(const InterfaceOpText& op) {
    const std::string form = op.form;
    const std::string w = std::to_string(op.word);
    if (form == "WHOLE") return "words " + w + " and " + std::to_string(op.otherWord) + ": the whole element";
    if (form == "OLDNEW") return "word " + w + ", and the older word " + std::to_string(op.otherWord);
    if (form == "NOWORD") return "no word: the start operation, then its end operation";
    if (form == "NOTFWD") return "word " + w + "; a writer proxy returns null without calling it";
    return "word " + w;
}

struct InterfaceText {
    const char* name;  // IKVDHandler
    const char* doc;
    const InterfaceOpText* ops;
    size_t count;
};

// An operation's declaration: head, the parameters (wrapped below 110 columns, the tail
// included), tail.
void WriteSignature(std::ostringstream& o, const std::string& head, const InterfaceOpText& op, const std::string& tail) {
    std::string line = head;
    const size_t indent = line.size();
    const size_t reserve = tail.size() - 1;
    for (const ParamText* p = op.params; p->kind; ++p) {
        const bool first = p == op.params;
        const std::string parameter = ParamType(*p) + " " + p->name;
        if (!first && line.size() + 2 + parameter.size() + reserve > 110) {
            o << line << ",\n";
            line = std::string(indent, ' ') + parameter;
        } else {
            line += (first ? "" : ", ") + parameter;
        }
    }
    o << line << tail;
}

void WriteInterface(std::ostringstream& o, const InterfaceText& in) {
    o << in.doc << "class " << in.name << " {\npublic:\n    virtual ~" << in.name << "() {}\n";
    for (size_t k = 0; k < in.count; ++k) {
        const InterfaceOpText& op = in.ops[k];
        o << "\n    // " << WordsText(op) << "\n";
        WriteSignature(o, "    virtual xqvs::QVSError* " + std::string(op.name) + "(", op, ") = 0;\n");
    }
    o << "};\n\n";
}

std::string HandlersHeaderText() {
    const InterfaceText interfaces[] = {
        {"IKVDHandler",
         "// The document handler: the object form of the document handler table (suite 6 and the\n"
         "// tables the document reader calls), one operation per word, with records and value\n"
         "// objects for the flat arguments.\n",
         kKVDOpsText, sizeof(kKVDOpsText) / sizeof(kKVDOpsText[0])},
        {"IFXGHandler",
         "// The FXG handler: the object form of the FXG handler table (suite 3 and the tables the FXG\n"
         "// reader calls).\n",
         kFXGOpsText, sizeof(kFXGOpsText) / sizeof(kFXGOpsText[0])},
        {"ITLFHandler",
         "// The TLF handler: the object form of the TLF handler table (suite 10 and the tables the TLF\n"
         "// parser calls), in word order.\n",
         kTLFOpsText, sizeof(kTLFOpsText) / sizeof(kTLFOpsText[0])},
        {"IJSXHandler",
         "// The JSX handler: the object form of the JSX writer (suite 14); the document handler's\n"
         "// operations with the JSX writer's differences. Its layout is its own: an implementation of\n"
         "// IKVDHandler is not one of IJSXHandler, even for operations of the same name.\n",
         kJSXOpsText, sizeof(kJSXOpsText) / sizeof(kJSXOpsText[0])},
    };
    std::ostringstream o;
    o << "// Zentrova for C++ clients: the four handler interfaces a client implements to receive what\n"
      << "// the readers report, or calls to write through the writer proxies. Every operation returns\n"
      << "// an error record, null for success (for reportError: null asks the reader to go on).\n"
      << "// Records, reals and colours are passed by reference and belong to the caller for the call;\n"
      << "// values that may be absent (private attributes, optional coordinates, 3-D matrices) by\n"
      << "// pointer, null for none.\n"
      << "//\n"
      << "// Written by tools/ops_header.cpp from the interface lists; do not edit. C++17.\n"
      << "#ifndef ZENTROVA_HANDLERS_HPP\n#define ZENTROVA_HANDLERS_HPP\n\n"
      << "#include <cstdint>\n\n#include \"zentrova_records.hpp\"\n#include \"zentrova_values.hpp\"\n\n"
      << "namespace zent {\n\nclass CRNPrivAttrs;\n\n";
    for (const InterfaceText& in : interfaces) WriteInterface(o, in);
    o << "}  // namespace zent\n\n#endif  // ZENTROVA_HANDLERS_HPP\n";
    return o.str();
}

// ---- Writer proxies ------------------------------------------------------------------------

struct ProxyText {
    const char* name;       // ZKVDWriterHandler
    const char* interface;  // IKVDHandler
    const char* load;       // LoadKVDWriterSuite
    const char* doc;
    bool hasError;          // the embedded record of the document and JSX proxies
    const InterfaceOpText* ops;
    size_t count;
};

// Each operation hands the addresses of its parameters, in order, to the one forwarding
// function, which converts them by the operation's slot map (binding/writer_proxies.cpp).
void WriteProxy(std::ostringstream& o, const ProxyText& px) {
    const std::string n = px.name;
    o << px.doc << "class " << n << " : public " << px.interface << " {\npublic:\n"
      << "    // Takes the class's pending allocator; loads nothing and calls nothing.\n"
      << "    " << n << "(void* handle, uint8_t sharesHandle);\n"
      << "    ~" << n << "() override;\n"
      << "    " << n << "(const " << n << "&) = delete;\n"
      << "    " << n << "& operator=(const " << n << "&) = delete;\n\n"
      << "    // Fills the class's copy of its suite: 0, the fetch's result, or 6 for a short table.\n"
      << "    static int32_t " << px.load << "();\n"
      << "    // Objects take their allocator from the binding's hand-off; memory comes from the global heap.\n"
      << "    static void* operator new(std::size_t size);\n"
      << "    static void operator delete(void* object);\n";
    for (size_t k = 0; k < px.count; ++k) {
        const InterfaceOpText& op = px.ops[k];
        o << "\n";
        std::string addresses;
        for (const ParamText* p = op.params; p->kind; ++p)
            addresses += (p == op.params ? "&" : ", &") + std::string(p->name);
        WriteSignature(o, "    xqvs::QVSError* " + std::string(op.name) + "(", op, ") override {\n");
        if (addresses.empty())
            o << "        return forward(" << k << ", nullptr);\n    }\n";
        else
            o << "        const void* const arguments_[] = {" << addresses << "};\n"
              << "        return forward(" << k << ", arguments_);\n    }\n";
    }
    o << "\n    xqvs::QVSAllocator* allocator;  // the client allocator the object was made with, or null\n"
      << "    void* handle;                   // the writer, first argument of every call\n"
      << "    uint8_t sharesHandle;           // 1 when another object's closing releases the writer\n";
    if (px.hasError) o << "    xqvs::QVSError error;           // the proxy's own record: zero, or {2, 9, 3}\n";
    o << "\nprivate:\n"
      << "    // Operation `operation` of the interface list with its parameters' addresses.\n"
      << "    xqvs::QVSError* forward(int32_t operation, const void* const* arguments);\n"
      << "};\n\n";
}

std::string ProxiesHeaderText() {
    const ProxyText proxies[] = {
        {"ZKVDWriterHandler", "IKVDHandler", "LoadKVDWriterSuite",
         "// The document writer seen as an IKVDHandler: every operation calls its word of suite 6 with\n"
         "// `handle` first and the operation's arguments in flat form, and returns the word's record.\n"
         "// reportError and setParser call nothing; an unset oval or rectangle size gives `error`\n"
         "// {2, 9, 3}; an object whose suite never loaded answers {4, 3, 3} (ClientBindingError).\n",
         true, kKVDOpsText, sizeof(kKVDOpsText) / sizeof(kKVDOpsText[0])},
        {"ZFXGWriterHandler", "IFXGHandler", "LoadFXGWriterSuite",
         "// The FXG writer seen as an IFXGHandler, over suite 3. addPlaceObject and addBitmapImage call\n"
         "// the object's own start and, when it succeeded, its end. Its destructor calls nothing.\n",
         false, kFXGOpsText, sizeof(kFXGOpsText) / sizeof(kFXGOpsText[0])},
        {"ZTLFWriterHandler", "ITLFHandler", "LoadTLFWriterSuite",
         "// The TLF writer seen as an ITLFHandler, over suite 10, on a TLF, FXG or document writer.\n",
         false, kTLFOpsText, sizeof(kTLFOpsText) / sizeof(kTLFOpsText[0])},
        {"ZJSXWriterHandler", "IJSXHandler", "LoadJSXWriterSuite",
         "// The JSX writer seen as an IJSXHandler, over suite 14 (all 220 words of it: the paint-brush\n"
         "// stroke pair lies at words 218 and 219).\n",
         true, kJSXOpsText, sizeof(kJSXOpsText) / sizeof(kJSXOpsText[0])},
    };
    std::ostringstream o;
    o << "// Zentrova for C++ clients: the four writer proxies, each a handler interface over one\n"
      << "// writer suite. Included by zentrova_binding.hpp.\n"
      << "//\n"
      << "// Written by tools/ops_header.cpp from the interface lists; do not edit. C++17.\n"
      << "#ifndef ZENTROVA_WRITER_PROXIES_HPP\n#define ZENTROVA_WRITER_PROXIES_HPP\n\n"
      << "#include <cstddef>\n#include <cstdint>\n\n#include \"zentrova_handlers.hpp\"\n\n"
      << "namespace zent {\n\n";
    for (const ProxyText& px : proxies) WriteProxy(o, px);
    o << "}  // namespace zent\n\n#endif  // ZENTROVA_WRITER_PROXIES_HPP\n";
    return o.str();
}

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::string();
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

int main(int argc, char** argv) {
    const bool check = argc == 3 && std::string(argv[1]) == "--check";
    if (argc != 2 && !check) {
        std::fprintf(stderr, "usage: zentrova-ops-header [--check] INCLUDE_DIR\n");
        return 2;
    }
    const std::string dir = argv[argc - 1];
    std::vector<std::pair<std::string, std::string>> headers;  // file name, text
    for (const ShapeText& shape : kShapes) headers.emplace_back(HeaderFileName(shape), HeaderText(shape));
    headers.emplace_back("zentrova_records.hpp", RecordsHeaderText());
    headers.emplace_back("zentrova_handlers.hpp", HandlersHeaderText());
    headers.emplace_back("zentrova_writer_proxies.hpp", ProxiesHeaderText());
    int status = 0;
    for (const auto& [name, text] : headers) {
        const std::string path = dir + "/" + name;
        if (check) {
            if (FileText(path) != text) {
                std::fprintf(stderr, "%s does not match its list; regenerate it with zentrova-ops-header %s\n",
                             path.c_str(), dir.c_str());
                status = 1;
            }
            continue;
        }
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            status = 1;
        }
    }
    return status;
}
