#include "network/graph.h"

#include <algorithm>
#include <new>

#include "network/errors.h"

namespace nexorin {

void Graph::Initialize(std::int32_t n) {
    pathMarks = ZeroedBuffer();
    discovery.clear();
    discovery.shrink_to_fit();
    lowLink.clear();
    lowLink.shrink_to_fit();
    nodes.clear();
    nodes.shrink_to_fit();
    vertexCount = 0;
    if (n < 0) {
        adjacency = ZeroedBuffer();
        throw OutOfMemoryError();
    }

    const std::size_t cells = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
    try {
        // The matrix keeps its block when the size is about the same (see
        // ZeroedBuffer::Reset); pathMarks is written only by 2-SAT, so a fresh,
        // untouched block costs nothing.
        adjacency.Reset(cells);
        ZeroedBuffer newPathMarks(cells);
        std::vector<std::int32_t> newDiscovery(static_cast<std::size_t>(n), -1);
        std::vector<std::int32_t> newLowLink(static_cast<std::size_t>(n), 0);
        std::vector<NodeData> newNodes(static_cast<std::size_t>(n));
        pathMarks = std::move(newPathMarks);
        discovery = std::move(newDiscovery);
        lowLink = std::move(newLowLink);
        nodes = std::move(newNodes);
    } catch (const std::exception&) {
        adjacency = ZeroedBuffer();
        pathMarks = ZeroedBuffer();
        throw OutOfMemoryError();
    }
    vertexCount = n;
}

void Graph::ClearPathMarks() { pathMarks.Clear(); }

void Graph::ResetDiscovery() { std::fill(discovery.begin(), discovery.end(), -1); }

std::int32_t Graph::Degree(std::int32_t v) const {
    const std::int32_t* row = adjacency.data() + Index(v, 0);
    std::int32_t sum = 0;
    for (std::int32_t i = 0; i < vertexCount; ++i) {
        if (i != v) sum += row[i];
    }
    return sum;
}

bool Graph::PathExists(std::int32_t from, std::int32_t to, std::int32_t depth) {
    if (depth == 0) ClearPathMarks();
    if (from == to) return true;

    // Each frame is a vertex on the current path and the next column to try.
    // The edge into frame k (k > 0) runs from frame k-1's vertex to frame k's.
    struct Frame {
        std::int32_t vertex;
        std::int32_t next;
    };
    std::vector<Frame> stack;
    stack.push_back({from, 0});
    while (!stack.empty()) {
        Frame& top = stack.back();
        const std::int32_t v = top.vertex;
        bool descended = false;
        while (top.next < vertexCount) {
            const std::int32_t i = top.next++;
            if (i == v) continue;
            const std::size_t e = Index(v, i);
            if (adjacency[e] != 0 && pathMarks[e] == 0) {
                pathMarks[e] = 1;
                if (i == to) return true;
                stack.push_back({i, 0});
                descended = true;
                break;
            }
        }
        if (descended) continue;
        stack.pop_back();
        if (!stack.empty()) pathMarks[Index(stack.back().vertex, v)] = 0;
    }
    return false;
}

}  // namespace nexorin
