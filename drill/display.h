#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace drill {

// The window's elements, by the names the window gives its widgets; TalmF is
// the window itself. One list makes both the enumerators and their names, so
// the two cannot drift apart.
// clang-format off
#define DRILL_ELEMENTS(X) \
    X(TalmF) \
    X(GrafikP) \
    X(jpg) \
    X(Ende2B) \
    X(ArbeitsP) \
    X(titelL) \
    X(PlusL) \
    X(ErfolgeL) \
    X(AnzahlL) \
    X(VersucheL) \
    X(Titel2L) \
    X(ZusatzTitelL) \
    X(AufgabenP) \
    X(AufgabeL) \
    X(EingabeL) \
    X(TypL) \
    X(KorrekturL) \
    X(HintL) \
    X(FormelL) \
    X(LoesungE) \
    X(DokuM) \
    X(WidmungM) \
    X(SchlussP) \
    X(SchlussxL) \
    X(newB) \
    X(CheckB) \
    X(EndeB) \
    X(HilfeB)
// clang-format on

#define DRILL_ELEMENT_ENUMERATOR(name) name,
enum class Element { DRILL_ELEMENTS(DRILL_ELEMENT_ENUMERATOR) };
#undef DRILL_ELEMENT_ENUMERATOR

#define DRILL_ELEMENT_NAME(name) std::string_view{#name},
inline constexpr std::array ElementNames{DRILL_ELEMENTS(DRILL_ELEMENT_NAME)};
#undef DRILL_ELEMENT_NAME

inline constexpr int ElementCount = static_cast<int>(ElementNames.size());

// The element's name, which is also its widget's objectName().
constexpr std::string_view ElementName(Element element) {
    const auto index = static_cast<std::size_t>(element);
    return index < ElementNames.size() ? ElementNames[index] : std::string_view{};
}

enum class Colour {
    Navy,
    Green,
    Yellow,
    Blue,
    Red,
    Maroon,
    White,
    Silver,
    Black,
    Fuchsia,
    Purple,
    ButtonFace,
    WindowWhite
};

enum class Sound { Default, Error };

// Everything the drill may do to the window. The drill never sees a widget.
class Display {
public:
    virtual ~Display() = default;
    virtual void SetText(Element element, const std::string& text) = 0;
    virtual std::string Text(Element element) const = 0;
    virtual void SetVisible(Element element, bool visible) = 0;
    virtual void SetColour(Element element, Colour colour) = 0;
    virtual void SetEnabled(Element element, bool enabled) = 0;
    virtual void SetReadOnly(Element element, bool readOnly) = 0;
    virtual void Focus(Element element) = 0;
    virtual void Play(Sound sound) = 0;
    // The state of tile `index` changed; redraw it from the mosaic.
    virtual void TileChanged(int index) = 0;
};

}  // namespace drill
