// The worksheet dialog on a real X server, as a teacher meets it: German names
// on every control, no preview without a kind of task, the preview of the
// sheet with its pages, and a print that fails said. Screenshots of the dialog
// and the previews are kept for a look.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "drill/assignment.h"
#include "worksheet/save_asker.h"
#include "worksheet/sheet_dialog.h"

namespace {

worksheet::SheetOrder Order(int count, bool solutions) {
    worksheet::SheetOrder order;
    order.Request.Level = 3;
    order.Request.Count = count;
    order.Seed = 11;
    order.WithSolutions = solutions;
    return order;
}

QPushButton* Button(const QWidget& dialog, const QString& name) {
    for (auto* button : dialog.findChildren<QPushButton*>())
        if (button->accessibleName() == name) return button;
    return nullptr;
}

// The modal window of a type once it shows; null if none does within a few
// seconds.
template <typename Window>
Window* ShownModal() {
    Window* shown = nullptr;
    const bool visible = QTest::qWaitFor([&] {
        shown = qobject_cast<Window*>(QApplication::activeModalWidget());
        return shown && shown->isVisible();
    });
    return visible ? shown : nullptr;
}

// Answers as a teacher would who means these answers; notes what it was asked.
struct ScriptedAsker : worksheet::SaveAsker {
    QString Chosen;
    bool Replace = false;
    worksheet::HandOut Answer;
    QStringList AskedToReplace;
    bool AskedForHandOut = false;

    std::optional<QString> File() override { return Chosen; }
    bool MayReplace(const QString& path) override {
        AskedToReplace << path;
        return Replace;
    }
    std::optional<worksheet::HandOut> AskHandOut() override {
        AskedForHandOut = true;
        return Answer;
    }
};

drill::Assignment ReadBack(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const auto read = drill::ReadAssignment(file.readAll().toStdString());
    const auto* assignment = std::get_if<drill::Assignment>(&read);
    return assignment ? *assignment : drill::Assignment{};
}

bool KeepScreenshot(const QString& name) {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen && screen->grabWindow(0).save(QStringLiteral(TALMIRON_SHOT_DIR "/") + name);
}

}  // namespace

class SheetDialogTest : public QObject {
    Q_OBJECT
private slots:
    void everyControlHasItsGermanName();
    void noPreviewWithoutAKindOfTask();
    void previewShowsTheSheetsPages_data();
    void previewShowsTheSheetsPages();
    void aFailedPrintIsSaid();
    void savesTheOrderAsAnAssignment();
    void savesTheTasksOfTheSheetPreviewed();
    void replacesAFileOnlyWhenTold_data();
    void replacesAFileOnlyWhenTold();
    void titleAndFolderGivenLandInTheFile();
};

void SheetDialogTest::everyControlHasItsGermanName() {
    const worksheet::SheetDialog dialog(Order(4, true), true);
    QStringList names;
    for (const auto* control : dialog.findChildren<QWidget*>()) {
        if (!qobject_cast<const QSpinBox*>(control) &&
            !qobject_cast<const QAbstractButton*>(control))
            continue;
        QVERIFY2(!control->accessibleName().isEmpty(), control->metaObject()->className());
        names << control->accessibleName();
    }
    names.sort();
    QCOMPARE(names, QStringList({"Als Übung speichern", "Anzahl der Aufgaben", "Grundwert gesucht",
                                 "Handbuch", "Prozentsatz gesucht", "Prozentwert gesucht",
                                 "Schließen", "Spielstärke", "Vorschau", "mit Lösungsseite"}));
}

void SheetDialogTest::noPreviewWithoutAKindOfTask() {
    const worksheet::SheetDialog dialog(Order(4, true), true);
    QPushButton* preview = Button(dialog, QStringLiteral("Vorschau"));
    QVERIFY(preview);
    const auto kinds = dialog.findChildren<QCheckBox*>().mid(0, 3);
    for (auto* kind : kinds) kind->setChecked(false);
    QPushButton* assignment = Button(dialog, QStringLiteral("Als Übung speichern"));
    QVERIFY(!preview->isEnabled());
    QVERIFY(!assignment->isEnabled());
    kinds.last()->setChecked(true);
    QVERIFY(preview->isEnabled());
    QVERIFY(assignment->isEnabled());
    QCOMPARE(dialog.Order().Request.Kinds, std::vector{drill::ProblemKind::Grundwert});
}

void SheetDialogTest::previewShowsTheSheetsPages_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("solutions");
    QTest::addColumn<int>("pages");
    QTest::newRow("four tasks and their solutions: two pages") << 4 << true << 2;
    QTest::newRow("four tasks without solutions: one page") << 4 << false << 1;
    QTest::newRow("twelve tasks: two pages of tasks, one of solutions") << 12 << true << 3;
}

void SheetDialogTest::previewShowsTheSheetsPages() {
    QFETCH(int, count);
    QFETCH(bool, solutions);
    QFETCH(int, pages);
    worksheet::SheetDialog dialog(Order(count, solutions), true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).section(':', 0, 0);
    QVERIFY(KeepScreenshot(QStringLiteral("worksheet-dialog.png")));

    // The preview runs its own event loop until it is closed: look at it from
    // inside that loop.
    int shownPages = -1;
    bool shot = false;
    QTimer::singleShot(0, this, [&] {
        auto* preview = ShownModal<QPrintPreviewDialog>();
        if (!preview) return;
        if (QTest::qWaitForWindowExposed(preview)) {
            auto* widget = preview->findChild<QPrintPreviewWidget*>();
            shownPages = widget ? widget->pageCount() : -1;
            QTest::qWait(200);  // the pages drawn
            shot = KeepScreenshot(QStringLiteral("worksheet-preview %1.png").arg(tag));
        }
        preview->reject();
    });
    Button(dialog, QStringLiteral("Vorschau"))->click();
    QCOMPARE(shownPages, pages);
    QVERIFY(shot);
}

