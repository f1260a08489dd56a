#pragma once
// Small seeded networks for the drawing tests, and straightforward
// references over an adjacency matrix.

#include <cstdint>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "drawing/drawn_edges.h"
#include "network/graph.h"

namespace nexorin::test {

// n vertices and about `pairs` random entries (repeats and self-loops
// included), stored with the given meaning: both ways, or as listed.
inline void RandomStore(Graph& graph, std::int32_t n, int pairs, PairMeaning meaning, std::uint32_t seed) {
    graph.Initialize(n);
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::int32_t> vertex(0, n - 1);
    for (int k = 0; k < pairs; ++k) {
        const std::int32_t a = vertex(random);
        const std::int32_t b = vertex(random);
        graph.Set(a, b);
        if (meaning == PairMeaning::kStoredBothWays) graph.Set(b, a);
    }
    graph.pairMeaning = meaning;
}

// The distinct unordered pairs of distinct vertices joined either way.
inline std::set<std::pair<std::int32_t, std::int32_t>> JoinedPairs(const Graph& graph) {
    std::set<std::pair<std::int32_t, std::int32_t>> pairs;
    for (std::int32_t i = 0; i < graph.vertexCount; ++i) {
        for (std::int32_t j = i + 1; j < graph.vertexCount; ++j) {
            if (graph.Has(i, j) || graph.Has(j, i)) pairs.insert({i, j});
        }
    }
    return pairs;
}

// Random distinct pairs first < second, ordered, on n vertices.
inline std::vector<VertexPair> RandomPairs(std::int32_t n, int count, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::int32_t> vertex(0, n - 1);
    std::set<std::pair<std::int32_t, std::int32_t>> chosen;
    for (int k = 0; k < count; ++k) {
        const std::int32_t a = vertex(random);
        const std::int32_t b = vertex(random);
        if (a != b) chosen.insert({std::min(a, b), std::max(a, b)});
    }
    std::vector<VertexPair> pairs;
    for (const auto& [a, b] : chosen) pairs.push_back({a, b});
    return pairs;
}

// Shortest path lengths from source by breadth-first search over a matrix;
// -1 for vertices it does not reach.
inline std::vector<int> Distances(std::int32_t n, const std::vector<VertexPair>& edges, std::int32_t source) {
    std::vector<std::vector<bool>> joined(n, std::vector<bool>(n, false));
    for (const VertexPair& e : edges) joined[e.first][e.second] = joined[e.second][e.first] = true;
    std::vector<int> distance(n, -1);
    distance[source] = 0;
    for (int d = 0;; ++d) {
        bool grew = false;
        for (std::int32_t v = 0; v < n; ++v) {
            if (distance[v] != d) continue;
            for (std::int32_t w = 0; w < n; ++w) {
                if (joined[v][w] && distance[w] < 0) {
                    distance[w] = d + 1;
                    grew = true;
                }
            }
        }
        if (!grew) return distance;
    }
}

}  // namespace nexorin::test
