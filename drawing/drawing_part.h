#pragma once
// Which vertices a drawing shows. A drawing shows at most kMaxDrawnVertices:
// a larger network is drawn as its largest connected part, or as a sample of
// its vertices with the edges among them.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "drawing/drawn_edges.h"

namespace nexorin {

inline constexpr std::int32_t kMaxDrawnVertices = 100000;

enum class DrawingPart : std::uint8_t {
    kWhole,             // every vertex; only for networks of at most the limit
    kLargestComponent,  // the largest connected part, cut to the limit
    kSample,            // the limit's number of vertices chosen at random
};

// "The network has 1000000 vertices; a drawing shows at most 100000."
inline std::string TooLargeToDrawMessage(std::int32_t vertices, std::int32_t limit) {
    return "The network has " + std::to_string(vertices) + " vertices; a drawing shows at most " +
           std::to_string(limit) + ".";
}

// Vertices and edges with vertex numbers 0 .. n-1, as DrawnEdges gives them.
struct EdgeList {
    std::int32_t vertexCount = 0;
    std::span<const VertexPair> edges;
};

// The connected parts: each vertex's part, the parts numbered from 0 in the
// order of their lowest vertex, and each part's size. Linear in n plus edges.
struct Components {
    std::vector<std::int32_t> of;
    std::vector<std::int32_t> sizes;
};
Components ConnectedComponents(const EdgeList& network);

// The vertices of the largest connected part, ascending; of parts of equal
// size, the one holding the lowest-numbered vertex. Linear in n plus edges.
std::vector<std::int32_t> LargestComponent(const EdgeList& network);

// The vertex of the part with the most neighbours (the lowest-numbered of
// equals).
std::int32_t MostConnected(const EdgeList& network, std::span<const std::int32_t> part);

// The limit's number of vertices nearest to centre by breadth-first search
// (neighbours in ascending order), ascending; fewer when its part has
// fewer. The piece is connected.
std::vector<std::int32_t> NearestVertices(const EdgeList& network, std::int32_t centre, std::int32_t limit);

// count of the n vertices, each set of that size equally likely, ascending;
// the same seed gives the same sample.
std::vector<std::int32_t> VertexSample(std::int32_t n, std::int32_t count, std::uint32_t seed);

// The edges joining two of the vertices (ascending), renumbered by their
// place among them: the edges of the drawing of that part.
std::vector<VertexPair> EdgesAmong(std::span<const VertexPair> edges, std::span<const std::int32_t> vertices,
                                   std::int32_t n);

}  // namespace nexorin
