/*
 * Turns a reader's result into a finished graph, built in a local one and moved into the caller's
 * as the last step.
 */
#include "network/network_data.h"

#include <span>
#include <utility>

namespace nexorin {

void FillGraph(NetworkData& data, Graph& graph) {
    Graph fresh;
    fresh.Initialize(data.vertexCount);
    fresh.SetPairs(std::span<const std::int32_t>(data.pairs.data(), data.pairs.size()), 0, false);
    const std::int64_t listed = static_cast<std::int64_t>(data.pairs.size() / 2);
    // Swapping with a temporary gives the buffer back at once, where clear() would keep its
    // capacity; the pair count has to be taken before this.
    decltype(data.pairs)().swap(data.pairs);
    if (!data.labels.empty()) {
        for (std::size_t v = 0; v < fresh.nodes.size() && v < data.labels.size(); ++v) {
            fresh.nodes[v].label = std::move(data.labels[v]);
        }
    }
    data.labels.clear();
    fresh.pairMeaning = data.meaning;
    fresh.listedPairs = listed;
    graph = std::move(fresh);
}

}  // namespace nexorin
