/*
 * Runs four graph checks by plain, slow methods and reports through appendLine. The
 * 2-satisfiability check turns its clauses into a directed graph and asks PathSearch for paths
 * between opposite literals. The other three commands read a network text, fill a Graph and pass
 * it to a search; strong components load edges as directed, the other two as undirected. The
 * strong component and independent set searches keep their state in a run struct that the
 * outermost call resets, so they must be started at depth 0 or vertex 0.
 */
#include "reference_algorithms.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>

#include "network/create_from_input.h"
#include "network/errors.h"
#include "network/messages.h"
#include "network/pajek_reader.h"
#include "path_search.h"

namespace nexorin::reference {

// A clause "x or y" becomes the edges -x to y and -y to x. The clauses cannot all hold exactly
// when some literal and its negation reach each other. Bad tokens are rejected before the first
// line is appended.
void SolveTwoSatisfiability(std::string_view text, std::size_t lineCount, const AppendLine& appendLine) {
    TokenList tokens;
    SplitTokens(text, tokens);
    if (tokens.size() != 2 * lineCount) throw Error(messages::kInputProblem);
    std::vector<std::int32_t> clauses;
    std::int32_t minimum = 0;
    std::int32_t maximum = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        std::int32_t value = 0;
        // Zero has no opposite literal, and the smallest 32-bit value has no positive counterpart,
        // so -value would overflow below.
        if (!ParseWholeNumber(tokens[i], value) || value == 0 || value == std::numeric_limits<std::int32_t>::min()) {
            throw Error(messages::kAlphaToInteger);
        }
        clauses.push_back(value);
        minimum = std::min(minimum, value);
        maximum = std::max(maximum, value);
    }
    // n is the largest absolute value: for 1 and -3 the maximum is 1 and the minimum -3, which
    // gives 3.
    const std::int32_t n = std::max(maximum, -minimum);
    try {
        appendLine("Detecting if the graph is 2 Satisfiable.");
        Graph graph;
        graph.Initialize(2 * n);
        // Literals -n to -1 map to 0 to n - 1, and 1 to n map to n to 2n - 1. With n = 3, -3 is 0,
        // -1 is 2, 1 is 3 and 3 is 5.
        auto vertex = [n](std::int32_t literal) { return literal > 0 ? n + literal - 1 : n + literal; };
        for (std::size_t c = 0; c + 1 < clauses.size(); c += 2) {
            const std::int32_t x = clauses[c];
            const std::int32_t y = clauses[c + 1];
            graph.Set(vertex(-x), vertex(y));
            graph.Set(vertex(-y), vertex(x));
        }
        PathSearch search{graph, {}};
        bool found = false;
        for (std::int32_t i = 0; i < 2 * n && !found; ++i) {
            // The numbering is mirrored, so the negation of vertex i is 2n - 1 - i: with n = 3,
            // vertex 0 (-3) pairs with 5 (3).
            const std::int32_t j = 2 * n - 1 - i;
            if (search.PathExists(i, j, 0) && search.PathExists(j, i, 0)) {
                found = true;
                // Turns the vertex back into its literal by undoing the mapping above, skipping
                // the unused literal 0.
                const std::int32_t g = i < n ? i - n : i - n + 1;
                appendLine("A Path from " + std::to_string(g) + " to " + std::to_string(-g) + " found");
            }
        }
        const std::vector<std::string> lines = InputLinesOf(text);
        for (std::size_t i = 0; i < lineCount; ++i) appendLine(lines[i]);
        appendLine(found ? "The Graph is UNSATISFIABLE.\r\n" : "The Graph is SATISFIABLE\r\n");
    } catch (const std::exception&) {
        // Any standard exception from the block, including one thrown by appendLine, reaches the
        // caller with this one message. Lines already appended stay.
        throw Error(messages::kAlphaToInteger);
    }
}

namespace {

// State of one Tarjan search. discovery is -1 for a vertex not yet visited, lowLink is the
// smallest discovery number found for it so far, and vertexStack holds visited vertices whose
// component is not yet closed.
struct SccRun {
    Graph& graph;
    std::int32_t counter = 0;
    const AppendLine& appendLine;
    std::vector<std::int32_t> discovery;
    std::vector<std::int32_t> lowLink;
    std::vector<std::int32_t> vertexStack;

