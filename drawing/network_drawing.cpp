/*
 * Chooses the vertices to draw, keeps the lines among them, and gives each vertex a label, a
 * degree and a place; two further functions put the result into words. The choice must be final
 * before the rest is filled in, because entry i of each per-vertex list belongs to
 * drawing.vertices[i] and the lines refer to such positions, not to network numbers.
 */
#include "drawing/network_drawing.h"

#include "network/errors.h"
#include "network/graph.h"
#include "stats/meant_degrees.h"

namespace nexorin {

NetworkDrawing MakeNetworkDrawing(const Graph& graph, const DrawingSettings& settings) {
    const std::int32_t n = graph.vertexCount;
    std::vector<VertexPair> all = DrawnEdges(graph);
    NetworkDrawing drawing;
    drawing.networkVertices = n;
    drawing.networkEdges = static_cast<std::int64_t>(all.size());
    drawing.part = settings.part;
    const EdgeList network{n, all};
    switch (settings.part) {
        case DrawingPart::kWhole:
            // The whole network is refused rather than cut down; one exactly at the limit still
            // passes.
            if (n > settings.limit) throw Error(TooLargeToDrawMessage(n, settings.limit));
            drawing.vertices.resize(static_cast<std::size_t>(n));
            for (std::int32_t v = 0; v < n; ++v) drawing.vertices[v] = v;
            break;
        case DrawingPart::kLargestComponent: {
            drawing.vertices = LargestComponent(network);
            drawing.componentVertices = static_cast<std::int32_t>(drawing.vertices.size());
            // componentVertices keeps the full size even when the list is then cut to the nearest
            // vertices. componentCentre is set only in that case, and DrawingSummary reads it to
            // tell the two apart.
            if (drawing.componentVertices > settings.limit) {
                drawing.componentCentre = MostConnected(network, drawing.vertices);
                drawing.vertices = NearestVertices(network, drawing.componentCentre, settings.limit);
            }
            break;
        }
        case DrawingPart::kSample: drawing.vertices = VertexSample(n, settings.limit, settings.seed); break;
    }
    // In the whole network position and number coincide, so the pairs are taken over as they
    // stand; for a part they must become positions in drawing.vertices.
    if (settings.part == DrawingPart::kWhole) {
        drawing.edges = std::move(all);
    } else {
        drawing.edges = EdgesAmong(all, drawing.vertices, n);
        all = {};
    }

    // Counted over the whole graph, so a vertex can show a higher degree than the lines drawn at
    // it.
    const std::vector<std::int32_t> degrees = MeantDegrees(graph, DegreeKind::kAll);
    const std::size_t drawn = drawing.vertices.size();
    drawing.labels.reserve(drawn);
    drawing.degrees.reserve(drawn);
    for (const std::int32_t v : drawing.vertices) {
        drawing.labels.push_back(graph.nodes[v].label);
        drawing.degrees.push_back(degrees[v]);
    }

    drawing.places.resize(drawn);
    if (graph.placedDimensions >= 2) {
        drawing.placement = Placement::kCoordinates;
        drawing.dimensions = graph.placedDimensions >= 3 ? 3 : 2;
        for (std::size_t i = 0; i < drawn; ++i) {
            const NodeData& node = graph.nodes[drawing.vertices[i]];
            // The biological generator fills z even for a planar metric, so z is zeroed here
            // unless the network is placed in three dimensions.
            drawing.places[i] = {node.x, node.y, drawing.dimensions == 3 ? node.z : 0.0f};
        }
    } else {
        drawing.placement = Placement::kLayout;
        // The layout knows only positions 0 to drawn - 1, so laid[i] is the place of
        // drawing.vertices[i].
        const std::vector<PlanePoint> laid =
            ForceDirectedLayout(static_cast<std::int32_t>(drawn), drawing.edges, settings.seed, settings.progress);
        for (std::size_t i = 0; i < drawn; ++i) {
            drawing.places[i] = {static_cast<float>(laid[i].x), static_cast<float>(laid[i].y), 0.0f};
        }
    }
    return drawing;
}

// Here i is a position in the drawing: with vertices 4 and 11 drawn, i = 1 gives "Vertex 12".
std::string VertexText(const NetworkDrawing& drawing, std::int32_t i) {
    std::string text = "Vertex " + std::to_string(drawing.vertices[i] + 1);
    if (!drawing.labels[i].empty()) text += " \"" + drawing.labels[i] + "\"";
    return text + ", degree " + std::to_string(drawing.degrees[i]);
}

std::string DrawingSummary(const NetworkDrawing& drawing) {
    const std::string vertices = std::to_string(drawing.vertices.size());
    const std::string edges = std::to_string(drawing.edges.size());
    const std::string ofAll = " of " + std::to_string(drawing.networkVertices) + " vertices, ";
    const std::string ofAllEdges = " of " + std::to_string(drawing.networkEdges) + " edges";
    switch (drawing.part) {
        case DrawingPart::kWhole:
            return vertices + (drawing.vertices.size() == 1 ? " vertex, " : " vertices, ") + edges +
                   (drawing.edges.size() == 1 ? " edge" : " edges");
        case DrawingPart::kLargestComponent:
            // Zero is a valid centre, shown as vertex 1; only -1 means the component is drawn
            // whole.
            if (drawing.componentCentre >= 0) {
                return "Largest component of " + std::to_string(drawing.componentVertices) + " vertices, the " +
                       vertices + " nearest to vertex " + std::to_string(drawing.componentCentre + 1) + ": " +
                       vertices + ofAll + edges + ofAllEdges;
            }
            return "Largest component: " + vertices + ofAll + edges + ofAllEdges;
        case DrawingPart::kSample:
            // Cuts the trailing comma and space from ofAll, since the text that follows brings its
            // own comma.
            return "Sample: " + vertices + ofAll.substr(0, ofAll.size() - 2) + ", with the " + edges +
                   " edges among them";
    }
    return {};
}

}  // namespace nexorin
