#pragma once
// The lexicographically first largest independent set of a Pajek network,
// edges undirected.

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>

#include "network/console_text.h"
#include "network/create_from_input.h"
#include "network/graph.h"

namespace nexorin {

// Vertex index (0-based, ascending) to whether it belongs to the set.
using IndependentSetMap = std::map<std::int32_t, bool>;

// Called with a map of every vertex index whose true entries form the
// largest independent set.
using IndependentSetRecorder = std::function<void(const IndependentSetMap&)>;

// Empties best, then leaves in it the first largest independent set found.
void FindLargestIndependentSet(const Graph& graph, IndependentSetMap& best);

// Finds, among the largest sets of pairwise non-adjacent vertices (a loop
// keeps no vertex out), the first in increasing-index lexicographic order,
// and hands record (if any) a map of every vertex with that set's members
// true; a network without vertices hands nothing. Connected parts are solved
// apart, each by exact branch and reduce. Polls ThrowIfCancelled.
void IndependentSetSearch(const Graph& graph, const IndependentSetRecorder& record);

// Copies set into best (nothing to do when they are the same map); with
// print set, then appends one line: "<v+1> " for every true entry of best,
// in increasing order (an empty line when there is none).
void RecordIndependentSet(const IndependentSetMap& set, IndependentSetMap& best, bool print,
                          const AppendLine& appendLine = {});

// The whole command on the input console's text. best is the process-wide
// result map; it keeps its previous contents when reading fails.
void RunIndependentSetCommand(std::string_view text, const AppendLine& appendLine, IndependentSetMap& best);
// The same on pairs already read (a network file of any format).
void RunIndependentSetCommand(NetworkInput input, const AppendLine& appendLine, IndependentSetMap& best);

}  // namespace nexorin
