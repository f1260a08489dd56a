#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "generators/random_graph.h"
#include "graph_compare.h"

namespace nexorin {
namespace {

std::vector<std::int32_t> Degrees(const Graph& graph) {
    std::vector<std::int32_t> degrees;
    for (std::int32_t v = 0; v < graph.vertexCount; ++v) degrees.push_back(graph.Degree(v));
    return degrees;
}

std::int32_t EdgeCount(const Graph& graph) {
    std::int32_t count = 0;
    for (std::int32_t i = 0; i < graph.vertexCount; ++i)
        for (std::int32_t j = i + 1; j < graph.vertexCount; ++j) count += graph.Entry(i, j);
    return count;
}

TEST(RandomGraph, SeedOneSixVerticesTwoEdges) {
    // The twelve pairs as drawn, a first, after the self-pair correction.
    RandomSource draws;
    draws.Seed(1);
    std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
    for (int k = 0; k < 12; ++k) {
        const std::int32_t a = draws.RandomBelow(6);
        std::int32_t b = draws.RandomBelow(6);
        if (b == a) b = (b + 1) % 6;
        pairs.emplace_back(a, b);
    }
    EXPECT_EQ(pairs,
              (std::vector<std::pair<std::int32_t, std::int32_t>>{
                  {1, 0}, {2, 4}, {0, 3}, {2, 0}, {0, 3}, {1, 2}, {4, 2}, {5, 3}, {1, 4}, {4, 3}, {5, 1}, {4, 5}}));

    Graph graph;
    graph.Initialize(6);
    RandomSource source;
    BuildRandomGraph(graph, source, 6, 2, 1);
    EXPECT_EQ(EdgeCount(graph), 10);
    EXPECT_EQ(Degrees(graph), (std::vector<std::int32_t>{3, 4, 3, 3, 4, 3}));
    for (const auto& [a, b] : pairs) {
        EXPECT_EQ(graph.Entry(a, b), 1);
        EXPECT_EQ(graph.Entry(b, a), 1);
    }
    for (std::int32_t v = 0; v < 6; ++v) EXPECT_EQ(graph.Entry(v, v), 0);
    EXPECT_EQ(graph.nodes[0].label, "v1");
    EXPECT_EQ(graph.nodes[5].label, "v6");
    // Exactly 2 n m draws.
    EXPECT_TRUE(test::TookDraws(source, 1, 24));
}

TEST(RandomGraph, TwoVerticesAlwaysOneEdgeAndFirstEdgeOfDefaults) {
    for (std::int32_t m : {1, 7, 100}) {
        Graph graph;
        graph.Initialize(2);
        RandomSource source;
        BuildRandomGraph(graph, source, 2, m, 3);
        EXPECT_EQ(Degrees(graph), (std::vector<std::int32_t>{1, 1})) << m;
    }
    Graph graph;
    graph.Initialize(500);
    RandomSource source;
    BuildRandomGraph(graph, source, 500, 1, 1);
    EXPECT_EQ(graph.Entry(49, 104), 1);
    EXPECT_EQ(graph.nodes[499].label, "v500");
}

TEST(RandomGraph, SameSeedSameNetwork) {
    Graph a;
    Graph b;
    a.Initialize(300);
    b.Initialize(300);
    RandomSource s1;
    RandomSource s2;
    BuildRandomGraph(a, s1, 300, 6, 77);
    s2.Seed(5);
    BuildRandomGraph(b, s2, 300, 6, 77);
    EXPECT_TRUE(test::SameNetwork(a, b));
}

}  // namespace
}  // namespace nexorin
