#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "drill/language.h"
#include "drill/practice.h"
#include "drill/worksheet.h"

// An assignment: the tasks a teacher hands out for a class to play on screen,
// and where the pupils' work goes. It travels as a small UTF-8 text file that
// a teacher can read, and it is untrusted input: pupils pass files around.
namespace drill {

// The newest format this program writes and reads; a file of a newer one is
// refused, not guessed at. An ordinary assignment is written in the first,
// which older programs read too; a practice sheet's aim needs the second.
inline constexpr int AssignmentFormat = 2;
// Far more than any assignment needs; a larger file is no assignment.
inline constexpr std::size_t MaxAssignmentBytes = 64 * 1024;
inline constexpr std::size_t MaxIdCharacters = 64;
inline constexpr std::size_t MaxTitleCharacters = 200;
inline constexpr std::size_t MaxHandInCharacters = 1024;

// Letters, digits, '-', '_' and '.': what a file name may hold on any system,
// shared folders read from Windows included.
bool PortableNameCharacter(char32_t c);
// `text` (UTF-8) as part of a file name any system takes: every character
// PortableNameCharacter refuses, a path's '/' too, becomes '_'; dots at the
// ends go (Windows drops them at the end, a leading one hides the file); never
// empty.
std::string PortableName(std::string_view text);

struct Assignment {
    // Names the assignment in hand-ins: letters, digits, '-', '_' and '.',
    // so that it may stand in a file name on any system.
    std::string Id;
    std::string Title;
    SheetRequest Request;
    uint32_t Seed = 0;
    // What a practice sheet trains; plain for an ordinary sheet.
    PracticeAim Aim;
    // Each pupil gets numbers of their own, drawn from the seed and the login.
    bool PerPupil = false;
    // Where the pupils' work goes: relative to the assignment's own folder, or
    // absolute; "." is the assignment's folder.
    std::string HandIn = ".";
};

// What is wrong with an assignment, in a sentence in `language`; empty when it
// can be written and played.
std::string AssignmentFault(const Assignment& assignment, const Language& language = German());

// The file's text, its comment for a reader in `language`. The assignment must
// have no fault.
std::string WriteAssignment(const Assignment& assignment, const Language& language = German());

// The assignment in a file's text, or why the text is none: a sentence in
// `language` that names the line where it went wrong.
std::variant<Assignment, std::string> ReadAssignment(std::string_view text,
                                                     const Language& language = German());

// The seed of a pupil's own numbers.
uint32_t PupilSeed(uint32_t seed, std::string_view login);

// The tasks the pupil `login` plays, in order: for one set of numbers for all,
// the same as the worksheet of the same request and seed.
std::vector<SheetTask> AssignmentTasks(const Assignment& assignment, std::string_view login);

}  // namespace drill
