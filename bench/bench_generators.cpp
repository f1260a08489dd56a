// The three generator commands at the largest settings the window allows:
// 10000 vertices and 100 edges per vertex, every model and option, plus the
// degree table and both charts that every generator refreshes afterwards.
// Like the window, every run re-initialises one long-lived store (Initialize
// is included in the time); the very first touch of its 400 MB matrix, which
// a virtual machine may charge heavily for, is kept out by a warm-up run.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "generators/generator_commands.h"
#include "stats/chart_points.h"
#include "stats/degree_table.h"

namespace {

using namespace nexorin;

constexpr std::int32_t kVertices = 10000;
constexpr std::int32_t kEdges = 100;

GeneratorSettings Largest() { return GeneratorSettings{1, kVertices, kEdges}; }

Graph& Store() {
    static Graph graph;
    if (graph.vertexCount == 0) CreateRandomGraph(graph, Largest());
    return graph;
}

void BM_RandomGraph(benchmark::State& state) {
    Graph& graph = Store();
    for (auto _ : state) {
        CreateRandomGraph(graph, Largest());
        benchmark::DoNotOptimize(graph.nodes.data());
    }
}
BENCHMARK(BM_RandomGraph)->Unit(benchmark::kMillisecond);

void BM_ScaleFreeGraph(benchmark::State& state) {
    const bool preferential = state.range(0) != 0;
    state.SetLabel(preferential ? "preferential" : "uniform");
    Graph& graph = Store();
    for (auto _ : state) {
        CreateScaleFreeGraph(graph, Largest(), preferential);
        benchmark::DoNotOptimize(graph.nodes.data());
    }
}
BENCHMARK(BM_ScaleFreeGraph)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Arguments: metric (2 or 3), cutoff (0 uniform, 1 linear), evolutional (1/0),
// radius in hundredths.
void BM_BiologicalGraph(benchmark::State& state) {
    BiologicalGraphOptions options;
    options.seed = 1;
    options.avgEdge = kEdges;
    options.metric = state.range(0) == 3 ? DistanceMetric::Euclid3D : DistanceMetric::Euclid2D;
    options.cutoffMethod = state.range(1) == 1 ? CutoffMethod::Linear : CutoffMethod::Uniform;
    options.evolutional = state.range(2) != 0;
    options.cutoffRadius = static_cast<float>(static_cast<double>(state.range(3)) / 100.0);
    Graph& graph = Store();
    for (auto _ : state) {
        CreateBiologicalGraph(graph, kVertices, options);
        benchmark::DoNotOptimize(graph.nodes.data());
    }
}
BENCHMARK(BM_BiologicalGraph)
    ->ArgNames({"metric", "linear", "evolutional", "radius100"})
    ->ArgsProduct({{2, 3}, {0, 1}, {1, 0}, {10, 100, 400}})
    ->Unit(benchmark::kMillisecond);

void BM_DegreeTableAndCharts(benchmark::State& state) {
    Graph& graph = Store();
    CreateRandomGraph(graph, Largest());
    for (auto _ : state) {
        const std::vector<DegreeTableRow> rows = DegreeTableRows(graph);
        std::vector<std::int32_t> degrees;
        degrees.reserve(rows.size());
        for (const DegreeTableRow& row : rows) degrees.push_back(DegreeCellValue(std::to_string(row.degree)));
        benchmark::DoNotOptimize(DegreeChartPoints(degrees, 100).data());
        benchmark::DoNotOptimize(AgeChartPoints(degrees, 100).data());
    }
}
BENCHMARK(BM_DegreeTableAndCharts)->Unit(benchmark::kMillisecond);

}  // namespace
