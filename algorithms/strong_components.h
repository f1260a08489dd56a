#pragma once
// Strongly connected components reachable from the first vertex of a Pajek
// network, edges directed from first to second endpoint.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "network/console_text.h"
#include "network/graph.h"

namespace nexorin {

// Called once per finished component with its vertices (0-based) in the
// order they leave the stack: the component's first-reached vertex last.
using StrongComponentHandler = std::function<void(const std::vector<std::int32_t>&)>;

// Reports every component reachable from vertex 0, in completion order, one
// line each: "<v> <v> ... is a strongly connected component". A network
// without vertices reports nothing.
void FindStrongComponents(Graph& graph, const AppendLine& appendLine);

// Tarjan's search from v over graph.adjacency, neighbours in increasing
// index, loops ignored; uses graph.discovery, lowLink and vertexStack.
// depth 0 starts afresh (discovery reset, stack emptied, counter at 0); any
// other depth goes on from the marks and stack already there. Runs on an
// explicit stack, so long chains are safe.
void StrongComponentSearch(Graph& graph, std::int32_t v, const StrongComponentHandler& handler, std::int32_t depth);

// Appends "<w+1> " for every vertex w in order, then "is a strongly
// connected component", as one line.
void ReportStrongComponent(const std::vector<std::int32_t>& component, const AppendLine& appendLine);

// The whole command on the input console's text.
void RunStrongComponentsCommand(std::string_view text, const AppendLine& appendLine);

}  // namespace nexorin
