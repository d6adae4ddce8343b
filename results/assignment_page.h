#pragma once

#include <string>
#include <vector>

#include <QWidget>

#include "reading/class_reading.h"

class QComboBox;
class QLabel;
class QVBoxLayout;

namespace results {

// The hand-ins of one assignment task by task: a row per task with how many
// pupils answered it, how many were right at the first try, and the wrong
// answer most of them gave. Where the pupils handed in several assignments,
// the teacher picks one.
class AssignmentPage final : public QWidget {
    Q_OBJECT
public:
    // The reading must hold a hand-in.
    AssignmentPage(const reading::ClassReading& classReading, QWidget* parent = nullptr);

    // The id of the assignment shown.
    std::string Chosen() const;

private:
    void Show(int choice);

    struct Table {
        reading::AssignmentChoice Assignment;
        int HandIns = 0;
        std::vector<reading::TaskFigures> Rows;
    };
    std::vector<Table> tables_;
    QComboBox* choices_ = nullptr;
    QLabel* summary_ = nullptr;
    QVBoxLayout* layout_ = nullptr;
    QWidget* table_ = nullptr;
};

}  // namespace results
