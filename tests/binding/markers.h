// Distinct marker values for the parameters of a handler operation, and the text each one
// shows in a recorder: every record field, real, text and number gets a value of its own,
// named "param.field" ("document.kvdVersion", "element.locked"; a colour's channels
// "….red", a point's "….x", a number-or-percent's flag "…Percent"), so that a flat argument in
// the wrong place shows up as the wrong name.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "core/records/records.h"
#include "core/records/tlf_records.h"
#include "zentrova_binding.hpp"

namespace binding_test {

class Markers {
public:
    // What the recorder shows for the value of that name.
    const std::string& operator[](const std::string& name) const {
        static const std::string missing = "<no marker>";
        auto it = shown_.find(name);
        return it == shown_.end() ? missing : it->second;
    }

    const char* text(const std::string& name) {
        texts_.push_back(name);
        shown_[name] = name;
        return texts_.back().c_str();
    }
    // A real with a source text: both tags reach the writer.
    zent::CZTReal real(const std::string& name) {
        const int n = next_++;
        texts_.push_back("r" + std::to_string(n));
        shown_[name] = std::to_string(n) + ".5 [r" + std::to_string(n) + "]";
        return zent::CZTReal(n + 0.5, texts_.back().c_str());
    }
    uint32_t number(const std::string& name) {
        const uint32_t n = static_cast<uint32_t>(next_++);
        shown_[name] = std::to_string(n);
        return n;
    }
    bool flag(const std::string& name) {
        const bool f = (next_++ % 2) == 0;
        shown_[name] = f ? "1" : "0";
        return f;
    }
    zent::CZTColor colour(const std::string& name) {
        return zent::CZTColor(static_cast<uint16_t>(number(name + ".red") % 256),
                              static_cast<uint16_t>(number(name + ".green") % 256),
                              static_cast<uint16_t>(number(name + ".blue") % 256));
    }
    IntegerPoint point(const std::string& name) {
        return IntegerPoint{static_cast<int32_t>(number(name + ".x")), static_cast<int32_t>(number(name + ".y"))};
    }
    zent::CTLFDoublePercentUnion percent(const std::string& name) {
        zent::CZTReal r = real(name);
        return zent::CTLFDoublePercentUnion(r, flag(name + "Percent"));
    }

    // Every field of a record, as "prefix.field"; embedded records by their field name.
    template <class R>
    R& fill(R& record, const std::string& prefix) {
        zent::VisitRecordFields(record, Filler{*this, prefix});
        return record;
    }
    template <class R>
    R make(const std::string& prefix) {
        R record;
        return fill(record, prefix);
    }

private:
    struct Filler {
        Markers& m;
        std::string prefix;
        template <class T>
        void operator()(const zent::RecordField& f, T& member) const {
            const std::string name = prefix + "." + f.field;
            if constexpr (std::is_same_v<T, const char*>)
                member = m.text(name);
            else if constexpr (std::is_same_v<T, bool>)
                member = m.flag(name);
            else if constexpr (std::is_integral_v<T>)
                member = static_cast<T>(m.number(name));
            else if constexpr (std::is_same_v<T, zent::CZTReal>)
                member = m.real(name);
            else if constexpr (std::is_same_v<T, zent::CZTColor>)
                member = m.colour(name);
            else if constexpr (std::is_same_v<T, IntegerPoint>)
                member = m.point(name);
            else if constexpr (std::is_same_v<T, zent::CTLFDoublePercentUnion>)
                member = m.percent(name);
            else
                m.fill(member, name);
        }
    };

    std::deque<std::string> texts_;
    std::map<std::string, std::string> shown_;
    int next_ = 2;
};

}  // namespace binding_test
