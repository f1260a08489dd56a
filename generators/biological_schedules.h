#pragma once
// The four binding schedules of the biological model, on a graph whose
// vertices are already placed and a source that has drawn the placement.
// Each one binds exactly the pairs, and takes exactly the draws, of the
// straightforward schedule: collect the candidates of a centre by scanning
// vertex numbers in ascending order, then draw.

#include <cstdint>

#include "generators/biological_graph.h"
#include "generators/random_source.h"
#include "network/graph.h"

namespace nexorin {

void BindUniformEvolutional(Graph& graph, const BiologicalGraphOptions& options, RandomSource& source);
void BindUniformAllAtOnce(Graph& graph, const BiologicalGraphOptions& options, RandomSource& source);
void BindLinearEvolutional(Graph& graph, const BiologicalGraphOptions& options, RandomSource& source);
void BindLinearAllAtOnce(Graph& graph, const BiologicalGraphOptions& options, RandomSource& source);

}  // namespace nexorin
