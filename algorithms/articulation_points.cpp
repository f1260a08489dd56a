#include "algorithms/articulation_points.h"

#include <algorithm>
#include <span>
#include <string>

#include "network/cancellation.h"
#include "network/create_from_input.h"
#include "network/huge_pages.h"
#include "network/pajek_reader.h"

namespace nexorin {

namespace {

// For every vertex, how many pieces its connected part falls into without it
// (0 when it is alone there), and the number of connected parts.
struct PartsAndPieces {
    std::int32_t parts = 0;
    std::vector<std::int32_t> pieces;
};

PartsAndPieces CountPieces(const Graph& graph) {
    const std::int32_t n = graph.vertexCount;
    // Per vertex, side by side (on a large network each look at a neighbour
    // is a cache miss): its search order, the lowest order its subtree
    // reaches, and pieces: how many parts v's own connected part falls into
    // without v (0 when v is alone in it). A root's parts are its search
    // children; any other vertex keeps the part holding its parent plus one
    // part for each child whose subtree reaches back no higher than v itself.
    struct VertexState {
        std::int32_t order = -1;
        std::int32_t low = 0;
        std::int32_t pieces = 0;
    };
    std::vector<VertexState, HugePageAllocator<VertexState>> state(static_cast<std::size_t>(n));
    auto at = [&state](std::int32_t v) -> VertexState& { return state[static_cast<std::size_t>(v)]; };
    std::int32_t parts = 0;
    std::int32_t counter = 0;

    struct Frame {
        std::int32_t vertex;
        std::size_t next;  // position in the vertex's row
    };
    std::vector<Frame> frames;
    CancellationPoll poll;
    for (std::int32_t root = 0; root < n; ++root) {
        poll.Step();
        if (at(root).order != -1) continue;
        ++parts;
        at(root).order = at(root).low = counter++;
        frames.push_back({root, 0});
        while (!frames.empty()) {
            poll.Step();
            Frame& top = frames.back();
            const std::int32_t v = top.vertex;
            const std::span<const std::int32_t> row = graph.Row(v);
            bool descended = false;
            while (top.next < row.size()) {
                const std::int32_t i = row[top.next++];
                if (i == v) continue;
                VertexState& next = at(i);
                if (next.order == -1) {
                    next.order = next.low = counter++;
                    next.pieces = 1;
                    frames.push_back({i, 0});  // invalidates top
                    descended = true;
                    break;
                }
                at(v).low = std::min(at(v).low, next.order);
            }
            if (descended) continue;
            frames.pop_back();
            if (frames.empty()) break;
            const std::int32_t parent = frames.back().vertex;
            VertexState& above = at(parent);
            above.low = std::min(above.low, at(v).low);
            if (parent == root || at(v).low >= above.order) ++above.pieces;
        }
    }

    PartsAndPieces result;
    result.parts = parts;
    result.pieces.resize(static_cast<std::size_t>(n));
    for (std::int32_t k = 0; k < n; ++k) result.pieces[static_cast<std::size_t>(k)] = at(k).pieces;
    return result;
}

std::vector<char> FlagsByRule(const PartsAndPieces& counted, ArticulationRule rule) {
    std::vector<char> flags(counted.pieces.size(), 0);
    for (std::size_t k = 0; k < flags.size(); ++k) {
        const std::int32_t pieces = counted.pieces[k];
        // Without k the network has the other parts plus the pieces of k's part.
        flags[k] = (rule == ArticulationRule::kMorePartsWithout ? pieces : (counted.parts - 1) + pieces) >= 2 ? 1 : 0;
    }
    return flags;
}

}  // namespace

std::vector<char> ArticulationFlags(const Graph& graph) {
    return FlagsByRule(CountPieces(graph), ArticulationRule::kRestDisconnected);
}

std::vector<char> CutVertexFlags(const Graph& graph) {
    return FlagsByRule(CountPieces(graph), ArticulationRule::kMorePartsWithout);
}

void FindArticulationPoints(const Graph& graph, const AppendLine& appendLine, ArticulationRule rule) {
    const PartsAndPieces counted = CountPieces(graph);
    const std::vector<char> flags = FlagsByRule(counted, rule);
    std::int64_t count = 0;
    for (std::size_t k = 0; k < flags.size(); ++k) {
        if (!flags[k]) continue;
        ++count;
        appendLine(std::to_string(k + 1) + " is an articulation node.");
    }
    // Under the textbook rule a network of several parts is not biconnected
    // even when no vertex counts.
    if (count > 0 || (rule == ArticulationRule::kMorePartsWithout && counted.parts > 1)) {
        appendLine("There are " + std::to_string(count) +
                   " articulation points in this graph.\r\nThe graph is not biconnected.\r\n");
    } else {
        appendLine("The graph is biconnected.\r\n");
    }
}

std::int32_t CountReachable(const Graph& graph, std::int32_t start, std::vector<std::int32_t>& mark) {
    std::vector<std::int32_t> pending{start};
    mark[start] = 1;
    std::int32_t count = 1;
    while (!pending.empty()) {
        const std::int32_t v = pending.back();
        pending.pop_back();
        for (const std::int32_t i : graph.Row(v)) {
            if (i == v || mark[i] != -1) continue;
            mark[i] = 1;
            ++count;
            pending.push_back(i);
        }
    }
    return count;
}

void RunBiconnectivityCommand(std::string_view text, const AppendLine& appendLine, ArticulationRule rule) {
    RunBiconnectivityCommand(ReadNetworkInput(text), appendLine, rule);
}

void RunBiconnectivityCommand(NetworkInput input, const AppendLine& appendLine, ArticulationRule rule) {
    Graph graph;
    graph.Initialize(input.vertexCount);
    AddEdgesFromList(graph, input.endpoints, false);
    appendLine("Solving for Biconnectivity. Detecting articulation points.");
    FindArticulationPoints(graph, appendLine, rule);
}

}  // namespace nexorin
