#pragma once
// The lexicographically first largest independent set of a Pajek network,
// edges undirected.

#include <cstdint>
#include <map>
#include <string_view>

#include "network/console_text.h"
#include "network/graph.h"

namespace nexorin {

// Vertex index (0-based, ascending) to whether it belongs to the set.
using IndependentSetMap = std::map<std::int32_t, bool>;

// Empties best, then leaves in it the first largest independent set found.
void FindLargestIndependentSet(Graph& graph, IndependentSetMap& best);

// The whole command on the input console's text. best is the process-wide
// result map; it keeps its previous contents when reading fails.
void RunIndependentSetCommand(std::string_view text, const AppendLine& appendLine, IndependentSetMap& best);

}  // namespace nexorin
