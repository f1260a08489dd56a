#include "stats/degree_table.h"

#include "network/pajek_reader.h"

namespace nexorin {

std::vector<DegreeTableRow> DegreeTableRows(const Graph& graph) {
    const std::int32_t n = graph.vertexCount;
    std::vector<DegreeTableRow> rows;
    rows.reserve(static_cast<std::size_t>(n));
    for (std::int32_t v = 0; v < n; ++v) {
        // Graph::Degree, as one straight pass over the row that the compiler
        // can vectorise: the whole row, less its diagonal entry. Unsigned
        // arithmetic wraps exactly as the entry-by-entry sum would.
        const std::int32_t* row = graph.adjacency.data() + graph.Index(v, 0);
        std::uint32_t sum = 0;
        for (std::int32_t i = 0; i < n; ++i) sum += static_cast<std::uint32_t>(row[i]);
        sum -= static_cast<std::uint32_t>(row[v]);
        rows.push_back({v + 1, static_cast<std::int32_t>(sum), graph.nodes[v].label});
    }
    return rows;
}

std::int32_t DegreeCellValue(std::string_view text) {
    std::int32_t value = 0;
    return ParseWholeNumber(text, value) ? value : 0;
}

}  // namespace nexorin
