/*
 * Cuts UTF-8 text into views of one character each. The splitter asks the length check for the
 * sequence at the front, takes that many bytes and repeats on the rest.
 */
#include "drill/utf8.h"

namespace drill {
namespace {

// Length of the well-formed UTF-8 sequence at the start of text, or 0.
size_t SequenceLength(std::string_view text) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    // The size test must come first: it guarantees that byte(1) exists before it is read. A
    // truncated E2 82 wants three bytes, has two, and gives 0.
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

}  // namespace

std::vector<std::string_view> SplitCharacters(std::string_view text) {
    std::vector<std::string_view> characters;
    while (!text.empty()) {
        const size_t length = SequenceLength(text);
        // Taking one byte on a failed check keeps the loop moving, so it ends for any input.
        const size_t taken = length == 0 ? 1 : length;
        characters.push_back(text.substr(0, taken));
        text.remove_prefix(taken);
    }
    return characters;
}

}  // namespace drill
