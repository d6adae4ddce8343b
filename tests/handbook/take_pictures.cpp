// Takes the pictures of the program's windows that the handbook shows, from
// the program itself with fixed data: a class of scripted pupils, their
// hand-ins of one assignment, the game from a fixed seed. Run by the build on
// Qt's offscreen platform, once per language, so that the pictures never show
// a window as it no longer is.
// Usage: take_pictures FOLDER
#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QMessageBox>
#include <QPainter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "drill/assignment.h"
#include "language/users_language.h"
#include "reading/class_reading.h"
#include "results/results_window.h"
#include "tests/results/hand_in_fixture.h"
#include "tests/results/recorded_pupils.h"
#include "tests/support/typed_answer.h"
#include "tests/window/form_fixture.h"
#include "worksheet/sheet_dialog.h"

using drill::Element;
using window::test::FormFixture;

namespace {

// Each picture is said once: its name is the handbook's, and a failure to
// write it fails the build.
class Album {
public:
    explicit Album(const QString& folder) : folder_(folder) {}

    void Take(QWidget& window, const QString& name) { Keep(window.grab().toImage(), name); }

    void Keep(const QImage& picture, const QString& name) {
        const QString path = folder_.filePath(name + QStringLiteral(".png"));
        // At the highest compression: the pictures go into the package twice, once per language.
        if (picture.isNull() || !picture.save(path, "PNG", 0)) {
            std::fprintf(stderr, "take_pictures: could not write %s\n", qPrintable(path));
            failed_ = true;
        }
    }

    // Shown as on a desktop, with its events handled, before it is taken.
    void Show(QWidget& window) {
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowExposed(&window)) {
            std::fprintf(stderr, "take_pictures: %s was not shown\n",
                         qPrintable(window.windowTitle()));
            failed_ = true;
        }
    }

    bool Failed() const { return failed_; }

private:
    QDir folder_;
    bool failed_ = false;
};

