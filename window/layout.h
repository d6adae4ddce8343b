#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drill/display.h"
#include "drill/language.h"

// The designed window: every element with its place, looks and first state.
// Plain data for the builder; the tests write the design out on their own, so
// that a slip in this table cannot pass as designed.
namespace window {

using drill::ElementCount;
using drill::ElementName;

// The space the elements take in the window; the window scrolls when smaller.
inline constexpr int ClientWidth = 975;
inline constexpr int ClientHeight = 672;

// The captions beside the two counters, read before their numbers too.
inline constexpr std::string_view SuccessesCaption = drill::Marked("Window", "Erfolge");
inline constexpr std::string_view AttemptsCaption = drill::Marked("Window", "Versuche");

inline constexpr std::string_view WindowFontFamily = "Times New Roman";
inline constexpr int WindowFontPixels = 16;

enum class ElementKind { Panel, Image, Button, Label, Edit, Memo };
enum class TextAlign { Left, Centre, Right };

struct FontStyle {
    int PixelSize = WindowFontPixels;
    bool Bold = false;
    bool Italic = false;
    std::string_view Family = WindowFontFamily;
};

struct ElementLayout {
    drill::Element Name;
    ElementKind Kind;
    drill::Element Parent;  // TalmF: the window's client area
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    std::string Text{};  // in German
    // Where the text is made of several, what makes it in a language.
    std::string (*ComposedText)(const drill::Language& language) = nullptr;
    std::optional<drill::Colour> Background{};  // none: the parent's shows
    std::optional<drill::Colour> Foreground{};  // none: the parent's
    std::optional<FontStyle> Font{};            // none: the parent's
    TextAlign Align = TextAlign::Left;
    bool WordWrap = false;
    // A label's text too long for it shrinks to fit, its font down to this
    // many pixels; 0: it never shrinks.
    int SmallestFontPixels = 0;
    bool VerticalScrollBar = false;
    bool Visible = true;
    bool Enabled = true;
    int TabOrder = -1;  // among its siblings; -1 for elements that take no focus
};

// Within each parent from back to front.
const std::vector<ElementLayout>& LayoutTable();

// The text `layout` is designed with, in `language`.
std::string ShownText(const ElementLayout& layout, const drill::Language& language);
// The text `element` is designed with, in `language`; empty for the window
// itself.
std::string DesignedText(drill::Element element, const drill::Language& language);

// Text-only elements lie beneath their windowed siblings.
bool IsWindowed(ElementKind kind);

// The focusable elements in the order the Tab key visits them.
std::vector<drill::Element> TabChain();

}  // namespace window
