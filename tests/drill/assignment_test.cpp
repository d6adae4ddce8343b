// The assignment file: what a teacher writes reads back as it was, plays the
// worksheet's tasks, and anything else is refused with the line that is wrong.
#include "drill/assignment.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "drill/random.h"
#include "tests/drill/row_name.h"

namespace drill {
namespace {

// The ordinary, valid assignment the other tests start from. Several depend on its values: the
// rows of BadAssignment look for "level = 3", "count = 12", "kinds = W,G" and "seed = 4711" in its
// written form, and the test for each pupil's numbers expects 12 tasks. Whoever changes a value
// here has to change it there too.
Assignment Typical() {
    Assignment assignment;
    assignment.Id = "7b-20261217-4711";
    assignment.Title = "Prozentrechnung, Stufe 3 – für die 7b";
    assignment.Request = {3, 12, {ProblemKind::Prozentwert, ProblemKind::Grundwert}};
    assignment.Seed = 4711;
    return assignment;
}

// Puts a sheet into one text, a question per line, so that a single comparison covers the wording,
// the number and the order of the tasks.
std::string QuestionsOf(const std::vector<SheetTask>& tasks) {
    std::string questions;
    for (const SheetTask& task : tasks) questions += task.Task.QuestionText + "\n";
    return questions;
}

// Compares field by field, so a failure names the field that was lost. A field added to Assignment
// has to be added here as well, or the round trip passes without it.
void ExpectSame(const Assignment& read, const Assignment& written) {
    EXPECT_EQ(read.Id, written.Id);
    EXPECT_EQ(read.Title, written.Title);
    EXPECT_EQ(read.Request.Level, written.Request.Level);
    EXPECT_EQ(read.Request.Count, written.Request.Count);
    EXPECT_EQ(read.Request.Kinds, written.Request.Kinds);
    EXPECT_EQ(read.Seed, written.Seed);
    EXPECT_EQ(read.PerPupil, written.PerPupil);
    EXPECT_EQ(read.HandIn, written.HandIn);
    EXPECT_EQ(read.Aim.Focus, written.Aim.Focus);
    EXPECT_EQ(read.Aim.Targets, written.Aim.Targets);
}

// An assignment with an aim, which makes it a practice sheet and has it written in the second
// format. All kinds are allowed, so that the focus on one of them is a choice.
Assignment Practice() {
    Assignment practice = Typical();
    practice.Request.Kinds = {AllKinds.begin(), AllKinds.end()};
    practice.Aim = {ProblemKind::Grundwert, {Mistake::FactorHundred, Mistake::Rounded}};
    return practice;
}

TEST(AssignmentFile, WhatIsWrittenReadsBackTheSame) {
    Assignment perPupil = Typical();
    perPupil.PerPupil = true;
    perPupil.HandIn = "/srv/tausch/7b/_einsammeln";
    // The largest seed that fits 32 bits; the next number, 4294967296, is refused further down.
    perPupil.Seed = 4294967295u;
    // Level 8 and 60 tasks are the upper limits: BadAssignment has 9 and 61 refused.
    perPupil.Request = {8, 60, {ProblemKind::Prozentsatz}};
    for (const Assignment& written : {Typical(), perPupil, Practice()}) {
        const auto read = ReadAssignment(WriteAssignment(written));
        // The message is only evaluated when the check fails, that is, when the variant does hold
        // the string; otherwise std::get would throw. The check has to be an ASSERT, since the
        // next line takes the assignment out.
        ASSERT_TRUE(std::holds_alternative<Assignment>(read)) << std::get<std::string>(read);
        ExpectSame(std::get<Assignment>(read), written);
    }
}

TEST(AssignmentFile, ATeachersHandEditedFileReads) {
    // Gathers what editors and people do to such a file: a byte order mark, Windows line ends,
    // comments, blanks around names and values or none at all, and settings in another order than
    // the program writes them. A kind may be given by its full name or by its letter, also a small
    // one.
    const auto read = ReadAssignment(
        "\xef\xbb\xbf# from the teacher's editor\r\n"
        "[assignment]\r\n"
        "; comments and blank lines anywhere\r\n\r\n"
        "  title =   Übung  \r\nid=uebung-1\r\nformat=1\r\nlevel = 2\r\ncount=5\r\n"
        "kinds = Prozentsatz, w\r\nseed = 0\r\nper-pupil = no\r\n");
    ASSERT_TRUE(std::holds_alternative<Assignment>(read)) << std::get<std::string>(read);
    const Assignment& assignment = std::get<Assignment>(read);
    EXPECT_EQ(assignment.Title, "Übung");
    // The file has no hand-in line, so this is the default.
    EXPECT_EQ(assignment.HandIn, ".");
    // The kinds keep the order in which the file lists them.
    EXPECT_EQ(assignment.Request.Kinds,
              (std::vector{ProblemKind::Prozentsatz, ProblemKind::Prozentwert}));
}

// Letters of any script, and the characters beside the refused ranges, make a
// title: the narrow no-break space after the isolates, the dash before them,
// the no-break space after the C1 controls, Arabic beside its letter mark.
TEST(AssignmentFile, ATitleOfAnyScriptIsKept) {
    Assignment assignment = Typical();
    assignment.Title =
        "Übung \xe2\x80\x93 7b\xe2\x80\xaf\xc2\xa0\xd8\xaa\xd9\x85\xd8\xb1\xd9\x8a\xd9\x86 "
        "\xd7\xaa\xd7\xa8\xd7\x92\xd7\x99\xd7\x9c \xe2\x82\xac";
    EXPECT_EQ(AssignmentFault(assignment), "");
}

TEST(AssignmentTasks, AreTheWorksheetsOfTheSameRequestAndSeed) {
    const Assignment assignment = Typical();
    // A new generator begins at the seed, as AssignmentTasks has to do by itself; any number drawn
    // from it beforehand would give another sheet.
    SeededRandom random(assignment.Seed);
    const std::string sheet = QuestionsOf(DrawSheet(assignment.Request, random));
    EXPECT_EQ(QuestionsOf(AssignmentTasks(assignment, "anna")), sheet);
    // The login makes no difference as long as the assignment is not per pupil.
    EXPECT_EQ(QuestionsOf(AssignmentTasks(assignment, "ben")), sheet);
}

// A program that knows no practice sheets reads an ordinary assignment still,
// and refuses a practice sheet's as newer rather than play other tasks.
TEST(AssignmentFile, OnlyAPracticeSheetNeedsTheSecondFormat) {
    EXPECT_NE(WriteAssignment(Typical()).find("format = 1\n"), std::string::npos);
    const std::string practice = WriteAssignment(Practice());
    EXPECT_NE(practice.find("format = 2\n"), std::string::npos);
    // Searched as one piece, so the two lines have to follow each other in this order.
    // FactorHundred is written as x100; the file holds short codes, not the names used in the
    // code.
    EXPECT_NE(practice.find("focus = G\ntrain = x100,rounded\n"), std::string::npos) << practice;
}

TEST(AssignmentTasks, OfAPracticeSheetAreThoseItsAimDraws) {
    const Assignment practice = Practice();
    // Seeded with the assignment's own seed: the aim changes which tasks are drawn, not where the
    // random numbers begin.
    SeededRandom random(practice.Seed);
    const std::string sheet = QuestionsOf(DrawPractice(practice.Request, practice.Aim, random));
    EXPECT_EQ(QuestionsOf(AssignmentTasks(practice, "anna")), sheet);
}

TEST(AssignmentTasks, PerPupilEachLoginHasItsOwnNumbersAgainAndAgain) {
    Assignment assignment = Typical();
    assignment.PerPupil = true;
    const std::string anna = QuestionsOf(AssignmentTasks(assignment, "anna"));
    // Asked a second time, the same login has to get the same sheet, so nothing may be carried
    // over from one call to the next.
    EXPECT_EQ(QuestionsOf(AssignmentTasks(assignment, "anna")), anna);
    EXPECT_NE(QuestionsOf(AssignmentTasks(assignment, "ben")), anna);
    EXPECT_EQ(AssignmentTasks(assignment, "ben").size(), 12u);
    // Fixed on every machine and in every release: a teacher prints anna's
    // sheet elsewhere, and a hand-in is read back with the numbers she had.
    EXPECT_EQ(PupilSeed(4711, "anna"), 2933382624u);
    EXPECT_EQ(PupilSeed(4712, "anna"), 864483459u);
    EXPECT_EQ(PupilSeed(4711, "jörg"), 2861235558u) << "a login's bytes, as UTF-8";
}

struct BadFile {
    const char* name;
    // Text with zero bytes needs its length, as in the row "binary" with its 10 bytes. A literal
    // is split after a hex escape when a hex digit follows: "\x7fELF" in one piece would take the
    // E into the escape.
    std::string text;
    const char* reason;  // a part of the message
};

// The written form of Typical with the first occurrence of one piece exchanged. If the piece is
// not found, the text comes back unchanged and reads without fault, so a row that no longer fits
// the written form fails instead of passing unnoticed.
std::string With(const std::string& from, const std::string& to) {
    std::string text = WriteAssignment(Typical());
    const std::size_t at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

class BadAssignment : public testing::TestWithParam<BadFile> {};

TEST_P(BadAssignment, IsRefusedWithItsReason) {
    const auto read = ReadAssignment(GetParam().text);
    // Must end the test when the file was accepted, since the next line takes the reason out of
    // the variant.
    ASSERT_TRUE(std::holds_alternative<std::string>(read));
    const std::string& why = std::get<std::string>(read);
    EXPECT_NE(why.find(GetParam().reason), std::string::npos) << why;
    // Bytes of the file never reach a terminal as they are.
    for (const char c : why) EXPECT_TRUE(c == '\t' || static_cast<unsigned char>(c) >= 0x20) << why;
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadAssignment,
    testing::Values(
        BadFile{"empty", "", "leer"},
        BadFile{"pdf", "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n", "Zeile 1: sie beginnt nicht"},
        BadFile{"binary",
                std::string("\x7f"
                            "ELF\x02\x01\x01\0\0\0",
                            10),
                "beginnt nicht"},
        BadFile{"tooLarge", std::string(MaxAssignmentBytes + 1, '#'), "zu groß"},
        BadFile{"newerFormat", With("format = 1", "format = 3\nhomework = yes"), "neueren Version"},
        BadFile{"noFormat", With("format = 1\n", ""), "'format' fehlt"},
        BadFile{"unknownSetting", With("seed", "\x1b[2J = 1\nseed"),
                "Zeile 9: unbekannte Einstellung"},
        BadFile{"twice", With("level = 3", "level = 3\nlevel = 4"),
                "Zeile 7: 'level' steht zweimal da"},
        BadFile{"notASetting", With("count = 12", "count 12"), "erwartet wird eine Einstellung"},
        BadFile{"levelNine", With("level = 3", "level = 9"), "endet, wenn es Stufe 9 erreicht"},
        BadFile{"levelHuge", With("level = 3", "level = 99999999999"),
                "Stufe ist keine ganze Zahl"},
        BadFile{"countTooMany", With("count = 12", "count = 61"), "1 bis 60 Aufgaben"},
        BadFile{"noKinds", With("kinds = W,G", "kinds ="), "mindestens eine Aufgabenart"},
        BadFile{"strangeKind", With("kinds = W,G", "kinds = W,Zins"), "keine Liste aus p, W und G"},
        BadFile{"seedNegative", With("seed = 4711", "seed = -1"), "keine Zahl von 0"},
        BadFile{"seedTooLarge", With("seed = 4711", "seed = 4294967296"), "keine Zahl von 0"},
        BadFile{"idWithSlash", With("id = 7b-20261217-4711", "id = ../../home"), "ihre ID muss"},
        BadFile{"idDotsOnly", With("id = 7b-20261217-4711", "id = .."), "nur aus Punkten"},
        BadFile{"titleWithControl", With("title = Prozent", "title = \x07Prozent"), "Titel"},
        BadFile{"titleNotUtf8", With("title = Prozent", "title = \xc3(Prozent"), "Titel"},
        // What turns a shown title's order around, or hides in it: C1 controls,
        // the bidi marks, embeddings, overrides and isolates, both ends of each range.
        BadFile{"titleWithC1Control", With("title = Prozent", "title = Pro\xc2\x85zent"),
                "Titel darf keine Steuerzeichen"},
        BadFile{"titleWithLastC1Control", With("title = Prozent", "title = Pro\xc2\x9fzent"),
                "Titel darf keine Steuerzeichen"},
        BadFile{"titleWithArabicLetterMark", With("title = Prozent", "title = \xd8\x9cProzent"),
                "Titel darf keine Steuerzeichen"},
        BadFile{"titleWithLeftToRightMark", With("title = Prozent", "title = \xe2\x80\x8eProzent"),
                "Titel darf keine Steuerzeichen"},
        BadFile{"titleWithRightToLeftMark", With("title = Prozent", "title = \xe2\x80\x8fProzent"),
                "Titel darf keine Steuerzeichen"},
        BadFile{"titleWithEmbedding", With("title = Prozent", "title = \xe2\x80\xaaProzent"),
                "Titel darf keine Steuerzeichen"},
        BadFile{"titleWithRightToLeftOverride",
                With("title = Prozent",
                     "title = Prozent\xe2\x80\xae"
                     "fdp.exe"),
                "Titel darf keine Steuerzeichen"},
        BadFile{"titleWithIsolate", With("title = Prozent", "title = \xe2\x81\xa6Prozent"),
                "Titel darf keine Steuerzeichen"},
        BadFile{"titleWithPopIsolate", With("title = Prozent", "title = Prozent\xe2\x81\xa9"),
                "Titel darf keine Steuerzeichen"},
        BadFile{"handInEmpty", With("hand-in = .", "hand-in ="), "Abgabeordner"},
        BadFile{"perPupilMaybe", With("per-pupil = no", "per-pupil = maybe"), "weder yes noch no"},
        BadFile{"focusUnknown", With("per-pupil = no", "per-pupil = no\nfocus = Zins"),
                "focus ist keines von"},
        BadFile{"trainUnknown", With("per-pupil = no", "per-pupil = no\ntrain = x100,faul"),
                "keine Liste von Codes von Fehlern"},
        BadFile{"trainWhatNoTaskProvokes", With("per-pupil = no", "per-pupil = no\ntrain = other"),
                "keine Liste von Codes von Fehlern"}),
    RowName());

// One rule for a name in a file name or a quiz's category: what any system
// takes stays, anything else becomes '_', a character at a time.
TEST(PortableName, KeepsWhatEverySystemTakes) {
    // Dots at both ends go, those inside stay: "../../etc" loses its first two, and each slash
    // becomes '_', which gives "_.._etc". A character of several bytes gives one '_', so the slash
    // and the euro sign of "müller/€" end as two. If nothing is left, the name is "_", never
    // empty. Different texts may share a name, as "jürgen" and "jörgen" do, so it does not tell
    // pupils apart.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"ben", "ben"},
        {"a<b>c:d\"e|f?g*h", "a_b_c_d_e_f_g_h"},
        {"../../etc", "_.._etc"},
        {"jürgen", "j_rgen"},
        {"jörgen", "j_rgen"},
        {".ben.", "ben"},
        {"...", "_"},
        {"", "_"},
        {"müller/€", "m_ller__"},
    };
    for (const auto& [text, name] : cases) EXPECT_EQ(PortableName(text), name) << text;
}

}  // namespace
}  // namespace drill
