/*
 * Translates between the enums, their stored codes and the names people read, by linear search
 * through the constant vocabulary tables. Lookups from an enum value find the table entry first
 * and then take its code or name, while lookups from a code return an optional value. Translated
 * names pass the German name to the language as the text to look up. Parsing of typed lists splits
 * at commas and hands each piece to the lookup for a single name.
 */
#include "drill/vocabulary.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <type_traits>

namespace drill {
namespace {

// The entry of `table` whose member `key` is `value`: every value of the enums
// has one, checked below; a value cast from anything else has none.
template <typename Table, typename Key, typename Value>
const auto* EntryOf(const Table& table, Key key, const Value& value) {
    // The pointer leads into the table itself, so the table must outlive it; the vocabularies are
    // constants at namespace scope and do.
    const auto found = std::find_if(table.begin(), table.end(),
                                    [&](const auto& entry) { return entry.*key == value; });
    return found == table.end() ? nullptr : &*found;
}

// The match is exact and case-sensitive: "W" gives Prozentwert, "w" gives nullopt. The return type
// follows from the member that the key selects.
template <typename Table, typename Key>
auto OfCode(const Table& table, Key key, std::string_view code)
    -> std::optional<std::remove_cvref_t<decltype(table.front().*key)>> {
    for (const auto& entry : table)
        if (entry.Code == code) return entry.*key;
    return std::nullopt;
}

// A null entry gives an empty view, so a value cast from outside the enum yields no text instead
// of a null dereference.
template <typename Entry>
std::string_view CodeOf(const Entry* entry) {
    return entry ? entry->Code : std::string_view();
}

template <typename Entry>
std::string_view NameOf(const Entry* entry) {
    return entry ? entry->Name : std::string_view();
}

// The tables stand in the order of their enums.
template <typename Table>
constexpr bool InEnumOrder(const Table& table) {
    for (std::size_t i = 0; i < table.size(); ++i)
        if (static_cast<std::size_t>(table[i].Kind) != i) return false;
    return true;
}
static_assert(InEnumOrder(KindVocabulary));
static_assert(InEnumOrder(MistakeVocabulary));

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // The four-iterator form also compares lengths, so a prefix is no match. Folding goes byte by
    // byte, and the cast is needed because std::tolower is undefined for negative values other
    // than EOF.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::string_view QuantityName(ProblemKind kind) {
    return NameOf(EntryOf(KindVocabulary, &KindWords::Kind, kind));
}

std::string QuantityName(ProblemKind kind, const Language& language) {
    return language.Say("Quantity", QuantityName(kind));
}

std::string_view KindCode(ProblemKind kind) {
    return CodeOf(EntryOf(KindVocabulary, &KindWords::Kind, kind));
}

std::optional<ProblemKind> KindOfCode(std::string_view code) {
    return OfCode(KindVocabulary, &KindWords::Kind, code);
}

std::optional<ProblemKind> KindNamed(std::string_view name, const Language& language) {
    const std::string trimmed = TrimSpaces(name);
    for (const KindWords& words : KindVocabulary)
        if (SameIgnoringCase(trimmed, words.Code) || SameIgnoringCase(trimmed, words.Name) ||
            SameIgnoringCase(trimmed, QuantityName(words.Kind, language)))
            return words.Kind;
    return std::nullopt;
}

std::variant<std::vector<ProblemKind>, std::string> KindsNamed(std::string_view list,
                                                               const Language& language) {
    std::vector<ProblemKind> kinds;
    if (list.empty()) return kinds;
    for (std::size_t start = 0;;) {
        const std::size_t comma = list.find(',', start);
        // For the last piece comma is npos, and substr cuts the oversized count at the end of the
        // list. "p,W" gives "p" from 0, then "W" from 2. Blanks stay in the piece, since KindNamed
        // trims them, and a repeated kind is kept twice.
        const std::string_view name = list.substr(start, comma - start);
        const std::optional<ProblemKind> kind = KindNamed(name, language);
        if (!kind) return std::string(name);
        kinds.push_back(*kind);
        if (comma == std::string_view::npos) return kinds;
        start = comma + 1;
    }
}

std::string_view MistakeName(Mistake mistake) {
    return NameOf(EntryOf(MistakeVocabulary, &MistakeWords::Kind, mistake));
}

std::string MistakeName(Mistake mistake, const Language& language) {
    return language.Say("Mistake", MistakeName(mistake));
}

std::string_view MistakeCode(Mistake mistake) {
    return CodeOf(EntryOf(MistakeVocabulary, &MistakeWords::Kind, mistake));
}

std::optional<Mistake> MistakeOfCode(std::string_view code) {
    return OfCode(MistakeVocabulary, &MistakeWords::Kind, code);
}

std::string_view InputErrorCode(InputError error) {
    return CodeOf(EntryOf(InputErrorVocabulary, &InputErrorWords::Error, error));
}

std::optional<InputError> InputErrorOfCode(std::string_view code) {
    return OfCode(InputErrorVocabulary, &InputErrorWords::Error, code);
}

}  // namespace drill
