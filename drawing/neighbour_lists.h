#pragma once
// Each vertex's neighbours along a drawing's lines, in ascending order:
// compressed rows built from the pairs in one pass.

#include <cstdint>
#include <span>
#include <vector>

#include "drawing/drawn_edges.h"

namespace nexorin {

class NeighbourLists {
public:
    NeighbourLists() = default;
    // The pairs' ends are vertices 0 .. vertexCount-1.
    NeighbourLists(std::int32_t vertexCount, std::span<const VertexPair> edges);

    std::span<const std::int32_t> Of(std::int32_t v) const {
        return {list_.data() + start_[v], static_cast<std::size_t>(start_[v + 1] - start_[v])};
    }

private:
    std::vector<std::int64_t> start_;
    std::vector<std::int32_t> list_;
};

}  // namespace nexorin
