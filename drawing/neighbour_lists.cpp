/*
 * Counts each vertex's pair ends, sums the counts into row offsets, then files both directions of
 * each pair and sorts the rows.
 */
#include "drawing/neighbour_lists.h"

#include <algorithm>
#include <numeric>

namespace nexorin {

NeighbourLists::NeighbourLists(std::int32_t vertexCount, std::span<const VertexPair> edges) {
    start_.assign(static_cast<std::size_t>(std::max(vertexCount, 0)) + 1, 0);
    // Counting one slot late makes the running sums row starts: degrees 1, 2, 1 become 0, 1, 3, 4.
    for (const VertexPair& e : edges) {
        ++start_[e.first + 1];
        ++start_[e.second + 1];
    }
    std::partial_sum(start_.begin(), start_.end(), start_.begin());
    list_.resize(static_cast<std::size_t>(start_.back()));
    std::vector<std::int64_t> next(start_.begin(), start_.end() - 1);
    for (const VertexPair& e : edges) {
        list_[next[e.first]++] = e.second;
        list_[next[e.second]++] = e.first;
    }
    for (std::int32_t v = 0; v < vertexCount; ++v) {
        std::sort(list_.begin() + start_[v], list_.begin() + start_[v + 1]);
    }
}

}  // namespace nexorin
