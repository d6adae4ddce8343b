#pragma once

#include <vector>

#include <QAbstractTableModel>

#include "reading/class_reading.h"
#include "results/overview_columns.h"

namespace results {

// The class overview as a table: one row per pupil, the overview's columns,
// in the user's language.
// Sorting goes by SortRole, so that numbers sort as numbers and a rate
// without tasks below every rate.
class ClassTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int SortRole = Qt::UserRole;
    // The id of the assignment a row is a hand-in of; empty for a learning
    // record. The class table filters by it.
    static constexpr int AssignmentRole = Qt::UserRole + 1;

    explicit ClassTableModel(std::vector<reading::PupilEntry> pupils, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const reading::PupilEntry& Pupil(int row) const {
        return pupils_.at(static_cast<std::size_t>(row));
    }

private:
    std::vector<reading::PupilEntry> pupils_;
    std::vector<OverviewColumn> columns_;
};

}  // namespace results
