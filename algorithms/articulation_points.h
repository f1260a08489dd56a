#pragma once
// Articulation points of a Pajek network, edges undirected: every vertex
// whose removal leaves the rest disconnected, then the biconnectivity verdict.

#include <cstdint>
#include <string_view>
#include <vector>

#include "network/console_text.h"
#include "network/graph.h"

namespace nexorin {

// Appends "<k+1> is an articulation node." for every vertex k, in increasing
// order, whose removal leaves the other vertices disconnected (a network
// that is not connected included), then the count and verdict text. One
// depth-first search over the whole network.
void FindArticulationPoints(const Graph& graph, const AppendLine& appendLine);

// Per vertex: 1 when removing it leaves the other vertices disconnected.
std::vector<char> ArticulationFlags(const Graph& graph);

// How many vertices a search from start reaches without entering a vertex
// whose mark (one per vertex) is not -1, start included; marks each with 1.
// Runs on an explicit stack.
std::int32_t CountReachable(const Graph& graph, std::int32_t start, std::vector<std::int32_t>& mark);

// The whole command on the input console's text.
void RunBiconnectivityCommand(std::string_view text, const AppendLine& appendLine);

}  // namespace nexorin
