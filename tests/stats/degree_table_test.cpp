/*
 * Sets single matrix cells of a Graph and checks that DegreeTableRows gives one row per vertex,
 * numbered from 1, with its degree and label. A hand-made graph fixes the expected degrees, and
 * random matrices tie them to Graph::Degree. The parsing of a table cell back to a number is
 * checked last.
 */
#include <gtest/gtest.h>

#include <random>

#include "stats/degree_table.h"

namespace nexorin {
namespace {

TEST(DegreeTable, RowsMatchGraphDegree) {
    Graph graph;
    graph.Initialize(5);
    graph.nodes[0].label = "v1";
    graph.nodes[3].label = "some label";
    graph.Set(0, 1);
    graph.Set(1, 0);
    graph.Set(0, 2);
    graph.Set(2, 0);
    graph.Set(1, 1);  // the diagonal does not count
    graph.Set(3, 4);  // one direction: the out-degree
    const std::vector<DegreeTableRow> rows = DegreeTableRows(graph);
    ASSERT_EQ(rows.size(), 5u);
    // Each degree counts the cells set in the vertex's own row, less the diagonal: vertex 1 has
    // cells 0 and 1 set and gets 1, while vertex 4 is only pointed at and gets 0.
    const std::int32_t expected[] = {2, 1, 1, 1, 0};
    for (std::int32_t v = 0; v < 5; ++v) {
        EXPECT_EQ(rows[v].vertex, v + 1);
        EXPECT_EQ(rows[v].degree, expected[v]);
        EXPECT_EQ(rows[v].label, graph.nodes[v].label);
    }
    EXPECT_EQ(rows[2].label, "");

    Graph empty;
    empty.Initialize(0);
    EXPECT_TRUE(DegreeTableRows(empty).empty());
}

TEST(DegreeTable, RandomMatricesAgreeWithDegree) {
    std::mt19937 rng(3);
    for (int round = 0; round < 50; ++round) {
        const std::int32_t n = static_cast<std::int32_t>(rng() % 90);
        Graph graph;
        graph.Initialize(n);
        for (std::int32_t i = 0; i < n; ++i)
            for (std::int32_t j = 0; j < n; ++j) {
                // Each direction is drawn on its own and the diagonal may be set, so the matrices
                // are mostly asymmetric and hold loops.
                if (rng() % 3 == 0) graph.Set(i, j);
            }
        const std::vector<DegreeTableRow> rows = DegreeTableRows(graph);
        for (std::int32_t v = 0; v < n; ++v) ASSERT_EQ(rows[v].degree, graph.Degree(v));
    }
}

TEST(DegreeTable, CellValues) {
    EXPECT_EQ(DegreeCellValue("17"), 17);
    EXPECT_EQ(DegreeCellValue("0"), 0);
    EXPECT_EQ(DegreeCellValue(""), 0);
    EXPECT_EQ(DegreeCellValue("abc"), 0);
    // One bad character voids the whole cell; the leading 12 is not kept.
    EXPECT_EQ(DegreeCellValue("12x"), 0);
    EXPECT_EQ(DegreeCellValue("$10"), 16);
    EXPECT_EQ(DegreeCellValue("-4"), -4);
    // Too large for 32 bits, which yields 0 and not a clipped number.
    EXPECT_EQ(DegreeCellValue("99999999999"), 0);
}

}  // namespace
}  // namespace nexorin
