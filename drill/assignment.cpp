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

constexpr std::string_view Section = "[assignment]";

// The keys in the order they are written; each may stand once.
constexpr std::array<std::string_view, 11> Keys{
    "format", "id",        "title",   "level", "count", "kinds",
    "seed",   "per-pupil", "hand-in", "focus", "train",
};

// Keys with a default: where the work goes, and a practice sheet's aim.
bool MayBeLeftOut(std::string_view key) {
    return key == "hand-in" || key == "focus" || key == "train";
}

// A practice sheet's aim, in the second format.
constexpr int PracticeFormat = 2;

bool IdCharacter(char c) { return PortableNameCharacter(static_cast<unsigned char>(c)); }

// Valid UTF-8 without control characters: what a title or a folder may hold.
bool PlainText(std::string_view text) {
    for (const std::string_view character : SplitCharacters(text)) {
        const auto lead = static_cast<unsigned char>(character.front());
        if (character.size() == 1 && (lead < 0x20 || lead == 0x7f || lead >= 0x80)) return false;
    }
    return true;
}

std::size_t Characters(std::string_view text) { return SplitCharacters(text).size(); }

template <typename Number>
std::optional<Number> NumberIn(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return number;
}

std::optional<bool> YesOrNo(std::string_view text) {
    if (text == "yes" || text == "true") return true;
    if (text == "no" || text == "false") return false;
    return std::nullopt;
}

// A piece of the file in a message, where it is short plain text: bytes from
// outside must not reach a terminal as they are.
std::string Quoted(const std::string& text) {
    if (text.size() > 40 || !PlainText(text)) return {};
    return " '" + text + "'";
}

// The parts of a line "key = value", blanks around each trimmed.
struct Setting {
    std::string Key;
    std::string Value;
};

std::optional<Setting> SettingIn(std::string_view line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    return Setting{TrimSpaces(line.substr(0, equals)), TrimSpaces(line.substr(equals + 1))};
}

std::string FormatFault(std::string_view value) {
    const auto number = NumberIn<int>(value);
    if (!number || *number < 1) return "the format is no version number";
    if (*number > AssignmentFormat)
        return "it is of format " + std::to_string(*number) +
               ", written by a newer version of the program (this one reads format " +
               std::to_string(AssignmentFormat) + ")";
    return {};
}

std::string AtLine(int line, const std::string& why) {
    return "line " + std::to_string(line) + ": " + why;
}

struct NumberedSetting {
    int Line;
    drill::Setting Setting;
};

// The settings of the file's one section, each with its line; blank lines and
// comments ('#', ';') are passed over.
std::variant<std::vector<NumberedSetting>, std::string> SettingsIn(std::string_view text) {
    std::vector<NumberedSetting> settings;
    bool inSection = false;
    for (int line = 1; !text.empty(); ++line) {
        const std::size_t end = text.find('\n');
        std::string_view content = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!content.empty() && content.back() == '\r') content.remove_suffix(1);
        const std::string trimmed = TrimSpaces(content);
        if (trimmed.empty() || trimmed.front() == '#' || trimmed.front() == ';') continue;
        if (!inSection) {
            if (trimmed != Section) return AtLine(line, "it does not begin as an assignment");
            inSection = true;
            continue;
        }
        const std::optional<Setting> setting = SettingIn(trimmed);
        if (!setting) return AtLine(line, "expected a setting such as 'level = 3'");
        settings.push_back({line, *setting});
    }
    if (!inSection) return std::string("it is empty");
    return settings;
}

// The mistakes a list of their codes separated by commas names, or nothing
// when a piece names none a task can provoke.
std::optional<std::vector<Mistake>> MistakesNamed(std::string_view list) {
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
std::string Take(const Setting& setting, Assignment& assignment) {
    const std::string& value = setting.Value;
    const std::string& key = setting.Key;
    if (key == "format") {
        return FormatFault(value);
    } else if (key == "id") {
        assignment.Id = value;
    } else if (key == "title") {
        assignment.Title = value;
    } else if (key == "level" || key == "count") {
        const auto number = NumberIn<int>(value);
        if (!number) return "the " + key + " is no whole number";
        (key == "level" ? assignment.Request.Level : assignment.Request.Count) = *number;
    } else if (key == "kinds") {
        const auto kinds = KindsNamed(value);
        if (std::holds_alternative<std::string>(kinds))
            return "the kinds are not a list of p, W and G";
        assignment.Request.Kinds = std::get<std::vector<ProblemKind>>(kinds);
    } else if (key == "seed") {
        const auto number = NumberIn<uint32_t>(value);
        if (!number) return "the seed is no number from 0 to 4294967295";
        assignment.Seed = *number;
    } else if (key == "per-pupil") {
        const auto yes = YesOrNo(value);
        if (!yes) return "per-pupil is neither yes nor no";
        assignment.PerPupil = *yes;
    } else if (key == "focus") {
        const std::optional<ProblemKind> kind = KindOfCode(value);
        if (!kind) return "the focus is not one of p, W and G";
        assignment.Aim.Focus = kind;
    } else if (key == "train") {
        const auto mistakes = MistakesNamed(value);
        if (!mistakes) return "train is not a list of the codes of mistakes";
        assignment.Aim.Targets = *mistakes;
    } else {
        assignment.HandIn = value;
    }
    return {};
}

}  // namespace

