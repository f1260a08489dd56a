/*
 * Pins the CSV text of the degree table byte for byte: the header, CRLF row ends, the quoting of
 * labels and the row order. CsvField is checked alone and then through DegreeTableCsv, and
 * WriteDegreeTableCsv is checked through a callback that gathers its pieces.
 */
#include <gtest/gtest.h>

#include "stats/degree_table_csv.h"

namespace nexorin {
namespace {

TEST(DegreeTableCsv, FieldsAreQuotedOnlyWhenTheyMustBe) {
    const struct {
        std::string label;
        std::string field;
    } cases[] = {
        {"", ""},
        {"v1", "v1"},
        {"two words", "two words"},
        {" padded ", " padded "},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"\"", "\"\"\"\""},
        {"line\nbreak", "\"line\nbreak\""},
        {"carriage\rreturn", "\"carriage\rreturn\""},
        {"both\r\n", "\"both\r\n\""},
        {"semi;colon\ttab", "semi;colon\ttab"},
        {"caf\xc3\xa9", "caf\xc3\xa9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CsvField(c.label), c.field) << c.label;
        // The quoted field must reach the table unchanged, so a line break inside a label stays as
        // it was and does not become the CRLF of a row end.
        EXPECT_EQ(DegreeTableCsv({{7, 3, c.label}}), "Vertex,Val,Label\r\n7,3," + c.field + "\r\n") << c.label;
    }
}

TEST(DegreeTableCsv, OneRowPerVertexInOrder) {
    EXPECT_EQ(DegreeTableCsv({}), "Vertex,Val,Label\r\n");
    EXPECT_EQ(DegreeTableCsv({{1, 0, ""}, {2, 12, "hub, main"}, {3, 1, "v3"}}),
              "Vertex,Val,Label\r\n1,0,\r\n2,12,\"hub, main\"\r\n3,1,v3\r\n");
}

// A table too large for one piece arrives in several, which join to the whole text.
TEST(DegreeTableCsv, LargeTablesArriveInPieces) {
    std::vector<DegreeTableRow> rows;
    std::string expected = "Vertex,Val,Label\r\n";
    for (std::int32_t v = 1; v <= 200'000; ++v) {
        rows.push_back({v, v % 17, "v" + std::to_string(v)});
        expected += std::to_string(v) + "," + std::to_string(v % 17) + ",v" + std::to_string(v) + "\r\n";
    }
    std::string joined;
    int pieces = 0;
    WriteDegreeTableCsv(rows, [&](std::string_view piece) {
        joined += piece;
        ++pieces;
    });
    // A writer that handed over the whole text at once would still pass the comparison below, so
    // the number of pieces is checked separately.
    EXPECT_GT(pieces, 1);
    EXPECT_EQ(joined, expected);
}

}  // namespace
}  // namespace nexorin
