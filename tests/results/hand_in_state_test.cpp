// What a hand-in keeps of its assignment and its state, read as it is: the
// tasks set, the level, finished or begun; which of a pupil's attempts counts;
// whose file a hand-in is; refused and repeated answers.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>

#include "reading/class_reading.h"
#include "reading/record_reader.h"
#include "tests/results/hand_in_fixture.h"
#include "tests/results/record_fixture.h"

namespace results::test {
namespace {

using drill::Mistake;
using reading::CountOf;
// This is 2027-01-15T08:00:00Z. The finishing times written out in the tests belong to the same
// morning and have to move with it.
constexpr int64_t At = 1'800'000'000;
// The id must be the one WriteThird puts into the assignment's text: where the two differ, the
// hand-in is expected to be read without its assignment.
const record::AssignmentRef Percent{"7b-1", "Prozente"};

// A hand-in of schema 3 of `login` for an assignment of eight tasks at level 5.
void WriteThird(const QString& path, const std::string& login, int64_t at,
                const std::vector<HandInCheck>& checks, std::optional<std::string> finishedAt) {
    // The journal goes first because the update only changes rows already there. A failed ASSERT
    // returns from this helper alone, so the test that called it goes on.
    ASSERT_EQ(WriteHandIn(path, login, Percent, at, checks), "");
    ASSERT_EQ(SetAssignmentState(path, HandInAssignment("7b-1", "Prozente", 8, 5), finishedAt), "");
}

// Reads all records found in the folder together, so attempts and owners are compared across the
// files a test has put there.
reading::ClassReading Read(const QTemporaryDir& folder) {
    return reading::ReadClass(reading::FindRecordFiles({folder.path()}));
}

// Path and words must match in one and the same note. The path is compared by its end, so
// ben.sqlite would also match old-ben.sqlite.
bool NotesSay(const reading::ClassReading& reading, const QString& file, const QString& words) {
    return std::any_of(reading.Notes.cbegin(), reading.Notes.cend(), [&](const auto& note) {
        return note.Path.endsWith(file) && note.Reason.contains(words);
    });
}

// Serves the failure messages: gtest evaluates what is streamed into an assertion only when it
// fails.
std::string AllNotes(const reading::ClassReading& reading) {
    std::string all;
    for (const reading::FileNote& note : reading.Notes)
        all += note.Path.toStdString() + ": " + note.Reason.toStdString() + "\n";
    return all;
}

TEST(HandInState, TheStoredAssignmentGivesTasksLevelAndWhetherFinished) {
    QTemporaryDir folder;
    // Ben has checked two of eight tasks and still counts as finished: the stored time decides,
    // not the number of checks. Mia's file has no such time and is only begun.
    WriteThird(folder.filePath("ben.sqlite"), "ben", At, {{1}, {2}}, "2027-01-15T08:00:09Z");
    WriteThird(folder.filePath("mia.sqlite"), "mia", At, {{1}}, std::nullopt);
    const reading::ClassReading reading = Read(folder);
    ASSERT_EQ(reading.Pupils.size(), 2u) << AllNotes(reading);
    const reading::PupilFigures& ben = reading.Pupils[0].Figures;
    ASSERT_TRUE(ben.Assignment);
    EXPECT_EQ(ben.TasksSet(), 8);
    EXPECT_EQ(ben.HighestLevel, 5) << "the assignment's level, not the free game's";
    EXPECT_EQ(ben.LastLevel, 5);
    EXPECT_TRUE(ben.Finished());
    EXPECT_FALSE(reading.Pupils[1].Figures.Finished());

    // Both pupils checked task 1, hence 2 at index 0. Nobody reached task 8, which must still have
    // its row, at index 7 with 0.
    const std::vector<reading::TaskFigures> tasks = reading::TasksOf(reading, "7b-1");
    ASSERT_EQ(tasks.size(), 8u) << "every task set, answered or not";
    EXPECT_EQ(tasks[0].Answered, 2);
    EXPECT_EQ(tasks[7].Answered, 0);

    const auto detail = reading::ReadPupilDetail(reading.Pupils[0].Path);
    // The detail is a variant, and std::get throws when it holds another alternative, so this is
    // asserted before the games are looked at.
    ASSERT_TRUE(std::holds_alternative<reading::PupilDetail>(detail));
    ASSERT_EQ(std::get<reading::PupilDetail>(detail).Games.size(), 1u);
    EXPECT_TRUE(std::get<reading::PupilDetail>(detail).Games[0].Won)
        << "a finished assignment is done";
}

TEST(HandInState, AnAssignmentThatIsNoneOrNotItsOwnIsADoubt) {
    QTemporaryDir folder;
    const QString path = folder.filePath("ben.sqlite");
    ASSERT_EQ(WriteHandIn(path, "ben", Percent, At, {{1}}), "");
    // The journal wrote the game for 7b-1, and the stored text now says 7b-9. The figures must
    // survive that, with the assignment unset and the reason given in Problem.
    ASSERT_EQ(SetAssignmentState(path, HandInAssignment("7b-9", "Andere", 8), std::nullopt), "");
    const reading::RecordSummary summary = reading::SummariseRecord(path);
    ASSERT_TRUE(summary.Figures);
    EXPECT_FALSE(summary.Figures->Assignment);
    EXPECT_TRUE(summary.Problem.contains("andere Kennung")) << summary.Problem.toStdString();

    // The same file again, now with a text that is no assignment at all. The figures must still be
    // there beside the problem.
    ASSERT_EQ(RunSql(path, {"UPDATE game SET assignment = 'kein Auftrag'"}), "");
    const reading::RecordSummary broken = reading::SummariseRecord(path);
    ASSERT_TRUE(broken.Figures);
    EXPECT_TRUE(broken.Problem.contains("nicht lesbar")) << broken.Problem.toStdString();
}

TEST(HandInState, ALearningRecordOfSchemaThreeReadsAsBefore) {
    QTemporaryDir folder;
    const QString path = folder.filePath("ben.sqlite");
    ASSERT_EQ(WriteHandIn(path, "ben", std::nullopt, At, {{1}, {2, "7 kg", Mistake::Other}}), "");
    ASSERT_EQ(SetAssignmentState(path, std::nullopt, std::nullopt), "");
    const reading::RecordSummary summary = reading::SummariseRecord(path);
    ASSERT_TRUE(summary.Figures) << summary.Problem.toStdString();
    EXPECT_EQ(summary.Figures->AssignmentId, "");
    EXPECT_EQ(CountOf(summary.Figures->Mistakes, Mistake::Other), 1);
}

// Which attempt counts, as a table: each case writes the attempts in order,
// a later one a minute after the one before.
struct AttemptCase {
    const char* Name;
    std::vector<std::pair<std::vector<HandInCheck>, bool>> Attempts;  // checks, finished
    // Counted from 0 and also the number in the file's name: 1 expects ben-1.sqlite to be the one
    // shown.
    std::size_t Counted;                                              // which attempt
    // How many of the attempts must be noted as holding no checked answer.
    std::size_t LeftOutEmpty;
};

TEST(HandInState, TheFinishedOrFullestAttemptCountsAndAnEmptyOneHidesNothing) {
    const std::vector<HandInCheck> all{{1}, {2}, {3}};
    // Being finished comes before being full: with two finished attempts of three and two checks,
    // the later one counts, index 1. With none finished, two checks beat the one check of the
    // later attempt, index 0. Only when the numbers are equal does the time decide between
    // unfinished ones.
    const std::vector<AttemptCase> cases{
        {"finished, then opened again and closed", {{all, true}, {{}, false}}, 0, 1},
        {"finished, then half-way again", {{all, true}, {{{1}}, false}}, 0, 0},
        {"the last finished of two", {{all, true}, {{{1}, {2}}, true}}, 1, 0},
        {"the one with most checks", {{{{1}, {2}}, false}, {{{1}}, false}}, 0, 0},
        {"the later on a tie", {{{{1}}, false}, {{{2}}, false}}, 1, 0},
    };
    for (const AttemptCase& given : cases) {
        SCOPED_TRACE(given.Name);
        QTemporaryDir folder;
        for (std::size_t i = 0; i < given.Attempts.size(); ++i) {
            const auto& [checks, finished] = given.Attempts[i];
            // Attempt 1 starts at At + 60, which is 08:01:00, the very time its finishing text
            // gives. That text has room for one digit of minutes, so a case can have ten attempts
            // at most.
            const int64_t at = At + 60 * static_cast<int64_t>(i);
            WriteThird(folder.filePath(QStringLiteral("ben-%1.sqlite").arg(i)), "ben", at, checks,
                       finished ? std::optional<std::string>("2027-01-15T08:0" + std::to_string(i) +
                                                             ":00Z")
                                : std::nullopt);
        }
        const reading::ClassReading reading = Read(folder);
        ASSERT_EQ(reading.Pupils.size(), 1u) << AllNotes(reading);
        const reading::PupilEntry& shown = reading.Pupils[0];
        EXPECT_TRUE(shown.Path.endsWith(QStringLiteral("ben-%1.sqlite").arg(given.Counted)))
            << shown.Path.toStdString();
        // All files of the assignment are counted, the empty one too: 2 in the first case,
        // although one attempt is left out.
        EXPECT_EQ(shown.Figures.Attempts, static_cast<int>(given.Attempts.size()));
        for (std::size_t i = 0; i < given.Attempts.size(); ++i) {
            // An attempt that is not shown must not vanish silently: a note on its file has to
            // name ben.
            if (i != given.Counted) {
                EXPECT_TRUE(NotesSay(reading, QStringLiteral("ben-%1.sqlite").arg(i), "ben"))
                    << AllNotes(reading);
            }
        }
        // An attempt passed over for a better one must not be called empty, so the number is
        // compared exactly: 1 in the first case, 0 in the others.
        EXPECT_EQ(std::count_if(reading.Notes.cbegin(), reading.Notes.cend(),
                                [](const auto& note) {
                                    return note.Reason.contains("ohne eine geprüfte Antwort");
                                }),
                  static_cast<long>(given.LeftOutEmpty));
    }
}

// Files owned by other accounts than root, the test's own: numeric ids that
// no account of the test machine is likely to have.
constexpr uid_t Ben = 64101;
constexpr uid_t Mia = 64102;

void Own(const QString& path, uid_t owner) {
    // A group of -1 leaves the group unchanged. chown takes bytes, so encodeName turns the path
    // into the file system's encoding.
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), owner, static_cast<gid_t>(-1)), 0);
}

