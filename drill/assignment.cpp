/*
 * Turns an assignment into a short text of "key = value" lines and back, and draws the tasks it
 * stands for. Reading splits the text into numbered settings, checks the format first, takes the
 * settings one by one into an Assignment and judges the finished whole last. The first fault ends
 * the reading and comes back as a text in the language asked for. Among the helpers that return
 * such a text, an empty one means that nothing is wrong. The tasks are not stored: they are drawn
 * anew from the seed, mixed with the login where each pupil gets their own.
 */
#include "drill/assignment.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "drill/answer.h"
#include "drill/random.h"
#include "drill/utf8.h"
#include "drill/vocabulary.h"

namespace drill {
namespace {

// Has to be the first line that is neither blank nor a comment; SettingsIn compares it exactly,
// capitals included.
constexpr std::string_view Section = "[assignment]";

// The keys in the order they are written; each may stand once.
constexpr std::array<std::string_view, 11> Keys{
    "format", "id",        "title",   "level", "count", "kinds",
    "seed",   "per-pupil", "hand-in", "focus", "train",
};

// Keys with a default: where the work goes, and a practice sheet's aim.
bool MayBeLeftOut(std::string_view key) {
    // A key left out keeps the value a fresh Assignment has, and AssignmentFault judges that value
    // like a written one.
    return key == "hand-in" || key == "focus" || key == "train";
}

// A practice sheet's aim, in the second format.
constexpr int PracticeFormat = 2;

// The cast keeps bytes from 0x80 up from turning negative where char is signed. They are refused,
// so an ID is pure ASCII and its size in bytes is its length in characters.
bool IdCharacter(char c) { return PortableNameCharacter(static_cast<unsigned char>(c)); }

// Valid UTF-8 without control characters: what a title or a folder may hold.
bool PlainText(std::string_view text) {
    for (const std::string_view character : SplitCharacters(text)) {
        // A single byte from 0x80 up is no whole UTF-8 character, so it counts as broken text. The
        // tab, 0x09, is refused with the other controls.
        const auto lead = static_cast<unsigned char>(character.front());
        if (character.size() == 1 && (lead < 0x20 || lead == 0x7f || lead >= 0x80)) return false;
    }
    return true;
}

// C1 controls, and the marks, embeddings, overrides and isolates that turn the
// order of the text around them: a title holding them shows in a window
// otherwise than it reads in the file, and can make a line of a message seem
// to say what it does not.
bool HidesItsOrder(std::string_view text) {
    for (const std::string_view character : SplitCharacters(text)) {
        if (character.size() < 2) continue;
        // The low six bits of a continuation byte. U+202E, for one, is e2 80 ae: 0x2 << 12 gives
        // 0x2000, the second byte adds 0 and the third 0x2e, which makes 0x202e and falls into the
        // range 0x202a to 0x202e below.
        const auto byte = [&](std::size_t i) { return static_cast<char32_t>(character[i] & 0x3f); };
        const auto lead = static_cast<unsigned char>(character.front());
        // Characters of four bytes become 0, which matches nothing below: they begin at U+10000,
        // past the last mark looked for, U+2069.
        const char32_t c = character.size() == 2 ? (char32_t{lead & 0x1fu} << 6) | byte(1)
                           : character.size() == 3
                               ? (char32_t{lead & 0x0fu} << 12) | (byte(1) << 6) | byte(2)
                               : 0;
        if ((c >= 0x80 && c <= 0x9f) || c == 0x061c || c == 0x200e || c == 0x200f ||
            (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069))
            return true;
    }
    return false;
}

// Counts characters, not bytes, so that an "ü" takes one place of a title's limit and not two.
std::size_t Characters(std::string_view text) { return SplitCharacters(text).size(); }

// The whole text must be the number: "12a", " 12", "+12" and an empty text give nothing, and so
// does a value beyond the type, such as 4294967296 or -1 for uint32_t.
template <typename Number>
std::optional<Number> NumberIn(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return number;
}

// Only these exact spellings count; "Yes" gives nothing.
std::optional<bool> YesOrNo(std::string_view text) {
    if (text == "yes" || text == "true") return true;
    if (text == "no" || text == "false") return false;
    return std::nullopt;
}

// A piece of the file in a message, where it is short plain text: bytes from
// outside must not reach a terminal as they are.
std::string Quoted(const std::string& text) {
    // The limit is in bytes. Text that fails gives an empty string, so the message simply ends
    // without it; this is why the leading blank belongs to the quotation and not to the message.
    if (text.size() > 40 || !PlainText(text)) return {};
    return " '" + text + "'";
}

// The parts of a line "key = value", blanks around each trimmed.
struct Setting {
    std::string Key;
    std::string Value;
};

// Splits at the first '=', so "title = 3 = 3" keeps "3 = 3" as its value. An empty key, as in "=
// 5", passes here and is refused later as unknown.
std::optional<Setting> SettingIn(std::string_view line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    return Setting{TrimSpaces(line.substr(0, equals)), TrimSpaces(line.substr(equals + 1))};
}

// Refuses "0" and "x" as no version number at all, and tells a number above AssignmentFormat apart
// as the work of a newer program.
std::string FormatFault(std::string_view value, const Language& language) {
    const auto number = NumberIn<int>(value);
    if (!number || *number < 1)
        return language.Say("Assignment", "das Format ist keine Versionsnummer");
    if (*number > AssignmentFormat)
        return Fill(language.Say("Assignment",
                                 "sie hat das Format %1, geschrieben von einer "
                                 "neueren Version des Programms (diese liest Format "
                                 "%2)"),
                    {std::to_string(*number), std::to_string(AssignmentFormat)});
    return {};
}

std::string AtLine(int line, const std::string& why, const Language& language) {
    return Fill(language.Say("Assignment", "Zeile %1: %2"), {std::to_string(line), why});
}

// Keeps the line beside the setting, since faults in keys and values are found only after the
// whole text has been split.
struct NumberedSetting {
    int Line;
    // The type is qualified because the member takes its name.
    drill::Setting Setting;
};

// The settings of the file's one section, each with its line; blank lines and
// comments ('#', ';') are passed over.
std::variant<std::vector<NumberedSetting>, std::string> SettingsIn(std::string_view text,
                                                                   const Language& language) {
    std::vector<NumberedSetting> settings;
    bool inSection = false;
    // The count goes up on skipped lines too, so the number in a message is the one an editor
    // shows.
    for (int line = 1; !text.empty(); ++line) {
        const std::size_t end = text.find('\n');
        std::string_view content = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // TrimSpaces removes blanks only. With Windows line ends, "level = 3" would otherwise keep
        // a '\r' in its value and no longer read as a number.
        if (!content.empty() && content.back() == '\r') content.remove_suffix(1);
        const std::string trimmed = TrimSpaces(content);
        // Only a mark at the start of a line makes a comment; "title = Blatt #3" keeps its '#'.
        if (trimmed.empty() || trimmed.front() == '#' || trimmed.front() == ';') continue;
        if (!inSection) {
            if (trimmed != Section)
                return AtLine(line, language.Say("Assignment", "sie beginnt nicht wie eine Übung"),
                              language);
            inSection = true;
            continue;
        }
        // A second section line ends up here as well and is refused, as it has no '='.
        const std::optional<Setting> setting = SettingIn(trimmed);
        if (!setting)
            return AtLine(
                line, language.Say("Assignment", "erwartet wird eine Einstellung wie 'level = 3'"),
                language);
        settings.push_back({line, *setting});
    }
    // Reached when the text held nothing but blank lines and comments.
    if (!inSection) return language.Say("Assignment", "sie ist leer");
    return settings;
}

// The mistakes a list of their codes separated by commas names, or nothing
// when a piece names none a task can provoke.
std::optional<std::vector<Mistake>> MistakesNamed(std::string_view list) {
    // Keeps the order and any repeats of the list. An empty list gives an empty vector, which is
    // not the same as the nullopt for a bad code.
    std::vector<Mistake> mistakes;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        const std::optional<Mistake> mistake = MistakeOfCode(TrimSpaces(list.substr(0, comma)));
        if (!mistake || !CanProvoke(*mistake)) return std::nullopt;
        mistakes.push_back(*mistake);
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return mistakes;
}

// Writes no line for a part of the aim that is not set. Reading accepts this because both keys may
// be left out.
std::string AimSettings(const PracticeAim& aim) {
    std::string settings;
    if (aim.Focus) settings += "focus = " + std::string(KindCode(*aim.Focus)) + "\n";
    std::string train;
    for (const Mistake mistake : aim.Targets)
        train += (train.empty() ? "" : ",") + std::string(MistakeCode(mistake));
    if (!train.empty()) settings += "train = " + train + "\n";
    return settings;
}

// Takes one setting into the assignment; says what is wrong with it.
std::string Take(const Setting& setting, Assignment& assignment, const Language& language) {
    const std::string& value = setting.Value;
    const std::string& key = setting.Key;
    if (key == "format") {
        // The number is checked but not stored: WriteAssignment works it out again from the aim.
        return FormatFault(value, language);
    } else if (key == "id") {
        assignment.Id = value;
    } else if (key == "title") {
        assignment.Title = value;
    } else if (key == "level" || key == "count") {
        // Only the form is checked here; whether the number is in range is left to RequestFault,
        // once all settings are in.
        const auto number = NumberIn<int>(value);
        if (!number)
            return key == "level"
                       ? language.Say("Assignment", "die Stufe ist keine ganze Zahl")
                       : language.Say("Assignment", "die Zahl der Aufgaben ist keine ganze Zahl");
        (key == "level" ? assignment.Request.Level : assignment.Request.Count) = *number;
    } else if (key == "kinds") {
        const auto kinds = KindsNamed(value);
        if (std::holds_alternative<std::string>(kinds))
            return language.Say("Assignment", "die Aufgabenarten sind keine Liste aus p, W und G");
        assignment.Request.Kinds = std::get<std::vector<ProblemKind>>(kinds);
    } else if (key == "seed") {
        const auto number = NumberIn<uint32_t>(value);
        if (!number)
            return language.Say("Assignment", "der Startwert ist keine Zahl von 0 bis 4294967295");
        assignment.Seed = *number;
    } else if (key == "per-pupil") {
        const auto yes = YesOrNo(value);
        if (!yes) return language.Say("Assignment", "per-pupil ist weder yes noch no");
        assignment.PerPupil = *yes;
    } else if (key == "focus") {
        const std::optional<ProblemKind> kind = KindOfCode(value);
        if (!kind) return language.Say("Assignment", "focus ist keines von p, W und G");
        assignment.Aim.Focus = kind;
    } else if (key == "train") {
        const auto mistakes = MistakesNamed(value);
        if (!mistakes)
            return language.Say("Assignment", "train ist keine Liste von Codes von Fehlern");
        assignment.Aim.Targets = *mistakes;
    } else {
        // Stands for "hand-in" alone, because ReadAssignment lets only names from Keys through. A
        // key added there without a branch of its own would overwrite the folder here.
        assignment.HandIn = value;
    }
    return {};
}

}  // namespace

bool PortableNameCharacter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.';
}

