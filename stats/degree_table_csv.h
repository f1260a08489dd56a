#pragma once
// The degree table as RFC 4180 CSV, for saving the table as a file: the
// header "Vertex,Val,Label", one row per vertex, every line ended by CR LF.
// A field is quoted when it holds a comma, a double quote, CR or LF, its
// quotes doubled; other fields are written as they are.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "stats/degree_table.h"

namespace nexorin {

// One field, quoted only when it must be.
std::string CsvField(std::string_view text);

// Appends one row's line, CR LF included.
void AppendDegreeTableCsvRow(std::string& out, const DegreeTableRow& row);

// Hands the whole CSV text to write in pieces of about a megabyte, in order,
// so a table of millions of rows is never held as one text.
void WriteDegreeTableCsv(const std::vector<DegreeTableRow>& rows, const std::function<void(std::string_view)>& write);

// The whole CSV text at once.
std::string DegreeTableCsv(const std::vector<DegreeTableRow>& rows);

}  // namespace nexorin
