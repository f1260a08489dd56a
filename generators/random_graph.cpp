#include "generators/random_graph.h"

#include <new>
#include <vector>

#include "generators/fast_remainder.h"
#include "generators/vertex_labels.h"
#include "network/cancellation.h"
#include "network/errors.h"
#include "network/huge_pages.h"
#include "network/memory_budget.h"

namespace nexorin {

void BuildRandomGraph(Graph& graph, RandomSource& source, std::int32_t n, std::int32_t m, std::int32_t seed) {
    VertexLabelling labels(graph, n);
    source.Seed(static_cast<std::uint32_t>(seed));
    const std::int64_t draws = static_cast<std::int64_t>(n) * m;
    if (draws <= 0) return labels.Finish();
    // The pairs as drawn, then into the rows in one go, both directions of
    // each: half the memory of a list of entries. The pairs, and the two
    // columns per pair they become.
    const auto count = static_cast<std::uint64_t>(draws);
    if (!MemoryAvailableFor(count * 4 * sizeof(std::int32_t))) throw OutOfMemoryError();
    std::vector<std::int32_t, HugePageAllocator<std::int32_t>> pairs;
    try {
        pairs.resize(2 * count);
    } catch (const std::bad_alloc&) {
        throw OutOfMemoryError();
    }
    // RandomBelow(n) is NextLong() mod n, n fixed.
    const FastRemainder belowN(static_cast<std::uint32_t>(n));
    std::int32_t* out = pairs.data();
    CancellationPoll poll;
    for (std::int64_t k = 0; k < draws; ++k) {
        poll.Step();
        const auto a = static_cast<std::int32_t>(belowN.Of(static_cast<std::uint32_t>(source.NextLong())));
        // Always drawn after a.
        auto b = static_cast<std::int32_t>(belowN.Of(static_cast<std::uint32_t>(source.NextLong())));
        if (b == a) b = (b + 1) % n;  // a self-drawn pair moves to the next vertex
        *out++ = a;
        *out++ = b;
    }
    graph.SetPairs(pairs, 0, true);
    labels.Finish();
}

}  // namespace nexorin
