#pragma once
// What a drawing of a network shows, made once from the network and kept
// by the drawing: the vertices drawn, with their numbers, labels, degrees
// and places, and the lines between them. A network whose vertices stand at
// coordinates (the biological generator's) is drawn there; any other is
// laid out by ForceDirectedLayout.

#include <cstdint>
#include <string>
#include <vector>

#include "drawing/drawing_part.h"
#include "drawing/drawing_view.h"
#include "drawing/force_layout.h"

namespace nexorin {

struct Graph;

enum class Placement : std::uint8_t {
    kCoordinates,  // at the vertices' x, y (and z)
    kLayout,       // by the force-directed layout
};

struct NetworkDrawing {
    // The network's size, whatever part is drawn.
    std::int32_t networkVertices = 0;
    std::int64_t networkEdges = 0;
    DrawingPart part = DrawingPart::kWhole;
    // For the largest component: its size, and when it is larger than the
    // limit, the vertex the piece drawn is nearest to (else -1).
    std::int32_t componentVertices = 0;
    std::int32_t componentCentre = -1;
    Placement placement = Placement::kLayout;
    int dimensions = 2;  // 3 for a network at 3D coordinates
    // One entry per drawn vertex, ascending by vertex: its 0-based number in
    // the network, its label, its degree in the whole network (the degree
    // table's, in + out for arcs) and its place (z is 0 in 2D).
    std::vector<std::int32_t> vertices;
    std::vector<std::string> labels;
    std::vector<std::int32_t> degrees;
    std::vector<SpacePoint> places;
    // The lines, as places in the lists above.
    std::vector<VertexPair> edges;
};

struct DrawingSettings {
    DrawingPart part = DrawingPart::kWhole;
    std::int32_t limit = kMaxDrawnVertices;
    std::uint32_t seed = kLayoutSeed;  // of the layout and of a sample
    LayoutProgress progress;
};

// Throws Error when the whole of a network above the limit is asked for,
// CommandCancelled when the thread's cancellation flag is raised.
NetworkDrawing MakeNetworkDrawing(const Graph& graph, const DrawingSettings& settings);

// "Vertex 12 "v12", degree 7" (the label left out when empty) for drawn
// vertex i: the number as the degree table shows it, from 1.
std::string VertexText(const NetworkDrawing& drawing, std::int32_t i);

// What the drawing shows of the network, for its window and its notes:
// "2000 vertices, 5991 edges" for the whole network; for a part, e.g.
// "Largest component: 63211 of 100001 vertices, 81023 of 100245 edges",
// "Largest component of 632112 vertices, the 100000 nearest to vertex 18:
// 100000 of 1000000 vertices, 201341 of 5000000 edges" or
// "Sample: 100000 of 1000000 vertices, with the 9987 edges among them".
std::string DrawingSummary(const NetworkDrawing& drawing);

}  // namespace nexorin
