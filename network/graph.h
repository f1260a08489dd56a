#pragma once
// The network store: a dense n x n adjacency matrix over vertices 0 .. n-1,
// one NodeData per vertex, and per-vertex scratch state used by the classic
// algorithms. Entry i*n + j non-zero means an edge from i to j; every writer
// stores 1. Undirected edges are stored in both directions.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "network/zeroed_buffer.h"

namespace nexorin {

struct NodeData {
    std::string label;
    // Only the biological generator sets and reads the coordinates.
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

struct Graph {
    ZeroedBuffer adjacency;      // n*n entries
    ZeroedBuffer pathMarks;      // n*n edge marks of PathExists; untouched outside 2-SAT
    std::vector<std::int32_t> discovery;
    std::vector<std::int32_t> lowLink;
    std::int32_t bestSetSize = 0;
    std::vector<std::int32_t> vertexStack;
    std::map<std::int32_t, bool> candidateSet;
    std::int32_t vertexCount = 0;
    std::vector<NodeData> nodes;

    Graph() = default;
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;

    // Index of entry (row, column), in 64-bit arithmetic: n*n overflows
    // 32 bits above 46340 vertices.
    std::size_t Index(std::int64_t row, std::int64_t column) const {
        return static_cast<std::size_t>(row * static_cast<std::int64_t>(vertexCount) + column);
    }
    std::int32_t& At(std::int64_t row, std::int64_t column) { return adjacency[Index(row, column)]; }
    std::int32_t At(std::int64_t row, std::int64_t column) const { return adjacency[Index(row, column)]; }

    // Replaces the whole matrix and vertex state with n isolated, unlabelled
    // vertices. All or nothing: when memory cannot be had, or n is negative,
    // throws OutOfMemoryError and leaves the store empty.
    // bestSetSize, vertexStack and candidateSet are left as they were.
    void Initialize(std::int32_t n);

    void ClearPathMarks();
    void ResetDiscovery();

    // Sum of row v without its diagonal entry: the out-degree.
    std::int32_t Degree(std::int32_t v) const;

    // Depth-first search from `from` to `to` that uses every edge at most once
    // on the current path (marks belong to edges, not vertices). depth 0 starts
    // a fresh search. After true, pathMarks holds exactly the path's edges;
    // after false, it is all 0. Uses an explicit stack, so long chains are safe.
    // Exponential in the worst case; kept as the reference search.
    bool PathExists(std::int32_t from, std::int32_t to, std::int32_t depth = 0);
};

}  // namespace nexorin
