#pragma once
// The store's entries as the Python module hands them out.

#include <cstdint>
#include <span>

#include "network/graph.h"

namespace nexorin::python {

// Rows edges() returns: every undirected edge once, a self-loop included;
// every arc once for a network of arcs.
std::int64_t EdgeRowCount(const Graph& graph);

// Fills out (2 x EdgeRowCount values) with the rows: (u, v) with u <= v in
// ascending order for undirected networks, (from, to) in ascending order
// for arcs.
void FillEdgeRows(const Graph& graph, std::span<std::int32_t> out);

}  // namespace nexorin::python
