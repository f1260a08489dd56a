#include "algorithms/strong_components.h"

#include <algorithm>
#include <span>
#include <string>

#include "network/create_from_input.h"
#include "network/pajek_reader.h"

namespace nexorin {

void StrongComponentSearch(Graph& graph, std::int32_t v, const StrongComponentHandler& handler) {
    const std::int32_t n = graph.vertexCount;
    std::vector<std::int32_t> discovery(static_cast<std::size_t>(n), -1);
    std::vector<std::int32_t> lowLink(static_cast<std::size_t>(n), 0);
    std::vector<std::int32_t>& stack = graph.vertexStack;
    stack.clear();
    std::int32_t counter = 0;
    // Stack membership, kept beside the stack so a test costs nothing.
    std::vector<char> onStack(static_cast<std::size_t>(n), 0);

    // One frame per vertex whose neighbour scan is in progress: the vertex
    // and the position in its row of the next neighbour to look at.
    struct Frame {
        std::int32_t vertex;
        std::size_t next;
    };
    std::vector<Frame> frames;
    auto enter = [&](std::int32_t w) {
        discovery[w] = lowLink[w] = counter++;
        stack.push_back(w);
        onStack[w] = 1;
        frames.push_back({w, 0});
    };

    enter(v);
    std::vector<std::int32_t> component;
    while (!frames.empty()) {
        Frame& top = frames.back();
        const std::int32_t u = top.vertex;
        const std::span<const std::int32_t> row = graph.Row(u);
        bool descended = false;
        while (top.next < row.size()) {
            const std::int32_t i = row[top.next++];
            if (i == u) continue;
            if (discovery[i] == -1) {
                enter(i);  // invalidates top
                descended = true;
                break;
            }
            if (onStack[i]) lowLink[u] = std::min(lowLink[u], discovery[i]);
        }
        if (descended) continue;

        if (lowLink[u] == discovery[u]) {
            component.clear();
            std::int32_t w;
            do {
                w = stack.back();
                stack.pop_back();
                onStack[w] = 0;
                component.push_back(w);
            } while (w != u);
            handler(component);
        }
        frames.pop_back();
        if (!frames.empty()) {
            const std::int32_t parent = frames.back().vertex;
            lowLink[parent] = std::min(lowLink[parent], lowLink[u]);
        }
    }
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

void RunStrongComponentsCommand(std::string_view text, const AppendLine& appendLine) {
    NetworkInput input = ReadNetworkInput(text);

    appendLine("Detecting Strongly Connected Components.");
    Graph graph;
    graph.Initialize(input.vertexCount);
    AddEdgesFromList(graph, input.endpoints, true);
    FindStrongComponents(graph, appendLine);
    appendLine("\r\n");
}

}  // namespace nexorin
