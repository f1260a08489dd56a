#pragma once
// Places a network's vertices in the plane by igraph's Fruchterman-Reingold
// force-directed layout (its grid variant above a thousand vertices), from a
// seed: the same network and seed always give the same places. Each
// connected part is laid out on its own and igraph's merge puts the parts
// side by side (left to themselves, the forces drive separate parts, above
// all isolated vertices, far apart and leave the largest one a speck); the
// isolated vertices, and the smallest parts when there are very many, stand
// in rows below.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "drawing/drawn_edges.h"

namespace nexorin {

struct PlanePoint {
    double x = 0;
    double y = 0;

    friend bool operator==(const PlanePoint&, const PlanePoint&) = default;
};

// The seed every drawing is laid out with.
inline constexpr std::uint32_t kLayoutSeed = 1;
// Rounds of the layout; the temperature falls linearly to zero over them.
inline constexpr int kLayoutIterations = 500;
// The most parts the merge places; it costs about the square of their number.
inline constexpr std::size_t kMergedParts = 1000;

// Told the share of the layout done, from 0 to 1, now and then.
using LayoutProgress = std::function<void(double)>;

// One place per vertex 0 .. vertexCount-1. The edges are VertexPairs of
// those vertices. Polls the thread's cancellation flag every round and
// throws CommandCancelled when it is raised; throws Error or
// OutOfMemoryError when the library fails. Calls are serialised: igraph
// keeps its random source and handlers for the whole process.
std::vector<PlanePoint> ForceDirectedLayout(std::int32_t vertexCount, std::span<const VertexPair> edges,
                                            std::uint32_t seed, const LayoutProgress& progress = {});

}  // namespace nexorin
