#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "drill/answer.h"
#include "drill/language.h"
#include "drill/problem.h"

// The words the game has for its kinds of task, of mistake and of input error:
// each with a short code that never changes, which is what files store, and
// with the German name a person reads. Stored codes outlive any rewording.
namespace drill {

struct KindWords {
    ProblemKind Kind;
    std::string_view Code;  // the quantity's letter in the formulas
    std::string_view Name;
};

inline constexpr std::array<KindWords, 3> KindVocabulary{{
    {ProblemKind::Prozentsatz, "p", Marked("Quantity", "Prozentsatz")},
    {ProblemKind::Prozentwert, "W", Marked("Quantity", "Prozentwert")},
    {ProblemKind::Grundwert, "G", Marked("Quantity", "Grundwert")},
}};

// The German name of the quantity a task of this kind asks for: "Prozentsatz".
std::string_view QuantityName(ProblemKind kind);
// That name in `language`.
std::string QuantityName(ProblemKind kind, const Language& language);
std::string_view KindCode(ProblemKind kind);
// The kind a stored code stands for, exactly as it is stored.
std::optional<ProblemKind> KindOfCode(std::string_view code);
// The kind a person names: its code, its German name or its name in
// `language`, in any case, blanks around.
std::optional<ProblemKind> KindNamed(std::string_view name, const Language& language = German());
// The kinds a list separated by commas names, in its order (none for an empty
// list), or the first piece that names no kind.
std::variant<std::vector<ProblemKind>, std::string> KindsNamed(std::string_view list,
                                                               const Language& language = German());

// What kind of slip a wrong answer is, for a teacher who asks why pupils go
// wrong. The pupil never sees it. Diagnose tells the first six apart; an
// answer that could not be read at all is not diagnosed, yet a teacher wants
// to see it beside them.
enum class Mistake {
    Right,
    FactorHundred,  // a hundred times or a hundredth of the result
    GivenValue,     // one of the two given quantities copied
    WrongFormula,   // the two given quantities combined another way
    Rounded,        // within 1 % of the result
    Other,
    Unreadable,  // an input error
};

struct MistakeWords {
    Mistake Kind;
    std::string_view Code;
    std::string_view Name;
};

// In the order of Mistake.
inline constexpr std::array<MistakeWords, 7> MistakeVocabulary{{
    {Mistake::Right, "right", Marked("Mistake", "richtig")},
    {Mistake::FactorHundred, "x100", Marked("Mistake", "Faktor 100")},
    {Mistake::GivenValue, "given", Marked("Mistake", "gegebenen Wert übernommen")},
    {Mistake::WrongFormula, "formula", Marked("Mistake", "falsche Formel")},
    {Mistake::Rounded, "rounded", Marked("Mistake", "gerundet")},
    {Mistake::Other, "other", Marked("Mistake", "anderer Fehler")},
    {Mistake::Unreadable, "unreadable", Marked("Mistake", "Eingabe nicht lesbar")},
}};

// Every kind an answer that was not right can have, in the order of Mistake.
inline constexpr std::array<Mistake, MistakeVocabulary.size() - 1> WrongAnswerKinds = [] {
    std::array<Mistake, MistakeVocabulary.size() - 1> kinds{};
    std::size_t next = 0;
    for (const MistakeWords& words : MistakeVocabulary)
        if (words.Kind != Mistake::Right) kinds[next++] = words.Kind;
    return kinds;
}();

// The German name of the kind of mistake: "Faktor 100".
std::string_view MistakeName(Mistake mistake);
// That name in `language`.
std::string MistakeName(Mistake mistake, const Language& language);
std::string_view MistakeCode(Mistake mistake);
std::optional<Mistake> MistakeOfCode(std::string_view code);

struct InputErrorWords {
    InputError Error;
    std::string_view Code;
};

inline constexpr std::array<InputErrorWords, 7> InputErrorVocabulary{{
    {ieMissing, "missing"},
    {ieZeroOrNoNumber, "no-number"},
    {ieNoDenominator, "no-denominator"},
    {ieLooseNumbers, "loose-numbers"},
    {ieWrongUnit, "wrong-unit"},
    {ieBadDenominator, "bad-denominator"},
    {ieZeroDenominator, "zero-denominator"},
}};

std::string_view InputErrorCode(InputError error);
std::optional<InputError> InputErrorOfCode(std::string_view code);

}  // namespace drill
