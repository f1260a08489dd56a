/*
 * Turns degree table rows into CSV text. One buffer starts with the header, collects row lines and
 * is handed to the callback whenever it reaches kChunk; DegreeTableCsv uses the same path with a
 * callback that joins the pieces.
 */
#include "stats/degree_table_csv.h"

namespace nexorin {

namespace {

constexpr std::size_t kChunk = std::size_t{1} << 20;

void AppendField(std::string& out, std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (char c : text) {
        // Doubles a quote inside a quoted field: a"b is written as "a""b".
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

std::string HeaderLine() {
    std::string line;
    for (int column = 0; column < 3; ++column) {
        if (column > 0) line += ',';
        AppendField(line, kDegreeTableHeaders[column]);
    }
    return line + "\r\n";
}

}  // namespace

std::string CsvField(std::string_view text) {
    std::string field;
    AppendField(field, text);
    return field;
}

void AppendDegreeTableCsvRow(std::string& out, const DegreeTableRow& row) {
    out += std::to_string(row.vertex);
    out += ',';
    out += std::to_string(row.degree);
    out += ',';
    AppendField(out, row.label);
    out += "\r\n";
}

void WriteDegreeTableCsv(const std::vector<DegreeTableRow>& rows, const std::function<void(std::string_view)>& write) {
    std::string buffer = HeaderLine();
    for (const DegreeTableRow& row : rows) {
        AppendDegreeTableCsvRow(buffer, row);
        // Tested after a whole row, so a piece can run past kChunk but never splits a line.
        if (buffer.size() >= kChunk) {
            write(buffer);
            buffer.clear();
        }
    }
    // Sends the remainder, which is the header alone for an empty table and empty text if the last
    // row triggered a write.
    write(buffer);
}

std::string DegreeTableCsv(const std::vector<DegreeTableRow>& rows) {
    std::string text;
    WriteDegreeTableCsv(rows, [&text](std::string_view piece) { text += piece; });
    return text;
}

}  // namespace nexorin
