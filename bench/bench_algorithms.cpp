// The classic algorithms at the sizes they must handle quickly: 2-SAT with
// 2000 variables and 20000 clauses, articulation points and strong
// components of 3000 vertices, and the largest independent set of random
// networks from 60 to 1000 vertices, sparse and dense, and of a nearly empty
// network of 10000 vertices.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>

#include "algorithms/articulation_points.h"
#include "algorithms/independent_set.h"
#include "algorithms/strong_components.h"
#include "algorithms/two_satisfiability.h"

namespace {

using namespace nexorin;

const AppendLine kDiscard = [](const std::string&) {};

// Random clauses over `variables`; when planted, every clause is satisfied
// by a hidden assignment, so the formula is satisfiable.
std::string ClauseText(std::int32_t variables, std::int32_t clauses, bool planted, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<bool> value(static_cast<std::size_t>(variables) + 1);
    for (auto&& v : value) v = rng() % 2 == 0;
    auto literal = [&] {
        const std::int32_t v = 1 + static_cast<std::int32_t>(rng() % variables);
        return rng() % 2 ? v : -v;
    };
    auto holds = [&](std::int32_t l) { return l > 0 ? value[l] : !value[-l]; };
    std::string text;
    for (std::int32_t c = 0; c < clauses; ++c) {
        std::int32_t x = literal();
        std::int32_t y = literal();
        while (planted && !holds(x) && !holds(y)) {
            x = literal();
            y = literal();
        }
        text += std::to_string(x) + " " + std::to_string(y) + "\r\n";
    }
    return text;
}

void BM_TwoSatisfiability(benchmark::State& state) {
    const bool planted = state.range(0) != 0;
    const std::string text = ClauseText(2000, 20000, planted, 17);
    const std::size_t lines = CountInputLines(text);
    std::string verdict;
    for (auto _ : state) {
        SolveTwoSatisfiability(text, lines, [&verdict](const std::string& t) { verdict = t; });
    }
    state.SetLabel(planted ? "satisfiable" : "random");
    benchmark::DoNotOptimize(verdict.data());
}
BENCHMARK(BM_TwoSatisfiability)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A chain of small rings joined by single edges (every joint is an
// articulation point) plus random chords, as Pajek text.
std::string RingChainText(std::int32_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::string text = "*Vertices " + std::to_string(n) + "\r\n*Edges\r\n";
    auto edge = [&text](std::int32_t a, std::int32_t b) {
        text += std::to_string(a) + " " + std::to_string(b) + "\r\n";
    };
    const std::int32_t ring = 10;
    for (std::int32_t start = 1; start <= n; start += ring) {
        const std::int32_t end = std::min(n, start + ring - 1);
        for (std::int32_t v = start; v < end; ++v) edge(v, v + 1);
        if (end - start >= 2) edge(end, start);
        if (end < n) edge(end, end + 1);
        if (end - start >= 4) edge(start + static_cast<std::int32_t>(rng() % 3), end - 1);
    }
    return text;
}

void BM_ArticulationPointsCommand(benchmark::State& state) {
    const std::string text = RingChainText(3000, 5);
    for (auto _ : state) RunBiconnectivityCommand(text, kDiscard);
}
BENCHMARK(BM_ArticulationPointsCommand)->Unit(benchmark::kMillisecond);

void BM_StrongComponentsCommand(benchmark::State& state) {
    const std::string text = RingChainText(3000, 6);
    for (auto _ : state) RunStrongComponentsCommand(text, kDiscard);
}
BENCHMARK(BM_StrongComponentsCommand)->Unit(benchmark::kMillisecond);

// Random network on n vertices, each pair joined with probability p.
std::string RandomNetworkText(std::int32_t n, double p, unsigned seed) {
    std::mt19937 rng(seed);
    std::bernoulli_distribution joined(p);
    std::string text = "*Vertices " + std::to_string(n) + "\r\n*Edges\r\n";
    for (std::int32_t a = 1; a <= n; ++a) {
        for (std::int32_t b = a + 1; b <= n; ++b) {
            if (joined(rng)) text += std::to_string(a) + " " + std::to_string(b) + "\r\n";
        }
    }
    return text;
}

void BM_LargestIndependentSet(benchmark::State& state) {
    const std::string text = RandomNetworkText(60, 0.1, static_cast<unsigned>(state.range(0)));
    IndependentSetMap best;
    for (auto _ : state) RunIndependentSetCommand(text, kDiscard, best);
    std::int64_t size = 0;
    for (const auto& entry : best) size += entry.second ? 1 : 0;
    state.counters["set_size"] = static_cast<double>(size);
}
BENCHMARK(BM_LargestIndependentSet)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

// How the search grows past the target size, same edge probability.
void BM_LargestIndependentSetBySize(benchmark::State& state) {
    const std::string text = RandomNetworkText(static_cast<std::int32_t>(state.range(0)), 0.1, 1);
    IndependentSetMap best;
    for (auto _ : state) RunIndependentSetCommand(text, kDiscard, best);
}
BENCHMARK(BM_LargestIndependentSetBySize)->Arg(80)->Arg(100)->Arg(120)->Unit(benchmark::kMillisecond);

// G(n, p) at the sizes people give the command: n vertices, p in thousandths.
void BM_LargestIndependentSetRandom(benchmark::State& state) {
    const auto n = static_cast<std::int32_t>(state.range(0));
    const std::string text = RandomNetworkText(n, static_cast<double>(state.range(1)) / 1000.0, 7);
    IndependentSetMap best;
    for (auto _ : state) RunIndependentSetCommand(text, kDiscard, best);
    std::int64_t size = 0;
    for (const auto& entry : best) size += entry.second ? 1 : 0;
    state.counters["set_size"] = static_cast<double>(size);
}
BENCHMARK(BM_LargestIndependentSetRandom)
    ->Args({200, 20})
    ->Args({200, 100})
    ->Args({200, 500})
    ->Args({1000, 5})
    ->Args({1000, 500})
    ->Unit(benchmark::kMillisecond);

// Ten thousand vertices and a single edge: almost every vertex is alone.
void BM_LargestIndependentSetOneEdge(benchmark::State& state) {
    const std::string text = "*Vertices 10000\r\n*Edges\r\n1 2\r\n";
    IndependentSetMap best;
    for (auto _ : state) RunIndependentSetCommand(text, kDiscard, best);
}
BENCHMARK(BM_LargestIndependentSetOneEdge)->Unit(benchmark::kMillisecond);

}  // namespace
