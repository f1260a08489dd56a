#include "algorithms/independent_set.h"

#include <string>
#include <vector>

#include "algorithms/vertex_bitset.h"
#include "network/create_from_input.h"
#include "network/pajek_reader.h"

namespace nexorin {
namespace {

// The conflicts of the search as bitsets. Two vertices u < v conflict when
// row v holds u: the search only ever compares a new vertex with smaller
// ones already chosen, so a loop or a one-way entry counts exactly as it
// does there.
struct Conflicts {
    std::int32_t n = 0;
    std::vector<VertexBitset> neighbours;  // conflicting vertices, never v itself
    std::vector<VertexBitset> others;      // every vertex but v and its neighbours
};

Conflicts ConflictsOf(const Graph& graph) {
    Conflicts c;
    c.n = graph.vertexCount;
    const std::size_t n = static_cast<std::size_t>(c.n);
    c.neighbours.assign(n, VertexBitset(n));
    for (std::size_t v = 0; v < n; ++v) {
        for (const std::int32_t column : graph.Row(static_cast<std::int32_t>(v))) {
            const std::size_t u = static_cast<std::size_t>(column);
            if (u < v) {
                c.neighbours[v].Set(u);
                c.neighbours[u].Set(v);
            }
        }
    }
    c.others.assign(n, VertexBitset(n));
    for (std::size_t v = 0; v < n; ++v) {
        for (std::size_t u = 0; u < n; ++u) {
            if (u != v && !c.neighbours[v].Test(u)) c.others[v].Set(u);
        }
    }
    return c;
}

// One level of the size search: the vertices that may still join, in
// colour order, and how far the level has got through them.
struct Level {
    VertexBitset candidates;
    std::vector<std::int32_t> order;
    std::vector<std::int32_t> colour;
    std::size_t pos = 0;
};

// Splits the level's candidates into classes of pairwise conflicting
// vertices; a set can take at most one vertex from each class, so a vertex's
// class number bounds what it and the vertices before it can add.
void ColourClasses(const Conflicts& c, Level& level, VertexBitset& rest, VertexBitset& cls) {
    level.order.clear();
    level.colour.clear();
    rest = level.candidates;
    std::int32_t k = 0;
    while (rest.Any()) {
        ++k;
        cls = rest;
        while (cls.Any()) {
            const std::size_t v = cls.First();
            rest.Reset(v);
            cls.Reset(v);
            cls.AndWith(c.neighbours[v]);
            level.order.push_back(static_cast<std::int32_t>(v));
            level.colour.push_back(k);
        }
    }
    level.pos = level.order.size();
}

// Size of the largest independent set within candidates when it exceeds
// known, else known; stops as soon as goal is reached.
std::int32_t LargestSize(const Conflicts& c, const VertexBitset& candidates, std::int32_t known, std::int32_t goal) {
    std::int32_t best = known;
    if (best >= goal) return best;

    // First fit in index order gives a quick lower bound.
    VertexBitset scratch = candidates;
    std::int32_t greedy = 0;
    while (scratch.Any()) {
        scratch.AndWith(c.others[scratch.First()]);
        ++greedy;
    }
    if (greedy > best) best = greedy;
    if (best >= goal) return best;

    VertexBitset rest;
    VertexBitset cls;
    std::vector<Level> levels(1);
    levels[0].candidates = candidates;
    ColourClasses(c, levels[0], rest, cls);
    std::size_t depth = 0;  // vertices chosen so far
    while (true) {
        Level& level = levels[depth];
        if (level.pos == 0 || static_cast<std::int32_t>(depth) + level.colour[level.pos - 1] <= best) {
            if (depth == 0) break;
            --depth;
            continue;
        }
        --level.pos;
        const std::int32_t v = level.order[level.pos];
        if (levels.size() <= depth + 1) levels.emplace_back();
        Level& next = levels[depth + 1];
        Level& current = levels[depth];
        next.candidates.AssignAnd(current.candidates, c.others[v]);
        current.candidates.Reset(v);
        if (!next.candidates.Any()) {
            if (static_cast<std::int32_t>(depth) + 1 > best) {
                best = static_cast<std::int32_t>(depth) + 1;
                if (best >= goal) return best;
            }
            continue;
        }
        ColourClasses(c, next, rest, cls);
        ++depth;
    }
    return best;
}

}  // namespace

void IndependentSetSearch(Graph& graph, const IndependentSetRecorder& record) {
    const std::int32_t n = graph.vertexCount;
    graph.candidateSet.clear();
    for (std::int32_t v = 0; v < n; ++v) graph.candidateSet.emplace_hint(graph.candidateSet.end(), v, false);
    graph.bestSetSize = 0;
    if (n == 0) return;

    const Conflicts c = ConflictsOf(graph);
    VertexBitset all(static_cast<std::size_t>(n));
    for (std::int32_t v = 0; v < n; ++v) all.Set(static_cast<std::size_t>(v));
    const std::int32_t size = LargestSize(c, all, 0, n);

    // The first set in lexicographic order takes each vertex, smallest
    // first, whenever the vertices after it can still complete a set of the
    // largest size.
    VertexBitset allowed = all;
    VertexBitset rest;
    std::int32_t chosen = 0;
    for (std::int32_t v = 0; v < n && chosen < size; ++v) {
        if (!allowed.Test(static_cast<std::size_t>(v))) continue;
        rest.AssignAnd(allowed, c.others[v]);
        rest.ClearBelow(static_cast<std::size_t>(v) + 1);
        const std::int32_t need = size - chosen - 1;
        if (need == 0 || LargestSize(c, rest, need - 1, need) >= need) {
            ++chosen;
            graph.candidateSet[v] = true;
            allowed = rest;
        }
    }

    graph.bestSetSize = size;
    if (record) record(graph.candidateSet);
    for (auto& entry : graph.candidateSet) entry.second = false;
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

void FindLargestIndependentSet(Graph& graph, IndependentSetMap& best) {
    best.clear();
    graph.bestSetSize = 0;
    IndependentSetSearch(graph, [&best](const IndependentSetMap& set) { RecordIndependentSet(set, best, false); });
}

void RunIndependentSetCommand(std::string_view text, const AppendLine& appendLine, IndependentSetMap& best) {
    NetworkInput input = ReadNetworkInput(text);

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
