#include "algorithms/independent_set.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "algorithms/independent_set_solver.h"
#include "algorithms/vertex_bitset.h"
#include "network/cancellation.h"
#include "network/create_from_input.h"
#include "network/pajek_reader.h"

namespace nexorin {
namespace {

// The conflicts of the search, as ascending neighbour lists. Two vertices
// u < v conflict when row v holds u: the search only ever compares a new
// vertex with smaller ones already chosen, so a loop or a one-way entry
// counts exactly as it does there. The only place that reads the store.
std::vector<std::vector<std::int32_t>> ConflictsOf(const Graph& graph) {
    const std::int32_t n = graph.vertexCount;
    std::vector<std::vector<std::int32_t>> conflicts(static_cast<std::size_t>(n));
    for (std::int32_t v = 0; v < n; ++v) {
        ThrowIfCancelled();
        for (const std::int32_t u : graph.Row(v)) {
            if (u < v) {
                conflicts[static_cast<std::size_t>(v)].push_back(u);
                conflicts[static_cast<std::size_t>(u)].push_back(v);
            }
        }
    }
    return conflicts;
}

// The connected parts of the conflict network, each ascending, in order of
// their smallest vertex.
std::vector<std::vector<std::int32_t>> PartsOf(const std::vector<std::vector<std::int32_t>>& conflicts) {
    std::vector<std::vector<std::int32_t>> parts;
    std::vector<char> seen(conflicts.size(), 0);
    for (std::size_t s = 0; s < conflicts.size(); ++s) {
        if (seen[s]) continue;
        seen[s] = 1;
        std::vector<std::int32_t> part{static_cast<std::int32_t>(s)};
        for (std::size_t k = 0; k < part.size(); ++k) {
            for (const std::int32_t u : conflicts[static_cast<std::size_t>(part[k])]) {
                if (!seen[static_cast<std::size_t>(u)]) {
                    seen[static_cast<std::size_t>(u)] = 1;
                    part.push_back(u);
                }
            }
        }
        std::sort(part.begin(), part.end());
        parts.push_back(std::move(part));
    }
    return parts;
}

// The first largest set of one connected part: the part is renumbered in
// increasing order, which keeps the order of its sets.
void AddFirstLargestSet(const std::vector<std::vector<std::int32_t>>& conflicts, const std::vector<std::int32_t>& part,
                        IndependentSetMap& set) {
    if (part.size() == 1) {
        set[part[0]] = true;
        return;
    }
    std::vector<VertexBitset> rows(part.size(), VertexBitset(part.size()));
    for (std::size_t i = 0; i < part.size(); ++i) {
        for (const std::int32_t u : conflicts[static_cast<std::size_t>(part[i])]) {
            const auto j = std::lower_bound(part.begin(), part.end(), u) - part.begin();
            rows[i].Set(static_cast<std::size_t>(j));
        }
    }
    IndependentSetSolver solver(std::move(rows));
    for (const std::int32_t i : solver.FirstLargestSet()) set[part[static_cast<std::size_t>(i)]] = true;
}

}  // namespace

void IndependentSetSearch(const Graph& graph, const IndependentSetRecorder& record) {
    const std::int32_t n = graph.vertexCount;
    if (n == 0) return;
    IndependentSetMap set;
    for (std::int32_t v = 0; v < n; ++v) set.emplace_hint(set.end(), v, false);
    const auto conflicts = ConflictsOf(graph);
    // Separate parts share no conflict, so the first largest set of the
    // whole is the union of theirs.
    for (const auto& part : PartsOf(conflicts)) AddFirstLargestSet(conflicts, part, set);
    if (record) record(set);
}

void RecordIndependentSet(const IndependentSetMap& set, IndependentSetMap& best, bool print,
                          const AppendLine& appendLine) {
    if (&set != &best) best = set;
    if (!print) return;
    std::string line;
    for (const auto& [v, member] : best) {
        if (!member) continue;
        line += std::to_string(static_cast<std::int64_t>(v) + 1);
        line += ' ';
    }
    appendLine(line);
}

void FindLargestIndependentSet(const Graph& graph, IndependentSetMap& best) {
    best.clear();
    IndependentSetSearch(graph, [&best](const IndependentSetMap& set) { RecordIndependentSet(set, best, false); });
}

void RunIndependentSetCommand(std::string_view text, const AppendLine& appendLine, IndependentSetMap& best) {
    RunIndependentSetCommand(ReadNetworkInput(text), appendLine, best);
}

void RunIndependentSetCommand(NetworkInput input, const AppendLine& appendLine, IndependentSetMap& best) {
    Graph graph;
    graph.Initialize(input.vertexCount);
    AddEdgesFromList(graph, input.endpoints, false);
    appendLine("Detecting Maximal Independent Set.");
    FindLargestIndependentSet(graph, best);
    appendLine("All the possibilities are traversed.\r\nThe maximal independent set is shown below if any.");
    RecordIndependentSet(best, best, true, appendLine);
    appendLine("\r\n");
}

}  // namespace nexorin
