#pragma once
// The straightforward searches, step by step as the commands are defined,
// kept to check the fast ones against. Recursive and slow: small inputs only.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "algorithms/independent_set.h"
#include "network/console_text.h"
#include "network/graph.h"

namespace nexorin::reference {

// 2-SAT on the dense implication graph with the edge-marking path search.
void SolveTwoSatisfiability(std::string_view text, std::size_t lineCount, const AppendLine& appendLine);

// Tarjan's search with a scanned stack, recursive.
void FindStrongComponents(Graph& graph, const AppendLine& appendLine);

// One reachability count per vertex taken out.
void FindArticulationPoints(Graph& graph, const AppendLine& appendLine);
std::int32_t CountReachable(const Graph& graph, std::int32_t v, std::vector<std::int32_t>& mark);

// Every independent set in lexicographic order. calls counts the searches.
void FindLargestIndependentSet(Graph& graph, IndependentSetMap& best, long* calls = nullptr);

// Size of a largest independent set among the vertices listed in within,
// by plain branching on one vertex (taken or left out); adjacent[v][u]
// non-zero means a conflict. Small inputs only.
std::int32_t LargestIndependentSetSize(const std::vector<std::vector<char>>& adjacent,
                                       const std::vector<std::int32_t>& within);

// The four whole commands, reading and loading as the fast ones do.
void RunStrongComponentsCommand(std::string_view text, const AppendLine& appendLine);
void RunBiconnectivityCommand(std::string_view text, const AppendLine& appendLine);
void RunIndependentSetCommand(std::string_view text, const AppendLine& appendLine, IndependentSetMap& best);

}  // namespace nexorin::reference
