#include "algorithms/strong_components.h"

#include <algorithm>
#include <span>
#include <string>

#include "network/cancellation.h"
#include "network/create_from_input.h"
#include "network/huge_pages.h"
#include "network/pajek_reader.h"

namespace nexorin {

namespace {

// Tarjan's search over the roots given, in order, each one started unless an
// earlier search reached it already.
void SearchFromRoots(Graph& graph, std::span<const std::int32_t> roots, const StrongComponentHandler& handler) {
    const std::int32_t n = graph.vertexCount;
    // A vertex's discovery number, low link and stack membership side by
    // side: on a large network every look at a neighbour is a cache miss, so
    // one line per neighbour rather than three.
    struct VertexState {
        std::int32_t discovery = -1;
        std::int32_t lowLink = 0;
        std::int32_t onStack = 0;
    };
    std::vector<VertexState, HugePageAllocator<VertexState>> state(static_cast<std::size_t>(n));
    std::vector<std::int32_t> stack;
    std::int32_t counter = 0;

    // One frame per vertex whose neighbour scan is in progress: the vertex
    // and the position in its row of the next neighbour to look at.
    struct Frame {
        std::int32_t vertex;
        std::size_t next;
    };
    std::vector<Frame> frames;
    auto enter = [&](std::int32_t w) {
        VertexState& entered = state[static_cast<std::size_t>(w)];
        entered.discovery = entered.lowLink = counter++;
        entered.onStack = 1;
        stack.push_back(w);
        frames.push_back({w, 0});
    };

    std::vector<std::int32_t> component;
    CancellationPoll poll;
    for (const std::int32_t root : roots) {
        if (state[static_cast<std::size_t>(root)].discovery != -1) continue;
        enter(root);
        while (!frames.empty()) {
            poll.Step();
            Frame& top = frames.back();
            const std::int32_t u = top.vertex;
            const std::span<const std::int32_t> row = graph.Row(u);
            bool descended = false;
            while (top.next < row.size()) {
                const std::int32_t i = row[top.next++];
                if (i == u) continue;
                const VertexState& seen = state[static_cast<std::size_t>(i)];
                if (seen.discovery == -1) {
                    enter(i);  // invalidates top
                    descended = true;
                    break;
                }
                if (seen.onStack) {
                    std::int32_t& low = state[static_cast<std::size_t>(u)].lowLink;
                    low = std::min(low, seen.discovery);
                }
            }
            if (descended) continue;

            const VertexState& done = state[static_cast<std::size_t>(u)];
            if (done.lowLink == done.discovery) {
                component.clear();
                std::int32_t w;
                do {
                    w = stack.back();
                    stack.pop_back();
                    state[static_cast<std::size_t>(w)].onStack = 0;
                    component.push_back(w);
                } while (w != u);
                handler(component);
            }
            const std::int32_t low = done.lowLink;
            frames.pop_back();
            if (!frames.empty()) {
                std::int32_t& parentLow = state[static_cast<std::size_t>(frames.back().vertex)].lowLink;
                parentLow = std::min(parentLow, low);
            }
        }
    }
}

}  // namespace

void StrongComponentSearch(Graph& graph, std::int32_t v, const StrongComponentHandler& handler) {
    const std::int32_t root[] = {v};
    SearchFromRoots(graph, root, handler);
}

void ReportStrongComponent(const std::vector<std::int32_t>& component, const AppendLine& appendLine) {
    std::string text;
    for (const std::int32_t w : component) {
        text += std::to_string(static_cast<std::int64_t>(w) + 1);
        text += ' ';
    }
    text += "is a strongly connected component";
    appendLine(text);
}

void FindStrongComponents(Graph& graph, const AppendLine& appendLine) {
    if (graph.vertexCount == 0) return;
    StrongComponentSearch(graph, 0, [&appendLine](const std::vector<std::int32_t>& component) {
        ReportStrongComponent(component, appendLine);
    });
}

void FindAllStrongComponents(Graph& graph, const AppendLine& appendLine) {
    std::vector<std::int32_t> roots(static_cast<std::size_t>(graph.vertexCount));
    for (std::int32_t v = 0; v < graph.vertexCount; ++v) roots[static_cast<std::size_t>(v)] = v;
    SearchFromRoots(graph, roots, [&appendLine](const std::vector<std::int32_t>& component) {
        ReportStrongComponent(component, appendLine);
    });
}

void RunStrongComponentsCommand(std::string_view text, const AppendLine& appendLine, StrongComponentScope scope) {
    RunStrongComponentsCommand(ReadNetworkInput(text), appendLine, scope);
}

void RunStrongComponentsCommand(NetworkInput input, const AppendLine& appendLine, StrongComponentScope scope) {
    appendLine("Detecting Strongly Connected Components.");
    Graph graph;
    graph.Initialize(input.vertexCount);
    AddEdgesFromList(graph, input.endpoints, true);
    if (scope == StrongComponentScope::kEveryVertex) {
        FindAllStrongComponents(graph, appendLine);
    } else {
        FindStrongComponents(graph, appendLine);
    }
    appendLine("\r\n");
}

}  // namespace nexorin
