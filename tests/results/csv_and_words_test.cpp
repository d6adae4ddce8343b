// The CSV's quoting of logins a record may hold and its headings, a pupil's
// progress in words to the pupil and to the teacher, and the scale of a chart
// of counts.
#include <gtest/gtest.h>

#include <QList>
#include <QString>

#include "results/count_scale.h"
#include "results/csv_export.h"
#include "results/progress_words.h"

namespace results {
namespace {

// Figures are filled in by hand and the text or scale made from them is compared, with no record
// file involved. The first part runs logins and rates through OverviewCsv and looks at the raw
// bytes. The second joins the lines of ProgressInWords and searches them for German phrases, once
// as the pupil reads them and once as the teacher does. The chart's scale is checked from a table
// of counts, and the last test returns to the words for an assignment.
struct LoginCase {
    const char* Name;
    const char* Login;
    const char* Field;  // as the CSV's row starts
};

// GoogleTest prints a parameter through this operator; without it a failure would show the
// struct's bytes.
std::ostream& operator<<(std::ostream& out, const LoginCase& login) { return out << login.Name; }

// Each expected field ends in the separator, so a field that runs on too long fails as well. In
// formulaIsText two rules meet: the leading = gets an apostrophe, then the quotes inside are
// doubled and the whole field is quoted. +49 holds nothing that needs quoting and gets the
// apostrophe alone.
const LoginCase Logins[] = {
    {"plain", "anna", "anna;"},
    {"umlautStaysUtf8", "jörg", "jörg;"},
    {"semicolonIsQuoted", "a;b", "\"a;b\";"},
    {"quoteIsDoubled", "sa\"m", "\"sa\"\"m\";"},
    {"lineBreakIsQuoted", "a\nb", "\"a\nb\";"},
    {"blankAtTheEdgeIsQuoted", " anna", "\" anna\";"},
    {"formulaIsText", "=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\";"},
    {"plusIsText", "+49", "'+49;"},
    {"atIsText", "@SUM(A1)", "'@SUM(A1);"},
};

class CsvLogin : public ::testing::TestWithParam<LoginCase> {};

TEST_P(CsvLogin, isOneFieldASpreadsheetTakesAsText) {
    reading::PupilFigures pupil;
    pupil.Login = GetParam().Login;
    const QByteArray csv = OverviewCsv({pupil});
    // The first \r\n ends the headings, and 2 steps over it to the pupil's row. A bare \n inside a
    // login is part of the field and ends no row.
    const qsizetype row = csv.indexOf("\r\n") + 2;
    EXPECT_TRUE(csv.mid(row).startsWith(GetParam().Field)) << csv.mid(row).toStdString();
}

// Test names may hold only letters, digits and underscores and must be unique, which is why the
// cases are named in one word.
INSTANTIATE_TEST_SUITE_P(Logins, CsvLogin, ::testing::ValuesIn(Logins),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(CsvRow, ratesHaveADecimalCommaAndNoTasksNoRate) {
    reading::PupilFigures pupil;
    pupil.Login = "anna";
    pupil.Games = 2;
    pupil.Tasks = 3;
    pupil.Successes = 2;
    // Two of three gives 66,7 both overall and for this kind. The two kinds left at zero tasks
    // must give empty fields, not a rate of 0.
    pupil.ByKind[0] = {3, 2};
    pupil.HighestLevel = 4;
    reading::CountOf(pupil.Mistakes, drill::Mistake::Rounded) = 5;
    const QByteArray csv = OverviewCsv({pupil});
    EXPECT_TRUE(csv.endsWith("anna;;1;2;3;66,7;66,7;;;4;;gerundet;0;0;0;5;0;0\r\n"))
        << csv.toStdString();
}

TEST(CsvHeadings, everyRateSaysWhatItCounts) {
    const QByteArray csv = OverviewCsv({});
    // The three bytes before the first heading are skipped, and the length is shortened by the
    // same 3 so that the last heading ends before \r\n.
    const QList<QByteArray> headings = csv.mid(3, csv.indexOf("\r\n") - 3).split(';');
    for (const char* heading :
         {"beim ersten Mal richtig (%)", "Prozentsatz beim ersten Mal richtig (%)",
          "Prozentwert beim ersten Mal richtig (%)", "Grundwert beim ersten Mal richtig (%)",
          "höchste Stufe", "zuletzt gespielt"})
        EXPECT_TRUE(headings.contains(heading)) << heading << " in " << csv.toStdString();
}

TEST(ProgressWords, aPupilWithoutGamesIsToldSo) {
    const std::vector<std::string> words = ProgressInWords({}, Reader::Pupil);
    ASSERT_EQ(words.size(), 1u);
    EXPECT_NE(words.front().find("noch kein Spiel"), std::string::npos);
}

TEST(ProgressWords, theHardestKindAndTheCommonestMistakesComeFirst) {
    reading::PupilFigures pupil;
    pupil.Games = 1;
    pupil.Tasks = 30;
    pupil.Successes = 20;
    pupil.HighestLevel = 3;
    // The shares are 90, 40 and 70 percent, so the second kind is the hardest; 9 + 4 + 7 are the
    // 20 successes above.
    pupil.ByKind = {reading::KindTally{10, 9}, reading::KindTally{10, 4},
                    reading::KindTally{10, 7}};
    // Set in an order other than by count, so the lines come out as 6, 3, 2 only if they are
    // sorted. The single rounding is the fourth and must drop out.
    reading::CountOf(pupil.Mistakes, drill::Mistake::Rounded) = 1;
    reading::CountOf(pupil.Mistakes, drill::Mistake::FactorHundred) = 6;
    reading::CountOf(pupil.Mistakes, drill::Mistake::WrongFormula) = 3;
    reading::CountOf(pupil.Mistakes, drill::Mistake::Other) = 2;
    std::string all;
    for (const std::string& line : ProgressInWords(pupil, Reader::Pupil)) all += line + "\n";
    EXPECT_NE(all.find("Am meisten üben solltest du: Prozentwert"), std::string::npos) << all;
    const auto factor = all.find("6-mal: Das Komma");
    const auto formula = all.find("3-mal: Du hast mit der falschen Formel");
    const auto other = all.find("2-mal: Du hast dich verrechnet");
    ASSERT_NE(factor, std::string::npos) << all;
    ASSERT_NE(formula, std::string::npos) << all;
    ASSERT_NE(other, std::string::npos) << all;
    EXPECT_LT(factor, formula);
    EXPECT_LT(formula, other);
    // Three are enough for a pupil to work on.
    EXPECT_EQ(all.find("gerundet, obwohl"), std::string::npos) << all;
}

TEST(ProgressWords, theTeacherReadsAboutThePupilByName) {
    reading::PupilFigures pupil;
    pupil.Login = "ben";
    pupil.Games = 2;
    pupil.Tasks = 20;
    pupil.Successes = 12;
    pupil.HighestLevel = 4;
    // The third kind has no tasks and must not pass for the hardest; that is the second with 4 of
    // 10. 8 + 4 of 20 tasks make the 60 % expected below.
    pupil.ByKind = {reading::KindTally{10, 8}, reading::KindTally{10, 4}, reading::KindTally{}};
    reading::CountOf(pupil.Mistakes, drill::Mistake::GivenValue) = 5;
    std::string all;
    for (const std::string& line : ProgressInWords(pupil, Reader::Teacher)) all += line + "\n";
    for (const char* said : {"ben hat 2 Spiele gespielt", "60 % der Aufgaben",
                             "Am meisten üben sollte ben: Prozentwert",
                             "Diese Fehler kommen bei ben am häufigsten vor:",
                             "5-mal: gegebenen Wert übernommen. Tipp für ben: "})
        EXPECT_NE(all.find(said), std::string::npos) << said << " in\n" << all;
    // Not a word to the pupil.
    for (const char* spoken : {"Du ", "du:", "dir", "dein", "Dein"})
        EXPECT_EQ(all.find(spoken), std::string::npos) << spoken << " in\n" << all;
    // Only Games is reset. With no game played the remaining counts must not be spoken of.
    pupil.Games = 0;
    EXPECT_EQ(ProgressInWords(pupil, Reader::Teacher).front(),
              "Hier steht noch nichts: ben hat noch kein Spiel gespielt.");
}

// Every tick a whole count, few ticks, and the largest count on the axis.
TEST(CountScale, ticksAreWholeCounts) {
    // Ticks counts both ends of the axis, so the step between two ticks is Top / (Ticks - 1).
    struct Case {
        int64_t Largest;
        int64_t Top;
        int Ticks;
    };
    // A count of 0 still gets an axis up to 1. 17 goes to 20 in steps of 5, 41 to 50 in steps of
    // 10, and 1234 to 1400 in steps of 200.
    for (const Case& c : {Case{0, 1, 2}, Case{1, 1, 2}, Case{2, 2, 3}, Case{8, 8, 9},
                          Case{9, 10, 6}, Case{17, 20, 5}, Case{41, 50, 6}, Case{1234, 1400, 8}}) {
        const CountScale scale = ScaleForCounts(c.Largest);
        EXPECT_EQ(scale.Top, c.Top) << c.Largest;
        EXPECT_EQ(scale.TickCount, c.Ticks) << c.Largest;
        EXPECT_EQ(scale.Top % (scale.TickCount - 1), 0) << c.Largest;
    }
}

}  // namespace
}  // namespace results

namespace results::test {
namespace {

// A hand-in is spoken of as the one assignment it is, its counts in the form
// they ask for.
TEST(ProgressWords, anAssignmentIsSpokenOfAsOne) {
    reading::PupilFigures anna;
    anna.Login = "ux_anna";
    anna.Games = 1;
    anna.Tasks = 8;
    anna.Successes = 8;
    anna.AssignmentId = "7b-1";
    anna.AssignmentTitle = "Prozente";
    drill::Assignment assignment;
    assignment.Id = "7b-1";
    // The words take "8 von 8" from Tasks and this count, and the level from the request below.
    assignment.Request.Count = 8;
    assignment.Request.Level = 3;
    anna.Assignment = assignment;
    anna.HighestLevel = 3;
    anna.FinishedAt = "2027-01-15T08:00:00Z";
    std::string all;
    for (const std::string& line : ProgressInWords(anna, Reader::Teacher)) all += line + "\n";
    for (const char* said : {"ux_anna hat in der Übung „Prozente“ 8 von 8 Aufgaben bearbeitet.",
                             "Die Übung ist auf Stufe 3.", "ux_anna hat die Übung geschafft."})
        EXPECT_NE(all.find(said), std::string::npos) << said << " in\n" << all;
    // Games is 1 here, yet the word for a game must not appear in what is said of an assignment.
    EXPECT_EQ(all.find("Spiel"), std::string::npos) << all;

    // The same pupil again, now unfinished, with every count at one: 1 of 2 tasks leaves one
    // missing, and the singular forms "fehlt", "einmal" and "eine Antwort" are expected.
    anna.FinishedAt.clear();
    anna.Tasks = 1;
    anna.Successes = 0;
    anna.Mistakes = {};
    reading::CountOf(anna.Mistakes, drill::Mistake::FactorHundred) = 1;
    anna.RefusedAnswers = 1;
    assignment.Request.Count = 2;
    anna.Assignment = assignment;
    all.clear();
    for (const std::string& line : ProgressInWords(anna, Reader::Pupil)) all += line + "\n";
    for (const char* said :
         {"1 von 2 Aufgaben bearbeitet", "noch nicht fertig: 1 Aufgabe fehlt noch",
          "einmal: Das Komma", "3/100 statt 0,03 (eine Antwort mit 0"})
        EXPECT_NE(all.find(said), std::string::npos) << said << " in\n" << all;
}

}  // namespace
}  // namespace results::test
