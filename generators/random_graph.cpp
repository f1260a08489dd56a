#include "generators/random_graph.h"

#include "generators/generator_texts.h"
#include "network/cancellation.h"

namespace nexorin {

void BuildRandomGraph(Graph& graph, RandomSource& source, std::int32_t n, std::int32_t m, std::int32_t seed) {
    for (std::int32_t i = 0; i < n; ++i) graph.nodes[i].label = VertexLabel(i);
    source.Seed(static_cast<std::uint32_t>(seed));
    const std::int64_t draws = static_cast<std::int64_t>(n) * m;
    graph.ReserveEntries(2 * draws);
    CancellationPoll poll;
    for (std::int64_t k = 0; k < draws; ++k) {
        poll.Step();
        const std::int32_t a = source.RandomBelow(n);
        std::int32_t b = source.RandomBelow(n);  // always drawn after a
        if (b == a) b = (b + 1) % n;             // a self-drawn pair moves to the next vertex
        graph.Set(a, b);
        graph.Set(b, a);
    }
}

}  // namespace nexorin
