// The parts of a network a drawing shows: connected components, the piece
// of a large component nearest its best-connected vertex, a sample, and the
// edges among chosen vertices, each against a straightforward reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "drawing/drawing_part.h"
#include "random_networks.h"

namespace nexorin::test {
namespace {

// Runs the functions that choose what part of a network to draw on small edge lists, either
// literal or made by RandomPairs from fixed seeds, and checks the vertex lists and numbers they
// return. Components and nearest vertices are held against Distances, a plain search over an
// adjacency matrix that gives -1 for a vertex out of reach. The edge test takes its chosen
// vertices from VertexSample, so it relies on the sorted, distinct order that the sampling test
// establishes.
TEST(DrawingPart, ComponentsAreTheReachableSetsNumberedByTheirLowestVertex) {
    for (std::uint32_t seed = 1; seed <= 80; ++seed) {
        // n runs from 1 to 30 and the draws from 0 to 24, out of step with each other: seed 25
        // gives 26 vertices and no edges, seed 30 a single vertex. RandomPairs drops self-loops
        // and repeats, so fewer edges than draws may come out.
        const auto n = static_cast<std::int32_t>(1 + seed % 30);
        const std::vector<VertexPair> edges = RandomPairs(n, static_cast<int>(seed % 25), seed);
        const Components parts = ConnectedComponents({n, edges});
        ASSERT_EQ(parts.of.size(), static_cast<std::size_t>(n));
        std::map<std::int32_t, std::int32_t> numberOfFirst;  // lowest vertex -> part
        for (std::int32_t v = 0; v < n; ++v) {
            const std::vector<int> distance = Distances(n, edges, v);
            std::int32_t lowest = v;
            std::int32_t size = 0;
            for (std::int32_t w = 0; w < n; ++w) {
                const bool together = distance[w] >= 0;
                // Checked as an equivalence, so two parts merged under one number fail just as one
                // part split over two numbers does.
                EXPECT_EQ(parts.of[w] == parts.of[v], together) << "seed " << seed;
                if (together) {
                    lowest = std::min(lowest, w);
                    ++size;
                }
            }
            EXPECT_EQ(parts.sizes[parts.of[v]], size);
            numberOfFirst[lowest] = parts.of[v];
        }
        // Numbered in the order of their lowest vertices.
        std::int32_t expected = 0;
        // The map iterates by ascending lowest vertex, so the numbers must come out as 0, 1, 2 and
        // so on without gaps.
        for (const auto& [lowest, number] : numberOfFirst) EXPECT_EQ(number, expected++);
    }
}

TEST(DrawingPart, LargestComponentOfEqualsIsTheOneWithTheLowestVertex) {
    // Parts {0, 3}, {1, 2} and {4, 5, 6}; then {0, 3} and {1, 2} alone.
    const std::vector<VertexPair> three{{0, 3}, {1, 2}, {4, 5}, {5, 6}};
    // Size comes first: {4, 5, 6} wins with three vertices although its lowest vertex is the
    // highest of the three parts.
    EXPECT_EQ(LargestComponent({7, three}), (std::vector<std::int32_t>{4, 5, 6}));
    const std::vector<VertexPair> two{{0, 3}, {1, 2}};
    EXPECT_EQ(LargestComponent({4, two}), (std::vector<std::int32_t>{0, 3}));
    // Three isolated vertices are three parts of size 1, and the tie goes to vertex 0. A network
    // without vertices gives an empty list.
    EXPECT_EQ(LargestComponent({3, {}}), (std::vector<std::int32_t>{0}));
    EXPECT_TRUE(LargestComponent({0, {}}).empty());
}

TEST(DrawingPart, NearestVerticesAreABreadthFirstBallRoundTheCentre) {
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        const std::int32_t n = 25;
        const std::vector<VertexPair> edges = RandomPairs(n, 30, seed);
        const std::int32_t centre = static_cast<std::int32_t>(seed % n);
        const std::vector<int> distance = Distances(n, edges, centre);
        const auto reachable =
            static_cast<std::int32_t>(std::count_if(distance.begin(), distance.end(), [](int d) { return d >= 0; }));
        // Limit 1 must give the centre alone, since any other vertex would leave the nearer centre
        // out. Limit 40 exceeds the 25 vertices, so the whole reachable part comes back.
        for (const std::int32_t limit : {1, 5, 12, 40}) {
            const std::vector<std::int32_t> piece = NearestVertices({n, edges}, centre, limit);
            ASSERT_EQ(static_cast<std::int32_t>(piece.size()), std::min(limit, reachable));
            EXPECT_TRUE(std::is_sorted(piece.begin(), piece.end()));
            // Nothing nearer than the farthest vertex taken is left out.
            int farthest = 0;
            for (const std::int32_t v : piece) {
                ASSERT_GE(distance[v], 0);
                farthest = std::max(farthest, distance[v]);
            }
            const std::set<std::int32_t> taken(piece.begin(), piece.end());
            for (std::int32_t v = 0; v < n; ++v) {
                // Strictly nearer: when the limit cuts through the outermost distance, the test
                // leaves open which vertices at that distance are taken.
                if (distance[v] >= 0 && distance[v] < farthest) {
                    EXPECT_TRUE(taken.count(v)) << "seed " << seed;
                }
            }
        }
    }
}

TEST(DrawingPart, MostConnectedIsTheLowestOfTheMostNeighbours) {
    const std::vector<VertexPair> edges{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {3, 5}, {1, 6}};
    const std::vector<std::int32_t> all{0, 1, 2, 3, 4, 5, 6};
    // Vertices 1 and 3 both have three neighbours, {0, 2, 6} and {2, 4, 5}, so the lower one is
    // returned.
    EXPECT_EQ(MostConnected({7, edges}, all), 1);
    const std::vector<std::int32_t> some{0, 2, 3};
    // Neighbours count over the whole network, not just among the candidates. Within {0, 2, 3} the
    // only edge is {2, 3}, which would tie 2 with 3 and return 2.
    EXPECT_EQ(MostConnected({7, edges}, some), 3);
}

TEST(DrawingPart, SampleIsSortedDistinctSeededAndEvenHanded) {
    EXPECT_EQ(VertexSample(10, 10, 3), (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(VertexSample(10, 20, 3).size(), 10u);
    EXPECT_TRUE(VertexSample(10, 0, 3).empty());
    EXPECT_EQ(VertexSample(1000, 50, 7), VertexSample(1000, 50, 7));
    EXPECT_NE(VertexSample(1000, 50, 7), VertexSample(1000, 50, 8));
    // Every vertex about equally often: 20 vertices, 5 a sample, 4000 seeds.
    std::vector<int> times(20, 0);
    for (std::uint32_t seed = 1; seed <= 4000; ++seed) {
        const std::vector<std::int32_t> sample = VertexSample(20, 5, seed);
        ASSERT_EQ(sample.size(), 5u);
        // No neighbouring pair with the first greater than or equal to the second means strictly
        // increasing, which covers sorted and distinct in one check.
        ASSERT_TRUE(std::adjacent_find(sample.begin(), sample.end(), std::greater_equal<>()) == sample.end());
        for (const std::int32_t v : sample) ++times[v];
    }
    // 4000 samples of 5 make 20000 picks, or 1000 for each of 20 vertices. An even draw has a
    // standard deviation of about 27, so 150 leaves more than five of them.
    for (const int t : times) EXPECT_NEAR(t, 1000, 150);
}

TEST(DrawingPart, EdgesAmongChosenVerticesRenumbered) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        const std::int32_t n = 30;
        const std::vector<VertexPair> edges = RandomPairs(n, 60, seed);
        const std::vector<std::int32_t> chosen = VertexSample(n, 12, seed);
        std::vector<VertexPair> expected;
        for (std::size_t a = 0; a < chosen.size(); ++a) {
            for (std::size_t b = a + 1; b < chosen.size(); ++b) {
                // The sample ascends, so a < b puts the smaller vertex first, the form RandomPairs
                // uses. An unsorted choice would make this search miss edges.
                const VertexPair e{chosen[a], chosen[b]};
                if (std::find(edges.begin(), edges.end(), e) != edges.end()) {
                    // The new numbers are positions in the chosen list: with {3, 8, 20} chosen,
                    // edge {8, 20} becomes {1, 2}.
                    expected.push_back({static_cast<std::int32_t>(a), static_cast<std::int32_t>(b)});
                }
            }
        }
        EXPECT_EQ(EdgesAmong(edges, chosen, n), expected);
    }
}

}  // namespace
}  // namespace nexorin::test
