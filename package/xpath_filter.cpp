// The filter, its processors and their matching: each processor follows the document with
// a small set of active entries, each an element level and a step; an element at that
// level that matches the step carries the match one step further, and an element that
// matches the last step completes the expression.
#include "package/xpath_filter.h"

#include <new>

// ---- Names ----------------------------------------------------------------------------------

UVEPNameParts UVEPSplitName(std::string_view full) {
    // A caret is looked for before a colon, so a colon inside a namespace URI is not taken for a
    // prefix separator. "urn:x^item^p" gives URI "urn:x", local name "item" and prefix "p";
    // "p:item" gives prefix "p" and no URI; plain "item" gives a local name only. The pieces are
    // cut out of the given text without copying it, so that text must outlive any views of it.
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

// Writes the forms that UVEPSplitName reads. With a URI the prefix goes last, as in
// "urn:x^item^p"; without one it goes first, as in "p:item". An empty prefix adds no separator.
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
    // The text must reach its final place before it is split, because the pieces refer to text_
    // and not to the argument, which has been moved from.
    text_ = std::move(text);
    const UVEPNameParts parts = UVEPSplitName(text_);
    local_.assign(parts.local);
    uri_.assign(parts.uri);
    prefix_.assign(parts.prefix);
    view(text_, parts);
}

// ---- Processor: compilation -----------------------------------------------------------------

