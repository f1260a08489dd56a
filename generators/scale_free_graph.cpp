#include "generators/scale_free_graph.h"

#include <algorithm>
#include <limits>
#include <new>
#include <vector>

#include "generators/generator_texts.h"
#include "network/errors.h"
#include "network/huge_pages.h"
#include "network/memory_budget.h"

namespace nexorin {

namespace {

// Degree counters with prefix sums: the preferential walk "subtract each
// earlier vertex's degree from the ticket until one covers it" chooses the
// first vertex whose degree prefix sum reaches the ticket. Vertices come in
// blocks of 16; a Fenwick tree over the block sums (a sixteenth of the size,
// mostly in the cache) finds the block in O(log n), a scan of 16 the vertex.
// Sums stay below 2^31: the degree total is at most 2 (1 + (n - 2) m).
// Each vertex's degree sits beside the last vertex that linked to it, so a
// draw that lands on it finds both in one cache line.
class DegreeTree {
public:
    // The tree is padded to a power of two with sums no ticket reaches, and
    // both searches run without data-dependent branches: a draw's path is
    // random, so every branch on it would be a coin toss for the processor.
    explicit DegreeTree(std::int32_t n) : vertices_(static_cast<std::size_t>(n)), blocks_(BlockOf(n - 1) + 1) {
        while ((std::int64_t{1} << (topBit_ + 1)) <= blocks_) ++topBit_;
        tree_.assign(std::size_t{2} << topBit_, 0);
        std::fill(tree_.begin() + blocks_ + 1, tree_.end(), std::numeric_limits<std::int32_t>::max());
    }

    void Add(std::int32_t vertex) {
        ++vertices_[static_cast<std::size_t>(vertex)].degree;
        for (std::int32_t i = BlockOf(vertex) + 1; i <= blocks_; i += i & -i) ++tree_[static_cast<std::size_t>(i)];
    }

    // The vertex that last linked to this one, -1 before any did.
    std::int32_t& LinkedBy(std::int32_t vertex) { return vertices_[static_cast<std::size_t>(vertex)].linkedBy; }

    // The smallest vertex k whose prefix sum of degrees 0 .. k is at least
    // ticket (1 <= ticket < 2^31), or the vertex count when no prefix
    // reaches it.
    std::int32_t FirstReaching(std::int32_t ticket) const {
        std::int32_t block = 0;  // blocks 0 .. block-1 sum to less than ticket
        for (std::int32_t step = std::int32_t{1} << topBit_; step > 0; step >>= 1) {
            const std::int32_t next = block + step;
            const std::int32_t sum = tree_[static_cast<std::size_t>(next)];
            // All ones when the block sum is below the ticket, else zero:
            // written as masks, as a compiler turns a choice back into a jump.
            const std::int32_t below = -static_cast<std::int32_t>(sum < ticket);
            block += step & below;
            ticket -= sum & below;
        }
        // Prefix sums never decrease, so the vertex sought comes right after
        // those whose prefix within the block is still below the ticket.
        const std::int32_t n = static_cast<std::int32_t>(vertices_.size());
        const std::int32_t first = block * kBlock;
        const std::int32_t last = std::min(n, first + kBlock);
        std::int32_t prefix = 0;
        std::int32_t below = 0;
        for (std::int32_t k = first; k < last; ++k) {
            prefix += vertices_[static_cast<std::size_t>(k)].degree;
            below += prefix < ticket ? 1 : 0;
        }
        return first + below < last ? first + below : n;
    }

private:
    static constexpr std::int32_t kBlock = 16;
    static std::int32_t BlockOf(std::int32_t vertex) { return vertex < 0 ? -1 : vertex / kBlock; }

    struct Vertex {
        std::int32_t degree = 0;
        std::int32_t linkedBy = -1;
    };
    std::vector<Vertex, HugePageAllocator<Vertex>> vertices_;
    std::int32_t blocks_;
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
    // an entry is new when k was not yet linked by i.
    // The links go to a list of pairs first and into the rows in one go at
    // the end: half the memory of setting both entries one by one.
    const std::uint64_t links = 1 + static_cast<std::uint64_t>(n - 2) * static_cast<std::uint64_t>(std::max(m, 0));
    // The pairs, and the two columns per link they become.
    if (!MemoryAvailableFor(links * 4 * sizeof(std::int32_t))) throw OutOfMemoryError();
    std::vector<std::int32_t, HugePageAllocator<std::int32_t>> pairs;
    try {
        pairs.reserve(2 * links);
    } catch (const std::bad_alloc&) {
        throw OutOfMemoryError();
    }
    // Both attachments keep the link marks; only preferential counts degrees.
    DegreeTree degrees(n);
    pairs.push_back(0);
    pairs.push_back(1);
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
            std::int32_t& linkedBy = degrees.LinkedBy(partner);
            if (linkedBy == i) continue;  // both entries are there already
            linkedBy = i;
            degreeSum += 2;
            if (preferential) {
                degrees.Add(i);
                degrees.Add(partner);
            }
            pairs.push_back(i);
            pairs.push_back(partner);
        }
    }
    graph.SetPairs(pairs, 0, true);
}

}  // namespace nexorin
