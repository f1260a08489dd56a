#include "generators/scale_free_graph.h"

#include <algorithm>
#include <vector>

#include "generators/generator_texts.h"

namespace nexorin {

namespace {

// Degree counters with prefix sums: the preferential walk "subtract each
// earlier vertex's degree from the ticket until one covers it" chooses the
// first vertex whose degree prefix sum reaches the ticket. Vertices come in
// blocks of 64; a Fenwick tree over the block sums (small enough to stay in
// the cache) finds the block in O(log n), a scan of its degrees the vertex.
// Sums stay below 2^31: the degree total is at most 2 (1 + (n - 2) m).
class DegreeTree {
public:
    explicit DegreeTree(std::int32_t n)
        : degrees_(static_cast<std::size_t>(n), 0), tree_(static_cast<std::size_t>(BlockOf(n - 1)) + 2, 0) {
        const std::int32_t blocks = static_cast<std::int32_t>(tree_.size()) - 1;
        while ((std::int64_t{1} << (topBit_ + 1)) <= blocks) ++topBit_;
    }

    void Add(std::int32_t vertex) {
        ++degrees_[static_cast<std::size_t>(vertex)];
        const std::int32_t size = static_cast<std::int32_t>(tree_.size()) - 1;
        for (std::int32_t i = BlockOf(vertex) + 1; i <= size; i += i & -i) ++tree_[i];
    }

    // The smallest vertex k whose prefix sum of degrees 0 .. k is at least
    // ticket (ticket >= 1), or the vertex count when no prefix reaches it.
    std::int32_t FirstReaching(std::int64_t ticket) const {
        const std::int32_t size = static_cast<std::int32_t>(tree_.size()) - 1;
        std::int32_t block = 0;  // blocks 0 .. block-1 sum to less than ticket
        for (std::int32_t step = std::int32_t{1} << topBit_; step > 0; step >>= 1) {
            const std::int32_t next = block + step;
            if (next <= size && tree_[next] < ticket) {
                block = next;
                ticket -= tree_[next];
            }
        }
        const std::int32_t n = static_cast<std::int32_t>(degrees_.size());
        const std::int32_t last = std::min(n, (block + 1) * kBlock);
        for (std::int32_t k = block * kBlock; k < last; ++k) {
            if (degrees_[static_cast<std::size_t>(k)] >= ticket) return k;
            ticket -= degrees_[static_cast<std::size_t>(k)];
        }
        return n;
    }

private:
    static constexpr std::int32_t kBlock = 64;
    static std::int32_t BlockOf(std::int32_t vertex) { return vertex < 0 ? -1 : vertex / kBlock; }

    std::vector<std::int32_t> degrees_;
    std::vector<std::int32_t> tree_;  // Fenwick tree over block sums, 1-based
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
    // Only preferential attachment reads the degrees.
    DegreeTree degrees(preferential ? n : 0);
    std::vector<std::int32_t> linkedBy(static_cast<std::size_t>(n), -1);
    graph.Set(0, 1);
    graph.Set(1, 0);
    if (preferential) {
        degrees.Add(0);
        degrees.Add(1);
    }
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
            if (preferential) {
                degrees.Add(i);
                degrees.Add(partner);
            }
            graph.Set(i, partner);
            graph.Set(partner, i);
        }
    }
}

}  // namespace nexorin
