// The neighbour scan's distances from whole-number grid coordinates against
// the extended-precision chain they stand in for.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "generators/biological_graph.h"
#include "generators/biological_scan.h"
#include "network/graph.h"

namespace nexorin {
namespace {

float Grid(std::int32_t k) { return static_cast<float>(k) / 100.0f; }

float ChainDistance(DistanceMetric metric, const NodeData& a, const NodeData& b) {
    return static_cast<float>(metric == DistanceMetric::Euclid3D ? Distance3D(a, b) : Distance2D(a, b));
}

// Every ordered pair of a graph's vertices.
void ExpectChainDistances(const Graph& graph, DistanceMetric metric) {
    const NeighbourScan scan(graph, metric, 1.0f);
    for (std::int32_t c = 0; c < graph.vertexCount; ++c) {
        for (std::int32_t t = 0; t < graph.vertexCount; ++t) {
            ASSERT_EQ(scan.RoundedDistance(c, t), ChainDistance(metric, graph.nodes[c], graph.nodes[t]))
                << c << ' ' << t << ' ' << static_cast<int>(metric);
        }
    }
}

void Place(Graph& graph, const std::vector<std::array<std::int32_t, 3>>& grid) {
    graph.Initialize(static_cast<std::int32_t>(grid.size()));
    for (std::size_t i = 0; i < grid.size(); ++i) {
        graph.nodes[i].x = Grid(grid[i][0]);
        graph.nodes[i].y = Grid(grid[i][1]);
        graph.nodes[i].z = Grid(grid[i][2]);
    }
}

// Every offset along one axis: the roots of these sums are the offsets
// themselves, many of them exactly halfway between two floats.
TEST(NeighbourScan, DistancesAlongOneAxisMatchTheChain) {
    std::vector<std::array<std::int32_t, 3>> grid;
    for (std::int32_t k = -100; k <= 100; ++k) grid.push_back({k, 37, -5});
    for (const DistanceMetric metric : {DistanceMetric::Euclid2D, DistanceMetric::Euclid3D}) {
        Graph graph;
        Place(graph, grid);
        ExpectChainDistances(graph, metric);
    }
}

// Pairs whose distance changes when the sum is not rounded to double before
// the root, and random points of the whole cube.
TEST(NeighbourScan, DistancesMatchTheChainToTheLastBit) {
    std::vector<std::array<std::int32_t, 3>> grid = {
        {6, -24, 0},  {-22, -69, 0},   {-7, -9, 0}, {-63, -99, 0},   {17, 80, 0},   {-95, -100, 0},
        {-6, -1, -7}, {-10, -25, -79}, {1, 1, -10}, {-29, -29, -45}, {-47, 10, 10}, {-100, -96, -96},
    };
    std::mt19937 rng(11);
    for (int i = 0; i < 300; ++i) {
        auto k = [&rng] { return static_cast<std::int32_t>(rng() % 201) - 100; };
        grid.push_back({k(), k(), k()});
    }
    for (const DistanceMetric metric : {DistanceMetric::Euclid2D, DistanceMetric::Euclid3D}) {
        Graph graph;
        Place(graph, grid);
        ExpectChainDistances(graph, metric);
    }
}

// Off the grid every distance takes the chain itself.
TEST(NeighbourScan, DistancesOffTheGridTakeTheChain) {
    Graph graph;
    Place(graph, {{3, 4, 5}, {-50, 20, 90}, {0, 0, 0}});
    graph.nodes[2].x = 0.123456f;
    for (const DistanceMetric metric : {DistanceMetric::Euclid2D, DistanceMetric::Euclid3D}) {
        ExpectChainDistances(graph, metric);
    }
}

}  // namespace
}  // namespace nexorin
