#pragma once
// The degree table: one row per vertex with its 1-based number, its degree
// (the degree its pairs mean, which is Graph::Degree for a generated network)
// and its label. Row 0 of the shown table holds the headers.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "network/graph.h"
#include "stats/meant_degrees.h"

namespace nexorin {

inline constexpr const char* kDegreeTableHeaders[3] = {"Vertex", "Val", "Label"};

struct DegreeTableRow {
    std::int32_t vertex;  // 1-based
    std::int32_t degree;
    std::string label;
};

// Rows for vertices 0 .. n-1, in order; the kind matters only for arcs.
std::vector<DegreeTableRow> DegreeTableRows(const Graph& graph, DegreeKind kind = DegreeKind::kAll);
// Rows with degrees MeantDegrees gave already, one per vertex.
std::vector<DegreeTableRow> DegreeTableRowsOf(const Graph& graph, const std::vector<std::int32_t>& degrees);

// A "Val" cell read back as an integer: the whole-number rule, and 0 for a
// text that is not an integer.
std::int32_t DegreeCellValue(std::string_view text);

}  // namespace nexorin
