// Feeds arbitrary bytes to the Pajek reader and, when they read, to Create
// Network From Input and the writer. Only Error may escape; reading labels
// and sections must not change what is read; a label never spans lines; the
// network read, labels and the kind of its pairs included, must write back to
// the same text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "network/create_from_input.h"
#include "network/errors.h"
#include "network/pajek_reader.h"
#include "network/pajek_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::int32_t vertices = 0;
    std::int32_t edges = 0;
    nexorin::EndpointList endpoints;
    try {
        nexorin::ReadPajekInput(text, vertices, edges, endpoints);
    } catch (const nexorin::Error&) {
        return 0;
    }
    if (endpoints.size() != static_cast<std::size_t>(edges) * 2) std::abort();

    std::int32_t labelledVertices = 0;
    std::int32_t labelledEdges = 0;
    nexorin::EndpointList labelledEndpoints;
    std::vector<nexorin::VertexLabel> labels;
    nexorin::PajekSections sections;
    nexorin::ReadPajekInput(text, labelledVertices, labelledEdges, labelledEndpoints, &labels, &sections);
    if (labelledVertices != vertices || labelledEdges != edges) std::abort();
    for (std::size_t i = 0; i < endpoints.size(); ++i) {
        if (labelledEndpoints[i] != endpoints[i]) std::abort();
    }
    for (const nexorin::VertexLabel& line : labels) {
        if (line.Text().find_first_of("\r\n") != std::string::npos) std::abort();
    }
    if (sections.firstOutsideIndex >= static_cast<std::int64_t>(endpoints.size())) std::abort();

    if (vertices < 0 || vertices > 2000) return 0;  // keep the dense matrix small
    nexorin::Graph graph;
    try {
        nexorin::CreateNetworkFromInput(text, graph, [](const std::string&) {});
    } catch (const nexorin::Error&) {
        return 0;
    }
    const std::string written = nexorin::PajekText(graph);
    nexorin::Graph again;
    nexorin::CreateNetworkFromInput(written, again, [](const std::string&) {});
    if (again.pairMeaning != graph.pairMeaning || nexorin::PajekText(again) != written) std::abort();
    return 0;
}