// Replaces by character, not by byte, and then strips dots at both ends: "Jörg B." becomes
// "J_rg_B", with one '_' for the two bytes of the "ö".
std::string PortableName(std::string_view text) {
    std::string name;
    for (const std::string_view character : SplitCharacters(text))
        name +=
            character.size() == 1 && PortableNameCharacter(static_cast<unsigned char>(character[0]))
                ? character
                : std::string_view("_");
    // An empty text or one of dots alone would leave no name, or one like ".." that means a
    // folder; both become "_".
    const std::size_t first = name.find_first_not_of('.');
    if (first == std::string::npos) return "_";
    return name.substr(first, name.find_last_not_of('.') - first + 1);
}

std::string AssignmentFault(const Assignment& assignment, const Language& language) {
    const std::string& id = assignment.Id;
    if (id.empty() || id.size() > MaxIdCharacters ||
        !std::all_of(id.begin(), id.end(), IdCharacter))
        return Fill(language.Say("Assignment",
                                 "ihre ID muss aus 1 bis %1 Buchstaben, Ziffern, "
                                 "'-', '_' oder '.' bestehen"),
                    {std::to_string(MaxIdCharacters)});
    // "." and ".." pass the character test above but name folders in a path.
    if (id.find_first_not_of('.') == std::string::npos)
        return language.Say("Assignment", "ihre ID darf nicht nur aus Punkten bestehen");
    if (assignment.Title.empty() || Characters(assignment.Title) > MaxTitleCharacters)
        return Fill(language.Say("Assignment", "ihr Titel muss 1 bis %1 Zeichen Text lang sein"),
                    {std::to_string(MaxTitleCharacters)});
    if (!PlainText(assignment.Title) || HidesItsOrder(assignment.Title))
        return language.Say("Assignment",
                            "ihr Titel darf keine Steuerzeichen enthalten, weder Zeilenumbrüche "
                            "noch unsichtbare Zeichen, die die Schreibrichtung umstellen");
    if (assignment.HandIn.empty() || Characters(assignment.HandIn) > MaxHandInCharacters ||
        !PlainText(assignment.HandIn))
        return Fill(
            language.Say("Assignment", "ihr Abgabeordner muss 1 bis %1 Zeichen Text lang sein"),
            {std::to_string(MaxHandInCharacters)});
    // MistakesNamed already refuses such codes in a file; this also covers an assignment put
    // together in the program.
    if (!std::all_of(assignment.Aim.Targets.begin(), assignment.Aim.Targets.end(), CanProvoke))
        return language.Say("Assignment",
                            "sie übt einen Fehler, den keine Aufgabe hervorrufen kann");
    return RequestFault(assignment.Request, language);
}

