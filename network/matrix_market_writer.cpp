/*
 * Streams a graph to a sink as a coordinate pattern matrix, walking the pairs twice because the
 * size line has to give the entry count before the first entry is written.
 */
#include <algorithm>

#include "network/network_writers.h"
#include "network/text_output.h"

namespace nexorin {

void WriteMatrixMarket(const Graph& graph, const PajekSink& sink) {
    const bool arcs = WritesArcs(graph);
    std::int64_t entries = 0;
    ForEachWrittenPair(graph, [&](std::int32_t, std::int32_t) { ++entries; });
    TextOutput out(sink);
    out.Text(arcs ? "%%MatrixMarket matrix coordinate pattern general\n"
                  : "%%MatrixMarket matrix coordinate pattern symmetric\n");
    out.Number(graph.vertexCount);
    out.Char(' ');
    out.Number(graph.vertexCount);
    out.Char(' ');
    out.Number(entries);
    out.Char('\n');
    ForEachWrittenPair(graph, [&](std::int32_t a, std::int32_t b) {
        // A symmetric matrix lists the lower triangle only.
        const std::int32_t row = arcs ? a : std::max(a, b);
        // For an undirected graph the pair (0, 2) becomes row 2 and column 0, written below as "3
        // 1".
        const std::int32_t column = arcs ? b : std::min(a, b);
        // Widening to 64 bits first keeps the + 1 from overflowing.
        out.Number(static_cast<std::int64_t>(row) + 1);
        out.Char(' ');
        out.Number(static_cast<std::int64_t>(column) + 1);
        out.Char('\n');
    });
    out.Flush();
}

}  // namespace nexorin
