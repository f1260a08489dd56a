#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "generators/biological_graph.h"
#include "generators/random_jump.h"
#include "graph_compare.h"
#include "network/parallel_work.h"
#include "reference_generators.h"

namespace nexorin {
namespace {

BiologicalGraphOptions Options(DistanceMetric metric, CutoffMethod method, bool evolutional, float radius,
                               std::int32_t m = 1, std::int32_t seed = 1) {
    BiologicalGraphOptions options;
    options.seed = seed;
    options.avgEdge = m;
    options.cutoffRadius = radius;
    options.metric = metric;
    options.cutoffMethod = method;
    options.evolutional = evolutional;
    return options;
}

// Every draw the source has taken since Seed(seed).
std::int64_t DrawsTaken(const RandomSource& source, std::int32_t seed) {
    RandomSource probe;
    probe.Seed(static_cast<std::uint32_t>(seed));
    for (std::int64_t k = 0; k < 100000000; ++k) {
        if (probe.low == source.low && probe.high == source.high) return k;
        probe.NextLong();
    }
    return -1;
}

// Each coordinate is one draw k in -100 .. 100 made into the float nearest to
// k/100, x then y then z for every vertex in turn, whatever the settings.
TEST(BiologicalGraph, PlacesEveryVertexOnTheNearestGridFloats) {
    for (const std::int32_t seed : {1, 2, 77, 9999}) {
        Graph graph;
        graph.Initialize(40);
        RandomSource source;
        BuildBiologicalGraph(graph, Options(DistanceMetric::Euclid3D, CutoffMethod::Linear, false, 0.5f, 2, seed),
                             source);
        RandomSource replay;
        replay.Seed(static_cast<std::uint32_t>(seed));
        const auto nearest = [&replay] { return static_cast<float>((replay.RandomBelow(201) - 100) * 0.01); };
        for (std::int32_t i = 0; i < 40; ++i) {
            EXPECT_EQ(graph.nodes[i].x, nearest()) << seed << ' ' << i;
            EXPECT_EQ(graph.nodes[i].y, nearest()) << seed << ' ' << i;
            EXPECT_EQ(graph.nodes[i].z, nearest()) << seed << ' ' << i;
        }
    }
}

TEST(BiologicalGraph, SeedOnePlacementAndDistances) {
    Graph graph;
    graph.Initialize(2);
    RandomSource source;
    BuildBiologicalGraph(graph, Options(DistanceMetric::Euclid2D, CutoffMethod::Uniform, true, 1.0f), source);
    const NodeData& v1 = graph.nodes[0];
    const NodeData& v2 = graph.nodes[1];
    EXPECT_EQ(v1.label, "v1");
    EXPECT_EQ(v2.label, "v2");
    EXPECT_EQ(v1.x, 0.06f);
    EXPECT_EQ(v1.y, -0.88f);
    EXPECT_EQ(v1.z, -0.05f);
    EXPECT_EQ(v2.x, 0.84f);
    EXPECT_EQ(v2.y, -0.25f);
    EXPECT_EQ(v2.z, 0.47f);
    EXPECT_NEAR(static_cast<double>(Distance2D(v1, v2)), 1.0026, 1e-4);
    EXPECT_NEAR(static_cast<double>(Distance3D(v1, v2)), 1.1295, 1e-4);
    // Equal x and y: the planar distance ignores z.
    NodeData above = v1;
    above.z = 0.9f;
    EXPECT_EQ(Distance2D(v1, above), 0.0L);
}

TEST(BiologicalGraph, TwoVerticesOnEitherSideOfTheRadius) {
    struct Case {
        DistanceMetric metric;
        float radius;
        bool edge;
    } cases[] = {
        {DistanceMetric::Euclid2D, 1.0f, false},
        {DistanceMetric::Euclid2D, 1.05f, true},
        {DistanceMetric::Euclid3D, 1.05f, false},
        {DistanceMetric::Euclid3D, 1.15f, true},
    };
    for (const Case& c : cases) {
        for (auto [method, evolutional] :
             {std::pair{CutoffMethod::Uniform, true}, std::pair{CutoffMethod::Uniform, false},
              std::pair{CutoffMethod::Linear, true}}) {
            Graph graph;
            graph.Initialize(2);
            RandomSource source;
            BuildBiologicalGraph(graph, Options(c.metric, method, evolutional, c.radius), source);
            EXPECT_EQ(graph.Entry(0, 1), c.edge ? 1 : 0) << c.radius << " " << evolutional;
            EXPECT_EQ(graph.Entry(1, 0), c.edge ? 1 : 0);
            EXPECT_EQ(graph.Entry(0, 0) + graph.Entry(1, 1), 0);
        }
    }
}

TEST(BiologicalGraph, LinearAllAtOnceBindsTheCentreToItself) {
    const BiologicalGraphOptions options = Options(DistanceMetric::Euclid2D, CutoffMethod::Linear, false, 1.05f);
    Graph graph;
    graph.Initialize(2);
    RandomSource source;
    EXPECT_EQ(BuildBiologicalGraph(graph, options, source),
              "Biological Graph created with Linear Probability (Non-evolutional).");
    // Vertex 0 with itself at weight 1.05f (just below 1.05), then vertex 1.
    const test::ReferenceCandidates candidates = test::ReferenceCollect(graph, options, 0, 0, 2, -1);
    EXPECT_EQ(candidates.thresholds, (std::vector<std::int32_t>{1049, 1097}));
    // Both attempts: centre 0, then r = 288 and r = 48.
    RandomSource draws;
    draws.Seed(1);
    for (int k = 0; k < 6; ++k) draws.NextLong();
    EXPECT_EQ(draws.RandomBelow(2), 0);
    EXPECT_EQ(draws.RandomBelow(1097), 288);
    EXPECT_EQ(draws.RandomBelow(2), 0);
    EXPECT_EQ(draws.RandomBelow(1097), 48);
    EXPECT_EQ(graph.Entry(0, 0), 1);
    EXPECT_EQ(graph.Entry(0, 1) + graph.Entry(1, 0) + graph.Entry(1, 1), 0);
    EXPECT_EQ(graph.Degree(0), 0);
    EXPECT_EQ(graph.Degree(1), 0);
}

TEST(BiologicalGraph, RadiusZeroUnderLinearBindsNothingButStillDraws) {
    for (bool evolutional : {true, false}) {
        for (DistanceMetric metric : {DistanceMetric::Euclid2D, DistanceMetric::Euclid3D}) {
            Graph graph;
            graph.Initialize(400);  // same positions do occur among 400 vertices in 2D
            RandomSource source;
            BuildBiologicalGraph(graph, Options(metric, CutoffMethod::Linear, evolutional, 0.0f, 3, 5), source);
            std::int64_t entries = 0;
            for (std::int32_t i = 0; i < 400; ++i)
                for (std::int32_t j = 0; j < 400; ++j) entries += graph.Entry(i, j);
            EXPECT_EQ(entries, 0);
            EXPECT_EQ(DrawsTaken(source, 5), 3 * 400 + (evolutional ? 0 : 400 * 3));
        }
    }
}

TEST(BiologicalGraph, PlacementDoesNotDependOnTheOtherSettings) {
    Graph first;
    first.Initialize(50);
    RandomSource source;
    BuildBiologicalGraph(first, Options(DistanceMetric::Euclid2D, CutoffMethod::Uniform, true, 1.0f, 6, 9), source);
    Graph second;
    second.Initialize(50);
    BuildBiologicalGraph(second, Options(DistanceMetric::Euclid3D, CutoffMethod::Linear, false, 0.3f, 2, 9), source);
    for (std::int32_t i = 0; i < 50; ++i) {
        EXPECT_EQ(first.nodes[i].x, second.nodes[i].x);
        EXPECT_EQ(first.nodes[i].y, second.nodes[i].y);
        EXPECT_EQ(first.nodes[i].z, second.nodes[i].z);
    }
}

// The fast schedules against the plain ones: every schedule and metric, radius
// 0, radii exactly on a distance between two placed vertices and one float
// step either side of it, ordinary radii and radii beyond every distance.
TEST(BiologicalGraph, MatchesThePlainSchedulesOnManySmallSettings) {
    std::mt19937 rng(7);
    // Both outcomes must be well represented, or the comparison shows little.
    int withEdges = 0;
    int withoutEdges = 0;
    for (int round = 0; round < 1500; ++round) {
        const std::int32_t n = 1 + static_cast<std::int32_t>(rng() % (round % 10 == 0 ? 400 : 60));
        BiologicalGraphOptions options;
        options.seed = 1 + static_cast<std::int32_t>(rng() % 10000);
        options.avgEdge = static_cast<std::int32_t>(rng() % 9);
        options.metric = rng() % 2 ? DistanceMetric::Euclid3D : DistanceMetric::Euclid2D;
        options.cutoffMethod = rng() % 2 ? CutoffMethod::Linear : CutoffMethod::Uniform;
        options.evolutional = rng() % 2 != 0;

        // Place once to find the distances that occur.
        Graph placed;
        placed.Initialize(n);
        RandomSource placing;
        BuildBiologicalGraph(
            placed,
            [&] {
                BiologicalGraphOptions none = options;
                none.avgEdge = 0;
                return none;
            }(),
            placing);
        float radius = 0.0f;
        switch (rng() % 6) {
            case 0: radius = 0.0f; break;
            case 1: radius = static_cast<float>(rng() % 81) * 0.05f; break;  // the spin edit's steps
            case 2: radius = rng() % 2 ? 2.85f : 4.0f; break;
            default: {
                const std::int32_t a = static_cast<std::int32_t>(rng() % n);
                const std::int32_t b = static_cast<std::int32_t>(rng() % n);
                radius = static_cast<float>(options.metric == DistanceMetric::Euclid3D
                                                ? Distance3D(placed.nodes[a], placed.nodes[b])
                                                : Distance2D(placed.nodes[a], placed.nodes[b]));
                const int side = static_cast<int>(rng() % 3);
                if (side == 1) radius = std::nextafter(radius, 0.0f);
                if (side == 2) radius = std::nextafter(radius, 8.0f);
            }
        }
        options.cutoffRadius = radius;

        Graph fast;
        Graph reference;
        fast.Initialize(n);
        reference.Initialize(n);
        RandomSource fastSource;
        RandomSource referenceSource;
        const std::string fastMessage = BuildBiologicalGraph(fast, options, fastSource);
        const std::string referenceMessage = test::ReferenceBiologicalGraph(reference, options, referenceSource);
        const auto describe = [&] {
            return "n " + std::to_string(n) + " m " + std::to_string(options.avgEdge) + " seed " +
                   std::to_string(options.seed) + " metric " + std::to_string(static_cast<int>(options.metric)) +
                   " linear " + std::to_string(static_cast<int>(options.cutoffMethod)) + " evolutional " +
                   std::to_string(options.evolutional) + " radius " + std::to_string(radius);
        };
        ASSERT_EQ(fastMessage, referenceMessage) << describe();
        ASSERT_TRUE(test::SameNetwork(fast, reference)) << describe();
        ASSERT_EQ(fastSource.low, referenceSource.low) << describe();
        ASSERT_EQ(fastSource.high, referenceSource.high) << describe();
        std::int64_t degreeSum = 0;
        for (std::int32_t v = 0; v < n; ++v) degreeSum += fast.Degree(v);
        ++(degreeSum > 0 ? withEdges : withoutEdges);
    }
    EXPECT_GT(withEdges, 500);
    EXPECT_GT(withoutEdges, 50);
}

// Radii from a few grid steps to half the cube: cells of half or a quarter
// of the reach, cells wholly inside the radius; and a radius beyond the
// control's range, whose running totals stay in long double.
TEST(BiologicalGraph, MatchesThePlainSchedulesOnLargerNetworks) {
    for (CutoffMethod method : {CutoffMethod::Uniform, CutoffMethod::Linear}) {
        for (bool evolutional : {true, false}) {
            for (const auto& [metric, radius] :
                 {std::pair{DistanceMetric::Euclid2D, 0.05f}, std::pair{DistanceMetric::Euclid2D, 0.3f},
                  std::pair{DistanceMetric::Euclid2D, 1.0f}, std::pair{DistanceMetric::Euclid3D, 0.6f},
                  std::pair{DistanceMetric::Euclid3D, 1.0f}, std::pair{DistanceMetric::Euclid3D, 4.5f}}) {
                const BiologicalGraphOptions options = Options(metric, method, evolutional, radius, 4, 123);
                Graph fast;
                Graph reference;
                fast.Initialize(1500);
                reference.Initialize(1500);
                RandomSource fastSource;
                RandomSource referenceSource;
                BuildBiologicalGraph(fast, options, fastSource);
                test::ReferenceBiologicalGraph(reference, options, referenceSource);
                EXPECT_TRUE(test::SameNetwork(fast, reference)) << radius << " " << evolutional;
            }
        }
    }
}

// Above 10000 vertices, where a small radius files the vertices in grid
// cells and a centre looks only at the cells near it.
TEST(BiologicalGraph, MatchesThePlainSchedulesAboveTenThousandVertices) {
    const struct {
        DistanceMetric metric;
        CutoffMethod method;
        bool evolutional;
        std::int32_t m;
        float radius;
    } cases[] = {
        {DistanceMetric::Euclid2D, CutoffMethod::Uniform, true, 3, 0.05f},
        {DistanceMetric::Euclid2D, CutoffMethod::Linear, true, 3, 0.05f},
        {DistanceMetric::Euclid3D, CutoffMethod::Uniform, true, 3, 0.05f},
        {DistanceMetric::Euclid3D, CutoffMethod::Linear, true, 3, 0.05f},
        {DistanceMetric::Euclid3D, CutoffMethod::Linear, false, 1, 0.05f},
        // Hundreds of candidates per centre: ordered through the marks.
        {DistanceMetric::Euclid2D, CutoffMethod::Uniform, true, 2, 0.3f},
    };
    for (const auto& c : cases) {
        const BiologicalGraphOptions options = Options(c.metric, c.method, c.evolutional, c.radius, c.m, 7);
        Graph fast;
        Graph reference;
        fast.Initialize(12000);
        reference.Initialize(12000);
        RandomSource fastSource;
        RandomSource referenceSource;
        BuildBiologicalGraph(fast, options, fastSource);
        test::ReferenceBiologicalGraph(reference, options, referenceSource);
        EXPECT_GT(fast.EntryCount(), 2000);
        EXPECT_TRUE(test::SameNetwork(fast, reference))
            << static_cast<int>(c.metric) << " " << static_cast<int>(c.method) << " " << c.evolutional;
        EXPECT_EQ(fastSource.low, referenceSource.low);
        EXPECT_EQ(fastSource.high, referenceSource.high);
    }
}

// On 1 to 4 threads the schedules bind what the plain ones bind and leave
// the source where they leave it: many parts of centres, each starting its
// draws at its own position of the sequence, centres without candidates
// between them, and radii where the linear weights alone decide who draws.
TEST(BiologicalGraph, MatchesThePlainSchedulesOnEveryThreadCount) {
    struct Restore {
        ~Restore() { SetWorkerThreads(0); }
    } restore;
    std::mt19937 rng(41);
    for (int round = 0; round < 48; ++round) {
        SetWorkerThreads(1 + round % 4);
        const std::int32_t n = 65 + static_cast<std::int32_t>(rng() % 1500);
        const float radii[] = {0.0f, 0.0005f, 0.0012f, 0.02f, 0.05f, 0.15f, 0.5f, 1.0f, 3.0f};
        BiologicalGraphOptions options =
            Options(rng() % 2 ? DistanceMetric::Euclid3D : DistanceMetric::Euclid2D,
                    rng() % 2 ? CutoffMethod::Linear : CutoffMethod::Uniform, rng() % 2 != 0, radii[rng() % 9],
                    1 + static_cast<std::int32_t>(rng() % 5), 1 + static_cast<std::int32_t>(rng() % 10000));
        Graph fast;
        Graph reference;
        fast.Initialize(n);
        reference.Initialize(n);
        RandomSource fastSource;
        RandomSource referenceSource;
        BuildBiologicalGraph(fast, options, fastSource);
        test::ReferenceBiologicalGraph(reference, options, referenceSource);
        const std::string where = "round " + std::to_string(round) + " n " + std::to_string(n);
        ASSERT_TRUE(test::SameNetwork(fast, reference)) << where;
        ASSERT_EQ(fastSource.low, referenceSource.low) << where;
        ASSERT_EQ(fastSource.high, referenceSource.high) << where;
    }
}

// The jump ahead lands where that many long steps land.
TEST(BiologicalGraph, JumpAheadMatchesSteppingAlong) {
    std::mt19937 rng(8);
    for (int round = 0; round < 200; ++round) {
        RandomSource stepped;
        stepped.Seed(1 + rng() % 10000);
        for (int k = 0; k < static_cast<int>(rng() % 50); ++k) stepped.NextLong();
        const std::uint32_t steps = round < 100 ? static_cast<std::uint32_t>(round) : rng() % 100000;
        const RandomSource jumped = AdvancedByLongSteps(stepped, steps);
        for (std::uint32_t k = 0; k < steps; ++k) stepped.NextLong();
        ASSERT_EQ(jumped.low, stepped.low) << steps;
        ASSERT_EQ(jumped.high, stepped.high) << steps;
    }
}

}  // namespace
}  // namespace nexorin
