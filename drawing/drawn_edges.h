#pragma once
// The lines a drawing of a network shows: each pair of distinct vertices
// joined by an entry in either direction, once. A generated network stores
// every edge both ways, a file's edges or arcs may be listed once, twice or
// both ways: a drawing shows one line whatever the store holds, and no
// self-loops.

#include <cstdint>
#include <vector>

namespace nexorin {

struct Graph;

struct VertexPair {
    std::int32_t first = 0;  // first < second
    std::int32_t second = 0;

    friend bool operator==(const VertexPair&, const VertexPair&) = default;
};

// Every joined pair, ordered by first, then second. Linear in n plus the
// entries (a row's reverse entry is looked up only for pairs whose reverse
// could be missing).
std::vector<VertexPair> DrawnEdges(const Graph& graph);

}  // namespace nexorin