    void Search(std::int32_t v, std::int32_t depth) {
        const std::int32_t n = graph.vertexCount;
        if (depth == 0) {
            discovery.assign(static_cast<std::size_t>(n), -1);
            lowLink.assign(static_cast<std::size_t>(n), 0);
            vertexStack.clear();
            counter = 0;
        }
        discovery[v] = lowLink[v] = counter++;
        vertexStack.push_back(v);
        for (std::int32_t i = 0; i < n; ++i) {
            if (i == v || graph.Entry(v, i) == 0) continue;
            if (discovery[i] == -1) {
                Search(i, depth + 1);
                lowLink[v] = std::min(lowLink[v], lowLink[i]);
            } else {
                bool onStack = false;
                for (std::size_t k = 0; k < vertexStack.size() && !onStack; ++k) {
                    onStack = vertexStack[k] == i;
                }
                // A visited vertex that has left the stack belongs to a finished component and
                // must not lower lowLink, or separate components would merge.
                if (onStack) lowLink[v] = std::min(lowLink[v], discovery[i]);
            }
        }
        // Only the first visited vertex of a component keeps lowLink equal to discovery.
        // Everything above it on the stack is its component, listed from the top: the cycle 1 to 2
        // to 3 to 1 prints "3 2 1 ".
        if (lowLink[v] != discovery[v]) return;
        std::string text;
        std::int32_t w;
        do {
            w = vertexStack.back();
            vertexStack.pop_back();
            text += std::to_string(w + 1) + " ";
        } while (w != v);
        appendLine(text + "is a strongly connected component");
    }
};

// Extends candidateSet by vertices in rising order, so no set is built twice. a is the first
// vertex that may still be added and d is the current size.
struct IndependentSetRun {
    Graph& graph;
    IndependentSetMap& best;
    long calls = 0;
    std::int32_t bestSetSize = 0;
    IndependentSetMap candidateSet{};

    void Search(std::int32_t a, std::int32_t d) {
        ++calls;
        const std::int32_t n = graph.vertexCount;
        // The strict comparison keeps the first set of each size, so a later tie never replaces
        // it.
        if (d > bestSetSize) {
            bestSetSize = d;
            best = candidateSet;
        }
        // Deeper calls pass v + 1, which is at least 1, so only the outermost call resets the
        // state. Giving every vertex an entry here is what makes best cover all vertices.
        if (a == 0) {
            candidateSet.clear();
            for (std::int32_t v = 0; v < n; ++v) candidateSet[v] = false;
            bestSetSize = 0;
        } else if (a == n) {
            return;
        }
        for (std::int32_t v = a; v < n; ++v) {
            if (candidateSet[v]) continue;
            bool blocked = false;
            for (const auto& [u, member] : candidateSet) {
                // Members are all smaller than v, so only the row of the later vertex decides a
                // conflict.
                if (member && graph.Entry(v, u) != 0) {
                    blocked = true;
                    break;
                }
            }
            if (blocked) continue;
            candidateSet[v] = true;
            Search(v + 1, d + 1);
            // Takes v out again so that the next round starts from the same set.
            candidateSet[v] = false;
        }
    }
};

void ReadAndLoad(std::string_view text, Graph& graph, bool directed) {
    NetworkInput input = ReadNetworkInput(text);
    graph.Initialize(input.vertexCount);
    AddEdgesFromList(graph, input.endpoints, directed);
}

}  // namespace

void FindStrongComponents(Graph& graph, const AppendLine& appendLine) {
    // An empty graph has no vertex 0 to start from.
    if (graph.vertexCount == 0) return;
    SccRun run{graph, 0, appendLine, {}, {}, {}};
    run.Search(0, 0);
}

// Counts v and what it reaches through vertices still marked -1. A vertex marked beforehand acts
// as if removed.
std::int32_t CountReachable(const Graph& graph, std::int32_t v, std::vector<std::int32_t>& mark) {
    mark[v] = 1;
    std::int32_t count = 1;
    for (std::int32_t i = 0; i < graph.vertexCount; ++i) {
        if (i != v && graph.Entry(v, i) != 0 && mark[i] == -1) count += CountReachable(graph, i, mark);
    }
    return count;
}

