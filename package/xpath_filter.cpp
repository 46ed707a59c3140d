// The filter, its processors and their matching: each processor follows the document with
// a small set of active entries, each an element level and a step; an element at that
// level that matches the step carries the match one step further, and an element that
// matches the last step completes the expression.
#include "package/xpath_filter.h"

#include <new>

// ---- Names ----------------------------------------------------------------------------------

UVEPNameParts UVEPSplitName(std::string_view full) {
    UVEPNameParts p;
    const std::size_t first = full.find('^');
    if (first != std::string_view::npos) {
        p.uri = full.substr(0, first);
        const std::size_t second = full.find('^', first + 1);
        if (second == std::string_view::npos) {
            p.local = full.substr(first + 1);
        } else {
            p.local = full.substr(first + 1, second - first - 1);
            p.prefix = full.substr(second + 1);
        }
        return p;
    }
    const std::size_t colon = full.find(':');
    if (colon != std::string_view::npos) {
        p.prefix = full.substr(0, colon);
        p.local = full.substr(colon + 1);
        return p;
    }
    p.local = full;
    return p;
}

UVEPUtilName::UVEPUtilName(std::string_view text) { own(std::string(text)); }

std::string UVEPJoinName(std::string_view localName, std::string_view namespaceURI, std::string_view prefix) {
    std::string joined;
    if (!namespaceURI.empty()) {
        joined.append(namespaceURI).append(1, '^').append(localName);
        if (!prefix.empty()) joined.append(1, '^').append(prefix);
    } else if (!prefix.empty()) {
        joined.append(prefix).append(1, ':').append(localName);
    } else {
        joined.append(localName);
    }
    return joined;
}

UVEPUtilName::UVEPUtilName(std::string_view localName, std::string_view namespaceURI, std::string_view prefix) {
    own(UVEPJoinName(localName, namespaceURI, prefix));
}

void UVEPUtilName::own(std::string text) {
    text_ = std::move(text);
    const UVEPNameParts parts = UVEPSplitName(text_);
    local_.assign(parts.local);
    uri_.assign(parts.uri);
    prefix_.assign(parts.prefix);
    view(text_, parts);
}

// ---- Processor: compilation -----------------------------------------------------------------

namespace {

constexpr const char* kNoOccurrenceStack = "Unable to allocate occurence stack\n";
constexpr const char* kNoTerminalStack = "Unable to allocate terminal stack\n";
constexpr const char* kNoEntryList = "addStepToList unable to allocate list\n";

// Room for `by` more when the vector has fewer than `free` places left; a failure throws
// the message.
template <class T>
void MakeRoom(std::vector<T>& v, std::size_t free, std::size_t by, const char* message) {
    if (v.capacity() - v.size() >= free) return;
    try {
        v.reserve(v.capacity() + by);
    } catch (const std::bad_alloc&) {
        throw message;
    }
}

}  // namespace

UVEPFilterProcessor::UVEPFilterProcessor(UVEPFilterEventHandler* handler, UVEPPrefixResolver resolver,
                                         void* context, bool anyNamespace)
    : handler_(handler), resolver_(resolver), context_(context), anyNamespace_(anyNamespace) {}

UVEPFilterProcessor::~UVEPFilterProcessor() {}

int32_t UVEPFilterProcessor::compile(const char* expression, int32_t* errorStart, int32_t* errorEnd) {
    expression_ = expression ? expression : "";
    steps_.clear();
    const int32_t result = UVEPCompileExpression(*this, expression_.c_str(), errorStart, errorEnd);
    if (result != UVEP_OK) steps_.clear();
    return result;
}

bool UVEPFilterProcessor::resolve(std::string_view text, std::unique_ptr<UVEPUtilName>& name) {
    name.reset(new UVEPUtilName(text));
    const UVEPNameParts& parts = name->parts();
    if (parts.prefix.empty() || !parts.uri.empty()) return true;
    if (!resolver_) return false;
    scratchPrefix_.assign(parts.prefix);
    scratchLocal_.assign(parts.local);
    const char* uri = nullptr;
    if (!resolver_(context_, scratchPrefix_.c_str(), scratchLocal_.c_str(), &uri) || !uri) return false;
    name.reset(new UVEPUtilName(scratchLocal_, uri, scratchPrefix_));
    return true;
}

// Both lists grow five entries at a time; a growth that fails throws, so that no step or
// predicate is ever silently left out.
void UVEPFilterProcessor::appendStep(UVEPStep&& step) {
    if (steps_.size() == steps_.capacity()) steps_.reserve(steps_.capacity() + 5);
    steps_.push_back(std::move(step));
}

