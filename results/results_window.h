#pragma once

#include <string>

#include <QMainWindow>
#include <QModelIndex>

#include "reading/class_reading.h"

class QComboBox;
class QMenu;
class QSortFilterProxyModel;
class QTabWidget;

namespace results {

class AssignmentPage;
class ClassTableModel;

// The window "Auswertung": a class overview, with the tasks of the assignments
// handed in, and a tab per pupil opened from it, or, for a pupil's own record, that pupil's
// progress alone. Both list the files that were left out or doubted. Records are opened from the
// menu, from the folders opened last, or by dropping files and folders on the window; without any,
// the overview says how.
class ResultsWindow final : public QMainWindow {
    Q_OBJECT
public:
    enum class Audience { Teacher, Pupil };

    ResultsWindow(reading::ClassReading classReading, Audience audience, QWidget* parent = nullptr);

public slots:
    // Opens the pupil in a tab of their own, or shows the tab already open.
    void OpenPupil(const QModelIndex& index);
    // Shows the class of the records among these files and folders (their
    // subfolders included) instead of what was shown. Returns false, having
    // said so, when there is not a single record among them.
    bool OpenRecords(const QStringList& filesAndFolders);
    void ChooseFiles();
    void ChooseFolder();
    void SaveCsv();
    void SavePdf();
    void PrintWithPreview();
    // Opens the worksheet dialog on a practice sheet for the pupil whose tab
    // or own view is shown, else for the class.
    void MakePracticeSheet();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void ShowReading();
    QWidget* ClassPage();
    QWidget* Invitation();
    // The choice of the class table's rows: every row, the free games, or one
    // assignment's hand-ins; none without hand-ins.
    QWidget* RowsChoice(QWidget* parent);
    // The class as the table shows it, for its exports.
    reading::ClassReading ShownReading() const;
    QWidget* NotesList(QWidget* parent) const;
    void AddMenus();
    void FillRecentMenu();
    // The assignment whose hand-ins the class table shows alone; empty for
    // all rows or the free games.
    std::string ChosenAssignment() const;

    reading::ClassReading reading_;
    Audience audience_;
    QTabWidget* tabs_ = nullptr;
    // The tabs that stay: the class, and its assignments' tasks.
    int fixedTabs_ = 0;
    AssignmentPage* assignment_ = nullptr;
    ClassTableModel* model_ = nullptr;
    QSortFilterProxyModel* sorted_ = nullptr;
    QComboBox* rows_ = nullptr;
    QMenu* recent_ = nullptr;
    QList<QAction*> classActions_;
    QAction* practice_ = nullptr;
};

}  // namespace results
