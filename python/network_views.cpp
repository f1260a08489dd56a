#include "python/network_views.h"

#include <algorithm>
#include <vector>

#include "network/huge_pages.h"

namespace nexorin::python {

namespace {

// The columns of row v from v on: the upper triangle, diagonal included.
std::span<const std::int32_t> UpperPart(const Graph& graph, std::int32_t v) {
    const std::span<const std::int32_t> row = graph.Row(v);
    return row.subspan(static_cast<std::size_t>(std::lower_bound(row.begin(), row.end(), v) - row.begin()));
}

// For edges listed once each, in whichever direction: an entry (v, c) below
// the diagonal stands for an edge of its own unless (c, v) is stored too.
bool LowerEntryStandsAlone(const Graph& graph, std::int32_t v, std::int32_t c) { return c < v && !graph.Has(c, v); }

}  // namespace

std::int64_t EdgeRowCount(const Graph& graph) {
    const std::int32_t n = graph.vertexCount;
    if (graph.pairMeaning == PairMeaning::kArcs) return graph.EntryCount();
    std::int64_t count = 0;
    for (std::int32_t v = 0; v < n; ++v) {
        count += static_cast<std::int64_t>(UpperPart(graph, v).size());
        if (graph.pairMeaning == PairMeaning::kEdges) {
            for (const std::int32_t c : graph.Row(v)) count += LowerEntryStandsAlone(graph, v, c) ? 1 : 0;
        }
    }
    return count;
}

void FillEdgeRows(const Graph& graph, std::span<std::int32_t> out) {
    const std::int32_t n = graph.vertexCount;
    std::size_t at = 0;
    const auto put = [&](std::int32_t a, std::int32_t b) {
        out[at++] = a;
        out[at++] = b;
    };
    if (graph.pairMeaning == PairMeaning::kArcs) {
        for (std::int32_t v = 0; v < n; ++v) {
            for (const std::int32_t c : graph.Row(v)) put(v, c);
        }
        return;
    }
    if (graph.pairMeaning == PairMeaning::kStoredBothWays) {
        // Every edge is in the upper triangle already, in ascending order.
        for (std::int32_t v = 0; v < n; ++v) {
            for (const std::int32_t c : UpperPart(graph, v)) put(v, c);
        }
        return;
    }
    // Edges as listed: the lone entries below the diagonal are turned round,
    // which leaves the rows out of order, so all are sorted by their pair.
    std::vector<std::uint64_t, HugePageAllocator<std::uint64_t>> keys;
    keys.reserve(out.size() / 2);
    for (std::int32_t v = 0; v < n; ++v) {
        for (const std::int32_t c : graph.Row(v)) {
            if (c >= v) {
                keys.push_back(static_cast<std::uint64_t>(v) << 32 | static_cast<std::uint32_t>(c));
            } else if (LowerEntryStandsAlone(graph, v, c)) {
                keys.push_back(static_cast<std::uint64_t>(c) << 32 | static_cast<std::uint32_t>(v));
            }
        }
    }
    std::sort(keys.begin(), keys.end());
    for (const std::uint64_t key : keys) {
        put(static_cast<std::int32_t>(key >> 32), static_cast<std::int32_t>(key & 0xFFFFFFFFu));
    }
}

}  // namespace nexorin::python
