// One text a writer hands to its output in one write (a tag, an attribute, a run of
// character data), formatted where it will be sent from: straight into the output's gather
// buffer when the output gathers, else into the state's reused work buffer and written
// from there. Or appended to a string of the caller's (the scratch text, pending
// attributes). Until write() the text may still be read back and changed; a text left
// unwritten (a failure while formatting it: the exception unwinds past it) is removed
// whole, so a refused value leaves nothing of itself behind.
//
// While a text is open nothing else may write to the same output.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/state/writer_state.h"

namespace zent {

class OutputText {
public:
    // A text for the state's output.
    explicit OutputText(ZentrovaWriterUserData& state)
        : output_(&state.output), text_(state.output.openText()) {
        if (!text_) {
            text_ = &state.emitBuffer;
            text_->clear();
        } else {
            gathered_ = true;
        }
        start_ = text_->size();
    }
    // A text appended to `target`; write() only keeps it there.
    explicit OutputText(std::string& target) : text_(&target), start_(target.size()) {}

    ~OutputText() {
        if (done_) return;
        if (gathered_)
            output_->dropText();
        else if (!output_)
            text_->resize(start_);
    }
    OutputText(const OutputText&) = delete;
    OutputText& operator=(const OutputText&) = delete;

    // The string to append to (the text begins where it ended when the text was begun).
    std::string& buffer() { return *text_; }
    std::size_t size() const { return text_->size() - start_; }

    // Hands the text on: once, and nothing is appended after.
    void write() {
        done_ = true;
        if (gathered_)
            output_->closeText();
        else if (output_)
            output_->write(text_->data() + start_, text_->size() - start_);
    }

    // The same, but an empty text makes no write call.
    void writeUnlessEmpty() {
        if (size() > 0)
            write();
        else
            done_ = true;
    }

private:
    PrivateZentrovaIQVSOutputStream* output_ = nullptr;  // null: the caller's string
    std::string* text_;
    std::size_t start_ = 0;
    bool gathered_ = false;
    bool done_ = false;
};

// Copies length bytes. Names, line breaks and short values are copied inline, in two
// fixed-size copies that may overlap: a call to the library's copy costs more than such a
// piece.
inline void CopyBytes(char* to, const char* bytes, std::size_t length) {
    if (length >= 8 && length <= 16) {
        uint64_t head, tail;
        std::memcpy(&head, bytes, 8);
        std::memcpy(&tail, bytes + length - 8, 8);
        std::memcpy(to, &head, 8);
        std::memcpy(to + length - 8, &tail, 8);
    } else if (length >= 4 && length < 8) {
        uint32_t head, tail;
        std::memcpy(&head, bytes, 4);
        std::memcpy(&tail, bytes + length - 4, 4);
        std::memcpy(to, &head, 4);
        std::memcpy(to + length - 4, &tail, 4);
    } else if (length < 4) {
        for (std::size_t k = 0; k < length; ++k) to[k] = bytes[k];
    } else {
        std::memcpy(to, bytes, length);
    }
}

// Short pieces of a text gathered on the stack and appended to the text's string in one
// piece: a tag's lead, indentation, name and end cost one append, not one per piece.
// flush() hands the pieces on (nothing does it on destruction: a text abandoned by an
// exception keeps none of them).
class PieceBuffer {
public:
    explicit PieceBuffer(std::string& out) : out_(out) {}
    PieceBuffer(const PieceBuffer&) = delete;
    PieceBuffer& operator=(const PieceBuffer&) = delete;

    void put(const char* bytes, std::size_t length) {
        if (length > sizeof buffer_ - used_) {
            spill(bytes, length);
            return;
        }
        CopyBytes(buffer_ + used_, bytes, length);
        used_ += length;
    }
    void put(std::string_view text) { put(text.data(), text.size()); }
    void put(char c) {
        if (used_ == sizeof buffer_) flush();
        buffer_[used_++] = c;
    }
    // count blanks.
    void blanks(std::size_t count) {
        while (count > 0) {
            if (used_ == sizeof buffer_) flush();
            const std::size_t room = sizeof buffer_ - used_;
            const std::size_t n = count < room ? count : room;
            std::memset(buffer_ + used_, ' ', n);
            used_ += n;
            count -= n;
        }
    }
    void flush() {
        if (used_ == 0) return;
        out_.append(buffer_, used_);
        used_ = 0;
    }

private:
    void spill(const char* bytes, std::size_t length) {
        flush();
        if (length >= sizeof buffer_) {
            out_.append(bytes, length);
            return;
        }
        std::memcpy(buffer_, bytes, length);
        used_ = length;
    }

    std::string& out_;
    char buffer_[240];
    std::size_t used_ = 0;
};

// One writer call's output, held back until the call is over: a call that fails (its body
// throws, or it leaves the writer's record at severity 2 or 3) leaves the output exactly as
// it found it, whichever of its checks refused it and however much of its tag was formatted
// by then; a call that succeeds hands on what it wrote, as its writes would have gone
// without the hold. Every writer's call shell opens one, so that no refusal is decided
// after a byte of the call went out.
class HeldCall {
public:
    explicit HeldCall(ZentrovaWriterUserData& state) : state_(state) { state.output.beginHold(); }
    ~HeldCall() {
        if (open_) state_.output.endHold(false);
    }
    HeldCall(const HeldCall&) = delete;
    HeldCall& operator=(const HeldCall&) = delete;

    // At the body's normal end: its output goes on unless the writer failed in it. A host
    // stream that fails the writes throws, as a write would have.
    void end() {
        open_ = false;
        state_.output.endHold(state_.error.severity < 2);
    }

private:
    ZentrovaWriterUserData& state_;
    bool open_ = true;
};

// One attribute under way: ` name="` begun in a text for the output (or appended to a string
// of the caller's), the value appended to `out` by the caller, then write() closes it with
// the quotation mark it began with (a caller may make that an apostrophe at `quote`) and
// hands it on. Left unwritten, nothing of it stays.
class AttributeText {
public:
    AttributeText(ZentrovaWriterUserData& state, std::string_view name) : text_(state), out(text_.buffer()) {
        begin(name);
    }
    AttributeText(std::string& target, std::string_view name) : text_(target), out(text_.buffer()) { begin(name); }

    void write() {
        out.push_back(out[quote]);
        text_.write();
    }

private:
    void begin(std::string_view name) {
        // ` name="` in one append: cheaper than three for the short names attributes have.
        char head[64];
        if (name.size() + 3 <= sizeof head) {
            head[0] = ' ';
            std::memcpy(head + 1, name.data(), name.size());
            head[name.size() + 1] = '=';
            head[name.size() + 2] = '"';
            out.append(head, name.size() + 3);
        } else {
            out.push_back(' ');
            out.append(name.data(), name.size());
            out.append("=\"", 2);
        }
        quote = out.size() - 1;
    }

    OutputText text_;

public:
    std::string& out;
    std::size_t quote = 0;  // the opening quotation mark's position in out
};

}  // namespace zent