QString WriteClass(const QString& folder) {
    for (const results::test::ScriptedPupil& pupil :
         {results::test::ScriptedPupil{"anna", 4, 30, 21},
          {"ben", 3, 40, 22},
          {"cem", 6, 25, 23},
          {"dilara", 2, 60, 24}}) {
        const std::string problem =
            results::test::PlayAndRecord(
                pupil, QDir(folder).filePath(QString::fromStdString(pupil.Login) + ".sqlite"),
                false)
                .Problem;
        if (!problem.empty()) return QString::fromStdString(problem);
    }
    using drill::Mistake;
    const record::AssignmentRef assignment{"7b-1", "Prozente für die 7b"};
    const std::vector<std::pair<std::string, std::vector<results::test::HandInCheck>>> handIns{
        {"anna", {{1}, {2, "24 kg", Mistake::GivenValue}, {2, "", Mistake::Right, false}, {3}}},
        {"ben", {{1, "3000 kg", Mistake::FactorHundred}, {1, "", Mistake::Right, false}, {2}}},
        {"cem", {{1}, {2, "24 kg", Mistake::GivenValue}, {3}}}};
    for (const auto& [login, checks] : handIns) {
        const std::string problem = results::test::WriteHandIn(
            QDir(folder).filePath(QString::fromStdString(login) + "-7b-1.sqlite"), login,
            assignment, 1'765'500'000, checks);
        if (!problem.empty()) return QString::fromStdString(problem);
    }
    return {};
}

void TakeEvaluation(Album& album, const reading::ClassReading& reading) {
    results::ResultsWindow window(reading, results::ResultsWindow::Audience::Teacher);
    album.Show(window);
    album.Take(window, QStringLiteral("evaluation"));
    auto* tabs = window.findChild<QTabWidget*>();
    tabs->setCurrentIndex(1);
    album.Take(window, QStringLiteral("tasks"));
    tabs->setCurrentIndex(0);
    auto* table = window.findChild<QTableView*>(QStringLiteral("classTable"));
    window.OpenPupil(table->model()->index(0, 0));
    album.Take(window, QStringLiteral("pupil"));
}

void TakeWorksheetDialog(Album& album) {
    worksheet::SheetOrder order;
    order.Request.Level = 3;
    order.Request.Count = 12;
    order.Seed = 11;
    worksheet::SheetDialog dialog(order, true);
    album.Show(dialog);
    album.Take(dialog, QStringLiteral("worksheet-dialog"));
}

// A few tasks won, and the next one answered but not yet checked.
void TakeGame(Album& album) {
    FormFixture fixture(QStringLiteral(TALMIRON_GAME_DIR), 7);
    if (!fixture.Show()) return album.Keep({}, QStringLiteral("game"));
    const drill::DrillState& state = fixture.Form().Drill().State();
    for (int task = 0; task < 6; ++task) {
        fixture.Press(Qt::Key_Return);
        fixture.Type(QString::fromStdString(drill::test::RightAnswer(state.Problem)));
        fixture.Press(Qt::Key_Return);
    }
    fixture.Press(Qt::Key_Return);
    fixture.Type(QString::fromStdString(drill::test::RightAnswer(state.Problem)));
    album.Take(fixture.Form(), QStringLiteral("game"));
}

// How a pupil's hand-in is named, for the picture.
constexpr const char* SampleHandIn = "anna_7b-1_2026-12-17T101500Z_3f9a1c0e5b7d2a41.sqlite";

// The last task of an assignment checked: its word of the end over the game, which
// names where the work went.
bool TakeAssignmentEnd(Album& album) {
    // A fixed folder, so that every build's picture names the same; one run at a time.
    const QString teacher = QDir::temp().filePath(QStringLiteral("talmiron-7b"));
    QLockFile lock(teacher + QStringLiteral(".lock"));
    if (!lock.lock()) return false;
    QDir(teacher).removeRecursively();
    const QDir collect(teacher + QStringLiteral("/abgabe"));
    QDir().mkpath(collect.path());
    const auto handedIn = [&collect] { return !collect.isEmpty(QDir::Files); };
    drill::Assignment assignment;
    assignment.Id = "7b-1";
    assignment.Title = "Prozente für die 7b";
    assignment.Request = {2, 3, {drill::ProblemKind::Prozentwert}};
    assignment.Seed = 7;
    assignment.HandIn = "abgabe";
    FormFixture fixture(QStringLiteral(TALMIRON_GAME_DIR), 7);
    fixture.Form().PlayAssignment({assignment, teacher}, {QStringLiteral(TALMIRON_JOURNAL_MODULE)});
    if (!fixture.Show()) return false;
    const drill::DrillState& state = fixture.Form().Drill().State();
    for (int task = 0; task < 3; ++task) {
        fixture.Press(Qt::Key_Return);
        fixture.Type(QString::fromStdString(drill::test::RightAnswer(state.Problem)));
        fixture.Press(Qt::Key_Return);
        // Handed in before the end, the message names the file rather than saying it is
        // on its way; the window hears of the file just after it lies there.
        if (task == 0 && !QTest::qWaitFor(handedIn, 10000)) return false;
        if (task == 0) QTest::qWait(200);
    }
    if (!QTest::qWaitFor([&] { return fixture.Form().findChild<QMessageBox*>() != nullptr; },
                         10000))
        return false;
    auto* done = fixture.Form().findChild<QMessageBox*>();
    if (!done->text().contains(QDir::toNativeSeparators(collect.path())) ||
        !QTest::qWaitForWindowExposed(done))
        return false;
    // The file's name holds the login, the time and a random part: the picture shows a
    // name of that shape, so that every build's picture, and package, is the same.
    const QString handIn = collect.entryList(QDir::Files).value(0);
    done->setText(done->text().replace(handIn, QString::fromLatin1(SampleHandIn)));
    // The message is a window of its own: laid over the game, where a desktop shows it.
    QImage picture = fixture.Form().grab().toImage();
    const QImage message = done->grab().toImage();
    QPainter painter(&picture);
    painter.drawImage((picture.width() - message.width()) / 2,
                      (picture.height() - message.height()) / 2, message);
    painter.end();
    album.Keep(picture, QStringLiteral("assignment-end"));
    done->accept();
    fixture.Form().close();
    QDir(teacher).removeRecursively();
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: take_pictures FOLDER\n", stderr);
        return 2;
    }
    language::SpeakTheUsersLanguage(application);
    // The folders the evaluation opened last go to settings of the tool's own.
    QStandardPaths::setTestModeEnabled(true);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    Album album(folder);

    // The evaluation's notes name the folder: one of fixed name, so that every
    // build's pictures are the same.
    QTemporaryDir scratch;
    const QDir records(scratch.filePath(QStringLiteral("7b")));
    QDir().mkpath(records.path());
    if (const QString problem = WriteClass(records.path()); !problem.isEmpty()) {
        std::fprintf(stderr, "take_pictures: %s\n", qPrintable(problem));
        return 1;
    }
    TakeEvaluation(album, reading::ReadClass(reading::FindRecordFiles({records.path()})));
    TakeWorksheetDialog(album);
    TakeGame(album);
    if (!TakeAssignmentEnd(album)) {
        std::fputs("take_pictures: the assignment did not end with its work handed in\n", stderr);
        return 1;
    }
    return album.Failed() ? 1 : 0;
}
