#pragma once
// Strongly connected components reachable from the first vertex of a Pajek
// network, edges directed from first to second endpoint.

#include <string_view>

#include "network/console_text.h"
#include "network/graph.h"

namespace nexorin {

// Reports every component reachable from vertex 0, in completion order, one
// line each: "<v> <v> ... is a strongly connected component".
void FindStrongComponents(Graph& graph, const AppendLine& appendLine);

// The whole command on the input console's text.
void RunStrongComponentsCommand(std::string_view text, const AppendLine& appendLine);

}  // namespace nexorin
