#include "generators/scale_free_graph.h"

#include <algorithm>
#include <new>
#include <vector>

#include "generators/generator_texts.h"
#include "network/cancellation.h"
#include "network/errors.h"
#include "network/huge_pages.h"
#include "network/memory_budget.h"

namespace nexorin {

namespace {

// Degree counters with prefix sums: the preferential walk "subtract each
// earlier vertex's degree from the ticket until one covers it" chooses the
// first vertex whose degree prefix sum reaches the ticket. Vertices come in
// blocks of 16, and above them a tree of sums in which every node has 16
// children (levels of 62500, 3907, 245 and 16 sums for a million vertices):
// a draw reads one group of 16 sums per level, a cache line each, the upper
// levels staying in the cache, and a block of 16 vertices at the bottom.
// Sums stay below 2^31: the degree total is at most 2 (1 + (n - 2) m).
// Each vertex's degree sits beside the last vertex that linked to it, so a
// draw that lands on it finds both in one cache line.
class DegreeTree {
public:
    explicit DegreeTree(std::int32_t n) : vertices_(static_cast<std::size_t>(n)) {
        // Each level is padded with zero sums to whole groups; the top level
        // is a single group.
        std::size_t count = (static_cast<std::size_t>(n) + kFan - 1) / kFan;
        for (;;) {
            const std::size_t groups = (count + kFan - 1) / kFan;
            levels_.emplace_back(groups * kFan, 0);
            if (groups == 1) break;
            count = groups;
        }
    }

    void Add(std::int32_t vertex) {
        ++vertices_[static_cast<std::size_t>(vertex)].degree;
        std::size_t index = static_cast<std::size_t>(vertex);
        for (std::vector<std::int32_t>& level : levels_) {
            index /= kFan;
            ++level[index];
        }
    }

    // The vertex that last linked to this one, -1 before any did.
    std::int32_t& LinkedBy(std::int32_t vertex) { return vertices_[static_cast<std::size_t>(vertex)].linkedBy; }

    // The smallest vertex k whose prefix sum of degrees 0 .. k is at least
    // ticket (1 <= ticket < 2^31), or the vertex count when no prefix
    // reaches it.
    std::int32_t FirstReaching(std::int32_t ticket) const {
        const std::int32_t n = static_cast<std::int32_t>(vertices_.size());
        // From the top: the child of the current node whose prefix first
        // reaches the ticket, the ticket less the sums before that child.
        std::size_t index = 0;
        for (std::size_t level = levels_.size(); level-- > 0;) {
            const std::int32_t* sums = levels_[level].data() + index * kFan;
            std::size_t below = 0;
            std::int32_t before = 0;
            ScanGroup(sums, ticket, below, before);
            if (below == kFan) return n;  // only at the top: the total is below the ticket
            ticket -= before;
            index = index * kFan + below;
        }
        // The block: the vertex sought comes right after those whose prefix
        // within the block is still below the ticket.
        const std::int32_t first = static_cast<std::int32_t>(index * kFan);
        const std::int32_t last = std::min(n, first + static_cast<std::int32_t>(kFan));
        std::int32_t prefix = 0;
        std::int32_t below = 0;
        for (std::int32_t k = first; k < last; ++k) {
            prefix += vertices_[static_cast<std::size_t>(k)].degree;
            below += prefix < ticket ? 1 : 0;
        }
        return first + below < last ? first + below : n;
    }

private:
    static constexpr std::size_t kFan = 16;

    // How many of the 16 prefix sums of a group stay below the ticket, and
    // the last of those. Without data-dependent branches: a draw's path is
    // random, so every branch on it would be a coin toss for the processor.
    static void ScanGroup(const std::int32_t* sums, std::int32_t ticket, std::size_t& below, std::int32_t& before) {
        std::int32_t prefix = 0;
        for (std::size_t k = 0; k < kFan; ++k) {
            prefix += sums[k];
            const bool under = prefix < ticket;
            below += under ? 1 : 0;
            before = under ? prefix : before;
        }
    }

    struct Vertex {
        std::int32_t degree = 0;
        std::int32_t linkedBy = -1;
    };
    std::vector<Vertex, HugePageAllocator<Vertex>> vertices_;
    std::vector<std::vector<std::int32_t>> levels_;  // block sums first, the single top group last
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
        ThrowIfCancelled();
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
