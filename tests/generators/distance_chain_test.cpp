// The distance chain fixed to the last bit: differences, squares and sum in
// extended precision, the sum rounded to double, the root in extended
// precision, then the caller's rounding to float. The expected floats were
// worked out in exact rational arithmetic, independently of the code under
// test. Each row is a pair of grid points whose distance comes out one float
// step higher when the sum is not rounded to double before the root: of the
// about 1.95 million distinct planar offset pairs of the grid, these ten are
// all such pairs.

#include <gtest/gtest.h>

#include <cstdint>

#include "generators/biological_graph.h"
#include "generators/random_source.h"
#include "network/graph.h"

namespace nexorin {
namespace {

float Grid(std::int32_t k) { return static_cast<float>(k) / 100.0f; }

// Grid numbers k of both points on each axis (coordinate k/100), the exact
// float distance, and the float the chain gives without the double step.
struct ChainCase {
    std::int32_t ax, bx, ay, by, az, bz;
    float distance;
    float withoutDoubleStep;
};

NodeData Point(std::int32_t x, std::int32_t y, std::int32_t z) {
    NodeData node;
    node.x = Grid(x);
    node.y = Grid(y);
    node.z = Grid(z);
    return node;
}

TEST(DistanceChain, PlanarDistancesToTheLastBit) {
    const ChainCase cases[] = {
        {6, -22, -24, -69, 0, 0, 0x1.0f5c28p-1f, 0x1.0f5c2ap-1f},    // 0.529999971
        {3, -29, -24, -84, 0, 0, 0x1.5c28f4p-1f, 0x1.5c28f6p-1f},    // 0.679999948
        {-24, -63, 6, -46, 0, 0, 0x1.4cccccp-1f, 0x1.4ccccep-1f},    // 0.649999976
        {-12, -60, -42, -97, 0, 0, 0x1.75c29p-1f, 0x1.75c292p-1f},   // 0.730000019
        {-7, -63, -9, -99, 0, 0, 0x1.0f5c28p+0f, 0x1.0f5c2ap+0f},    // 1.05999994
        {6, -58, 42, -78, 0, 0, 0x1.5c28f4p+0f, 0x1.5c28f6p+0f},     // 1.3599999
        {-7, -79, 36, -99, 0, 0, 0x1.87ae14p+0f, 0x1.87ae16p+0f},    // 1.52999997
        {-22, -100, 12, -92, 0, 0, 0x1.4cccccp+0f, 0x1.4ccccep+0f},  // 1.29999995
        {-15, -96, 12, -96, 0, 0, 0x1.599998p+0f, 0x1.59999ap+0f},   // 1.3499999
        {17, -95, 80, -100, 0, 0, 0x1.0f5c28p+1f, 0x1.0f5c2ap+1f},   // 2.11999989
    };
    for (const ChainCase& c : cases) {
        const NodeData a = Point(c.ax, c.ay, c.az);
        const NodeData b = Point(c.bx, c.by, c.bz);
        EXPECT_EQ(static_cast<float>(Distance2D(a, b)), c.distance)
            << c.ax << ' ' << c.bx << ' ' << c.ay << ' ' << c.by;
        EXPECT_EQ(static_cast<float>(Distance2D(b, a)), c.distance);
        EXPECT_NE(c.distance, c.withoutDoubleStep);
    }
}

TEST(DistanceChain, SpatialDistancesToTheLastBit) {
    const ChainCase cases[] = {
        {-6, -10, -1, -25, -7, -79, 0x1.851eb8p-1f, 0x1.851ebap-1f},    // 0.75999999
        {-12, -20, 6, -98, 46, -97, 0x1.c51eb8p+0f, 0x1.c51ebap+0f},    // 1.76999998
        {-12, -24, -3, -51, 7, -89, 0x1.147aep+0f, 0x1.147ae2p+0f},     // 1.07999992
        {-10, -27, 1, -33, 1, -33, 0x1.051eb8p-1f, 0x1.051ebap-1f},     // 0.50999999
        {1, -29, 1, -29, -10, -45, 0x1.199998p-1f, 0x1.19999ap-1f},     // 0.549999952
        {-47, -100, 10, -96, 10, -96, 0x1.970a3cp+0f, 0x1.970a3ep+0f},  // 1.58999991
    };
    for (const ChainCase& c : cases) {
        const NodeData a = Point(c.ax, c.ay, c.az);
        const NodeData b = Point(c.bx, c.by, c.bz);
        EXPECT_EQ(static_cast<float>(Distance3D(a, b)), c.distance) << c.ax << ' ' << c.ay << ' ' << c.az;
        EXPECT_EQ(static_cast<float>(Distance3D(b, a)), c.distance);
    }
}

// Seed 888083 places v1 at (-0.06, 0.56) and v2 at (0.46, 0.17): offsets 0.52
// and 0.39, whose exact distance is the float 0.65f itself, so radius 0.65
// binds them (distance <= radius). Without the double step the distance is
// one float step above the radius and nothing is bound. (The seed lies beyond
// the window's spin range; the generator takes any seed.)
TEST(DistanceChain, TwoVerticesExactlyOnTheRadiusAreBound) {
    for (const bool evolutional : {true, false}) {
        Graph graph;
        graph.Initialize(2);
        BiologicalGraphOptions options;
        options.seed = 888083;
        options.avgEdge = 1;
        options.cutoffRadius = 0.65f;
        options.metric = DistanceMetric::Euclid2D;
        options.cutoffMethod = CutoffMethod::Uniform;
        options.evolutional = evolutional;
        RandomSource source;
        BuildBiologicalGraph(graph, options, source);
        ASSERT_EQ(graph.nodes[0].x, Grid(-6));
        ASSERT_EQ(graph.nodes[0].y, Grid(56));
        ASSERT_EQ(graph.nodes[1].x, Grid(46));
        ASSERT_EQ(graph.nodes[1].y, Grid(17));
        EXPECT_EQ(graph.Degree(0), 1) << "evolutional " << evolutional;
        EXPECT_EQ(graph.Degree(1), 1) << "evolutional " << evolutional;
    }
}

}  // namespace
}  // namespace nexorin
