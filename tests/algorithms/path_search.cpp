#include "path_search.h"

#include <vector>

namespace nexorin::reference {

bool PathSearch::PathExists(std::int32_t from, std::int32_t to, std::int32_t depth) {
    if (depth == 0) marks.clear();
    if (from == to) return true;

    // Each frame is a vertex on the current path and the next column to try.
    // The edge into frame k (k > 0) runs from frame k-1's vertex to frame k's.
    struct Frame {
        std::int32_t vertex;
        std::int32_t next;
    };
    const std::int32_t n = graph.vertexCount;
    std::vector<Frame> stack;
    stack.push_back({from, 0});
    while (!stack.empty()) {
        Frame& top = stack.back();
        const std::int32_t v = top.vertex;
        bool descended = false;
        while (top.next < n) {
            const std::int32_t i = top.next++;
            if (i == v) continue;
            if (graph.Has(v, i) && marks.insert({v, i}).second) {
                if (i == to) return true;
                stack.push_back({i, 0});
                descended = true;
                break;
            }
        }
        if (descended) continue;
        stack.pop_back();
        if (!stack.empty()) marks.erase({stack.back().vertex, v});
    }
    return false;
}

}  // namespace nexorin::reference
