/*
 * Checks the edge-marking path search on small directed graphs and one long chain. The tests look
 * at the answer and at what stays in marks. Some reuse one PathSearch, relying on depth 0 to clear
 * the marks first.
 */
#include "path_search.h"

#include <gtest/gtest.h>

namespace nexorin {
namespace {

using Mark = std::pair<std::int32_t, std::int32_t>;

TEST(PathSearch, MarksThePathFound) {
    Graph g;
    g.Initialize(3);
    g.Set(0, 1);
    g.Set(1, 2);
    g.Set(2, 0);
    reference::PathSearch search{g, {}};
    EXPECT_TRUE(search.PathExists(0, 2, 0));
    EXPECT_EQ(search.marks, (std::set<Mark>{{0, 1}, {1, 2}}));
    // Equal ends return true at once, but only after depth 0 has cleared the two marks left above.
    EXPECT_TRUE(search.PathExists(2, 2, 0));
    EXPECT_TRUE(search.marks.empty());
}

TEST(PathSearch, FalseLeavesNoMarks) {
    Graph g;
    g.Initialize(2);
    g.Set(0, 1);
    reference::PathSearch search{g, {}};
    EXPECT_FALSE(search.PathExists(1, 0, 0));
    EXPECT_TRUE(search.marks.empty());
}

TEST(PathSearch, MayRevisitVertexThroughAnotherEdge) {
    // 0->1, 1->0, 0->2: from 1 the only way to 2 passes 0; loops are ignored.
    Graph g;
    g.Initialize(3);
    g.Set(0, 1);
    g.Set(1, 0);
    g.Set(0, 2);
    g.Set(1, 1);
    reference::PathSearch search{g, {}};
    EXPECT_TRUE(search.PathExists(1, 2, 0));
    EXPECT_FALSE(search.PathExists(2, 0, 0));
}

TEST(PathSearch, LongChainDoesNotOverflowStack) {
    const int n = 4000;
    Graph g;
    g.Initialize(n);
    for (int i = 0; i + 1 < n; ++i) g.Set(i, i + 1);
    reference::PathSearch search{g, {}};
    EXPECT_TRUE(search.PathExists(0, n - 1, 0));
    // The only path uses all 3999 edges, and each stays marked.
    EXPECT_EQ(search.marks.size(), static_cast<std::size_t>(n - 1));
}

}  // namespace
}  // namespace nexorin
