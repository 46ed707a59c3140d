// A recording document handler table, as a host writes one from the public header alone:
// every word of the table records its call as a line of text (the word's name and its
// arguments), so that two reads can be compared call by call and their elements counted.
//
// The word names come from kvd_words.inc, which the build writes from the header's word
// enumeration (one KVD_WORD(Name) line per word); each word's procedure type is the header's
// KVDWriter_<Name>Proc, and the stub for it is made from that type. Arguments are written as:
// texts as they are (the three words that pass text with a length, by that length), reals as
// their value and source text, integers in decimal, the 3-D matrix as its sixteen numbers,
// an int32 pointer as its value, any other pointer as present or absent.
#pragma once

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "zentrova.h"

namespace kvdcalls {

struct Log {
    std::vector<std::string> calls;
    std::vector<std::string> reports;  // what word 1 received
};

inline void Append(std::string& line, const char* text) { line += text ? text : "(null)"; }

inline void AppendNumber(std::string& line, double v) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    line += buffer;
}

template <class T>
void AppendArgument(std::string& line, T value) {
    if constexpr (std::is_same_v<T, const char*>) {
        Append(line, value);
    } else if constexpr (std::is_same_v<T, const ZTRealRecord*>) {
        if (!value) {
            line += "(null)";
        } else {
            AppendNumber(line, value->value);
            if (value->text && value->tag1 && value->tag2) line += std::string(" [") + value->text + "]";
        }
    } else if constexpr (std::is_same_v<T, const double*>) {
        if (!value) {
            line += "(null)";
        } else {
            for (int k = 0; k < 16; ++k) {
                if (k) line += ' ';
                AppendNumber(line, value[k]);
            }
        }
    } else if constexpr (std::is_same_v<T, const int32_t*>) {
        line += value ? std::to_string(*value) : "(null)";
    } else if constexpr (std::is_pointer_v<T>) {
        line += value ? "(ptr)" : "(null)";
    } else if constexpr (std::is_signed_v<T>) {
        line += std::to_string(static_cast<long long>(value));
    } else {
        line += std::to_string(static_cast<unsigned long long>(value));
    }
}

// The stub of word W, whose procedure type is Proc.
template <int W, class Proc>
struct Stub;
template <int W, class... A>
struct Stub<W, ZentrovaError* (*)(void*, A...)> {
    static const char* name;
    static ZentrovaError* proc(void* context, A... a) {
        std::string line = name;
        line += '(';
        bool first = true;
        auto add = [&](auto v) {
            if (!first) line += ", ";
            first = false;
            AppendArgument(line, v);
        };
        (add(a), ...);
        (void)add;  // words without arguments
        line += ')';
        static_cast<Log*>(context)->calls.push_back(line);
        return nullptr;
    }
};
template <int W, class... A>
const char* Stub<W, ZentrovaError* (*)(void*, A...)>::name = "";

// Text passed with a length: exactly that many bytes.
template <int W>
struct TextStub {
    static const char* name;
    static ZentrovaError* proc(void* context, const char* text, int32_t length) {
        std::string line = std::string(name) + "(";
        if (text && length > 0) line.append(text, static_cast<size_t>(length));
        line += ")";
        static_cast<Log*>(context)->calls.push_back(line);
        return nullptr;
    }
};
template <int W>
const char* TextStub<W>::name = "";

inline ZentrovaError* Report(void* context, int32_t severity, ZentrovaError* e) {
    std::string line = "severity " + std::to_string(severity);
    if (e) {
        line += ", category " + std::to_string(e->category) + ", code " + std::to_string(e->code);
        if (e->message) line += std::string(": ") + e->message;
        if (e->elementName && *e->elementName) line += std::string(" in ") + e->elementName;
    }
    static_cast<Log*>(context)->reports.push_back(line);
    return nullptr;
}

// The recording table: 236 words, word 0 its size.
class Table {
public:
    Table() {
        words_[0] = ZENTROVA_KVD_TABLE_WORDS;
#define KVD_WORD(Name) Set<ZENTROVA_KVD_WORD_##Name, KVDWriter_##Name##Proc>(#Name);
#include "kvd_words.inc"
#undef KVD_WORD
        const KVDWriter_ReportErrorProc report = &Report;
        words_[ZENTROVA_KVD_WORD_ReportError] = reinterpret_cast<uint64_t>(report);
    }
    const uint64_t* words() const { return words_; }
    // The word's name, "" for word 0.
    const std::string& name(int word) const { return names_[word]; }

private:
    template <int W, class Proc>
    void Set(const char* n) {
        names_[W] = n;
        if constexpr (W == ZENTROVA_KVD_WORD_Characters || W == ZENTROVA_KVD_WORD_Cdata ||
                      W == ZENTROVA_KVD_WORD_RawXMLText) {
            TextStub<W>::name = n;
            const Proc p = &TextStub<W>::proc;
            words_[W] = reinterpret_cast<uint64_t>(p);
        } else {
            Stub<W, Proc>::name = n;
            const Proc p = &Stub<W, Proc>::proc;
            words_[W] = reinterpret_cast<uint64_t>(p);
        }
    }
    uint64_t words_[ZENTROVA_KVD_TABLE_WORDS] = {};
    std::string names_[ZENTROVA_KVD_TABLE_WORDS];
};

// The element kind a call starts, or "" when it starts none: "StartDOMShape(...)" is
// "DOMShape", a newer form's "StartDOMTimelineV2" is "DOMTimeline"; collections and path
// data are not counted.
inline std::string StartedKind(const std::string& call) {
    if (call.compare(0, 5, "Start") != 0) return {};
    std::string kind = call.substr(5, call.find('(') - 5);
    if (kind == "Collection" || kind == "PathData" || kind == "CubicsSegment") return {};
    const size_t v = kind.size() >= 2 ? kind.size() - 2 : 0;
    if (kind.size() > 2 && kind[v] == 'V' && kind[v + 1] >= '2' && kind[v + 1] <= '9') kind.erase(v);
    return kind;
}

inline std::map<std::string, int> CountKinds(const Log& log) {
    std::map<std::string, int> counts;
    for (const std::string& call : log.calls) {
        const std::string kind = StartedKind(call);
        if (!kind.empty()) ++counts[kind];
    }
    return counts;
}

}  // namespace kvdcalls
