/*
 * Stands in for the real display in tests: each operation is appended to a log as a DisplayCall,
 * and the setters also update the last known state per element. The builders in namespace call
 * make both the logged entries and the ones a test expects, so the two can be compared as whole
 * sequences and printed when they differ. Text, the drill's own read, is logged too, while the
 * accessors meant for tests leave the log alone. ClearLog lets a test look at one step on its own
 * without losing the state built up before it.
 */
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "drill/display.h"

namespace drill::test {

// Indexed by the numeric value of Colour, so the names must stand in the order of the enumerators.
inline constexpr std::array<std::string_view, 13> ColourNames{
    "Navy",   "Green", "Yellow",  "Blue",   "Red",        "Maroon",      "White",
    "Silver", "Black", "Fuchsia", "Purple", "ButtonFace", "WindowWhite",
};
// With WindowWhite at 12 the array needs 13 names. This catches a colour inserted before it or a
// missing name, but not two names swapped, so the order has to be kept by hand.
static_assert(static_cast<std::size_t>(Colour::WindowWhite) + 1 == ColourNames.size());

}  // namespace drill::test

// Printers for readable failure messages; they live beside the enums so that
// GoogleTest finds them.
namespace drill {
inline std::ostream& operator<<(std::ostream& out, Element element) {
    return out << ElementName(element);
}
inline std::ostream& operator<<(std::ostream& out, Colour colour) {
    return out << test::ColourNames[static_cast<std::size_t>(colour)];
}
inline std::ostream& operator<<(std::ostream& out, Sound sound) {
    // Whatever is not Default prints as Error, so a further sound would need a branch of its own.
    return out << (sound == Sound::Default ? "Default" : "Error");
}
}  // namespace drill

namespace drill::test {

// One call of the drill on the display, comparable and printable, so a test can
// pin the exact sequence of steps.
struct DisplayCall {
    enum class Op {
        SetText,
        Text,
        SetVisible,
        SetColour,
        SetEnabled,
        SetReadOnly,
        Focus,
        Play,
        TileChanged
    };
    // Fields that an operation does not use keep these defaults, which is what lets two calls of
    // the same kind compare equal. Play and TileChanged concern no element and simply carry TalmF;
    // their printed form leaves it out.
    Op op = Op::SetText;
    Element element = Element::TalmF;
    std::string text;
    bool flag = false;
    drill::Colour colour = drill::Colour::Black;
    drill::Sound sound = drill::Sound::Default;
    int tile = -1;