void UVEPFilterProcessor::AppendPredicate(UVEPStep& step, UVEPPredicate&& predicate) {
    auto& list = step.predicates;
    if (list.size() == list.capacity()) list.reserve(list.capacity() + 5);
    list.push_back(std::move(predicate));
}

// ---- Processor: matching --------------------------------------------------------------------

bool UVEPFilterProcessor::countsPerLevel(uint32_t step) const {
    const uint32_t axis = steps_[step].axis;
    return axis == UVEPSTEP_DESCENDANT_OR_SELF_AXIS || axis == UVEPSTEP_DESCENDANT_AXIS;
}

bool UVEPFilterProcessor::triedAt(const Entry& e, int32_t depth) const {
    return depth == e.level || (depth > e.level && steps_[e.step].depth == -1);
}

bool UVEPFilterProcessor::nodeTest(const UVEPStep& step, const UVEPName& name) const {
    if (step.test == UVEPSTEP_MATCH_ANY_NODE) return true;
    if (step.test != UVEPSTEP_MATCH_ELEMENT || !step.name) return false;
    const UVEPUtilName& want = *step.name;
    const bool any = want.parts().local == "*";
    if (!want.hasNamespace()) {
        if (any) return true;
        return (!name.hasNamespace() || anyNamespace_) && name.localNameEquals(want.localText());
    }
    if (!name.hasNamespace() || !name.namespaceEquals(want.namespaceText())) return false;
    return any || name.localNameEquals(want.localText());
}

namespace {

bool Compare(uint32_t comparison, int64_t position, int64_t number) {
    switch (comparison) {
        case UVEPPRED_COMPARE_EQ: return position == number;
        case UVEPPRED_COMPARE_NEQ: return position != number;
        case UVEPPRED_COMPARE_LT: return position < number;
        case UVEPPRED_COMPARE_GT: return position > number;
        case UVEPPRED_COMPARE_LE: return position <= number;
        case UVEPPRED_COMPARE_GE: return position >= number;
        default: return false;
    }
}

bool AttributeHolds(const UVEPPredicate& p, const UVEPAttributes* attributes) {
    if (!attributes || !p.name) return false;
    const char* local = p.name->localText();
    const char* uri = p.name->hasNamespace() ? p.name->namespaceText() : nullptr;
    if (!attributes->hasAttribute(local, uri)) return false;
    if (!p.hasText) return true;
    const bool equal = attributes->attributeValueEquals(local, uri, p.text.c_str());
    switch (p.comparison) {
        case UVEPPRED_COMPARE_EQ: return equal;
        case UVEPPRED_COMPARE_NEQ: return !equal;
        default: return false;
    }
}

}  // namespace

// All predicates must hold. *counted tells whether the element counts for the positions:
// it does unless a predicate failed before any positional one was reached.
bool UVEPFilterProcessor::predicates(const UVEPStep& step, const UVEPAttributes* attributes, int32_t position,
                                     bool* counted) const {
    bool sawPosition = false;
    for (const UVEPPredicate& p : step.predicates) {
        bool holds = false;
        if (p.kind == UVEPPRED_POSITION) {
            sawPosition = true;
            holds = Compare(p.comparison, position, p.number);
        } else if (p.kind == UVEPPRED_ATTRIBUTE) {
            holds = AttributeHolds(p, attributes);
        }
        if (!holds) {
            if (counted) *counted = sawPosition;
            return false;
        }
    }
    if (counted) *counted = true;
    return true;
}

int32_t& UVEPFilterProcessor::counterFor(Entry& e, int32_t depth) {
    if (!countsPerLevel(e.step)) return e.counter;
    const std::size_t index = static_cast<std::size_t>(depth - e.level);
    std::vector<int32_t>& counters = e.levelCounters;
    if (index >= counters.size()) {
        const std::size_t capacity = counters.size();
        const std::size_t grown = index >= capacity + 10 ? index + capacity + 10 : capacity + 10;
        try {
            counters.resize(grown, 0);
        } catch (const std::bad_alloc&) {
            throw kNoOccurrenceStack;
        }
    }
    return counters[index];
}

void UVEPFilterProcessor::addEntry(int32_t level, uint32_t step) {
    MakeRoom(entries_, 2, 10, kNoEntryList);
    Entry e;
    e.level = level;
    e.step = step;
    if (step + 1 < steps_.size()) {
        const uint32_t axis = steps_[step + 1].axis;
        e.selfLook = axis == UVEPSTEP_DESCENDANT_OR_SELF_AXIS || axis == UVEPSTEP_UNKNOWN_AXIS;
    }
    try {
        entries_.push_back(std::move(e));
    } catch (const std::bad_alloc&) {
        throw kNoEntryList;
    }
}