TEST(HandInState, AHandInOwnedByAnotherAccountCountsForNobody) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving files away needs root";
    QTemporaryDir folder;
    // The logins inside are the owners' numeric names, as the note names an
    // account the system does not know.
    const std::string ben = std::to_string(Ben);
    const std::string mia = std::to_string(Mia);
    WriteThird(folder.filePath("ben.sqlite"), ben, At, {{1}}, std::nullopt);
    WriteThird(folder.filePath("mia.sqlite"), mia, At, {{1}}, std::nullopt);
    // Later, finished and with more checks, this file would win over ben.sqlite by the rules for
    // attempts. Only its owner, Mia, can keep it from being shown.
    WriteThird(folder.filePath("forged.sqlite"), ben, At + 60, {{1}, {2}}, "2027-01-15T08:00:00Z");
    Own(folder.filePath("ben.sqlite"), Ben);
    Own(folder.filePath("mia.sqlite"), Mia);
    Own(folder.filePath("forged.sqlite"), Mia);
    // A learning record in a pupil's own folder is not checked.
    ASSERT_EQ(WriteHandIn(folder.filePath("record.sqlite"), "lea", std::nullopt, At, {{1}}), "");

    const reading::ClassReading reading = Read(folder);
    // Ben's and Mia's own hand-ins and lea's learning record. The record still belongs to the
    // account running the test and is expected to count all the same.
    ASSERT_EQ(reading.Pupils.size(), 3u) << AllNotes(reading);
    EXPECT_TRUE(reading.Pupils[0].Path.endsWith("ben.sqlite")) << "not the forged finished one";
    EXPECT_EQ(reading.Pupils[0].Figures.Attempts, 1);
    // The owner comes first and the claimed login second: the note must say that the file belongs
    // to 64102 and passes for a hand-in of 64101.
    EXPECT_TRUE(NotesSay(reading, "forged.sqlite",
                         QStringLiteral("gehört „%1“, gibt sich aber als Abgabe von „%2“ aus")
                             .arg(QString::fromStdString(mia), QString::fromStdString(ben))))
        << AllNotes(reading);
}

