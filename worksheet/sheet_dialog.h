#pragma once

#include <QDialog>

#include "worksheet/sheet.h"

class QCheckBox;
class QPushButton;
class QSpinBox;

namespace worksheet {

// Orders a worksheet: level, number of tasks, kinds, with or without
// solutions; "Vorschau" shows it in the print preview, from which the teacher
// prints it or saves it as PDF. The dialog stays open for the next sheet.
class SheetDialog : public QDialog {
    Q_OBJECT

public:
    // `seedFixed`: every preview draws from the order's seed; else each draws
    // from a fresh one, so that the next preview brings new tasks.
    explicit SheetDialog(const SheetOrder& order, bool seedFixed, QWidget* parent = nullptr);

    // What the controls order now, with the seed of the next preview.
    SheetOrder Order() const;

public slots:
    void ShowPreview();

private:
    void EnablePreview();

    QSpinBox* level_;
    QSpinBox* count_;
    QCheckBox* rate_;
    QCheckBox* value_;
    QCheckBox* base_;
    QCheckBox* solutions_;
    QPushButton* preview_;
    uint32_t seed_;
    bool seedFixed_;
};

}  // namespace worksheet