namespace {

// These pointers are themselves what is thrown on a failed allocation, so a handler for
// std::exception does not catch them.
constexpr const char* kNoOccurrenceStack = "Unable to allocate occurence stack\n";
constexpr const char* kNoTerminalStack = "Unable to allocate terminal stack\n";
constexpr const char* kNoEntryList = "addStepToList unable to allocate list\n";

// Room for `by` more when the vector has fewer than `free` places left; a failure throws
// the message.
template <class T>
void MakeRoom(std::vector<T>& v, std::size_t free, std::size_t by, const char* message) {
    // Callers ask for more places than they are about to fill, so the push that follows does not
    // have to allocate. The capacity grows by the given amount and not to an exact need, so that
    // amount should be no smaller than the places asked for.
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
    // A null expression is compiled as an empty one. The processor compiles from its own copy, so
    // the caller may release the text afterwards.
    expression_ = expression ? expression : "";
    steps_.clear();
    const int32_t result = UVEPCompileExpression(*this, expression_.c_str(), errorStart, errorEnd);
    // A failed compilation leaves no partial steps behind, and addFirstEntry adds nothing for an
    // empty list.
    if (result != UVEP_OK) steps_.clear();
    return result;
}

bool UVEPFilterProcessor::resolve(std::string_view text, std::unique_ptr<UVEPUtilName>& name) {
    name.reset(new UVEPUtilName(text));
    const UVEPNameParts& parts = name->parts();
    // A name without a prefix, or one that already carries its URI, needs no lookup. On a false
    // return further down, name still holds the unresolved form.
    if (parts.prefix.empty() || !parts.uri.empty()) return true;
    if (!resolver_) return false;
    // The resolver is given terminated strings, so the pieces are copied out first. The same
    // copies then build the full name: prefix "p", local name "a" and URI "urn:x" become
    // "urn:x^a^p".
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

namespace {
// Gives an empty view for a null text or a length that is not positive, so callers can compare
// without checks. The view points at the text the name handed out and must not be kept longer than
// that text.
std::string_view LocalOf(const UVEPName& name) {
    const char* text = nullptr;
    const int32_t n = name.getLocalName(&text);
    return text && n > 0 ? std::string_view(text, static_cast<std::size_t>(n)) : std::string_view();
}
std::string_view NamespaceOf(const UVEPName& name) {
    const char* text = nullptr;
    const int32_t n = name.getNamespace(&text);
    return text && n > 0 ? std::string_view(text, static_cast<std::size_t>(n)) : std::string_view();
}
}  // namespace

// Every element meets every entry of its level, so the local name, which tells most
// elements apart, is compared first.
bool UVEPFilterProcessor::nodeTest(const UVEPStep& step, const UVEPName& name) const {
    if (step.test == UVEPSTEP_MATCH_ANY_NODE) return true;
    // Steps that ask for text, comments or processing instructions do not match an element here;
    // leafMatches deals with those.
    if (step.test != UVEPSTEP_MATCH_ELEMENT || !step.name) return false;
    const UVEPNameParts& want = step.name->parts();
    const bool any = want.local == "*";
    if (!any && LocalOf(name) != want.local) return false;
    // A step without a URI takes an element that has no namespace. An element "a" in "urn:x"
    // therefore fails the step "a" unless anyNamespace_ is set, while "*" takes it either way.
    if (want.uri.empty()) return any || !name.hasNamespace() || anyNamespace_;
    // With a URI in the step the namespaces must be equal even for "*", so a wildcard bound to
    // "urn:x" takes only elements of "urn:x".
    return NamespaceOf(name) == want.uri;
}

namespace {

// The position is the left operand: for LT and 3, positions 1 and 2 hold. An unknown comparison
// holds for nothing.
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
    // leafMatches passes null attributes, so an attribute predicate fails on a text, comment or
    // processing instruction node.
    if (!attributes || !p.name) return false;
    const char* local = p.name->localText();
    const char* uri = p.name->hasNamespace() ? p.name->namespaceText() : nullptr;
    // Presence is tested before the value, so an element that lacks the attribute fails a NEQ
    // predicate as well as an EQ one. A predicate without text asks for presence alone.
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
    // The order of the predicates decides the counting. For a[@x][2], an "a" without x fails
    // before the position is reached and is not counted, so 2 means the second "a" that has x. For
    // a[2][@x], each "a" reaches the position test and is counted, whether or not it has x.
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

// A fixed entry needs one counter. An any-depth entry keeps one for each level from its own
// downwards, since siblings are counted separately at each level: an entry of level 1 uses index 2
// for an element at depth 3. The depth must not be less than the entry's level, which eachTriedAt
// ensures.
int32_t& UVEPFilterProcessor::counterFor(Entry& e, int32_t depth) {
    if (!anyDepth(e.step)) return e.counter;
    const std::size_t index = static_cast<std::size_t>(depth - e.level);
    std::vector<int32_t>& counters = e.levelCounters;
    if (index >= counters.size()) {
        const std::size_t capacity = counters.size();
        // The new size is past the index in both cases. With 10 counters, index 12 grows them to
        // 20, and index 25 grows them to 45.
        const std::size_t grown = index >= capacity + 10 ? index + capacity + 10 : capacity + 10;
        try {
            counters.resize(grown, 0);
        } catch (const std::bad_alloc&) {
            throw kNoOccurrenceStack;
        }
    }
    // Marks how far counters may be nonzero, so that endElement clears only up to there.
    if (index >= e.raised) e.raised = index + 1;
    return counters[index];
}

int32_t UVEPFilterProcessor::counts(Entry& e, const UVEPStep& step, const UVEPAttributes* attributes,
                                    int32_t depth) {
    int32_t& counter = counterFor(e, depth);
    // The counter is raised before the predicates are tried, because they compare against the
    // position this node would have, starting at 1. That leaves 0 free to mean no match. If the
    // node turns out not to count, the raise is taken back so the next sibling gets the same
    // position.
    const int32_t position = ++counter;
    bool counted = true;
    if (predicates(step, attributes, position, &counted)) return position;
    if (!counted) --counter;
    return 0;
}

void UVEPFilterProcessor::addEntry(int32_t level, uint32_t step) {
    std::vector<Entry>* list = &anyDepth_;
    // An any-depth entry is tried at its own level and at every deeper one, so a second entry for
    // the same step would count and match the same elements twice.
    if (anyDepth(step)) {
        for (const Entry& e : anyDepth_) {
            if (e.step == step) return;
        }
    } else {
        // Entries of the same level are the last ones (see fixed_).
        for (auto e = fixed_.rbegin(); e != fixed_.rend() && e->level >= level; ++e) {
            if (e->level == level && e->step == step) return;
        }
        list = &fixed_;
    }
    // Grows from 0 to 10 places and then doubles, to 20, 40 and so on.
    MakeRoom(*list, 2, list->capacity() < 10 ? 10 : list->capacity(), kNoEntryList);
    Entry e;
    e.level = level;
    e.step = step;
    // Some axes let the element that matched this step satisfy the next one too. Noting it once
    // here spares startElement the look ahead for the other entries.
    if (step + 1 < steps_.size()) {
        const uint32_t axis = steps_[step + 1].axis;
        e.selfLook = axis == UVEPSTEP_DESCENDANT_OR_SELF_AXIS || axis == UVEPSTEP_UNKNOWN_AXIS;
    }
    try {
        list->push_back(std::move(e));
    } catch (const std::bad_alloc&) {
        throw kNoEntryList;
    }
}

void UVEPFilterProcessor::addFirstEntry() {
    // The last step is a terminal marker and not a test, so even a one-step expression compiles to
    // two steps.
    if (steps_.size() < 2) return;  // nothing compiled
    const int32_t depth = steps_[0].depth;
    // A depth of -1 marks a first step that may match anywhere, so its entry starts at level 1.
    // Its counters for levels 1 to 10 are set up at once.
    addEntry(depth == -1 ? 1 : depth, 0);
    if (depth == -1) {
        try {
            anyDepth_.back().levelCounters.assign(10, 0);
        } catch (const std::bad_alloc&) {
            throw kNoOccurrenceStack;
        }
    }
}

// Calls visit for the fixed entries of exactly this level and for any-depth entries that start at
// it or above. The fixed entries are in level order, so a search from the back finds the group
// without passing over shallower ones. The visitor holds a reference into the lists and must not
// add or remove entries, which is why startElement queues its additions.
template <class Visit>
void UVEPFilterProcessor::eachTriedAt(int32_t depth, Visit&& visit) {
    std::size_t first = fixed_.size();
    while (first > 0 && fixed_[first - 1].level >= depth) --first;
    for (std::size_t i = first; i < fixed_.size(); ++i) {
        if (fixed_[i].level == depth) visit(fixed_[i]);
    }
    for (Entry& e : anyDepth_) {
        if (depth >= e.level) visit(e);
    }
}

void UVEPFilterProcessor::reset() {
    // Swapping with an empty object gives up the old storage, where clear would keep the capacity
    // of the previous document.
    std::string().swap(scratchPrefix_);
    std::string().swap(scratchLocal_);
    std::vector<int32_t>().swap(terminals_);
    std::vector<Entry>().swap(fixed_);
    std::vector<Entry>().swap(anyDepth_);
    depth_ = 0;
    addFirstEntry();
    // Until this is set, the event methods return 0 without touching the depth or the entries.
    ready_ = true;
}

int UVEPFilterProcessor::startElement(const UVEPName& name, const UVEPAttributes& attributes) {
    if (!ready_) return 0;
    // The depth is raised even if nothing matches, because endElement lowers it for every element.
    const int32_t depth = ++depth_;
    const uint32_t terminal = static_cast<uint32_t>(steps_.size() - 1);
    bool called = false;
    int result = 0;
    // Entries added now wait for the next element: they are queued and added after the visits.
    additions_.clear();
    auto queue = [&](int32_t level, uint32_t step) {
        try {
            additions_.push_back(Addition{level, step});
        } catch (const std::bad_alloc&) {
            throw kNoEntryList;
        }
    };
    // With child steps a, b and the terminal as 0, 1 and 2, element "a" at depth 1 matches the
    // entry for step 0 and queues step 1 for level 2. A "b" at depth 2 then matches step 1, and
    // the next index, 2, is the terminal, so the handler is called.
    eachTriedAt(depth, [&](Entry& e) {
        const uint32_t k = e.step;
        const UVEPStep& step = steps_[k];
        if (!nodeTest(step, name)) return;
        const int32_t position = counts(e, step, &attributes, depth);
        if (!position) return;
        uint32_t next = k + 1;
        // Walks on through the following steps for as long as this same element satisfies them.
        // The predicates see the position counted for the entry's own step, and no counter is
        // changed, hence the null. If a descendant-or-self step fails, the walk stops there and
        // that step is queued below for the descendants.
        if (e.selfLook) {
            for (; next < terminal; ++next) {
                const UVEPStep& s = steps_[next];
                if (s.axis != UVEPSTEP_DESCENDANT_OR_SELF_AXIS && s.axis != UVEPSTEP_UNKNOWN_AXIS) break;
                if (!nodeTest(s, name) || !predicates(s, &attributes, position, nullptr)) {
                    if (s.axis == UVEPSTEP_UNKNOWN_AXIS) return;  // not this element: no match
                    break;
                }
                // The element is the step's own first node; its descendants are the others.
                if (s.axis == UVEPSTEP_DESCENDANT_OR_SELF_AXIS) queue(depth + 1, next);
            }
        }
        if (next < terminal) {
            // A following sibling shares this element's level, so its entry goes to the same
            // depth. As the entry is added only after the visits, the element is not tried as its
            // own sibling.
            queue(steps_[next].axis == UVEPSTEP_FOLLOWING_SIBLING_AXIS ? depth : depth + 1, next);
        } else if (!called) {
            // Several entries can complete on one element, but the handler hears of it once. The
            // depth is recorded before the call, so endElement reports the matching end whatever
            // the handler returns.
            called = true;
            MakeRoom(terminals_, 3, terminals_.capacity() < 20 ? 20 : terminals_.capacity(), kNoTerminalStack);
            terminals_.push_back(depth);
            result = handler_->startElement(name, attributes);
        }
    });
    // Siblings' entries (level D) go before children's (D + 1), keeping fixed_ in order.
    for (int32_t level : {depth, depth + 1}) {
        for (const Addition& a : additions_) {
            if (a.level == level) addEntry(a.level, a.step);
        }
    }
    // A nonzero result is returned only after the additions, so this processor's entries are up to
    // date even if the handler asks to stop.
    return result;
}

int UVEPFilterProcessor::endElement(const UVEPName& name) {
    if (!ready_) return 0;
    const int32_t depth = depth_--;
    bool completed = false;
    // Depths are pushed as elements open, at most one for each, so the innermost completed element
    // is on top. It equals the current depth only if this very element was reported at its start.
    if (!terminals_.empty() && terminals_.back() == depth) {
        terminals_.pop_back();
        completed = true;
    }
    while (!fixed_.empty() && fixed_.back().level > depth) fixed_.pop_back();
    // Positions restart under the next element of this level. Counters past `raised` are
    // 0 already, so the work is the counters raised since the last end.
    std::size_t kept = 0;
    // Compacts the list in place, dropping entries that started inside the element just ended. For
    // an entry of level 1 and an end at depth 3, indexes 0 to 2 stay, since more siblings may
    // follow at those levels, and index 3 onwards, the children's counters, goes back to 0.
    for (std::size_t i = 0; i < anyDepth_.size(); ++i) {
        Entry& e = anyDepth_[i];
        if (e.level > depth) continue;
        const std::size_t from = static_cast<std::size_t>(depth - e.level + 1);
        for (std::size_t j = from; j < e.raised; ++j) e.levelCounters[j] = 0;
        if (e.raised > from) e.raised = from;
        if (kept != i) anyDepth_[kept] = std::move(e);
        ++kept;
    }
    if (kept != anyDepth_.size()) anyDepth_.erase(anyDepth_.begin() + static_cast<std::ptrdiff_t>(kept), anyDepth_.end());
    // A first step at level 2 loses its entry when an element at depth 1 ends. Adding it again
    // lets the next element at depth 1 be searched, with positions starting afresh.
    if (fixed_.empty() && anyDepth_.empty()) addFirstEntry();
    return completed ? handler_->endElement(name) : 0;
}

bool UVEPFilterProcessor::leafMatches(uint32_t test, const UVEPName* target) {
    const int32_t depth = depth_ + 1;  // the node is a child of the current element
    // The index before the terminal marker is the last step that tests a node.
    const uint32_t last = static_cast<uint32_t>(steps_.size() - 2);
    bool matched = false;
    // Every entry whose step takes the node counts it; only the last step completes.
    eachTriedAt(depth, [&](Entry& e) {
        const UVEPStep& step = steps_[e.step];
        if (step.test != UVEPSTEP_MATCH_ANY_NODE && step.test != test) return;
        // The target is compared only when the step names one; a processing instruction step
        // without a name takes any target.
        if (target && step.test == test && step.name && !target->qualifiedNameEquals(step.name->full().data()))
            return;
        // The count comes first in the condition because it must happen for earlier steps too. The
        // walk also goes on after a match, so that the remaining entries count the node.
        if (counts(e, step, nullptr, depth) && e.step == last) matched = true;
    });
    return matched;
}

int UVEPFilterProcessor::characters(const char* text, int32_t length) {
    // leafMatches changes counters, so it runs only once the processor is ready, and once for each
    // event. Each call counts as one text node for positions.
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
        // Only the low byte is kept, so 0x141 is stored as 0x41. getOption reads it back through
        // unsigned char, so 0xE9 returns as 233 and not as a negative number.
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
    // A null value is allowed and turns the call into a check that the option exists. An unknown
    // option leaves the caller's variable unchanged.
    if (value) *value = v;
    return UVEP_OK;
}

int32_t UVEPFilter::addExpression(const char* expression, UVEPFilterEventHandler* handler) {
    // The handler is owned from the first line, so even a call refused for a null expression
    // deletes it. The caller must not use it to clean up after a failure.
    std::unique_ptr<UVEPFilterEventHandler> owned(handler);
    if (!expression || !handler) return UVEP_NULL_ARGUMENT;
    try {
        std::unique_ptr<UVEPFilterProcessor> processor(
            new UVEPFilterProcessor(owned.release(), resolver_, context_, option2_ == 1));
        // Start 0 and end -1 stand for no error. They are set before compiling so that a range
        // from an earlier expression does not remain.
        errorStart_ = 0;
        errorEnd_ = -1;
        const int32_t result = processor->compile(expression, &errorStart_, &errorEnd_);
        // The processor joins the list only after it compiled, so a bad expression leaves the
        // filter's other expressions as they were.
        if (result != UVEP_OK) return result;
        if (processors_.size() == processors_.capacity()) {
            // Grows by half with a minimum of 5, giving 5, 7, 10 and 15 places. Running out of
            // memory here has its own result code; anything else thrown, message pointers
            // included, becomes UVEP_EXCEPTION.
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
    // Reading the error clears it: a second call gives 0 and -1.
    errorStart_ = 0;
    errorEnd_ = -1;
}

int32_t UVEPFilter::startDocument() {
    // Must come before a document's events, since this puts each processor back at depth 0 with
    // only its first entry.
    for (auto& p : processors_) p->reset();
    return 0;
}

template <class Event>
int UVEPFilter::each(Event&& event) {
    // Processors are called in the order they were added. A nonzero result ends the round and goes
    // back to the caller, and the processors after that one are not given this event. current_
    // then stays at the processor that stopped it, or at the list's size after a full round.
    for (current_ = 0; current_ < processors_.size(); ++current_) {
        if (const int r = event(*processors_[current_])) return r;
    }
    return 0;
}

int UVEPFilter::startElement(const UVEPName& name, const UVEPAttributes& attributes) {
    return each([&](UVEPFilterProcessor& p) { return p.startElement(name, attributes); });
}

int UVEPFilter::endElement(const UVEPName& name) {
    // Ends must pair with starts, because a processor knows its level only by counting them and
    // does not check the name.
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
