#include "drawing/drawn_edges.h"

#include <algorithm>

#include "network/graph.h"

namespace nexorin {

std::vector<VertexPair> DrawnEdges(const Graph& graph) {
    std::vector<VertexPair> edges;
    const bool bothWays = graph.pairMeaning == PairMeaning::kStoredBothWays;
    for (std::int32_t v = 0; v < graph.vertexCount; ++v) {
        for (const std::int32_t w : graph.Row(v)) {
            if (v < w) {
                edges.push_back({v, w});
            } else if (w < v && !bothWays && !graph.Has(w, v)) {
                // Listed only from the larger end: the smaller end's row
                // does not bring it.
                edges.push_back({w, v});
            }
        }
    }
    // The rows are visited in order, so only the pairs brought from their
    // larger end are out of place.
    if (!bothWays) {
        std::sort(edges.begin(), edges.end(), [](const VertexPair& a, const VertexPair& b) {
            return a.first != b.first ? a.first < b.first : a.second < b.second;
        });
    }
    return edges;
}

}  // namespace nexorin