TEST(HandInState, WhereAllHandInsHaveOneOwnerTheCheckIsSkippedAndSaidOnce) {
    QTemporaryDir folder;
    WriteThird(folder.filePath("ben.sqlite"), "ben", At, {{1}}, std::nullopt);
    WriteThird(folder.filePath("mia.sqlite"), "mia", At, {{1}}, std::nullopt);
    const reading::ClassReading reading = Read(folder);
    EXPECT_EQ(reading.Pupils.size(), 2u) << AllNotes(reading);
    // Both files belong to the account running the test, so the owner says nothing about the
    // pupil. Two hand-ins yield a single note, and LeftOut is false because neither is dropped.
    ASSERT_EQ(reading.Notes.size(), 1u) << AllNotes(reading);
    EXPECT_FALSE(reading.Notes[0].LeftOut);
    EXPECT_TRUE(reading.Notes[0].Reason.contains("lässt sich hier nicht prüfen"));
}

// "0,3 kg" is a hundredth of the right 30 kg: refused by the game, diagnosed
// by its value. A wrong unit or no value at all stays unreadable.
TEST(HandInState, AnAnswerRefusedForItsWholePartZeroIsDiagnosedByItsValue) {
    QTemporaryDir folder;
    const QString path = folder.filePath("ben.sqlite");
    // All four checks are first tries of task 1, so the journal's totals run to 4 attempts with 1
    // success, on the last check.
    WriteThird(path, "ben", At,
               {{1, "0,3 kg", Mistake::Unreadable},
                {1, "0,3 m", Mistake::Unreadable},
                {1, "0 kg", Mistake::Unreadable},
                {1}},
               std::nullopt);
    const reading::ClassReading reading = Read(folder);
    ASSERT_EQ(reading.Pupils.size(), 1u) << AllNotes(reading);
    const reading::PupilFigures& ben = reading.Pupils[0].Figures;
    // WriteHandIn stores the same input error for all three refused answers. The split into 1 and
    // 2 can therefore only come from reading the typed text again.
    EXPECT_EQ(CountOf(ben.Mistakes, Mistake::FactorHundred), 1);
    EXPECT_EQ(CountOf(ben.Mistakes, Mistake::Unreadable), 2);
    EXPECT_EQ(ben.RefusedAnswers, 1);
    EXPECT_EQ(ben.Successes, 1) << "the refused answer left the task at its first check";

    const std::vector<reading::TaskFigures> tasks = reading::TasksOf(reading, "7b-1");
    // Each of the three wrong texts was typed once. The one with a diagnosis is expected here, not
    // one of the unreadable ones.
    ASSERT_TRUE(tasks[0].MostFrequentWrong);
    EXPECT_EQ(tasks[0].MostFrequentWrong->Typed, "0,3 kg") << "as typed";
    EXPECT_EQ(tasks[0].MostFrequentWrong->Kind, Mistake::FactorHundred);
    EXPECT_TRUE(tasks[0].MostFrequentWrong->Refused);

    const auto detail = reading::ReadPupilDetail(path);
    ASSERT_TRUE(std::holds_alternative<reading::PupilDetail>(detail));
    const auto& wrong = std::get<reading::PupilDetail>(detail).WrongAnswers;
    // The right answer is not among them, and the order is that of the checks: index 1 is "0,3 m",
    // whose unit is wrong.
    ASSERT_EQ(wrong.size(), 3u);
    EXPECT_EQ(wrong[0].Kind, Mistake::FactorHundred);
    EXPECT_TRUE(wrong[0].Refused);
    EXPECT_EQ(wrong[1].Kind, Mistake::Unreadable);
}

