// Reading and writing the largest network the window can make: 10000
// vertices and about 2 x 10^6 edge lines.
//
// The untimed first run matters on virtual machines: the first touch of memory the
// guest has never used costs the host's allocation (about 1 s for 400 MB
// here), which no later command of a running program pays again.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "network/create_from_input.h"
#include "network/pajek_writer.h"
#include "stats/meant_degrees.h"

namespace {

using namespace nexorin;

// Symmetric network of 10000 vertices with about 10^6 undirected edges.
const Graph& LargestNetwork() {
    static Graph graph;
    if (graph.vertexCount == 0) {
        const std::int32_t n = 10000;
        graph.Initialize(n);
        std::mt19937 rng(1);
        for (std::int32_t i = 0; i < n; ++i) graph.nodes[i].label = "v" + std::to_string(i + 1);
        for (int k = 0; k < n * 100; ++k) {
            const std::int32_t a = static_cast<std::int32_t>(rng() % n);
            const std::int32_t b = static_cast<std::int32_t>((a + 1 + rng() % (n - 1)) % n);
            graph.Set(a, b);
            graph.Set(b, a);
        }
    }
    return graph;
}

void BM_WriteLargestNetwork(benchmark::State& state) {
    const Graph& graph = LargestNetwork();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = PajekText(graph);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteLargestNetwork)->Unit(benchmark::kMillisecond);

void BM_ReadLargestNetwork(benchmark::State& state) {
    const std::string text = PajekText(LargestNetwork());
    for (auto _ : state) {
        std::int32_t vertices = 0;
        std::int32_t edges = 0;
        EndpointList endpoints;
        ReadPajekInput(text, vertices, edges, endpoints);
        benchmark::DoNotOptimize(edges);
    }
    state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(BM_ReadLargestNetwork)->Unit(benchmark::kMillisecond);

void BM_CreateLargestNetworkFromInput(benchmark::State& state) {
    const std::string text = PajekText(LargestNetwork());
    static Graph graph;  // one store re-initialised by every command, as in the window
    CreateNetworkFromInput(text, graph, [](const std::string&) {});  // warm-up, see above
    for (auto _ : state) {
        CreateNetworkFromInput(text, graph, [](const std::string&) {});
        benchmark::DoNotOptimize(graph.nodes.data());
    }
    state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(BM_CreateLargestNetworkFromInput)->Unit(benchmark::kMillisecond);

// The degrees a file means, on the largest network read back from its file
// (every edge listed both ways, read as undirected edges) and read as arcs.
void BM_MeantDegrees(benchmark::State& state) {
    static Graph graph;
    CreateNetworkFromInput(PajekText(LargestNetwork()), graph, [](const std::string&) {});
    graph.pairMeaning = state.range(0) == 0 ? PairMeaning::kEdges : PairMeaning::kArcs;
    for (auto _ : state) {
        const std::vector<std::int32_t> degrees = MeantDegrees(graph, DegreeKind::kAll);
        benchmark::DoNotOptimize(degrees.data());
    }
    state.SetLabel(state.range(0) == 0 ? "edges" : "arcs");
}
BENCHMARK(BM_MeantDegrees)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same at the command line's scale: 10^6 vertices and 10^7 entries, each
// undirected edge listed once (as igraph writes it) or both ways (as Nexorin
// does).
void BM_MeantDegreesOfAMillionVertices(benchmark::State& state) {
    const bool bothWays = state.range(0) == 1;
    Graph graph;
    const std::int32_t n = 1000000;
    graph.Initialize(n);
    std::mt19937 rng(2);
    std::vector<std::int32_t> pairs;
    for (std::int32_t k = 0; k < (bothWays ? 5000000 : 10000000); ++k) {
        pairs.push_back(static_cast<std::int32_t>(rng() % n));
        pairs.push_back(static_cast<std::int32_t>(rng() % n));
    }
    graph.SetPairs(pairs, 0, bothWays);
    graph.pairMeaning = PairMeaning::kEdges;
    for (auto _ : state) {
        const std::vector<std::int32_t> degrees = MeantDegrees(graph, DegreeKind::kAll);
        benchmark::DoNotOptimize(degrees.data());
    }
    state.SetLabel(bothWays ? "both ways" : "once");
}
BENCHMARK(BM_MeantDegreesOfAMillionVertices)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
