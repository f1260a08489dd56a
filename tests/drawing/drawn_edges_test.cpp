// DrawnEdges against the pairs joined either way, over stores of every kind.
#include <gtest/gtest.h>

#include "drawing/drawn_edges.h"
#include "random_networks.h"

namespace nexorin::test {
namespace {

// Compares DrawnEdges with JoinedPairs, which asks the store about each pair of vertices in both
// directions, for the three meanings a store's pairs can have.
TEST(DrawnEdges, EachJoinedPairOnceInOrderWhateverTheStoreHolds) {
    for (const PairMeaning meaning : {PairMeaning::kStoredBothWays, PairMeaning::kEdges, PairMeaning::kArcs}) {
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            Graph graph;
            const auto n = static_cast<std::int32_t>(1 + seed % 23);
            RandomStore(graph, n, static_cast<int>(seed % 40), meaning, seed);
            std::vector<VertexPair> expected;
            // The set yields its pairs in ascending order, smaller vertex first, so the comparison
            // checks order and orientation as well as content.
            for (const auto& [a, b] : JoinedPairs(graph)) expected.push_back({a, b});
            EXPECT_EQ(DrawnEdges(graph), expected) << "meaning " << int(meaning) << " seed " << seed;
        }
    }
}

TEST(DrawnEdges, ListedBothWaysOrRepeatedIsOneLineAndLoopsNone) {
    Graph graph;
    graph.Initialize(4);
    graph.pairMeaning = PairMeaning::kEdges;
    // The first element is spelled std::pair so that the list's type can be deduced. Three entries
    // between 0 and 2 become {0, 2}, the loop at 1 vanishes and {3, 1} turns into {1, 3}.
    for (const auto& [a, b] : {std::pair{2, 0}, {0, 2}, {2, 0}, {1, 1}, {3, 1}}) graph.Set(a, b);
    EXPECT_EQ(DrawnEdges(graph), (std::vector<VertexPair>{{0, 2}, {1, 3}}));
}

}  // namespace
}  // namespace nexorin::test
