#include "network/create_from_input.h"

#include <string>

#include "network/errors.h"
#include "network/messages.h"

namespace nexorin {

void CheckEndpointsInRange(const EndpointList& endpoints, std::int32_t vertexCount) {
    const std::size_t used = endpoints.size() / 2 * 2;
    for (std::size_t i = 0; i < used; ++i) {
        const std::int32_t v = endpoints[i];
        if (v < 1 || v > vertexCount) {
            throw Error("Edge endpoint " + std::to_string(v) + " is outside the vertex range 1 to " +
                        std::to_string(vertexCount));
        }
    }
}

NetworkInput ReadNetworkInput(std::string_view text, std::vector<VertexLabel>* labels) {
    NetworkInput input;
    ReadPajekInput(text, input.vertexCount, input.edgeCount, input.endpoints, labels);
    CheckEndpointsInRange(input.endpoints, input.vertexCount);
    return input;
}

void AddEdgesFromList(Graph& graph, EndpointList& endpoints, bool directed) {
    CheckEndpointsInRange(endpoints, graph.vertexCount);
    const std::size_t pairs = endpoints.size() / 2;
    graph.ReserveEntries(static_cast<std::int64_t>(directed ? pairs : 2 * pairs));
    for (std::size_t k = 0; k < pairs; ++k) {
        const std::int32_t a = endpoints.PopEndpoint() - 1;
        const std::int32_t b = endpoints.PopEndpoint() - 1;
        graph.Set(a, b);
        if (!directed) graph.Set(b, a);
    }
}

namespace {

// Vertex lines outside 1 .. n label nothing; a later line for the same vertex wins.
void SetLabels(Graph& graph, const std::vector<VertexLabel>& labels) {
    for (const VertexLabel& line : labels) {
        if (line.vertex >= 1 && line.vertex <= graph.vertexCount) graph.nodes[line.vertex - 1].label = line.label;
    }
}

}  // namespace

void CreateNetworkFromInput(std::string_view text, Graph& graph, const AppendLine& appendLine) {
    std::vector<VertexLabel> labels;
    NetworkInput input = ReadNetworkInput(text, &labels);
    appendLine(messages::kCreatingFromInput);
    graph.Initialize(input.vertexCount);
    graph.ReserveEntries(input.edgeCount);
    SetLabels(graph, labels);
    for (std::int32_t k = 0; k < input.edgeCount; ++k) {
        const std::int32_t a = input.endpoints.PopEndpoint();
        const std::int32_t b = input.endpoints.PopEndpoint();
        graph.Set(a - 1, b - 1);
    }
    appendLine(messages::kDone);
}

}  // namespace nexorin
