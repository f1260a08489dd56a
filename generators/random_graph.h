#pragma once
// Uniform random graph: n*m undirected edges drawn with replacement; a pair
// drawn as a self-loop moves its second end to the next vertex.

#include <cstdint>

#include "generators/random_source.h"
#include "network/graph.h"

namespace nexorin {

// On a graph already initialised to n vertices: labels v1 .. vn, seeds the
// source, draws the n*m pairs and stores both directions of each.
void BuildRandomGraph(Graph& graph, RandomSource& source, std::int32_t n, std::int32_t m, std::int32_t seed);

}  // namespace nexorin
