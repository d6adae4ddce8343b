/*
 * Holds the window's design as one table and answers from it which text an element starts with in
 * a language and in which order the Tab key visits the elements. The table is flat; the Parent
 * fields make it a tree that runs from the window, TalmF, through panels to the elements on them.
 * The order of the rows decides what lies in front, TabOrder decides the focus, and the two are
 * independent: GrafikP comes before ArbeitsP in the table, and so lies behind it, but after it in
 * the Tab order.
 */
#include "window/layout.h"

#include <algorithm>

#include "drill/game.h"
#include "pictures/picture_names.h"
#include "window/texts.h"

namespace window {

using drill::Colour;
using drill::Element;
using drill::Marked;

namespace {

// ComposedText is a plain function pointer that takes only a language, so the level has to be
// fixed in a function of its own. Titel2L's Text is made with the same level, and the two must be
// changed together.
std::string FirstLevelTitle(const drill::Language& language) {
    return drill::LevelTitle(drill::LowestLevel, language);
}

}  // namespace

// Built at the first call and shared by all later ones; it never changes, so pointers to its rows
// stay good while the program runs. Left and Top count from the parent's corner: AufgabeL at 32, 8
// lies on AufgabenP at 40, 120, which lies on ArbeitsP at 207, 140, so in the window it is at 279,
// 268. Moving a panel thus moves all that lies on it. An element that is to take the focus needs a
// TabOrder of 0 or more, since the default leaves it out of the Tab chain.
const std::vector<ElementLayout>& LayoutTable() {
    using K = ElementKind;
    using A = TextAlign;
    // One element a record, its fields in the order of the struct.
    // clang-format off
    static const std::vector<ElementLayout> table = {
        {.Name = Element::GrafikP, .Kind = K::Panel, .Parent = Element::TalmF,
         .Left = 7, .Top = 6, .Width = 968, .Height = 666,
         .Background = Colour::ButtonFace, .TabOrder = 1},
        {.Name = Element::jpg, .Kind = K::Image, .Parent = Element::GrafikP,
         .Left = 4, .Top = 3, .Width = pictures::PhotoWidth, .Height = pictures::PhotoHeight},
        {.Name = Element::Ende2B, .Kind = K::Button, .Parent = Element::GrafikP,
         .Left = 800, .Top = 608, .Width = 153, .Height = 41, .Text = Marked("Window", "Programmende"),
         .Foreground = Colour::Black, .Font = FontStyle{.PixelSize = 19, .Bold = true},
         .Align = A::Centre, .Visible = false, .TabOrder = 0},
        {.Name = Element::ArbeitsP, .Kind = K::Panel, .Parent = Element::TalmF,
         .Left = 207, .Top = 140, .Width = 552, .Height = 386,
         .Background = Colour::Navy, .TabOrder = 0},
        {.Name = Element::titelL, .Kind = K::Label, .Parent = Element::ArbeitsP,
         .Left = 120, .Top = 16, .Width = 305, .Height = 57, .Text = "* Talmiron *",
         .Background = Colour::Green, .Foreground = Colour::Yellow,
         .Font = FontStyle{.PixelSize = 48, .Bold = true, .Italic = true}, .Align = A::Centre},
        {.Name = Element::PlusL, .Kind = K::Label, .Parent = Element::ArbeitsP,
         .Left = 16, .Top = 32, .Width = 57, .Height = 27, .Text = "0",
         .Background = Colour::ButtonFace, .Foreground = Colour::Green,
         .Font = FontStyle{.PixelSize = 24, .Bold = true}, .Align = A::Right},
        {.Name = Element::ErfolgeL, .Kind = K::Label, .Parent = Element::ArbeitsP,
         .Left = 16, .Top = 64, .Width = 57, .Height = 19, .Text = std::string(SuccessesCaption),
         .Foreground = Colour::Silver, .Font = FontStyle{.PixelSize = 12}, .Align = A::Centre},
        {.Name = Element::AnzahlL, .Kind = K::Label, .Parent = Element::ArbeitsP,
         .Left = 472, .Top = 32, .Width = 57, .Height = 25, .Text = "0",
         .Background = Colour::ButtonFace, .Foreground = Colour::Maroon,
         .Font = FontStyle{.PixelSize = 24, .Bold = true}, .Align = A::Right},
        {.Name = Element::VersucheL, .Kind = K::Label, .Parent = Element::ArbeitsP,
         .Left = 472, .Top = 64, .Width = 57, .Height = 19, .Text = std::string(AttemptsCaption),
         .Foreground = Colour::Silver, .Font = FontStyle{.PixelSize = 12}, .Align = A::Centre},
        {.Name = Element::Titel2L, .Kind = K::Label, .Parent = Element::ArbeitsP,
         .Left = 112, .Top = 80, .Width = 321, .Height = 24,
         .Text = drill::LevelTitle(drill::LowestLevel), .ComposedText = FirstLevelTitle,
         .Foreground = Colour::White,
         .Font = FontStyle{.PixelSize = 16, .Bold = true}, .Align = A::Centre},
        {.Name = Element::ZusatzTitelL, .Kind = K::Label, .Parent = Element::ArbeitsP,
         .Left = 120, .Top = 8, .Width = 305, .Height = 19, .Text = "Brisal",
         .Background = Colour::Green, .Foreground = Colour::Yellow,
         .Font = FontStyle{.PixelSize = 16, .Bold = true, .Italic = true}, .Align = A::Centre},
        {.Name = Element::AufgabenP, .Kind = K::Panel, .Parent = Element::ArbeitsP,
         .Left = 40, .Top = 120, .Width = 473, .Height = 201,
         .Background = Colour::Green, .TabOrder = 3},
        {.Name = Element::AufgabeL, .Kind = K::Label, .Parent = Element::AufgabenP,
         .Left = 32, .Top = 8, .Width = 409, .Height = 57, .Text = "Test",
         .Background = Colour::Navy, .Foreground = Colour::Yellow,
         .Font = FontStyle{.PixelSize = 16, .Bold = true}, .Align = A::Centre, .WordWrap = true},
        {.Name = Element::EingabeL, .Kind = K::Label, .Parent = Element::AufgabenP,
         .Left = 80, .Top = 80, .Width = 313, .Height = 24,
         .Text = Marked("Window", "Gib bitte dein Ergebnis ins weiße Fenster ein:"), .Align = A::Centre,
         .Visible = false},
        {.Name = Element::TypL, .Kind = K::Label, .Parent = Element::AufgabenP,
         .Left = 40, .Top = 112, .Width = 105, .Height = 25,
         .Background = Colour::White, .Foreground = Colour::Red,
         .Font = FontStyle{.PixelSize = 16, .Bold = true}, .Align = A::Centre, .Visible = false},
        {.Name = Element::KorrekturL, .Kind = K::Label, .Parent = Element::AufgabenP,
         .Left = 328, .Top = 112, .Width = 105, .Height = 27,
         .Background = Colour::White, .Foreground = Colour::Red,
         .Font = FontStyle{.PixelSize = 16, .Bold = true}, .Align = A::Centre, .Visible = false},
        {.Name = Element::HintL, .Kind = K::Label, .Parent = Element::AufgabenP,
         .Left = 16, .Top = 152, .Width = 433, .Height = 41,
         .Text = Marked("Window", "Hier stehen Tipps - und man kann hier den Dokutext anklicken: [O]"),
         .Align = A::Centre, .WordWrap = true, .SmallestFontPixels = 12},
        {.Name = Element::FormelL, .Kind = K::Label, .Parent = Element::AufgabenP,
         .Left = 16, .Top = 176, .Width = 433, .Height = 19,
         .Background = Colour::ButtonFace, .Align = A::Centre, .Visible = false},
        {.Name = Element::LoesungE, .Kind = K::Edit, .Parent = Element::AufgabenP,
         .Left = 176, .Top = 112, .Width = 121, .Height = 27,
         .Background = Colour::WindowWhite, .TabOrder = 0},
        {.Name = Element::DokuM, .Kind = K::Memo, .Parent = Element::ArbeitsP,
         .Left = 24, .Top = 120, .Width = 497, .Height = 201, .Text = HelpText(drill::German()),
         .ComposedText = HelpText,
         .Background = Colour::WindowWhite, .Foreground = Colour::Blue,
         .Font = FontStyle{.PixelSize = 16}, .WordWrap = true, .VerticalScrollBar = true,
         .Visible = false, .TabOrder = 1},
        {.Name = Element::WidmungM, .Kind = K::Memo, .Parent = Element::ArbeitsP,
         .Left = 8, .Top = 80, .Width = 529, .Height = 241,
         .Text = DedicationText(drill::German()), .ComposedText = DedicationText,
         .Background = Colour::Fuchsia, .Foreground = Colour::Purple,
         .Font = FontStyle{.PixelSize = 19, .Italic = true}, .Align = A::Centre,
         .WordWrap = true, .TabOrder = 0},
        // The panel's own font shows nowhere: it has no caption, and its
        // label brings a font of its own.
        {.Name = Element::SchlussP, .Kind = K::Panel, .Parent = Element::ArbeitsP,
         .Left = 24, .Top = 128, .Width = 497, .Height = 193,
         .Background = Colour::Red, .Foreground = Colour::Yellow,
         .Font = FontStyle{.PixelSize = 32, .Bold = true, .Family = "English111 Vivace BT"},
         .Visible = false, .TabOrder = 2},
        {.Name = Element::SchlussxL, .Kind = K::Label, .Parent = Element::SchlussP,
         .Left = 88, .Top = 16, .Width = 329, .Height = 161,
         .Text = Marked("Window", "Herzlichen Glückwunsch! Ich kann nicht mehr! Das Spiel ist zu Ende!"),
         .Foreground = Colour::Yellow, .Font = FontStyle{.PixelSize = 32, .Bold = true},
         .Align = A::Centre, .WordWrap = true},
        {.Name = Element::newB, .Kind = K::Button, .Parent = Element::ArbeitsP,
         .Left = 8, .Top = 328, .Width = 121, .Height = 49, .Text = Marked("Window", "neue Aufgabe"),
         .Align = A::Centre, .TabOrder = 4},
        {.Name = Element::CheckB, .Kind = K::Button, .Parent = Element::ArbeitsP,
         .Left = 144, .Top = 328, .Width = 121, .Height = 49, .Text = Marked("Window", "Check"),
         .Align = A::Centre, .Enabled = false, .TabOrder = 5},
        {.Name = Element::EndeB, .Kind = K::Button, .Parent = Element::ArbeitsP,
         .Left = 416, .Top = 328, .Width = 121, .Height = 49, .Text = Marked("Window", "Ende"),
         .Align = A::Centre, .TabOrder = 6},
        {.Name = Element::HilfeB, .Kind = K::Button, .Parent = Element::ArbeitsP,
         .Left = 280, .Top = 328, .Width = 121, .Height = 49, .Text = Marked("Window", "Hilfetext"),
         .Align = A::Centre, .TabOrder = 7},
    };
    // clang-format on
    return table;
}

std::string ShownText(const ElementLayout& layout, const drill::Language& language) {
    // What composes the text goes before Text, in German too, so for Titel2L, DokuM and WidmungM a
    // change to Text alone does not show here.
    if (layout.ComposedText) return layout.ComposedText(language);
    // The German text is itself the key that the language is asked for, so rewording it in the
    // table also changes what is looked up. Elements designed without a text, such as TypL and
    // LoesungE, never ask.
    return layout.Text.empty() ? std::string() : language.Say("Window", layout.Text);
}

std::string DesignedText(Element element, const drill::Language& language) {
    const auto& table = LayoutTable();
    // Rows are found by Name and the first match wins, so each element may have only one row.
    const auto row =
        std::find_if(table.begin(), table.end(),
                     [element](const ElementLayout& layout) { return layout.Name == element; });
    // TalmF is named as a parent but has no row, so it ends up here with an empty text. LoesungE
    // has a row and an empty text as well, so an empty answer does not tell whether the element is
    // in the table.
    return row == table.end() ? std::string() : ShownText(*row, language);
}

// Decided by exclusion: a kind added to ElementKind counts as windowed until it is named here.
// Panels count as well, though the Tab chain never stops at a panel itself.
bool IsWindowed(ElementKind kind) {
    return kind != ElementKind::Label && kind != ElementKind::Image;
}

namespace {

// Depth first: a panel's turn in the order of its siblings hands the Tab key
// to its own children before the next sibling.
void AppendTabStops(Element parent, std::vector<Element>& chain) {
    // Pointers into the shared table, which spare copying rows with their strings and stay good
    // through the recursion.
    std::vector<const ElementLayout*> children;
    for (const ElementLayout& layout : LayoutTable()) {
        // Labels and the photo keep the default of -1 and drop out here. Visible and Enabled are
        // not asked: DokuM starts hidden and CheckB disabled, yet both have their place in the
        // chain, ready for when they are shown or enabled.
        if (layout.Parent == parent && layout.TabOrder >= 0) children.push_back(&layout);
    }
    // TabOrder counts only among siblings, so each parent's children are sorted by themselves;
    // WidmungM, LoesungE and Ende2B all have 0 without a clash. The table's own order would not
    // do, as DokuM with 1 stands there before WidmungM with 0. Siblings with equal numbers would
    // keep the table's order.
    std::stable_sort(
        children.begin(), children.end(),
        [](const ElementLayout* a, const ElementLayout* b) { return a->TabOrder < b->TabOrder; });
    for (const ElementLayout* child : children) {
        // A panel is never a stop itself and adds only what it holds; SchlussP, with nothing but a
        // label on it, adds nothing. Only panels are searched for children, so an element placed
        // on any other kind would be missing from the chain.
        if (child->Kind == ElementKind::Panel) {
            AppendTabStops(child->Name, chain);
        } else {
            chain.push_back(child->Name);
        }
    }
}

}  // namespace

// ArbeitsP with 0 goes before GrafikP with 1. It gives WidmungM and DokuM, nothing for SchlussP,
// LoesungE by way of AufgabenP, then newB, CheckB, EndeB and HilfeB; GrafikP adds Ende2B at the
// end.
std::vector<drill::Element> TabChain() {
    std::vector<Element> chain;
    // The walk starts at the window and goes down, so an element whose parents do not lead up to
    // TalmF is never reached.
    AppendTabStops(Element::TalmF, chain);
    return chain;
}

}  // namespace window
