// Writes the public C view of each handler shape: an enum of its word numbers and a typedef of
// each word's procedure type, from the shape's operation list, into include/zentrova_<shape>_ops.h.
//
//   zentrova-ops-header DIR          writes the headers into DIR
//   zentrova-ops-header --check DIR  fails (and says which) when a header in DIR differs
//
// A new shape is one line in kShapes below. The headers are committed; the check runs with
// the tests, and a compile-time check (tests/core/ops_public_header_test.cpp) ties their
// names and types to the operation lists.
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "core/ops/fxg_ops.h"
#include "core/ops/kvd_ops.h"
#include "core/ops/tlf_ops.h"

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
    o << "    ZENTROVA_" << s.name << "_TABLE_WORDS = " << s.tableWords << "\n};\n\n";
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
     zent::KVDShape::ops(), zent::KVDShape::kTableWords},
    {"FXG", "FXG handler table (suite 3, and the tables the FXG reader calls)", zent::FXGShape::ops(),
     zent::FXGShape::kTableWords},
    {"TLF", "TLF handler table (suite 10, and the tables the TLF parser calls)", zent::TLFShape::ops(),
     zent::TLFShape::kTableWords},
};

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
    int status = 0;
    for (const ShapeText& shape : kShapes) {
        const std::string path = dir + "/" + HeaderFileName(shape);
        const std::string text = HeaderText(shape);
        if (check) {
            if (FileText(path) != text) {
                std::fprintf(stderr,
                             "%s does not match the operation list; regenerate it with zentrova-ops-header %s\n",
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
