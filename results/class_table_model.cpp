#include "results/class_table_model.h"

#include "results/cell_text.h"
#include "results/overview_columns.h"

namespace results {

ClassTableModel::ClassTableModel(std::vector<PupilEntry> pupils, QObject* parent)
    : QAbstractTableModel(parent), pupils_(std::move(pupils)) {}

int ClassTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(pupils_.size());
}

int ClassTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(OverviewColumns().size());
}

QVariant ClassTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const auto column = static_cast<std::size_t>(index.column());
    const PupilEntry& pupil = Pupil(index.row());
    const CellKind kind = OverviewColumns()[column].Kind;
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole: return DisplayText(OverviewCell(pupil.Figures, column), kind);
        case SortRole: return SortKey(OverviewCell(pupil.Figures, column));
        case Qt::ToolTipRole: return pupil.Path;
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(kind == CellKind::Count || kind == CellKind::Percent
                                           ? Qt::AlignRight | Qt::AlignVCenter
                                           : Qt::AlignLeft | Qt::AlignVCenter);
        default: return {};
    }
}

QVariant ClassTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    const OverviewColumn& column = OverviewColumns()[static_cast<std::size_t>(section)];
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole: return ToQString(column.Header);
        case Qt::ToolTipRole:
        case Qt::AccessibleDescriptionRole: return ToQString(column.Meaning);
        default: return {};
    }
}

}  // namespace results
