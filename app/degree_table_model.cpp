/*
 * Presents a vector of degree rows to Qt views as a flat three-column table. The cells and the
 * horizontal headers both take their text from CellText, where row 0 is the header line and the
 * entries start at 1. DegreeColumn bypasses the text and copies the numbers straight from the
 * rows.
 */
#include "app/degree_table_model.h"

#include "app/console_text_codec.h"

#include <algorithm>

void DegreeTableModel::SetRows(std::vector<nexorin::DegreeTableRow> rows) {
    // The reset brackets the swap, because indexes and row counts held by a view go stale with the
    // old rows.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int DegreeTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int DegreeTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 3; }

std::string DegreeTableModel::CellText(int row, int column) const {
    if (row == 0) return (column >= 0 && column < 3) ? nexorin::kDegreeTableHeaders[column] : "";
    if (row < 1 || static_cast<std::size_t>(row) > rows_.size()) return {};
    const nexorin::DegreeTableRow& entry = rows_[static_cast<std::size_t>(row - 1)];
    switch (column) {
        case 0: return std::to_string(entry.vertex);
        case 1: return std::to_string(entry.degree);
        case 2: return entry.label;
        default: return {};
    }
}

QVariant DegreeTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole) return {};
    // Model rows count from 0, so model row 0 is row 1 of CellText, which reads rows_[0].
    return LogicText(CellText(index.row() + 1, index.column()));
}

QVariant DegreeTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return LogicText(CellText(0, section));
    return section + 1;
}

std::vector<std::int32_t> DegreeTableModel::DegreeColumn(std::int32_t n) const {
    std::vector<std::int32_t> degrees;
    degrees.reserve(n > 0 ? static_cast<std::size_t>(n) : 0);
    // A cell's text is its degree in decimal, which reads back as the same
    // number; no text is made for a million rows. Rows past the table read
    // as empty cells, 0.
    const auto filled = static_cast<std::int32_t>(std::min<std::size_t>(rows_.size(), n > 0 ? n : 0));
    for (std::int32_t r = 0; r < filled; ++r) degrees.push_back(rows_[static_cast<std::size_t>(r)].degree);
    // With 3 rows and n = 5 the result is three degrees and two zeros; an n of 0 or less gives an
    // empty vector.
    for (std::int32_t r = filled; r < n; ++r) degrees.push_back(0);
    return degrees;
}