// Writes the values as they stand, without escaping. The assignment should have passed
// AssignmentFault before, since a line break in a title would start a new line of settings.
std::string WriteAssignment(const Assignment& assignment, const Language& language) {
    std::string kinds;
    for (const ProblemKind kind : assignment.Request.Kinds)
        kinds += (kinds.empty() ? "" : ",") + std::string(KindCode(kind));
    // Without an aim the text holds only keys of the first format, so it is marked 1 and stays
    // readable to programs that know no other.
    const int format = assignment.Aim.IsPlain() ? 1 : PracticeFormat;
    return "# " +
           language.Say("Assignment",
                        "Eine Übung in Prozentrechnung: Öffnen Sie sie mit dem Spiel, um sie zu "
                        "spielen.") +
           "\n" + std::string(Section) + "\nformat = " + std::to_string(format) +
           "\nid = " + assignment.Id + "\ntitle = " + assignment.Title +
           "\nlevel = " + std::to_string(assignment.Request.Level) +
           "\ncount = " + std::to_string(assignment.Request.Count) + "\nkinds = " + kinds +
           "\nseed = " + std::to_string(assignment.Seed) +
           "\nper-pupil = " + (assignment.PerPupil ? "yes" : "no") +
           "\nhand-in = " + assignment.HandIn + "\n" + AimSettings(assignment.Aim);
}

