/*
 * Answers Qt's item views from the pupils' figures, computing each cell on request and storing no
 * cell texts. data() and headerData() turn a role into one reading of the same cell or heading:
 * text for display and screen readers, sort key, tooltip, assignment id or alignment. The headings
 * are put into words once, at construction, while a cell asks for the language at every call.
 */
#include "results/class_table_model.h"

#include <QDir>
#include <QStringList>

#include "language/translated.h"
#include "results/cell_text.h"

namespace results {
namespace {

// The whole of what a row may show cut short, and where it comes from.
QString RowToolTip(const reading::PupilEntry& pupil) {
    QStringList lines{ToQString(pupil.Figures.Login)};
    if (!pupil.Figures.AssignmentTitle.empty()) lines << ToQString(pupil.Figures.AssignmentTitle);
    lines << ClassTableModel::tr("Datei: %1").arg(QDir::toNativeSeparators(pupil.Path));
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

ClassTableModel::ClassTableModel(std::vector<reading::PupilEntry> pupils, QObject* parent)
    : QAbstractTableModel(parent),
      pupils_(std::move(pupils)),
      columns_(OverviewColumns(language::Translated())) {}

int ClassTableModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent is a cell, and a cell has no rows below it, so a view
    // never takes the model for a tree.
    return parent.isValid() ? 0 : static_cast<int>(pupils_.size());
}

int ClassTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant ClassTableModel::data(const QModelIndex& index, int role) const {
    // Comes before Pupil(), whose at() throws on a row beyond the list; an index out of range gets
    // an empty answer instead.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const auto column = static_cast<std::size_t>(index.column());
    const reading::PupilEntry& pupil = Pupil(index.row());
    const CellKind kind = columns_[column].Kind;
    const drill::Language& language = language::Translated();
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return DisplayText(OverviewCell(pupil.Figures, column, language), kind);
        // Made from the cell's value, not from its displayed text: compared as texts, "10" would
        // stand before "9".
        case SortRole: return SortKey(OverviewCell(pupil.Figures, column, language));
        case Qt::ToolTipRole: return RowToolTip(pupil);
        case AssignmentRole: return QString::fromStdString(pupil.Figures.AssignmentId);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(kind == CellKind::Count || kind == CellKind::Percent
                                           ? Qt::AlignRight | Qt::AlignVCenter
                                           : Qt::AlignLeft | Qt::AlignVCenter);
        default: return {};
    }
}

QVariant ClassTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    const OverviewColumn& column = columns_[static_cast<std::size_t>(section)];
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole: return ToQString(column.Header);
        case Qt::ToolTipRole:
        case Qt::AccessibleDescriptionRole: return ToQString(column.Meaning);
        default: return {};
    }
}

}  // namespace results
