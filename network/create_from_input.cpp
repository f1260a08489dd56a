#include "network/create_from_input.h"

#include <string>

#include "network/errors.h"
#include "network/messages.h"

namespace nexorin {

std::string OutsideRangeMessage(std::int32_t endpoint, std::int32_t vertexCount) {
    return "Edge endpoint " + std::to_string(endpoint) + " is outside the vertex range 1 to " +
           std::to_string(vertexCount);
}

void CheckEndpointsInRange(const EndpointList& endpoints, std::int32_t vertexCount) {
    const std::size_t used = endpoints.size() / 2 * 2;
    for (std::size_t i = 0; i < used; ++i) {
        const std::int32_t v = endpoints[i];
        if (v < 1 || v > vertexCount) throw Error(OutsideRangeMessage(v, vertexCount));
    }
}

NetworkInput ReadNetworkInput(std::string_view text, std::vector<VertexLabel>* labels) {
    NetworkInput input;
    ReadPajekInput(text, input.vertexCount, input.edgeCount, input.endpoints, labels, &input.sections);
    // The reader noted the first endpoint outside the range, and its line.
    const std::int64_t outside = input.sections.firstOutsideIndex;
    if (outside >= 0 && static_cast<std::size_t>(outside) < input.endpoints.size()) {
        throw InputError(OutsideRangeMessage(input.endpoints[static_cast<std::size_t>(outside)], input.vertexCount),
                         input.sections.firstOutsideLine);
    }
    return input;
}

void AddEdgesFromList(Graph& graph, EndpointList& endpoints, bool directed) {
    CheckEndpointsInRange(endpoints, graph.vertexCount);
    // Straight into the rows: a pending list of 10^7 entries would cost
    // 80 MB of fresh memory and a pass over it.
    const std::size_t used = endpoints.size() / 2 * 2;
    graph.SetPairs(endpoints.View().first(used), 1, !directed);
    endpoints.Drop(used);
}

namespace {

// Vertex lines outside 1 .. n label nothing; a later line for the same vertex wins.
void SetLabels(Graph& graph, const std::vector<VertexLabel>& labels) {
    for (const VertexLabel& line : labels) {
        if (line.vertex >= 1 && line.vertex <= graph.vertexCount) graph.nodes[line.vertex - 1].label = line.Text();
    }
}

}  // namespace

PajekSections CreateNetworkFromInput(std::string_view text, Graph& graph, const AppendLine& appendLine) {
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
    graph.pairMeaning = input.sections.meaning;
    graph.listedPairs = input.edgeCount;
    appendLine(messages::kDone);
    return input.sections;
}

std::string MixedSectionsNote(const PajekSections& sections) {
    if (!sections.mixed) return {};
    return std::string("both undirected and directed sections: every pair read as ") +
           (sections.meaning == PairMeaning::kArcs ? "an arc" : "an undirected edge") +
           ", the kind of the last section";
}

}  // namespace nexorin
