#pragma once
// The generators exactly as their rules read, with no shortcut: the walk over
// earlier vertices with Graph::Degree, and every candidate list collected by
// computing the distance to every vertex of the scan range. Slow, kept to
// check the fast versions against.

#include <cstdint>
#include <string>
#include <vector>

#include "generators/biological_graph.h"
#include "generators/random_source.h"
#include "network/graph.h"

namespace nexorin::test {

void ReferenceScaleFreeGraph(Graph& graph, RandomSource& source, std::int32_t n, std::int32_t m, bool preferential,
                             std::int32_t seed);

struct ReferenceCandidates {
    std::vector<std::int32_t> vertices;
    std::vector<std::int32_t> thresholds;  // linear method only
    float total = 0.0f;                    // linear method only
};

// Candidates of centre c over begin <= t < end, t != skip.
ReferenceCandidates ReferenceCollect(const Graph& graph, const BiologicalGraphOptions& options, std::int32_t c,
                                     std::int32_t begin, std::int32_t end, std::int32_t skip);

std::string ReferenceBiologicalGraph(Graph& graph, const BiologicalGraphOptions& options, RandomSource& source);

}  // namespace nexorin::test
