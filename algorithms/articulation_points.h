#pragma once
// Articulation points of a Pajek network, edges undirected: every vertex
// whose removal leaves the rest disconnected (or, asked for, every vertex
// whose removal adds a connected part), then the biconnectivity verdict.

#include <cstdint>
#include <string_view>
#include <vector>

#include "network/console_text.h"
#include "network/create_from_input.h"
#include "network/graph.h"

namespace nexorin {

// Which vertices count as articulation points.
enum class ArticulationRule : std::uint8_t {
    kRestDisconnected,  // the rest is not connected without it: the window's command
    kMorePartsWithout,  // removing it raises the number of connected parts, as
                        // igraph and NetworkX define it (nexorin-cli --articulation-points)
};

// Appends "<k+1> is an articulation node." for every vertex k, in increasing
// order, that the rule reports, then the count and verdict text. Under
// kRestDisconnected a vertex counts whose removal leaves the other vertices
// disconnected (a network that is not connected included), and the network
// is biconnected when none does; under kMorePartsWithout the network is
// biconnected when it is connected and none counts, and the count text (0
// included) comes whenever it is not. One depth-first search over the whole
// network.
void FindArticulationPoints(const Graph& graph, const AppendLine& appendLine,
                            ArticulationRule rule = ArticulationRule::kRestDisconnected);

// Per vertex: 1 when removing it leaves the other vertices disconnected.
std::vector<char> ArticulationFlags(const Graph& graph);

// Per vertex: 1 when removing it raises the number of connected parts.
std::vector<char> CutVertexFlags(const Graph& graph);

// How many vertices a search from start reaches without entering a vertex
// whose mark (one per vertex) is not -1, start included; marks each with 1.
// Runs on an explicit stack.
std::int32_t CountReachable(const Graph& graph, std::int32_t start, std::vector<std::int32_t>& mark);

// The whole command on the input console's text.
void RunBiconnectivityCommand(std::string_view text, const AppendLine& appendLine,
                              ArticulationRule rule = ArticulationRule::kRestDisconnected);
// The same on pairs already read (a network file of any format).
void RunBiconnectivityCommand(NetworkInput input, const AppendLine& appendLine, ArticulationRule rule);

}  // namespace nexorin
