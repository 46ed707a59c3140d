// The work a benchmark's reader or copy is set against, done the same way everywhere: the XML
// parser with the reader's settings, and zlib's raw deflate.
#pragma once

#include <expat.h>
#include <zlib.h>

#include <string>

namespace bench {

// The XML parser as the reader sets it up (namespace triplets, '^' between the parts), with
// callbacks that do nothing. The caller frees it.
inline XML_Parser NothingParser() {
    XML_Parser p = XML_ParserCreateNS(nullptr, '^');
    XML_SetReturnNSTriplet(p, 1);
    XML_SetElementHandler(p, [](void*, const XML_Char*, const XML_Char**) {}, [](void*, const XML_Char*) {});
    XML_SetCharacterDataHandler(p, [](void*, const XML_Char*, int) {});
    XML_SetCdataSectionHandler(p, [](void*) {}, [](void*) {});
    return p;
}

// in deflated whole by zlib, raw (as a zip entry holds it).
inline std::string RawDeflate(const std::string& in, int level, int memLevel) {
    z_stream z{};
    deflateInit2(&z, level, Z_DEFLATED, -MAX_WBITS, memLevel, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&z, in.size()), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = reinterpret_cast<Bytef*>(&out[0]);
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

}  // namespace bench
