/*
 * Supplies the drill's German wording and fills counts and values into it. Source hands each
 * German text back unchanged, and SayCounted falls back on GermanCounted unless a language
 * overrides it. Fill puts the values into whatever pattern it is given.
 */
#include "drill/language.h"

namespace drill {
namespace {

class Source : public Language {
public:
    std::string Say(std::string_view /*context*/, std::string_view german) const override {
        return std::string(german);
    }
};

}  // namespace

std::string Language::SayCounted(const char* /*context*/, const char* german,
                                 const char* /*disambiguation*/, int count) const {
    return GermanCounted(german, count);
}

std::string GermanCounted(std::string_view german, int count) {
    const std::size_t bar = german.find('|');
    std::string_view form = german;
    // Without a bar the one text serves every count; with one, 0 takes the second form too: "%n
    // Aufgabe|%n Aufgaben" gives "0 Aufgaben".
    if (bar != std::string_view::npos)
        form = count == 1 ? german.substr(0, bar) : german.substr(bar + 1);
    std::string text;
    for (std::size_t i = 0; i < form.size(); ++i) {
        if (form[i] == '%' && i + 1 < form.size() && form[i + 1] == 'n') {
            text += std::to_string(count);
            ++i;
            continue;
        }
        text += form[i];
    }
    return text;
}

const Language& German() {
    static const Source german;
    return german;
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    std::string text;
    text.reserve(pattern.size() + 32);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (pattern[i] == '%' && next >= '1' && next <= '9') {
            const auto number = static_cast<std::size_t>(next - '1');
            // Only the pattern is scanned, so a %2 inside an argument stays as text; so does a %3
            // when just two arguments are given.
            if (number < arguments.size()) {
                text += *(arguments.begin() + number);
                ++i;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}

}  // namespace drill
