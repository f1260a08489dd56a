#pragma once
// Strongly connected components reachable from the first vertex of a Pajek
// network, edges directed from first to second endpoint; or, asked for, every
// strongly connected component.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "network/console_text.h"
#include "network/create_from_input.h"
#include "network/graph.h"

namespace nexorin {

// Called once per finished component with its vertices (0-based) in the
// order they leave the stack: the component's first-reached vertex last.
using StrongComponentHandler = std::function<void(const std::vector<std::int32_t>&)>;

// Reports every component reachable from vertex 0, in completion order, one
// line each: "<v> <v> ... is a strongly connected component". A network
// without vertices reports nothing.
void FindStrongComponents(Graph& graph, const AppendLine& appendLine);

// Every component of the network, each vertex in exactly one: the searches
// start at vertex 0, then at each vertex in increasing order that no earlier
// search reached. Lines as FindStrongComponents writes them, in completion
// order.
void FindAllStrongComponents(Graph& graph, const AppendLine& appendLine);

// Tarjan's search from v, neighbours in increasing index, loops ignored.
// Runs on an explicit stack, so long chains are safe.
void StrongComponentSearch(Graph& graph, std::int32_t v, const StrongComponentHandler& handler);

// Appends "<w+1> " for every vertex w in order, then "is a strongly
// connected component", as one line.
void ReportStrongComponent(const std::vector<std::int32_t>& component, const AppendLine& appendLine);

// Which components the command lists.
enum class StrongComponentScope : std::uint8_t {
    kReachableFromFirst,  // those reachable from vertex 1, the window's command
    kEveryVertex,         // all of them (nexorin-cli scc --all)
};

// The whole command on the input console's text.
void RunStrongComponentsCommand(std::string_view text, const AppendLine& appendLine,
                                StrongComponentScope scope = StrongComponentScope::kReachableFromFirst);
// The same on pairs already read (a network file of any format).
void RunStrongComponentsCommand(NetworkInput input, const AppendLine& appendLine, StrongComponentScope scope);

}  // namespace nexorin
