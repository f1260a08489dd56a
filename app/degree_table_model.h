#pragma once
// The degree table behind sgDegreeTable: one row per vertex with its number,
// degree and label. Cell texts are made when the view asks, so ten thousand
// rows cost nothing to show.

#include <QAbstractTableModel>
#include <cstdint>
#include <string>
#include <vector>

#include "stats/degree_table.h"

class DegreeTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetRows(std::vector<nexorin::DegreeTableRow> rows);
    const std::vector<nexorin::DegreeTableRow>& Rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The text of a cell, rows numbered from 1 as in the grid (row 0 holds
    // the headers). A row past the last one reads as empty.
    std::string CellText(int row, int column) const;

    // The "Val" column of rows 1 .. n read back as whole numbers.
    std::vector<std::int32_t> DegreeColumn(std::int32_t n) const;

private:
    std::vector<nexorin::DegreeTableRow> rows_;
};