std::variant<Assignment, std::string> ReadAssignment(std::string_view text,
                                                     const Language& language) {
    if (text.size() > MaxAssignmentBytes) return language.Say("Assignment", "sie ist viel zu groß");
    // Editors on Windows begin UTF-8 files with a byte order mark.
    constexpr std::string_view ByteOrderMark = "\xef\xbb\xbf";
    // Left in place, the mark would stand before the first '#' or '[' and the text would be
    // refused as not beginning like an assignment.
    if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark)
        text.remove_prefix(ByteOrderMark.size());
    const std::variant<std::vector<NumberedSetting>, std::string> read = SettingsIn(text, language);
    if (const auto* why = std::get_if<std::string>(&read)) return *why;
    const auto& settings = std::get<std::vector<NumberedSetting>>(read);
    // A newer format may hold settings this one does not know: its version is
    // the reason to give, wherever it stands.
    for (const NumberedSetting& numbered : settings)
        if (numbered.Setting.Key == "format")
            if (const std::string why = FormatFault(numbered.Setting.Value, language); !why.empty())
                return AtLine(numbered.Line, why, language);

    Assignment assignment;
    assignment.Request.Kinds.clear();
    // One flag for each key, at the same index as in Keys; it serves both the test for repeats and
    // the one for missing settings.
    std::array<bool, Keys.size()> seen{};
    for (const NumberedSetting& numbered : settings) {
        const auto key = std::find(Keys.begin(), Keys.end(), numbered.Setting.Key);
        if (key == Keys.end())
            return AtLine(numbered.Line,
                          Fill(language.Say("Assignment", "unbekannte Einstellung%1"),
                               {Quoted(numbered.Setting.Key)}),
                          language);
        bool& taken = seen[static_cast<std::size_t>(key - Keys.begin())];
        if (taken)
            return AtLine(
                numbered.Line,
                Fill(language.Say("Assignment", "'%1' steht zweimal da"), {numbered.Setting.Key}),
                language);
        taken = true;
        if (const std::string why = Take(numbered.Setting, assignment, language); !why.empty())
            return AtLine(numbered.Line, why, language);
    }
    for (std::size_t i = 0; i < Keys.size(); ++i)
        if (!seen[i] && !MayBeLeftOut(Keys[i]))
            return Fill(language.Say("Assignment", "die Einstellung '%1' fehlt"), {Keys[i]});
    // Comes last because it needs the whole assignment, defaults included; its faults therefore
    // carry no line number.
    if (const std::string why = AssignmentFault(assignment, language); !why.empty()) return why;
    return assignment;
}

uint32_t PupilSeed(uint32_t seed, std::string_view login) {
    // FNV-1a over the login, started from the seed: fixed on every machine.
    uint32_t hash = 2166136261u ^ seed;
    // The cast makes the bytes of an "ü" count the same whether char is signed or not, and the
    // product wraps at 32 bits by the rules for unsigned numbers. An empty login leaves the start
    // value: 2166136261 for seed 0.
    for (const char c : login) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

// Starts a fresh generator on each call, so the same assignment and login draw from the same
// sequence again. Without PerPupil the login plays no part and the whole class gets the same
// tasks.
std::vector<SheetTask> AssignmentTasks(const Assignment& assignment, std::string_view login) {
    SeededRandom random(assignment.PerPupil ? PupilSeed(assignment.Seed, login) : assignment.Seed);
    return DrawPractice(assignment.Request, assignment.Aim, random);
}

}  // namespace drill
