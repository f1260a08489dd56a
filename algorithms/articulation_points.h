#pragma once
// Articulation points of a Pajek network, edges undirected: every vertex
// whose removal leaves the rest disconnected, then the biconnectivity verdict.

#include <string_view>

#include "network/console_text.h"
#include "network/graph.h"

namespace nexorin {

void FindArticulationPoints(Graph& graph, const AppendLine& appendLine);

// The whole command on the input console's text.
void RunBiconnectivityCommand(std::string_view text, const AppendLine& appendLine);

}  // namespace nexorin
