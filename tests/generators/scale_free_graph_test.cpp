#include <gtest/gtest.h>

#include <random>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "generators/scale_free_graph.h"
#include "graph_compare.h"
#include "reference_generators.h"

namespace nexorin {
namespace {

std::vector<std::int32_t> Degrees(const Graph& graph) {
    std::vector<std::int32_t> degrees;
    for (std::int32_t v = 0; v < graph.vertexCount; ++v) degrees.push_back(graph.Degree(v));
    return degrees;
}

struct Edge {
    std::int32_t a, b;
};

TEST(ScaleFreeGraph, SeedOneSixVerticesTwoAttempts) {
    struct Case {
        bool preferential;
        std::vector<Edge> edges;
        std::vector<std::int32_t> degrees;
    } cases[] = {
        {true, {{0, 1}, {1, 2}, {0, 2}, {1, 3}, {0, 3}, {0, 4}, {2, 5}, {0, 5}}, {5, 3, 3, 2, 1, 2}},
        // Choices 1, 0, 2, 1, 0, 3, 1, 4 for vertices 2 .. 5.
        {false, {{0, 1}, {1, 2}, {0, 2}, {2, 3}, {1, 3}, {0, 4}, {3, 4}, {1, 5}, {4, 5}}, {3, 4, 3, 3, 3, 2}},
    };
    for (const Case& c : cases) {
        Graph graph;
        graph.Initialize(6);
        RandomSource source;
        BuildScaleFreeGraph(graph, source, 6, 2, c.preferential, 1);
        EXPECT_EQ(Degrees(graph), c.degrees) << c.preferential;
        std::int32_t entries = 0;
        for (std::int32_t i = 0; i < 6; ++i)
            for (std::int32_t j = 0; j < 6; ++j) entries += graph.Entry(i, j);
        EXPECT_EQ(entries, 2 * static_cast<std::int32_t>(c.edges.size())) << c.preferential;
        for (const Edge& e : c.edges) EXPECT_TRUE(graph.Entry(e.a, e.b) == 1 && graph.Entry(e.b, e.a) == 1);
        // (n - 2) m draws in all.
        EXPECT_TRUE(test::TookDraws(source, 1, 8));
    }
}

TEST(ScaleFreeGraph, TwoVerticesAndTheMissedFourthAttempt) {
    Graph pair;
    pair.Initialize(2);
    RandomSource source;
    BuildScaleFreeGraph(pair, source, 2, 6, true, 1);
    EXPECT_EQ(Degrees(pair), (std::vector<std::int32_t>{1, 1}));
    EXPECT_EQ(pair.nodes[1].label, "v2");

    // Vertex 2 of a seed-1 run: three attempts make the triangle, the fourth
    // draws the ticket 5 of 6 while vertices 0 and 1 weigh 2 each.
    Graph graph;
    graph.Initialize(3);
    BuildScaleFreeGraph(graph, source, 3, 4, true, 1);
    EXPECT_EQ(Degrees(graph), (std::vector<std::int32_t>{2, 2, 2}));
    RandomSource draws;
    draws.Seed(1);
    for (int k = 0; k < 3; ++k) draws.NextLong();
    EXPECT_EQ(draws.RandomBelow(6) + 1, 5);
}

TEST(ScaleFreeGraph, MatchesTheDegreeWalkOnManySmallSettings) {
    std::mt19937 rng(20240611);
    for (int round = 0; round < 400; ++round) {
        const std::int32_t n = 2 + static_cast<std::int32_t>(rng() % 70);
        const std::int32_t m = 1 + static_cast<std::int32_t>(rng() % 12);
        const std::int32_t seed = 1 + static_cast<std::int32_t>(rng() % 10000);
        const bool preferential = rng() % 4 != 0;
        Graph fast;
        Graph reference;
        fast.Initialize(n);
        reference.Initialize(n);
        RandomSource fastSource;
        RandomSource referenceSource;
        BuildScaleFreeGraph(fast, fastSource, n, m, preferential, seed);
        test::ReferenceScaleFreeGraph(reference, referenceSource, n, m, preferential, seed);
        ASSERT_TRUE(test::SameNetwork(fast, reference))
            << "n " << n << " m " << m << " seed " << seed << " preferential " << preferential;
        ASSERT_EQ(fastSource.low, referenceSource.low);
        ASSERT_EQ(fastSource.high, referenceSource.high);
    }
}

// Past 10000 vertices, where only the command line goes: the tree of sums
// then has three levels, each padded with zero sums. (The reference walk
// settles the store on every draw, so one setting takes a few seconds.)
TEST(ScaleFreeGraph, MatchesTheDegreeWalkPastTenThousandVertices) {
    const std::int32_t n = 10001;
    Graph fast;
    Graph reference;
    fast.Initialize(n);
    reference.Initialize(n);
    RandomSource fastSource;
    RandomSource referenceSource;
    BuildScaleFreeGraph(fast, fastSource, n, 2, true, 77);
    test::ReferenceScaleFreeGraph(reference, referenceSource, n, 2, true, 77);
    ASSERT_TRUE(test::SameNetwork(fast, reference));
    ASSERT_EQ(fastSource.low, referenceSource.low);
    ASSERT_EQ(fastSource.high, referenceSource.high);
}

// The walk with a plain array of degrees, every pair it links kept in a
// set: fast enough for thousands of vertices and tens of attempts each,
// where the tree has three levels, the guessed lookups miss on repeated
// partners, and a hub's vertices gain links right before the landing.
std::set<std::pair<std::int32_t, std::int32_t>> PlainWalk(std::int32_t n, std::int32_t m, std::int32_t seed,
                                                          RandomSource& source) {
    source.Seed(static_cast<std::uint32_t>(seed));
    std::vector<std::int32_t> degree(static_cast<std::size_t>(n), 0);
    std::set<std::pair<std::int32_t, std::int32_t>> links{{0, 1}};
    degree[0] = degree[1] = 1;
    std::int32_t total = 2;
    for (std::int32_t i = 2; i < n; ++i) {
        for (std::int32_t j = 0; j < m; ++j) {
            std::int32_t r = source.RandomBelow(total) + 1;
            for (std::int32_t k = 0; k < i; ++k) {
                if (degree[static_cast<std::size_t>(k)] >= r) {
                    if (links.insert({k, i}).second) {
                        ++degree[static_cast<std::size_t>(k)];
                        ++degree[static_cast<std::size_t>(i)];
                        total += 2;
                    }
                    break;
                }
                r -= degree[static_cast<std::size_t>(k)];
            }
        }
    }
    return links;
}

TEST(ScaleFreeGraph, MatchesAPlainWalkOnThousandsOfVertices) {
    for (const auto& [n, m, seed] : {std::tuple{300, 40, 5}, std::tuple{4100, 7, 11}, std::tuple{5000, 1, 3},
                                     std::tuple{1000, 100, 8}, std::tuple{4097, 20, 9999}}) {
        Graph graph;
        graph.Initialize(n);
        RandomSource source;
        BuildScaleFreeGraph(graph, source, n, m, true, seed);
        RandomSource plainSource;
        const auto links = PlainWalk(n, m, seed, plainSource);
        std::set<std::pair<std::int32_t, std::int32_t>> stored;
        for (std::int32_t v = 0; v < n; ++v) {
            for (const std::int32_t w : graph.Row(v)) {
                if (v < w) stored.insert({v, w});
                ASSERT_TRUE(graph.Has(w, v)) << n << " " << m;
            }
        }
        EXPECT_EQ(stored, links) << "n " << n << " m " << m;
        EXPECT_EQ(source.low, plainSource.low);
        EXPECT_EQ(source.high, plainSource.high);
    }
}

}  // namespace
}  // namespace nexorin
