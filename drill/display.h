#pragma once

#include <string>

namespace drill {

// The window's elements, by the names the window gives its widgets. TalmF is
// the window itself.
enum class Element {
    TalmF,
    GrafikP,
    jpg,
    Ende2B,
    ArbeitsP,
    titelL,
    PlusL,
    ErfolgeL,
    AnzahlL,
    VersucheL,
    Titel2L,
    ZusatzTitelL,
    AufgabenP,
    AufgabeL,
    EingabeL,
    TypL,
    KorrekturL,
    HintL,
    FormelL,
    LoesungE,
    DokuM,
    WidmungM,
    SchlussP,
    SchlussxL,
    newB,
    CheckB,
    EndeB,
    HilfeB
};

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