// Enter pressed again on the locked box: the game records the check again.
TEST(HandInState, TheSameAnswerCheckedAgainIsOneMistake) {
    QTemporaryDir folder;
    const QString handIn = folder.filePath("ben.sqlite");
    // Six checks, three mistakes: "3 kg" and its copy with other spaces are one, the two "nix" are
    // one, and "3 kg" on task 2 is one more. The right answer adds none.
    WriteThird(handIn, "ben", At,
               {{1, "3 kg", Mistake::FactorHundred},
                {1, "3  kg ", Mistake::FactorHundred, false},
                {1, "nix", Mistake::Unreadable, false},
                {1, "nix", Mistake::Unreadable, false},
                {1, "", Mistake::Right, false},
                {2, "3 kg", Mistake::Other}},
               std::nullopt);
    const QString record = folder.filePath("ben-record.sqlite");
    // Without an assignment the checks carry no task number, so the repetition has to be
    // recognised without it. Expected is one mistake from two wrong checks.
    ASSERT_EQ(WriteHandIn(record, "ben", std::nullopt, At,
                          {{1, "3 kg", Mistake::FactorHundred},
                           {1, "3 kg", Mistake::FactorHundred, false},
                           {1, "", Mistake::Right, false}}),
              "");
    // Each file is read by its own path, not through Read, so the two in one folder do not affect
    // each other.
    for (const QString& path : {handIn, record}) {
        SCOPED_TRACE(path.toStdString());
        const reading::RecordSummary summary = reading::SummariseRecord(path);
        ASSERT_TRUE(summary.Figures);
        EXPECT_EQ(CountOf(summary.Figures->Mistakes, Mistake::FactorHundred), 1);
        EXPECT_EQ(CountOf(summary.Figures->Mistakes, Mistake::Unreadable), path == handIn ? 1 : 0);
        EXPECT_EQ(CountOf(summary.Figures->Mistakes, Mistake::Other), path == handIn ? 1 : 0)
            << "the same text on another task is another answer";
        const auto detail = reading::ReadPupilDetail(path);
        ASSERT_TRUE(std::holds_alternative<reading::PupilDetail>(detail));
        EXPECT_EQ(std::get<reading::PupilDetail>(detail).WrongAnswers.size(),
                  path == handIn ? 3u : 1u);
    }
}

}  // namespace
}  // namespace results::test
