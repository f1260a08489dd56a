#include "generators/scale_free_graph.h"

#include <algorithm>
#include <vector>

#include "generators/generator_texts.h"

namespace nexorin {

namespace {

// Degree counters with prefix sums in O(log n): the preferential walk
// "subtract each earlier vertex's degree from the ticket until one covers it"
// chooses the first vertex whose degree prefix sum reaches the ticket.
class DegreeTree {
public:
    explicit DegreeTree(std::int32_t n) : tree_(static_cast<std::size_t>(n) + 1, 0) {
        while ((std::int64_t{1} << (topBit_ + 1)) <= n) ++topBit_;
    }

    void Add(std::int32_t vertex) {
        const std::int32_t size = static_cast<std::int32_t>(tree_.size()) - 1;
        for (std::int32_t i = vertex + 1; i <= size; i += i & -i) ++tree_[i];
    }

    // The smallest vertex k whose prefix sum of degrees 0 .. k is at least
    // ticket (ticket >= 1), or the vertex count when no prefix reaches it.
    std::int32_t FirstReaching(std::int64_t ticket) const {
        const std::int32_t size = static_cast<std::int32_t>(tree_.size()) - 1;
        std::int32_t position = 0;  // prefix 1 .. position stays below ticket
        for (std::int32_t step = std::int32_t{1} << topBit_; step > 0; step >>= 1) {
            const std::int32_t next = position + step;
            if (next <= size && tree_[next] < ticket) {
                position = next;
                ticket -= tree_[next];
            }
        }
        return position;  // 0-based index of the vertex at 1-based position + 1
    }

private:
    std::vector<std::int64_t> tree_;
    int topBit_ = 0;
};

}  // namespace

void BuildScaleFreeGraph(Graph& graph, RandomSource& source, std::int32_t n, std::int32_t m, bool preferential,
                         std::int32_t seed) {
    for (std::int32_t i = 0; i < n; ++i) graph.nodes[i].label = VertexLabel(i);
    source.Seed(static_cast<std::uint32_t>(seed));
    if (n < 2) return;

    // Degrees equal the row sums at every moment: they change only where an
    // entry turns from 0 to 1, and the diagonal is never written. While
    // vertex i makes its attempts, row i holds exactly the partners i has
    // chosen so far, and entry (k, i) exists exactly when (i, k) does; so
    // an entry is new when linkedBy[k] is not yet i.
    graph.ReserveEntries(2 * (1 + static_cast<std::int64_t>(n - 2) * std::max(m, 0)));
    DegreeTree degrees(n);
    std::vector<std::int32_t> linkedBy(static_cast<std::size_t>(n), -1);
    graph.Set(0, 1);
    graph.Set(1, 0);
    degrees.Add(0);
    degrees.Add(1);
    std::int32_t degreeSum = 2;

    for (std::int32_t i = 2; i < n; ++i) {
        for (std::int32_t j = 0; j < m; ++j) {
            std::int32_t partner;
            if (preferential) {
                const std::int32_t ticket = source.RandomBelow(degreeSum) + 1;
                // Vertices after i have degree 0, so a prefix that first reaches
                // the ticket at i or later means the walk over 0 .. i-1 ran out.
                partner = degrees.FirstReaching(ticket);
                if (partner >= i) continue;
            } else {
                partner = source.RandomBelow(i);  // ticket - 1: every weight is 1
            }
            if (linkedBy[partner] == i) continue;  // both entries are there already
            linkedBy[partner] = i;
            degreeSum += 2;
            degrees.Add(i);
            degrees.Add(partner);
            graph.Set(i, partner);
            graph.Set(partner, i);
        }
    }
}

}  // namespace nexorin
