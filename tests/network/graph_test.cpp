#include <gtest/gtest.h>

#include "network/errors.h"
#include "network/graph.h"

namespace nexorin {
namespace {

TEST(Graph, ConstructedEmpty) {
    Graph g;
    EXPECT_EQ(g.vertexCount, 0);
    EXPECT_TRUE(g.adjacency.empty());
    EXPECT_TRUE(g.nodes.empty());
    EXPECT_EQ(g.bestSetSize, 0);
}

TEST(Graph, InitializeReplacesEverything) {
    Graph g;
    g.Initialize(500);
    g.At(3, 4) = 1;
    g.nodes[2].label = "v3";
    g.vertexStack.push_back(7);
    g.Initialize(3);
    EXPECT_EQ(g.vertexCount, 3);
    ASSERT_EQ(g.nodes.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g.nodes[i].label, "");
        EXPECT_EQ(g.discovery[i], -1);
        for (int j = 0; j < 3; ++j) EXPECT_EQ(g.At(i, j), 0);
    }
    EXPECT_EQ(g.vertexStack.size(), 1u);  // left as it was
}

TEST(Graph, InitializeZeroGivesEmptyInitialisedStore) {
    Graph g;
    g.Initialize(0);
    EXPECT_EQ(g.vertexCount, 0);
    EXPECT_TRUE(g.nodes.empty());
}

TEST(Graph, FailedInitializeLeavesStoreEmpty) {
    for (std::int32_t n : {-1, -5, 2000000000}) {
        Graph g;
        g.Initialize(4);
        g.At(0, 1) = 1;
        EXPECT_THROW(g.Initialize(n), OutOfMemoryError) << n;
        EXPECT_EQ(g.vertexCount, 0);
        EXPECT_TRUE(g.adjacency.empty());
        EXPECT_TRUE(g.pathMarks.empty());
        EXPECT_TRUE(g.nodes.empty());
        EXPECT_TRUE(g.discovery.empty());
    }
}

TEST(Graph, IndexUses64BitArithmetic) {
    Graph g;
    g.vertexCount = 50000;  // no storage needed to check the arithmetic
    EXPECT_EQ(g.Index(49999, 49999), std::size_t{49999} * 50000 + 49999);
}

TEST(Graph, DegreeSkipsDiagonal) {
    Graph g;
    g.Initialize(3);
    g.At(1, 1) = 1;
    EXPECT_EQ(g.Degree(1), 0);
    g.At(1, 0) = 1;
    g.At(1, 2) = 1;
    EXPECT_EQ(g.Degree(1), 2);
}

int MarkCount(const Graph& g) {
    int c = 0;
    for (std::size_t i = 0; i < g.pathMarks.size(); ++i) c += g.pathMarks[i];
    return c;
}

TEST(Graph, PathExistsMarksThePathFound) {
    Graph g;
    g.Initialize(3);
    g.At(0, 1) = g.At(1, 2) = g.At(2, 0) = 1;
    EXPECT_TRUE(g.PathExists(0, 2, 0));
    EXPECT_EQ(g.pathMarks[g.Index(0, 1)], 1);
    EXPECT_EQ(g.pathMarks[g.Index(1, 2)], 1);
    EXPECT_EQ(MarkCount(g), 2);
    EXPECT_TRUE(g.PathExists(2, 2, 0));
    EXPECT_EQ(MarkCount(g), 0);
}

TEST(Graph, PathExistsFalseLeavesNoMarks) {
    Graph g;
    g.Initialize(2);
    g.At(0, 1) = 1;
    EXPECT_FALSE(g.PathExists(1, 0, 0));
    EXPECT_EQ(MarkCount(g), 0);
}

TEST(Graph, PathExistsMayRevisitVertexThroughAnotherEdge) {
    // 0->1, 1->0, 0->2: from 1 the only way to 2 passes 0; loops are ignored.
    Graph g;
    g.Initialize(3);
    g.At(0, 1) = g.At(1, 0) = g.At(0, 2) = g.At(1, 1) = 1;
    EXPECT_TRUE(g.PathExists(1, 2, 0));
    EXPECT_FALSE(g.PathExists(2, 0, 0));
}

TEST(Graph, PathExistsOnLongChainDoesNotOverflowStack) {
    const int n = 4000;
    Graph g;
    g.Initialize(n);
    for (int i = 0; i + 1 < n; ++i) g.At(i, i + 1) = 1;
    EXPECT_TRUE(g.PathExists(0, n - 1, 0));
    EXPECT_EQ(MarkCount(g), n - 1);
}

}  // namespace
}  // namespace nexorin

namespace nexorin {
namespace {

TEST(Graph, ReinitialisingSameSizeStartsFromZero) {
    // Large enough for the matrix block to be kept and rezeroed in place.
    Graph g;
    g.Initialize(1000);
    for (int i = 0; i < 1000; i += 7) g.At(i, (i * 31) % 1000) = 1;
    g.At(999, 999) = 1;
    g.Initialize(1000);
    for (std::size_t k = 0; k < g.adjacency.size(); ++k) ASSERT_EQ(g.adjacency[k], 0) << k;
    g.Initialize(990);
    EXPECT_EQ(g.adjacency.size(), 990u * 990u);
    for (std::size_t k = 0; k < g.adjacency.size(); ++k) ASSERT_EQ(g.adjacency[k], 0) << k;
}

}  // namespace
}  // namespace nexorin
