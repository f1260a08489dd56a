#pragma once
// Growth model: vertices 0 and 1 start linked; each later vertex makes m
// attempts to link to an earlier one, chosen in proportion to its current
// degree (preferential) or uniformly.

#include <cstdint>

#include "generators/random_source.h"
#include "network/graph.h"

namespace nexorin {

// On a graph already initialised to n >= 2 vertices: labels, seeds, grows.
void BuildScaleFreeGraph(Graph& graph, RandomSource& source, std::int32_t n, std::int32_t m, bool preferential,
                         std::int32_t seed);

}  // namespace nexorin
