#pragma once
// What a reader of a network file hands on: the vertex count, the pairs as
// listed, the labels and what the pairs mean, and notes on how the file was
// read. One place puts it into the store, so that every format fills it alike.

#include <cstdint>
#include <string>
#include <vector>

#include "network/graph.h"
#include "network/huge_pages.h"

namespace nexorin {

struct NetworkData {
    std::int32_t vertexCount = 0;
    // 0-based endpoints, two per listed pair, in the file's order.
    std::vector<std::int32_t, HugePageAllocator<std::int32_t>> pairs;
    // One per vertex, or none at all.
    std::vector<std::string> labels;
    PairMeaning meaning = PairMeaning::kEdges;
    // How the file was read where a reader had to choose ("line 1 read as a
    // header row"); for the caller to show.
    std::vector<std::string> notes;
};

// Re-initialises graph to the data's network: one entry per listed pair, as
// listed, the labels, the meaning and the number of pairs listed. The data's
// pairs and labels are used up. Throws OutOfMemoryError, changing nothing.
void FillGraph(NetworkData& data, Graph& graph);

}  // namespace nexorin
