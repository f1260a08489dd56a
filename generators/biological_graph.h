#pragma once
// Spatial model: vertices on a 0.01 grid in the cube [-1, 1]^3, bound only to
// vertices within the cutoff radius, uniformly or with a weight falling
// linearly to 0 at the radius, in arrival order (evolutional) or by n*m
// attempts on random centres.

#include <cstdint>
#include <string>

#include "generators/random_source.h"
#include "network/graph.h"

namespace nexorin {

enum class DistanceMetric { Euclid2D = 0, Euclid3D = 1 };
enum class CutoffMethod { Uniform = 0, Linear = 1 };

struct BiologicalGraphOptions {
    std::int32_t seed = 1;
    std::int32_t avgEdge = 6;
    float cutoffRadius = 1.0f;
    DistanceMetric metric = DistanceMetric::Euclid2D;
    CutoffMethod cutoffMethod = CutoffMethod::Uniform;
    bool evolutional = true;
};

// Euclidean distances in extended precision: differences, squares and sum in
// long double, the sum rounded to double, its square root in long double.
// a is the centre, b the candidate.
long double Distance2D(const NodeData& a, const NodeData& b);
long double Distance3D(const NodeData& a, const NodeData& b);

// On a graph freshly initialised to n vertices: seeds, places, binds with the
// chosen schedule; returns the schedule's result message.
std::string BuildBiologicalGraph(Graph& graph, const BiologicalGraphOptions& options, RandomSource& source);

}  // namespace nexorin
