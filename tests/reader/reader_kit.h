// Driving the document reader as the package does: a part's bytes from a host memory stream,
// the calls into a recording handler table. Every read is made twice, once with the stream
// handing out as much as asked and once one byte per read, and both must give the same calls.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/kvd_recorder.h"
#include "host/tlf_kit.h"
#include "reader/kvd_reader.h"

namespace reader_test {

// A copy of the driver's result record.
struct Result {
    bool failed = false;
    uint64_t category = 0;
    int64_t code = 0;
    uint64_t severity = 0;
    int64_t line = 0;
};

struct Outcome {
    Result result;
    std::vector<host::RecordedCall> calls;
    std::string tlfWords;  // the words the TLF handler table received

    // The recorded word numbers, "2 21 22".
    std::string words() const;
    // The reports of word 1 as "code/severity" texts, "21/1 6/3".
    std::string reports() const;
    // Calls of one word.
    std::vector<const host::RecordedCall*> of(int32_t word) const;
    const host::RecordedCall& only(int32_t word) const;  // fails unless exactly one
};

struct ReadOptions {
    uint64_t words = 236;         // word 0 of the handler table
    bool checkRoot = true;        // no part name given
    bool oneByteToo = true;       // also read one byte per stream read and compare
    bool withTLF = false;         // the host also gives a TLF handler table
    std::function<void(host::KVDRecorder&)> setUp;  // scripts answers of the table
    std::function<void(host::TLFRecorder&)> setUpTLF;  // and of the TLF table (withTLF)
};

// The full pass over xml; the byte-by-byte read is compared call by call (texts and
// reported records) with the whole read.
Outcome Read(const std::string& xml, const ReadOptions& options = {});

// A part (not the document root) read whole into a handler table of the host's, e.g. a
// writer's suite; the read's result.
const xqvs::QVSError* ReadPartInto(const std::string& xml, const uint64_t* handlers, void* context,
                                   xqvs::QVSError& record);

// The call transcript used for that comparison: every call's text and report.
std::vector<std::string> Transcript(const std::vector<host::RecordedCall>& calls);

// "{urn:x^a(x)=1 b=2}" for a private-attribute set, in the set's order.
std::string DescribeSet(void* set);

// The document namespace URI and a root start tag in it.
extern const std::string kNs;
std::string Root(const std::string& attributes = " kvdVersion=\"2.2\"");

// One element alone as a part (the document namespace, and "f" bound to "urn:f"), read
// with a table of the given size.
std::string ElementTag(const char* element, const std::string& attributes);
Outcome ReadElement(const char* element, const std::string& attributes, uint64_t words = 236);
// "1 2 3" for (1, 3).
std::string NumberList(int from, int to);

}  // namespace reader_test
