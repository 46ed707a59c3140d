/*
 * Feeds XML text through an in-memory host stream into ReadKVDPart and turns what the handler
 * table received into plain values that tests can compare. Read runs ReadOnce with a fresh
 * recorder for each pass, and ReadOnce copies the driver's result and the recorded calls into an
 * Outcome. ReadPartInto takes the same path but hands the calls to a table the caller supplies.
 * The remaining helpers build input XML or render recorded data as text.
 */
#include "reader_kit.h"

#include <gtest/gtest.h>

#include "core/namespaces.h"
#include "core/priv_attrs.h"
#include "core/streams.h"
#include "host/host.h"
#include "host/tlf_kit.h"

namespace reader_test {

const std::string kNs = zent::kKVDNamespace;

// Gives only the start tag, so the caller appends the content and the closing tag. The attributes
// text is joined on directly and must begin with a blank.
std::string Root(const std::string& attributes) {
    return "<DOMDocument xmlns=\"" + kNs + "\"" + attributes + ">";
}

std::string DescribeSet(void* set) {
    // The cast is unchecked: set must point to a live RNPrivAttrs.
    const auto* s = static_cast<const zent::RNPrivAttrs*>(set);
    std::string out = "{";
    for (const auto& entry : s->attributes()) {
        // The opening brace alone makes the size 1, so a blank goes before every entry but the
        // first.
        if (out.size() > 1) out += ' ';
        out += entry.first;
        if (!entry.second.prefix.empty()) out += "(" + entry.second.prefix + ")";
        out += "=" + entry.second.value;
    }
    return out + "}";
}

std::string Outcome::words() const {
    std::string s;
    for (const auto& c : calls) s += (s.empty() ? "" : " ") + std::to_string(c.word);
    return s;
}

std::string Outcome::reports() const {
    std::string s;
    for (const auto& c : calls) {
        if (c.word != 1) continue;
        s += (s.empty() ? "" : " ") + std::to_string(c.error.code) + "/" + std::to_string(c.error.severity);
    }
    return s;
}

// The pointers refer into calls, so they hold only while this Outcome lives and its calls are not
// changed.
std::vector<const host::RecordedCall*> Outcome::of(int32_t word) const {
    std::vector<const host::RecordedCall*> out;
    for (const auto& c : calls)
        if (c.word == word) out.push_back(&c);
    return out;
}

const host::RecordedCall& Outcome::only(int32_t word) const {
    // Static, so a reference can still be returned after a mismatch; the test is marked failed but
    // keeps running on an empty record.
    static const host::RecordedCall none;
    const auto found = of(word);
    if (found.size() != 1) {
        ADD_FAILURE() << "word " << word << " called " << found.size() << " times: " << words();
        return none;
    }
    return *found[0];
}

std::vector<std::string> Transcript(const std::vector<host::RecordedCall>& calls) {
    std::vector<std::string> out;
    for (const auto& c : calls) {
        std::string s = c.text();
        if (c.error.present) {
            s += " {" + c.error.message + "|" + c.error.elementName + "|" + c.error.attributeName + "|" +
                 c.error.attributeValue + "}";
        }
        out.push_back(s);
    }
    return out;
}

const xqvs::QVSError* ReadPartInto(const std::string& xml, const uint64_t* handlers, void* context,
                                   xqvs::QVSError& record) {
    host::MemInputStream source(xml);
    zent::PrivateZentrovaIQVSInputStream input(source.context(), source.procs(), false);
    zent::KVDReadRequest request;
    request.handlers = handlers;
    request.handlerContext = context;
    request.checkRoot = false;
    return zent::ReadKVDPart(input, request, record);
}

namespace {

Outcome ReadOnce(const std::string& xml, const ReadOptions& options, size_t chunk) {
    host::KVDRecorder recorder(options.words);
    recorder.describeAttributes = &DescribeSet;
    // Runs after describeAttributes is set, so a test's script can replace it.
    if (options.setUp) options.setUp(recorder);
    host::MemInputStream source(xml);
    source.chunk = chunk;
    zent::PrivateZentrovaIQVSInputStream input(source.context(), source.procs(), false);

    zent::KVDReadRequest request;
    request.handlers = recorder.table();
    request.handlerContext = recorder.context();
    request.checkRoot = options.checkRoot;
    // Declared outside the condition because the request keeps its table and context until the
    // read is over.
    host::TLFRecorder tlf;  // the TLF handler table
    if (options.withTLF) {
        request.tlfHandlers = tlf.table();
        request.tlfHandlerContext = tlf.context();
        if (options.setUpTLF) options.setUpTLF(tlf);
    }
    xqvs::QVSError record;
    const xqvs::QVSError* r = zent::ReadKVDPart(input, request, record);

    Outcome out;
    // A null result means success and leaves the defaults of Result. The fields are copied because
    // record ends with this function.
    if (r) {
        out.result.failed = true;
        out.result.category = r->category;
        out.result.code = r->code;
        out.result.severity = r->severity;
        out.result.line = r->line;
    }
    out.calls = recorder.calls;
    out.tlfWords = tlf.wordList();
    EXPECT_EQ(recorder.beyondTableCalls(), 0) << "a word at or beyond word 0 was called";
    return out;
}

}  // namespace

// A setUp function runs once per pass, each time on a new recorder, so any state it captures must
// bear a second run.
Outcome Read(const std::string& xml, const ReadOptions& options) {
    Outcome whole = ReadOnce(xml, options, 0);
    if (options.oneByteToo) {
        Outcome bytewise = ReadOnce(xml, options, 1);
        EXPECT_EQ(Transcript(whole.calls), Transcript(bytewise.calls)) << "one-byte reads differ";
        EXPECT_EQ(whole.result.failed, bytewise.result.failed);
        EXPECT_EQ(whole.result.code, bytewise.result.code);
        EXPECT_EQ(whole.tlfWords, bytewise.tlfWords);
    }
    return whole;
}

std::string ElementTag(const char* element, const std::string& attributes) {
    return "<" + std::string(element) + " xmlns=\"" + kNs + "\" xmlns:f=\"urn:f\"" + attributes + "/>";
}

Outcome ReadElement(const char* element, const std::string& attributes, uint64_t words) {
    ReadOptions o;
    o.checkRoot = false;
    o.words = words;
    return Read(ElementTag(element, attributes), o);
}

std::string NumberList(int from, int to) {
    std::string s;
    // Gives an empty text when from is greater than to.
    for (int k = from; k <= to; ++k) s += (s.empty() ? "" : " ") + std::to_string(k);
    return s;
}

}  // namespace reader_test