    // Compares all the fields, so SetVisible with true differs from SetVisible with false on the
    // same element. A new field joins the comparison by itself, but has to be added to the printer
    // by hand.
    bool operator==(const DisplayCall&) const = default;
};

// Builders for expected calls, named like the display operations.
namespace call {
// Common start of the builders: sets the operation and element and leaves the rest at the
// defaults, on which equality relies.
inline DisplayCall Make(DisplayCall::Op op, Element element = Element::TalmF) {
    DisplayCall made;
    made.op = op;
    made.element = element;
    return made;
}
inline DisplayCall SetText(Element element, std::string text) {
    DisplayCall made = Make(DisplayCall::Op::SetText, element);
    made.text = std::move(text);
    return made;
}
inline DisplayCall Text(Element element) { return Make(DisplayCall::Op::Text, element); }
inline DisplayCall SetVisible(Element element, bool visible) {
    DisplayCall made = Make(DisplayCall::Op::SetVisible, element);
    made.flag = visible;
    return made;
}
inline DisplayCall SetColour(Element element, drill::Colour colour) {
    DisplayCall made = Make(DisplayCall::Op::SetColour, element);
    made.colour = colour;
    return made;
}
inline DisplayCall SetEnabled(Element element, bool enabled) {
    DisplayCall made = Make(DisplayCall::Op::SetEnabled, element);
    made.flag = enabled;
    return made;
}
inline DisplayCall SetReadOnly(Element element, bool readOnly) {
    DisplayCall made = Make(DisplayCall::Op::SetReadOnly, element);
    made.flag = readOnly;
    return made;
}
inline DisplayCall Focus(Element element) { return Make(DisplayCall::Op::Focus, element); }
inline DisplayCall Play(drill::Sound sound) {
    DisplayCall made = Make(DisplayCall::Op::Play);
    made.sound = sound;
    return made;
}
inline DisplayCall TileChanged(int index) {
    DisplayCall made = Make(DisplayCall::Op::TileChanged);
    made.tile = index;
    return made;
}
}  // namespace call

inline std::ostream& operator<<(std::ostream& out, const DisplayCall& c) {
    using Op = DisplayCall::Op;
    // There is no default label, so compilers can warn when an operation is added without a case.
    // The elements, colours and sounds are printed by the operators in namespace drill, found
    // through their argument types.
    switch (c.op) {
        case Op::SetText: return out << "SetText(" << c.element << ", \"" << c.text << "\")";
        case Op::Text: return out << "Text(" << c.element << ")";
        // Flags print as 1 or 0 unless the stream has boolalpha set.
        case Op::SetVisible: return out << "SetVisible(" << c.element << ", " << c.flag << ")";
        case Op::SetColour: return out << "SetColour(" << c.element << ", " << c.colour << ")";
        case Op::SetEnabled: return out << "SetEnabled(" << c.element << ", " << c.flag << ")";
        case Op::SetReadOnly: return out << "SetReadOnly(" << c.element << ", " << c.flag << ")";
        case Op::Focus: return out << "Focus(" << c.element << ")";
        case Op::Play: return out << "Play(" << c.sound << ")";
        case Op::TileChanged: return out << "TileChanged(" << c.tile << ")";
    }
    // Reached only if op holds a value outside the enumerators; it also gives the function a
    // return on every path.
    return out << "unknown call";
}

// A display without a window: records every call in order and keeps the state
// the calls leave behind. Elements the drill never touched read as unset.
class RecordingDisplay final : public Display {
public:
    void SetText(Element element, const std::string& text) override {
        // The call:: prefix is needed here and in the methods below, since inside the class the
        // bare name means the member function itself.
        calls_.push_back(call::SetText(element, text));
        texts_[element] = text;
    }
    std::string Text(Element element) const override {
        // Logging a read changes calls_ inside a const method, which is why that member is
        // mutable. An element without text reads as an empty string and gets no entry in the map.
        calls_.push_back(call::Text(element));
        const auto found = texts_.find(element);
        return found == texts_.end() ? std::string() : found->second;
    }
    void SetVisible(Element element, bool visible) override {
        calls_.push_back(call::SetVisible(element, visible));
        visible_[element] = visible;
    }
    void SetColour(Element element, drill::Colour colour) override {
        calls_.push_back(call::SetColour(element, colour));
        colours_[element] = colour;
    }
    void SetEnabled(Element element, bool enabled) override {
        calls_.push_back(call::SetEnabled(element, enabled));
        enabled_[element] = enabled;
    }
    void SetReadOnly(Element element, bool readOnly) override {
        calls_.push_back(call::SetReadOnly(element, readOnly));
        readOnly_[element] = readOnly;
    }
    void Focus(Element element) override {
        calls_.push_back(call::Focus(element));
        focus_ = element;
    }
    void Play(drill::Sound sound) override {
        calls_.push_back(call::Play(sound));
        sounds_.push_back(sound);
    }
    void TileChanged(int index) override {
        calls_.push_back(call::TileChanged(index));
        changedTiles_.push_back(index);
    }

    // What the pupil types into the answer box; not a call of the drill.
    void Type(std::string text) { texts_[Element::LoesungE] = std::move(text); }

    // Forgets the calls, sounds and changed tiles so far; the state stays.
    void ClearLog() {
        calls_.clear();
        sounds_.clear();
        changedTiles_.clear();
    }

    // This and the next two return references to the live lists, so later drill calls and ClearLog
    // show through. Copy the list to compare before and after.
    const std::vector<DisplayCall>& Calls() const { return calls_; }
    const std::vector<drill::Sound>& Sounds() const { return sounds_; }
    const std::vector<int>& ChangedTiles() const { return changedTiles_; }

    // The last text set, without recording a read.
    std::string TextOf(Element element) const {
        // Text that was never set and text set to an empty string look the same here; the log
        // tells them apart.
        return Lookup(texts_, element).value_or(std::string());
    }
    // An empty optional means never set, which is not the same as false: comparing it with false
    // fails until the drill has really hidden the element.
    std::optional<bool> Visible(Element element) const { return Lookup(visible_, element); }
    std::optional<drill::Colour> ColourOf(Element element) const {
        return Lookup(colours_, element);
    }
    std::optional<bool> Enabled(Element element) const { return Lookup(enabled_, element); }
    std::optional<bool> ReadOnly(Element element) const { return Lookup(readOnly_, element); }
    std::optional<Element> Focused() const { return focus_; }

private:
    template <typename Value>
    static std::optional<Value> Lookup(const std::map<Element, Value>& values, Element element) {
        // Uses find because operator[] would insert a missing element and cannot be called on a
        // const map.
        const auto found = values.find(element);
        // The found value is wrapped explicitly because the conditional needs a common type, which
        // nullopt and a bare Value do not have.
        return found == values.end() ? std::nullopt : std::optional<Value>(found->second);
    }

    mutable std::vector<DisplayCall> calls_;  // reads are calls too
    std::vector<drill::Sound> sounds_;
    std::vector<int> changedTiles_;
    std::map<Element, std::string> texts_;
    std::map<Element, bool> visible_;
    std::map<Element, drill::Colour> colours_;
    std::map<Element, bool> enabled_;
    std::map<Element, bool> readOnly_;
    std::optional<Element> focus_;
};

}  // namespace drill::test
