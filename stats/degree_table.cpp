/*
 * Builds the degree table's rows from a graph, with degrees either computed by MeantDegrees or
 * supplied by the caller, and reads a degree cell back from text.
 */
#include "stats/degree_table.h"

#include "network/pajek_reader.h"

namespace nexorin {

std::vector<DegreeTableRow> DegreeTableRows(const Graph& graph, DegreeKind kind) {
    return DegreeTableRowsOf(graph, MeantDegrees(graph, kind));
}

std::vector<DegreeTableRow> DegreeTableRowsOf(const Graph& graph, const std::vector<std::int32_t>& degrees) {
    const std::int32_t n = graph.vertexCount;
    std::vector<DegreeTableRow> rows;
    rows.reserve(static_cast<std::size_t>(n));
    for (std::int32_t v = 0; v < n; ++v) {
        // Indexed without a check, so degrees needs at least n entries.
        rows.push_back({v + 1, degrees[static_cast<std::size_t>(v)], graph.nodes[v].label});
    }
    return rows;
}

std::int32_t DegreeCellValue(std::string_view text) {
    std::int32_t value = 0;
    return ParseWholeNumber(text, value) ? value : 0;
}

}  // namespace nexorin
