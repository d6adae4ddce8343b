// Practice sheets from real records, as the recorder writes them and as the
// program is asked for them: a pupil's record and a class's folder read as
// the evaluation reads them, schema 1 too, files that are none refused, and
// `--worksheet FILE --for RECORD` writing a sheet whose heading names the
// pupil and carries the tips, read back with pdftotext.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "drill/mistake_words.h"
#include "tests/results/hand_in_fixture.h"
#include "tests/results/record_fixture.h"
#include "tests/results/recorded_pupils.h"
#include "tests/worksheet/pdf_text.h"
#include "tests/worksheet/program_run.h"
#include "worksheet/practice_planning.h"
#include "worksheet/practice_source.h"

namespace worksheet {
namespace {

// Built on first use and then shared. The order matters: the expected figures are stored in the
// same order, and tests pair the first of them with the record of "anna", so she must stay at the
// front.
const std::vector<results::test::ScriptedPupil>& Class() {
    static const std::vector<results::test::ScriptedPupil> pupils{
        {"anna", 3, 40, 11},
        {"ben", 2, 30, 12},
        {"cem", 4, 25, 13},
    };
    return pupils;
}

// Compares field by field, so that a failure names the part of the plan that differs.
void ExpectSamePlan(const PracticePlan& read, const PracticePlan& expected) {
    EXPECT_EQ(read.For, expected.For);
    EXPECT_EQ(read.Level, expected.Level);
    EXPECT_EQ(read.Trains, expected.Trains);
    EXPECT_EQ(read.Tips, expected.Tips);
    EXPECT_EQ(read.Aim.Focus, expected.Aim.Focus);
    EXPECT_EQ(read.Aim.Targets, expected.Aim.Targets);
    EXPECT_EQ(read.Note, expected.Note);
}

PracticePlan PlanRead(const QString& path) {
    auto plan = PlanFor(path);
    // ADD_FAILURE works in a function that returns a value, where the ASSERT macros do not
    // compile. The test goes on with an empty plan, so further failures may follow this one; the
    // first gives the reason.
    if (const auto* why = std::get_if<QString>(&plan)) ADD_FAILURE() << why->toStdString();
    return std::holds_alternative<PracticePlan>(plan) ? std::get<PracticePlan>(plan)
                                                      : PracticePlan{};
}

// The records are made once and shared by the tests of this suite, so a test must not change them
// or put files into their folder.
class PracticeRecords : public testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = std::make_unique<QTemporaryDir>();
        for (const results::test::ScriptedPupil& pupil : Class()) {
            // Plays a pupil's game into a record file and returns the figures that a reader should
            // find in it. The tests compare plans made from these figures with plans made from the
            // file.
            results::test::RecordedPupil recorded =
                results::test::PlayAndRecord(pupil, RecordOf(pupil.Login), false);
            ASSERT_EQ(recorded.Problem, "");
            // Added in the order of Class(), which the tests using the first entry depend on.
            expected_.push_back(std::move(recorded.Expected));
        }
    }
    // Deletes the folder with the records as soon as the suite is done, without waiting for the
    // end of the program.
    static void TearDownTestSuite() { folder_.reset(); }

    // Only builds the path and does not look whether the file exists. The name of the file is the
    // login, which keeps the pupils' records apart.
    static QString RecordOf(const std::string& login) {
        return folder_->filePath(QString::fromStdString(login) + QStringLiteral(".sqlite"));
    }

    // Held by pointer so that the folder can be created when the suite starts and removed when it
    // ends.
    static inline std::unique_ptr<QTemporaryDir> folder_;
    static inline std::vector<reading::PupilFigures> expected_;
};

TEST_F(PracticeRecords, APupilsRecordGivesThePlanOfItsFigures) {
    for (const reading::PupilFigures& pupil : expected_) {
        SCOPED_TRACE(pupil.Login);
        // Without a level reached, the plan would fall back to level 1, and a reader that missed
        // the level could pass unnoticed.
        ASSERT_GT(pupil.LastLevel, 0);
        ExpectSamePlan(PlanRead(RecordOf(pupil.Login)), PlanForPupil(pupil));
    }
}

