#pragma once

#include <optional>

#include <QDialog>
#include <QMessageBox>

#include "worksheet/assignment_file.h"
#include "worksheet/sheet.h"

class QCheckBox;
class QPushButton;
class QSpinBox;

namespace worksheet {

class SaveAsker;

// Orders a worksheet: level, number of tasks, kinds, with or without
// solutions; "Vorschau" shows it in the print preview, from which the teacher
// prints it or saves it as PDF, and "Als Übung speichern" saves the same
// tasks as an assignment for pupils to play. The dialog stays open for the
// next sheet. Ordered a practice sheet, it makes that sheet, at the level and
// of the kinds the controls order.
class SheetDialog : public QDialog {
    Q_OBJECT

public:
    // `seedFixed`: every preview draws from the order's seed; else each draws
    // from a fresh one, so that the next preview brings new tasks.
    explicit SheetDialog(const SheetOrder& order, bool seedFixed, QWidget* parent = nullptr);

    // What the controls order now, with the seed of the next preview.
    SheetOrder Order() const;

    // Saves what the controls order as an assignment at `path` (given the
    // assignment's extension if it lacks it), with the tasks of the sheet
    // previewed last, its pupils' work to go where `handOut` says, that folder
    // made as a drop box where missing; says what went wrong in a message
    // box. Returns, when saved, where the work will land and who reads it.
    std::optional<QString> SaveAssignmentTo(const QString& path,
                                            const HandOut& handOut = HandOut{});
    // Asks `asker` where, under which title and for which hand-in folder, and
    // before replacing a file, then saves as SaveAssignmentTo does.
    std::optional<QString> AskAndSaveAssignment(SaveAsker& asker);

public slots:
    void ShowPreview();
    // Asks in the toolkit's dialogs, saves, and says where the work will land.
    void SaveAssignment();

private:
    void EnableButtons();
    void Say(QMessageBox::Icon icon, const QString& text);

    QSpinBox* level_;
    QSpinBox* count_;
    QCheckBox* rate_;
    QCheckBox* value_;
    QCheckBox* base_;
    QCheckBox* solutions_;
    QPushButton* preview_;
    QPushButton* assignment_;
    uint32_t seed_;
    bool seedFixed_;
    bool previewed_ = false;  // seed_ is the sheet the teacher has seen
    // A practice sheet's plan, which the controls do not change.
    std::optional<PracticePlan> practice_;
};

}  // namespace worksheet
