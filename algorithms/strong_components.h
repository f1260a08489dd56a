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

// Tarjan's search from v, neighbours in increasing index, loops ignored.
// Runs on an explicit stack, so long chains are safe.
void StrongComponentSearch(Graph& graph, std::int32_t v, const StrongComponentHandler& handler);

// Appends "<w+1> " for every vertex w in order, then "is a strongly
// connected component", as one line.
void ReportStrongComponent(const std::vector<std::int32_t>& component, const AppendLine& appendLine);

// The whole command on the input console's text.
void RunStrongComponentsCommand(std::string_view text, const AppendLine& appendLine);

}  // namespace nexorin