TEST_F(PracticeRecords, ARecordOfTheFirstSchemaGivesTheSamePlan) {
    const QTemporaryDir old;
    const QString path = old.filePath(QStringLiteral("anna-alt.sqlite"));
    // The conversion changes the file it is given, so it works on a copy in a folder of its own.
    // The shared record and the class's folder stay as they were.
    ASSERT_TRUE(QFile::copy(RecordOf("anna"), path));
    ASSERT_EQ(results::test::MakeFirstSchema(path), "");
    ExpectSamePlan(PlanRead(path), PlanForPupil(expected_.front()));
}

TEST_F(PracticeRecords, AFolderGivesItsClasssPlan) {
    // The folder must hold the records of Class() and nothing else: another record in it would
    // count as one more pupil and change the plan.
    ExpectSamePlan(PlanRead(folder_->path()), PlanForClass(expected_));
}

TEST(PracticeSource, WhatIsNoRecordIsRefusedWithItsReason) {
    const QTemporaryDir folder;
    // The name ends like that of a record, so the refusal has to come from the content.
    const QString text = folder.filePath(QStringLiteral("notizen.sqlite"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Prozente üben");
    // Closing writes out what is still buffered, so the text is in the file before PlanFor opens
    // it.
    file.close();
    const QString empty = folder.filePath(QStringLiteral("leer"));
    ASSERT_TRUE(QDir().mkdir(empty));
    // The three cases fail at different points: no such path, a file that is no record, and a
    // folder with nothing to read in it. A part of the message is compared, enough to tell the
    // reasons apart.
    for (const auto& [path, says] : std::vector<std::pair<QString, QString>>{
             {folder.filePath(QStringLiteral("fehlt.sqlite")),
              QStringLiteral("Es gibt keine Datei")},
             {text,
              QStringLiteral("ist kein Lernprotokoll und keine Abgabe, die sich lesen lässt")},
             {empty, QStringLiteral("enthält kein Lernprotokoll und keine Abgabe")}}) {
        const auto plan = PlanFor(path);
        ASSERT_TRUE(std::holds_alternative<QString>(plan)) << path.toStdString();
        EXPECT_TRUE(std::get<QString>(plan).contains(says))
            << std::get<QString>(plan).toStdString();
    }
}

// --- Hand-ins -----------------------------------------------------------------

// A hand-in, as the game writes it now, of an assignment of eight tasks at level 5: every task
// answered, tasks 2 and 5 first with the factor 100 and right at the second try.
void WriteEightTaskHandIn(const QString& path, const std::string& login, int64_t at) {
    std::vector<results::test::HandInCheck> checks;
    for (int task = 1; task <= 8; ++task) {
        // Two checks under the same task number make a first and a second try. The other tasks get
        // one check with the default values, which stands for a right answer.
        if (task == 2 || task == 5) {
            checks.push_back({task, "3000 kg", drill::Mistake::FactorHundred});
            checks.push_back({task, "", drill::Mistake::Right, false});
        } else {
            checks.push_back({task});
        }
    }
    // The game keeps the assignment's whole text in the hand-in, and so its level.
    const drill::Assignment assignment = results::test::HandInAssignment("7b-1", "Prozente", 8, 5);
    // A failed ASSERT leaves this helper but not the test that called it, which then goes on
    // without the file.
    ASSERT_EQ(
        results::test::WriteHandIn(path, login,
                                   record::AssignmentRef{assignment.Id, assignment.Title,
                                                         drill::WriteAssignment(assignment), 8},
                                   at, checks),
        "");
}

// One pupil's eight answers say too little to aim a sheet at, but the sheet is
// at the assignment's level; a class's answers together say enough.
TEST(PracticeHandIns, AreAtTheAssignmentsLevelAndAClassIsPlannedFromItsAnswersTogether) {
    const QTemporaryDir folder;
    const std::vector<std::string> logins{"anna", "ben", "cem", "dana"};
    // Four pupils with eight answers each make 32, well over the 10 needed, and the factor 100
    // occurs 4 * 2 = 8 times. The hand-ins are given different times, 60 apart.
    for (std::size_t i = 0; i < logins.size(); ++i)
        WriteEightTaskHandIn(folder.filePath(QString::fromStdString(logins[i]) + ".sqlite"),
                             logins[i], 1'800'000'000 + static_cast<int64_t>(i) * 60);

    // Read alone, the same file has 8 answers, 2 short of what a plan needs, so its note counts "8
    // von 10".
    const PracticePlan pupil = PlanRead(folder.filePath(QStringLiteral("anna.sqlite")));
    EXPECT_EQ(pupil.Level, 5);
    EXPECT_EQ(pupil.Note,
              "Noch zu wenige Antworten für ein gezieltes Übungsblatt (8 von 10 Aufgaben): ein "
              "gewöhnliches Blatt auf Stufe 5.");

    const PracticePlan wholeClass = PlanRead(folder.path());
    EXPECT_EQ(wholeClass.Level, 5);
    EXPECT_EQ(wholeClass.Note, "");
    EXPECT_EQ(wholeClass.For, "die Klasse");
    EXPECT_EQ(wholeClass.Tips, std::vector<drill::Mistake>{drill::Mistake::FactorHundred});
    // Misses occur in tasks 2 and 5 alone, so the focus follows from the kinds that these have in
    // the assignment. A change in how the assignment is drawn can change it.
    EXPECT_EQ(wholeClass.Aim.Focus, drill::ProblemKind::Prozentwert);
    EXPECT_FALSE(wholeClass.Aim.IsPlain());
}

TEST(PracticeHandIns, ALoneHandInInAFolderStillGivesAnOrdinarySheetWithItsNote) {
    const QTemporaryDir folder;
    // One file in a folder is planned as a class, but the limit of 10 answers is the same, and the
    // note has the same words as for a single pupil.
    WriteEightTaskHandIn(folder.filePath(QStringLiteral("anna.sqlite")), "anna", 1'800'000'000);
    const PracticePlan plan = PlanRead(folder.path());
    EXPECT_EQ(plan.Level, 5);
    EXPECT_TRUE(plan.Aim.IsPlain());
    EXPECT_EQ(plan.Note,
              "Noch zu wenige Antworten für ein gezieltes Übungsblatt (8 von 10 Aufgaben): ein "
              "gewöhnliches Blatt auf Stufe 5.");
}

// --- The program -------------------------------------------------------------

TEST_F(PracticeRecords, ThePracticeSheetsHeadingNamesThePupilAndCarriesTheTips) {
    // The sheets go to a folder of their own, since the records' folder is read as a class by
    // other tests.
    const QTemporaryDir out;
    for (const reading::PupilFigures& pupil : expected_) {
        SCOPED_TRACE(pupil.Login);
        const QString sheet = out.filePath(QString::fromStdString(pupil.Login) + ".pdf");
        // Starts the program itself, so the options, the reading of the record and the drawing of
        // the sheet are tested together. The expected plan below comes from the known figures, not
        // from the record.
        const worksheet::test::ProgramRun run = worksheet::test::RunProgram(
            {QStringLiteral("--worksheet"), sheet, QStringLiteral("--for"), RecordOf(pupil.Login),
             QStringLiteral("--seed"), QStringLiteral("7")});
        ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
        const QStringList pages = test::PdfPages(sheet);
        // An unreadable sheet gives an empty list, which has no first page to look at.
        ASSERT_FALSE(pages.isEmpty());
        const QString first = test::Flattened(pages.constFirst());
        const PracticePlan plan = PlanForPupil(pupil);
        EXPECT_TRUE(first.contains(
            QStringLiteral("Prozentrechnung – Übungsblatt für %1").arg(pupil.Login.c_str())))
            << first.toStdString();
        EXPECT_TRUE(first.contains(QStringLiteral("Übt: ") + QString::fromStdString(plan.Trains)))
            << first.toStdString();
        // Without a tip, the loop below would check nothing and the test would pass without having
        // seen one.
        EXPECT_FALSE(plan.Tips.empty());
        // The advice is flattened like the page: the paper may break its lines anywhere, and a
        // plain comparison would fail at the first break.
        for (const drill::Mistake mistake : plan.Tips)
            EXPECT_TRUE(first.contains(test::Flattened(
                QString::fromStdString(drill::MistakeAdvice(mistake, drill::German())))))
                << first.toStdString();
    }
}

TEST_F(PracticeRecords, TheSameTasksGoToAnAssignmentAndAQuiz) {
    const QTemporaryDir out;
    const QString assignment = out.filePath(QStringLiteral("anna.talmiron"));
    const QString quiz = out.filePath(QStringLiteral("anna.xml"));
    // The two calls differ in the file name alone, so its ending decides whether an assignment or
    // a quiz is written. Record and seed are the same.
    for (const QString& file : {assignment, quiz})
        ASSERT_EQ(worksheet::test::RunProgram({QStringLiteral("--worksheet"), file,
                                               QStringLiteral("--for"), RecordOf("anna"),
                                               QStringLiteral("--seed"), QStringLiteral("7")})
                      .ExitCode,
                  0);
    const PracticePlan plan = PlanForPupil(expected_.front());
    QFile written(assignment);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(written.readAll());
    // No count is given on the command line, so the 10 tasks in the title are the program's
    // default.
    EXPECT_TRUE(text.contains(
        QStringLiteral("title = Übungsblatt für anna – Stufe %1, 10 Aufgaben").arg(plan.Level)))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("level = %1\n").arg(plan.Level)));
    // Compares two truth values: the line with format 2 must be there when the plan has an aim and
    // must be absent when it is plain. An assertion of its presence alone would miss the second
    // case.
    EXPECT_EQ(text.contains(QStringLiteral("format = 2\n")), !plan.Aim.IsPlain());
    QFile xml(quiz);
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    EXPECT_TRUE(
        QString::fromUtf8(xml.readAll())
            .contains(
                QStringLiteral("Prozentrechnung Übungsblatt für anna Stufe %1").arg(plan.Level)));
}

// The category names the class in words, as a teacher reads it in Moodle;
// file-name rules are for files only.
TEST_F(PracticeRecords, TheClassQuizsCategoryKeepsItsWords) {
    const QTemporaryDir out;
    const QString quiz = out.filePath(QStringLiteral("klasse.gift"));
    // The folder that holds the records is passed, not a file, so the quiz is for the class. No
    // seed is given, because the text looked for does not depend on the tasks drawn.
    ASSERT_EQ(
        worksheet::test::RunProgram({QStringLiteral("--worksheet"), quiz, QStringLiteral("--for"),
                                     QFileInfo(RecordOf("anna")).path()})
            .ExitCode,
        0);
    QFile written(quiz);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(written.readAll());
    // The text ends before the level's number, so the test holds whatever level the class is at.
    EXPECT_TRUE(
        text.contains(QStringLiteral("$CATEGORY: $course$/Prozentrechnung Übungsblatt "
                                     "für die Klasse Stufe ")))
        << text.toStdString();
}

TEST_F(PracticeRecords, ABadForIsRefusedAndLeavesNoFile) {
    const QTemporaryDir out;
    const QString sheet = out.filePath(QStringLiteral("blatt.pdf"));
    // The first case fails on the record, the other two on options that contradict it: level and
    // kinds follow from the record's figures and can't be set beside it.
    for (const auto& [arguments, says] : std::vector<std::pair<QStringList, QString>>{
             {{QStringLiteral("--for"), out.filePath(QStringLiteral("fehlt.sqlite"))},
              QStringLiteral("Es gibt keine Datei und keinen Ordner")},
             {{QStringLiteral("--for"), RecordOf("anna"), QStringLiteral("--level"),
               QStringLiteral("3")},
              QStringLiteral("--level geht nicht mit --for")},
             {{QStringLiteral("--for"), RecordOf("anna"), QStringLiteral("--kinds"),
               QStringLiteral("p")},
              QStringLiteral("--kinds geht nicht mit --for")}}) {
        const worksheet::test::ProgramRun run = worksheet::test::RunProgram(
            QStringList{QStringLiteral("--worksheet"), sheet} + QStringList(arguments));
        EXPECT_EQ(run.ExitCode, 2) << run.Err.toStdString();
        EXPECT_TRUE(run.Err.contains(says)) << run.Err.toStdString();
        // Exactly one line break means that the refusal is a single line, without a usage text or
        // a second message after it.
        EXPECT_EQ(run.Err.count(QLatin1Char('\n')), 1) << run.Err.toStdString();
        // The cases share one path, so a sheet left behind by one of them would also make the
        // later ones fail here.
        EXPECT_FALSE(QFile::exists(sheet));
    }
}

}  // namespace
}  // namespace worksheet