void FindArticulationPoints(Graph& graph, const AppendLine& appendLine) {
    const std::int32_t n = graph.vertexCount;
    std::int32_t count = 0;
    for (std::int32_t k = 0; k < n; ++k) {
        std::vector<std::int32_t> mark(static_cast<std::size_t>(n), -1);
        mark[k] = 1;
        // With one vertex, (k + 1) % n would be the removed vertex itself.
        if (n == 1) continue;
        // On the path 1-2-3, removing 2 leaves 1 vertex reachable from 3, fewer than n - 1 = 2, so
        // 2 is reported.
        if (CountReachable(graph, (k + 1) % n, mark) < n - 1) {
            ++count;
            appendLine(std::to_string(k + 1) + " is an articulation node.");
        }
    }
    if (count > 0) {
        appendLine("There are " + std::to_string(count) +
                   " articulation points in this graph.\r\nThe graph is not biconnected.\r\n");
    } else {
        appendLine("The graph is biconnected.\r\n");
    }
}

void FindLargestIndependentSet(Graph& graph, IndependentSetMap& best, long* calls) {
    // Without vertices the search never assigns best, so an old result has to be cleared here.
    best.clear();
    IndependentSetRun run{graph, best};
    run.Search(0, 0);
    if (calls) *calls = run.calls;
}

std::int32_t LargestIndependentSetSize(const std::vector<std::vector<char>>& adjacent,
                                       const std::vector<std::int32_t>& within) {
    if (within.empty()) return 0;
    // Branch on a vertex of most conflicts: taking it drops its neighbours.
    std::int32_t pick = within[0];
    std::size_t most = 0;
    for (const std::int32_t v : within) {
        std::size_t d = 0;
        for (const std::int32_t u : within) d += adjacent[v][u] != 0 ? 1 : 0;
        if (d > most) {
            most = d;
            pick = v;
        }
    }
    std::vector<std::int32_t> without;
    std::vector<std::int32_t> with;
    for (const std::int32_t u : within) {
        if (u == pick) continue;
        without.push_back(u);
        if (adjacent[pick][u] == 0) with.push_back(u);
    }
    // No conflicts are left, so all the vertices can be taken together.
    if (most == 0) return static_cast<std::int32_t>(within.size());
    // Both lists lack pick, so the recursion ends. On the path 0-1-2, pick is 1: taking it gives 1
    // + 0, leaving it out gives 2.
    return std::max(1 + LargestIndependentSetSize(adjacent, with), LargestIndependentSetSize(adjacent, without));
}

void RunStrongComponentsCommand(std::string_view text, const AppendLine& appendLine) {
    // Reading comes before the heading, so a text that cannot be read appends nothing.
    NetworkInput input = ReadNetworkInput(text);
    appendLine("Detecting Strongly Connected Components.");
    Graph graph;
    graph.Initialize(input.vertexCount);
    AddEdgesFromList(graph, input.endpoints, true);
    FindStrongComponents(graph, appendLine);
    appendLine("\r\n");
}

void RunBiconnectivityCommand(std::string_view text, const AppendLine& appendLine) {
    Graph graph;
    ReadAndLoad(text, graph, false);
    appendLine("Solving for Biconnectivity. Detecting articulation points.");
    FindArticulationPoints(graph, appendLine);
}

void RunIndependentSetCommand(std::string_view text, const AppendLine& appendLine, IndependentSetMap& best) {
    Graph graph;
    ReadAndLoad(text, graph, false);
    appendLine("Detecting Maximal Independent Set.");
    // The qualified name turns off argument-dependent lookup, which would also find the function
    // of the same name in nexorin.
    reference::FindLargestIndependentSet(graph, best);
    appendLine("All the possibilities are traversed.\r\nThe maximal independent set is shown below if any.");
    std::string line;
    for (const auto& [v, member] : best) {
        if (member) line += std::to_string(v + 1) + " ";
    }
    appendLine(line);
    appendLine("\r\n");
}

}  // namespace nexorin::reference
