#include "drawing/drawing_part.h"

#include <algorithm>
#include <numeric>

#include "drawing/neighbour_lists.h"
#include "generators/random_source.h"
#include "network/cancellation.h"

namespace nexorin {

Components ConnectedComponents(const EdgeList& network) {
    const std::int32_t n = network.vertexCount;
    // Union by size with path halving.
    std::vector<std::int32_t> parent(static_cast<std::size_t>(n));
    std::vector<std::int32_t> size(static_cast<std::size_t>(n), 1);
    std::iota(parent.begin(), parent.end(), 0);
    auto root = [&parent](std::int32_t v) {
        while (parent[v] != v) {
            parent[v] = parent[parent[v]];
            v = parent[v];
        }
        return v;
    };
    CancellationPoll poll;
    for (const VertexPair& e : network.edges) {
        poll.Step();
        std::int32_t a = root(e.first);
        std::int32_t b = root(e.second);
        if (a == b) continue;
        if (size[a] < size[b]) std::swap(a, b);
        parent[b] = a;
        size[a] += size[b];
    }
    // Parts numbered as their lowest vertex comes.
    Components parts;
    parts.of.resize(static_cast<std::size_t>(n));
    std::vector<std::int32_t> number(static_cast<std::size_t>(n), -1);
    for (std::int32_t v = 0; v < n; ++v) {
        const std::int32_t r = root(v);
        if (number[r] < 0) {
            number[r] = static_cast<std::int32_t>(parts.sizes.size());
            parts.sizes.push_back(0);
        }
        parts.of[v] = number[r];
        ++parts.sizes[number[r]];
    }
    return parts;
}

std::vector<std::int32_t> LargestComponent(const EdgeList& network) {
    const Components parts = ConnectedComponents(network);
    std::vector<std::int32_t> vertices;
    if (parts.sizes.empty()) return vertices;
    // The first of the largest: the one whose lowest vertex comes first.
    const auto best =
        static_cast<std::int32_t>(std::max_element(parts.sizes.begin(), parts.sizes.end()) - parts.sizes.begin());
    vertices.reserve(static_cast<std::size_t>(parts.sizes[best]));
    for (std::int32_t v = 0; v < network.vertexCount; ++v) {
        if (parts.of[v] == best) vertices.push_back(v);
    }
    return vertices;
}

std::int32_t MostConnected(const EdgeList& network, std::span<const std::int32_t> part) {
    std::vector<std::int32_t> neighbours(static_cast<std::size_t>(network.vertexCount), 0);
    for (const VertexPair& e : network.edges) {
        ++neighbours[e.first];
        ++neighbours[e.second];
    }
    std::int32_t best = part.empty() ? 0 : part.front();
    for (const std::int32_t v : part) {
        if (neighbours[v] > neighbours[best]) best = v;
    }
    return best;
}

std::vector<std::int32_t> NearestVertices(const EdgeList& network, std::int32_t centre, std::int32_t limit) {
    std::vector<std::int32_t> order;
    if (limit <= 0 || centre < 0 || centre >= network.vertexCount) return order;
    const NeighbourLists neighbours(network.vertexCount, network.edges);
    std::vector<bool> reached(static_cast<std::size_t>(network.vertexCount), false);
    order.reserve(static_cast<std::size_t>(std::min(limit, network.vertexCount)));
    order.push_back(centre);
    reached[centre] = true;
    CancellationPoll poll;
    for (std::size_t next = 0; next < order.size() && static_cast<std::int64_t>(order.size()) < limit; ++next) {
        for (const std::int32_t w : neighbours.Of(order[next])) {
            poll.Step();
            if (reached[w]) continue;
            reached[w] = true;
            order.push_back(w);
            if (static_cast<std::int64_t>(order.size()) == limit) break;
        }
    }
    std::sort(order.begin(), order.end());
    return order;
}

std::vector<std::int32_t> VertexSample(std::int32_t n, std::int32_t count, std::uint32_t seed) {
    // Selection sampling: vertex v is taken with probability (still needed)
    // / (still to look at), which makes every set of count vertices equally
    // likely and yields them in ascending order.
    std::vector<std::int32_t> sample;
    count = std::clamp(count, 0, std::max(n, 0));
    sample.reserve(static_cast<std::size_t>(count));
    RandomSource source;
    source.Seed(seed);
    std::int32_t needed = count;
    for (std::int32_t v = 0; v < n && needed > 0; ++v) {
        if (source.RandomBelow(n - v) < needed) {
            sample.push_back(v);
            --needed;
        }
    }
    return sample;
}

std::vector<VertexPair> EdgesAmong(std::span<const VertexPair> edges, std::span<const std::int32_t> vertices,
                                   std::int32_t n) {
    std::vector<std::int32_t> place(static_cast<std::size_t>(n), -1);
    for (std::size_t i = 0; i < vertices.size(); ++i) place[vertices[i]] = static_cast<std::int32_t>(i);
    std::vector<VertexPair> among;
    for (const VertexPair& e : edges) {
        const std::int32_t a = place[e.first];
        const std::int32_t b = place[e.second];
        // Renumbering keeps the order: the vertices are ascending.
        if (a >= 0 && b >= 0) among.push_back({a, b});
    }
    return among;
}

}  // namespace nexorin
