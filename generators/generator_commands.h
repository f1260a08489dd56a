#pragma once
// The three generator commands without the window: each re-initialises the
// graph, builds the network and returns what the command shows. The window
// appends consoleLines in order, sets statusText, replaces the degree chart's
// title with chartTitle, shows the degree chart's tab and refreshes the table
// and charts; the command line prints the lines. When Initialize fails the
// error escapes before anything is shown.

#include <cstdint>
#include <string>
#include <vector>

#include "generators/biological_graph.h"
#include "network/graph.h"

namespace nexorin {

struct GeneratorSettings {
    std::int32_t seed = 1;
    std::int32_t vertexCount = 500;
    std::int32_t avgEdge = 6;
};

struct GeneratorOutcome {
    std::vector<std::string> consoleLines;
    std::string statusText;
    std::string chartTitle;
};

GeneratorOutcome CreateRandomGraph(Graph& graph, const GeneratorSettings& settings);
GeneratorOutcome CreateScaleFreeGraph(Graph& graph, const GeneratorSettings& settings, bool preferential);
// options.seed and options.avgEdge are used; settings give only vertexCount.
GeneratorOutcome CreateBiologicalGraph(Graph& graph, std::int32_t vertexCount, const BiologicalGraphOptions& options);

}  // namespace nexorin
