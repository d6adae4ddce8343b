#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The drill's texts are German. The window may show them in another language:
// it hands the drill a Language that gives each German text in the pupil's
// language, and the drill composes its sentences from what that returns. The
// drill thus keeps every word in one place and knows nothing of a toolkit.
namespace drill {

class Language {
public:
    virtual ~Language() = default;
    // The text to show for `german`, which the drill files under `context`
    // (one group per kind of text, for the translators).
    virtual std::string Say(std::string_view context, std::string_view german) const = 0;
    // A counted text: `german` holds its German forms for one and for more,
    // parted by '|' ("%n Aufgabe|%n Aufgaben"); the form `count` asks for,
    // with the count at %n. The arguments are those of Qt's translate(), so
    // that the translation tools give the text plural forms; this default
    // says the German.
    virtual std::string SayCounted(const char* context, const char* german,
                                   const char* disambiguation, int count) const;
};

// The German form of a counted text (see Language::SayCounted) for `count`.
std::string GermanCounted(std::string_view german, int count);

// The drill's own language: every text as it is written.
const Language& German();

// Marks a German text that is said later, out of a table, so that the
// translation tools find it where it is written.
constexpr const char* Marked(const char* /*context*/, const char* german) { return german; }

// `pattern` with %1 to %9 replaced by the arguments in order; any other %
// stays as it is, so that "%1 %" keeps its per-cent sign.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments);

}  // namespace drill