// The preview asks for the sheet again for each print; a printer to a file
// that cannot be made stands for any that fails.
void SheetDialogTest::aFailedPrintIsSaid() {
    worksheet::SheetDialog dialog(Order(4, true), true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QTemporaryDir folder;
    const QString nowhere = folder.filePath(QStringLiteral("fehlt/blatt.pdf"));

    QString said;
    QTimer::singleShot(0, this, [&] {
        auto* preview = ShownModal<QPrintPreviewDialog>();
        if (!preview) return;
        QTimer::singleShot(0, this, [&] {
            if (auto* message = ShownModal<QMessageBox>()) {
                said = message->text() + QLatin1Char(' ') + message->informativeText();
                message->accept();
            }
        });
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(nowhere);
        emit preview->paintRequested(&printer);
        preview->reject();
    });
    Button(dialog, QStringLiteral("Vorschau"))->click();
    QCOMPARE(said, QStringLiteral("Das Arbeitsblatt konnte nicht gedruckt werden. Die Datei „%1“ "
                                  "lässt sich nicht schreiben.")
                       .arg(nowhere));
}

// What the controls order, as an assignment with the extension it needs; its
// pupils' work goes beside it.
void SheetDialogTest::savesTheOrderAsAnAssignment() {
    const QTemporaryDir folder;
    worksheet::SheetDialog dialog(Order(7, true), true);
    QVERIFY(dialog.SaveAssignmentTo(folder.filePath("7b")));
    QFile file(folder.filePath("7b.talmiron"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const auto read = drill::ReadAssignment(file.readAll().toStdString());
    if (const auto* why = std::get_if<std::string>(&read)) QFAIL(why->c_str());
    const drill::Assignment& assignment = std::get<drill::Assignment>(read);
    QCOMPARE(assignment.Request.Level, 3);
    QCOMPARE(assignment.Request.Count, 7);
    QCOMPARE(assignment.Seed, 11u);
    QCOMPARE(assignment.HandIn, std::string("."));
}

// The teacher prints the sheet previewed and hands out the assignment saved
// after it: both must be the same tasks, so the same seed, though each preview
// draws a fresh one.
void SheetDialogTest::savesTheTasksOfTheSheetPreviewed() {
    const QTemporaryDir folder;
    worksheet::SheetDialog dialog(Order(5, false), false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QString previewed;
    for (int preview = 0; preview < 2; ++preview) {
        QTimer::singleShot(0, this, [&] {
            auto* shown = ShownModal<QPrintPreviewDialog>();
            if (!shown) return;
            previewed = shown->printer()->docName();
            shown->reject();
        });
        Button(dialog, QStringLiteral("Vorschau"))->click();
    }
    ScriptedAsker asker;
    asker.Chosen = folder.filePath(QStringLiteral("blatt"));
    QVERIFY(dialog.AskAndSaveAssignment(asker));
    const drill::Assignment saved = ReadBack(folder.filePath(QStringLiteral("blatt.talmiron")));
    QVERIFY(!previewed.isEmpty());
    QCOMPARE(QStringLiteral("Arbeitsblatt %1").arg(saved.Seed), previewed);
}

void SheetDialogTest::replacesAFileOnlyWhenTold_data() {
    QTest::addColumn<bool>("replace");
    QTest::newRow("no: the old file stays") << false;
    QTest::newRow("yes: the assignment replaces it") << true;
}

// The extension is added before the question, so that the file asked about is
// the one that would go.
void SheetDialogTest::replacesAFileOnlyWhenTold() {
    QFETCH(bool, replace);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("7b.talmiron"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("alt");
    }
    worksheet::SheetDialog dialog(Order(7, true), true);
    ScriptedAsker asker;
    asker.Chosen = folder.filePath(QStringLiteral("7b"));
    asker.Replace = replace;
    QCOMPARE(dialog.AskAndSaveAssignment(asker).has_value(), replace);
    QCOMPARE(asker.AskedToReplace, QStringList{path});
    QCOMPARE(asker.AskedForHandOut, replace);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    if (replace)
        QCOMPARE(ReadBack(path).Request.Count, 7);
    else
        QCOMPARE(file.readAll(), QByteArray("alt"));
}

// The default folder "Abgaben" is made beside the file; the title as typed.
void SheetDialogTest::titleAndFolderGivenLandInTheFile() {
    const QTemporaryDir folder;
    worksheet::SheetDialog dialog(Order(6, true), true);
    ScriptedAsker asker;
    asker.Chosen = folder.filePath(QStringLiteral("prozente.talmiron"));
    asker.Answer.Title = QStringLiteral("Prozente vor den Ferien");
    asker.Answer.HandIn = QStringLiteral("Abgaben");
    QVERIFY(dialog.AskAndSaveAssignment(asker));
    QVERIFY(asker.AskedToReplace.isEmpty());
    const drill::Assignment saved = ReadBack(asker.Chosen);
    QCOMPARE(saved.Title, std::string("Prozente vor den Ferien"));
    QCOMPARE(saved.HandIn, std::string("Abgaben"));
    QCOMPARE(saved.Request.Count, 6);
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("Abgaben"))).isDir());
}

QTEST_MAIN(SheetDialogTest)
#include "sheet_dialog_test.moc"