void UVEPFilterProcessor::addFirstEntry() {
    if (steps_.size() < 2) return;  // nothing compiled
    const int32_t depth = steps_[0].depth;
    addEntry(depth == -1 ? 1 : depth, 0);
    if (depth == -1) {
        try {
            entries_.back().levelCounters.assign(10, 0);
        } catch (const std::bad_alloc&) {
            throw kNoOccurrenceStack;
        }
    }
}

bool UVEPFilterProcessor::hasEntry(uint32_t step, int32_t level, bool anyLevel) const {
    for (const Entry& e : entries_) {
        if (e.step == step && (anyLevel || e.level == level)) return true;
    }
    return false;
}

void UVEPFilterProcessor::reset() {
    std::string().swap(scratchPrefix_);
    std::string().swap(scratchLocal_);
    std::vector<int32_t>().swap(terminals_);
    std::vector<Entry>().swap(entries_);
    depth_ = 0;
    addFirstEntry();
    ready_ = true;
}

int UVEPFilterProcessor::startElement(const UVEPName& name, const UVEPAttributes& attributes) {
    if (!ready_) return 0;
    const int32_t depth = ++depth_;
    const std::size_t present = entries_.size();  // entries added now wait for the next element
    const uint32_t terminal = static_cast<uint32_t>(steps_.size() - 1);
    bool called = false;
    int result = 0;
    for (std::size_t i = 0; i < present; ++i) {
        if (!triedAt(entries_[i], depth)) continue;
        const uint32_t k = entries_[i].step;
        const UVEPStep& step = steps_[k];
        if (!nodeTest(step, name)) continue;
        const int32_t position = ++counterFor(entries_[i], depth);
        bool counted = true;
        if (!predicates(step, &attributes, position, &counted)) {
            if (!counted) --counterFor(entries_[i], depth);
            continue;
        }
        uint32_t next = k + 1;
        if (entries_[i].selfLook) {
            bool failed = false;
            for (; next < terminal; ++next) {
                const UVEPStep& s = steps_[next];
                if (s.axis != UVEPSTEP_DESCENDANT_OR_SELF_AXIS && s.axis != UVEPSTEP_UNKNOWN_AXIS) break;
                if (!nodeTest(s, name) || !predicates(s, &attributes, position, nullptr)) {
                    failed = s.axis == UVEPSTEP_UNKNOWN_AXIS;
                    break;
                }
            }
            if (failed) continue;
        }
        if (next < terminal) {
            const int32_t level = steps_[next].axis == UVEPSTEP_FOLLOWING_SIBLING_AXIS ? depth : depth + 1;
            const bool below = entries_[i].level < depth;
            if (hasEntry(next, level, false) || (below && steps_[next].depth == -1 && hasEntry(next, 0, true)))
                continue;
            addEntry(level, next);
        } else if (!called) {
            called = true;
            MakeRoom(terminals_, 3, 20, kNoTerminalStack);
            terminals_.push_back(depth);
            result = handler_->startElement(name, attributes);
        }
    }
    return result;
}

int UVEPFilterProcessor::endElement(const UVEPName& name) {
    if (!ready_) return 0;
    const int32_t depth = depth_--;
    bool completed = false;
    if (!terminals_.empty() && terminals_.back() == depth) {
        terminals_.pop_back();
        completed = true;
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].level > depth) continue;
        if (kept != i) entries_[kept] = std::move(entries_[i]);
        ++kept;
    }
    entries_.resize(kept);
    for (Entry& e : entries_) {
        const int32_t from = depth - e.level + 1;
        for (std::size_t j = from < 0 ? 0 : static_cast<std::size_t>(from); j < e.levelCounters.size(); ++j)
            e.levelCounters[j] = 0;
    }
    if (entries_.empty()) addFirstEntry();
    return completed ? handler_->endElement(name) : 0;
}

bool UVEPFilterProcessor::leafMatches(uint32_t test, const UVEPName* target) {
    const int32_t depth = depth_ + 1;  // the text is a child of the current element
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!triedAt(entries_[i], depth)) continue;
        const UVEPStep& step = steps_[entries_[i].step];
        if (step.test != UVEPSTEP_MATCH_ANY_NODE && step.test != test) continue;
        if (target && step.test == test && step.name && !target->qualifiedNameEquals(step.name->full().data()))
            continue;
        const int32_t position = ++counterFor(entries_[i], depth);
        if (predicates(step, nullptr, position, nullptr)) return true;
    }
    return false;
}