bool PortableNameCharacter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.';
}

std::string AssignmentFault(const Assignment& assignment) {
    const std::string& id = assignment.Id;
    if (id.empty() || id.size() > MaxIdCharacters ||
        !std::all_of(id.begin(), id.end(), IdCharacter))
        return "its id must be 1 to " + std::to_string(MaxIdCharacters) +
               " letters, digits, '-', '_' or '.'";
    if (id.find_first_not_of('.') == std::string::npos) return "its id must not be dots only";
    if (assignment.Title.empty() || Characters(assignment.Title) > MaxTitleCharacters ||
        !PlainText(assignment.Title))
        return "its title must be 1 to " + std::to_string(MaxTitleCharacters) +
               " characters of text";
    if (assignment.HandIn.empty() || Characters(assignment.HandIn) > MaxHandInCharacters ||
        !PlainText(assignment.HandIn))
        return "its hand-in folder must be 1 to " + std::to_string(MaxHandInCharacters) +
               " characters of text";
    if (!std::all_of(assignment.Aim.Targets.begin(), assignment.Aim.Targets.end(), CanProvoke))
        return "it trains a mistake that no task can provoke";
    return RequestFault(assignment.Request);
}

std::string WriteAssignment(const Assignment& assignment) {
    std::string kinds;
    for (const ProblemKind kind : assignment.Request.Kinds)
        kinds += (kinds.empty() ? "" : ",") + std::string(KindCode(kind));
    const int format = assignment.Aim.IsPlain() ? 1 : PracticeFormat;
    return "# An assignment of percentage calculation: open it with the game to play it.\n" +
           std::string(Section) + "\nformat = " + std::to_string(format) +
           "\nid = " + assignment.Id + "\ntitle = " + assignment.Title +
           "\nlevel = " + std::to_string(assignment.Request.Level) +
           "\ncount = " + std::to_string(assignment.Request.Count) + "\nkinds = " + kinds +
           "\nseed = " + std::to_string(assignment.Seed) +
           "\nper-pupil = " + (assignment.PerPupil ? "yes" : "no") +
           "\nhand-in = " + assignment.HandIn + "\n" + AimSettings(assignment.Aim);
}

std::variant<Assignment, std::string> ReadAssignment(std::string_view text) {
    if (text.size() > MaxAssignmentBytes) return std::string("it is far too large");
    // Editors on Windows begin UTF-8 files with a byte order mark.
    constexpr std::string_view ByteOrderMark = "\xef\xbb\xbf";
    if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark)
        text.remove_prefix(ByteOrderMark.size());
    const std::variant<std::vector<NumberedSetting>, std::string> read = SettingsIn(text);
    if (const auto* why = std::get_if<std::string>(&read)) return *why;
    const auto& settings = std::get<std::vector<NumberedSetting>>(read);
    // A newer format may hold settings this one does not know: its version is
    // the reason to give, wherever it stands.
    for (const NumberedSetting& numbered : settings)
        if (numbered.Setting.Key == "format")
            if (const std::string why = FormatFault(numbered.Setting.Value); !why.empty())
                return AtLine(numbered.Line, why);

    Assignment assignment;
    assignment.Request.Kinds.clear();
    std::array<bool, Keys.size()> seen{};
    for (const NumberedSetting& numbered : settings) {
        const auto key = std::find(Keys.begin(), Keys.end(), numbered.Setting.Key);
        if (key == Keys.end())
            return AtLine(numbered.Line, "unknown setting" + Quoted(numbered.Setting.Key));
        bool& taken = seen[static_cast<std::size_t>(key - Keys.begin())];
        if (taken) return AtLine(numbered.Line, "'" + numbered.Setting.Key + "' is given twice");
        taken = true;
        if (const std::string why = Take(numbered.Setting, assignment); !why.empty())
            return AtLine(numbered.Line, why);
    }
    for (std::size_t i = 0; i < Keys.size(); ++i)
        if (!seen[i] && !MayBeLeftOut(Keys[i]))
            return "the setting '" + std::string(Keys[i]) + "' is missing";
    if (const std::string why = AssignmentFault(assignment); !why.empty()) return why;
    return assignment;
}

uint32_t PupilSeed(uint32_t seed, std::string_view login) {
    // FNV-1a over the login, started from the seed: fixed on every machine.
    uint32_t hash = 2166136261u ^ seed;
    for (const char c : login) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

std::vector<SheetTask> AssignmentTasks(const Assignment& assignment, std::string_view login) {
    SeededRandom random(assignment.PerPupil ? PupilSeed(assignment.Seed, login) : assignment.Seed);
    return DrawPractice(assignment.Request, assignment.Aim, random);
}

}  // namespace drill
