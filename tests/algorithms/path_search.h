#pragma once
// The edge-marking path search of the straightforward 2-satisfiability check:
// a depth-first search that uses every edge at most once on the current path
// (marks belong to edges, not vertices). Exponential in the worst case; small
// inputs only.

#include <cstdint>
#include <set>
#include <utility>

#include "network/graph.h"

namespace nexorin::reference {

struct PathSearch {
    const Graph& graph;
    // The edges (from, to) on the path being searched.
    std::set<std::pair<std::int32_t, std::int32_t>> marks;

    // depth 0 starts a fresh search. After true, marks holds exactly the
    // path's edges; after false, it is empty. Loops are ignored. Uses an
    // explicit stack, so long chains are safe.
    bool PathExists(std::int32_t from, std::int32_t to, std::int32_t depth = 0);
};

}  // namespace nexorin::reference