int UVEPFilterProcessor::characters(const char* text, int32_t length) {
    if (!ready_ || !leafMatches(UVEPSTEP_MATCH_TEXT_NODE, nullptr)) return 0;
    return handler_->characters(text, length);
}

int UVEPFilterProcessor::processingInstruction(const UVEPName& target, const char* data, int32_t length) {
    if (!ready_ || !leafMatches(UVEPSTEP_MATCH_PROCESSING_INSTRUCTION_NODE, &target)) return 0;
    return handler_->processingInstruction(target, data, length);
}

int UVEPFilterProcessor::comment(const char* text, int32_t length) {
    if (!ready_ || !leafMatches(UVEPSTEP_MATCH_COMMENT_NODE, nullptr)) return 0;
    return handler_->comment(text, length);
}

// ---- Filter ---------------------------------------------------------------------------------

namespace {
constexpr int32_t kOptionSeparator = 0;
constexpr int32_t kOption1 = 1;
constexpr int32_t kOptionAnyNamespace = 2;
constexpr int32_t kOptionLast = 0x7ffffffe;
}  // namespace

UVEPFilter::UVEPFilter() {}

UVEPFilter::UVEPFilter(UVEPPrefixResolver resolver, void* context) : resolver_(resolver), context_(context) {}

UVEPFilter::~UVEPFilter() {}

int32_t UVEPFilter::setOption(int32_t option, int32_t value) {
    switch (option) {
        case kOptionSeparator: separator_ = static_cast<char>(value & 0xFF); return UVEP_OK;
        case kOption1: option1_ = value; return UVEP_OK;
        case kOptionAnyNamespace: option2_ = value; return UVEP_OK;
        case kOptionLast: optionLast_ = value; return UVEP_OK;
        default: return UVEP_NULL_ARGUMENT;
    }
}

int32_t UVEPFilter::getOption(int32_t option, int32_t* value) const {
    int32_t v = 0;
    switch (option) {
        case kOptionSeparator: v = static_cast<unsigned char>(separator_); break;
        case kOption1: v = option1_; break;
        case kOptionAnyNamespace: v = option2_; break;
        case kOptionLast: v = optionLast_; break;
        default: return UVEP_NULL_ARGUMENT;
    }
    if (value) *value = v;
    return UVEP_OK;
}

int32_t UVEPFilter::addExpression(const char* expression, UVEPFilterEventHandler* handler) {
    std::unique_ptr<UVEPFilterEventHandler> owned(handler);
    if (!expression || !handler) return UVEP_NULL_ARGUMENT;
    try {
        std::unique_ptr<UVEPFilterProcessor> processor(
            new UVEPFilterProcessor(owned.release(), resolver_, context_, option2_ == 1));
        errorStart_ = 0;
        errorEnd_ = -1;
        const int32_t result = processor->compile(expression, &errorStart_, &errorEnd_);
        if (result != UVEP_OK) return result;
        if (processors_.size() == processors_.capacity()) {
            const std::size_t grown = processors_.capacity() * 3 / 2;
            try {
                processors_.reserve(grown < 5 ? 5 : grown);
            } catch (const std::bad_alloc&) {
                return UVEP_NO_MEMORY;
            }
        }
        processors_.push_back(std::move(processor));
        return UVEP_OK;
    } catch (...) {
        return UVEP_EXCEPTION;
    }
}

void UVEPFilter::getLastError(int32_t* start, int32_t* end) {
    if (start) *start = errorStart_;
    if (end) *end = errorEnd_;
    errorStart_ = 0;
    errorEnd_ = -1;
}

int32_t UVEPFilter::startDocument() {
    for (auto& p : processors_) p->reset();
    return 0;
}

template <class Event>
int UVEPFilter::each(Event&& event) {
    for (current_ = 0; current_ < processors_.size(); ++current_) {
        if (const int r = event(*processors_[current_])) return r;
    }
    return 0;
}

int UVEPFilter::startElement(const UVEPName& name, const UVEPAttributes& attributes) {
    return each([&](UVEPFilterProcessor& p) { return p.startElement(name, attributes); });
}

int UVEPFilter::endElement(const UVEPName& name) {
    return each([&](UVEPFilterProcessor& p) { return p.endElement(name); });
}

int UVEPFilter::characters(const char* text, int32_t length) {
    return each([&](UVEPFilterProcessor& p) { return p.characters(text, length); });
}

int UVEPFilter::processingInstruction(const UVEPName& target, const char* data, int32_t length) {
    return each([&](UVEPFilterProcessor& p) { return p.processingInstruction(target, data, length); });
}

int UVEPFilter::comment(const char* text, int32_t length) {
    return each([&](UVEPFilterProcessor& p) { return p.comment(text, length); });
}
