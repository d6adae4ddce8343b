#pragma once

#include <QMainWindow>
#include <QModelIndex>

#include "results/class_reading.h"

class QSortFilterProxyModel;
class QTabWidget;

namespace results {

class ClassTableModel;

// The window "Auswertung": a class overview with a tab per pupil opened from
// it, or, for a pupil's own record, that pupil's progress alone. Both list
// the files that were left out or doubted.
class ResultsWindow final : public QMainWindow {
    Q_OBJECT
public:
    enum class Audience { Teacher, Pupil };

    ResultsWindow(ClassReading reading, Audience audience, QWidget* parent = nullptr);

public slots:
    // Opens the pupil in a tab of their own, or shows the tab already open.
    void OpenPupil(const QModelIndex& index);
    void SaveCsv();
    void SavePdf();
    void PrintWithPreview();

private:
    QWidget* ClassPage();
    QWidget* NotesList(QWidget* parent) const;
    void AddMenus();

    ClassReading reading_;
    Audience audience_;
    QTabWidget* tabs_ = nullptr;
    ClassTableModel* model_ = nullptr;
    QSortFilterProxyModel* sorted_ = nullptr;
};

}  // namespace results
