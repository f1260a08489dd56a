/*
 * Exercises Graph, a sparse store of entries that are 0 or 1, read as rows of ascending column
 * numbers. Entries that were set may stay pending until a read such as EntryCount settles them
 * into the rows, so the tests mix writes and reads to reach both states. Initialize either
 * replaces the whole network or throws and leaves settled and pending entries as they were. Two
 * randomised tests compare the store with a simpler way of getting the same result.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>
#include <vector>

#include "network/errors.h"
#include "network/graph.h"

namespace nexorin {
namespace {

// Copies the row into a vector, so that it can be compared with an expected list in one assertion.
std::vector<std::int32_t> RowOf(const Graph& g, std::int32_t v) {
    const auto row = g.Row(v);
    return {row.begin(), row.end()};
}

TEST(Graph, ConstructedEmpty) {
    Graph g;
    EXPECT_EQ(g.vertexCount, 0);
    EXPECT_EQ(g.EntryCount(), 0);
    EXPECT_TRUE(g.nodes.empty());
}

TEST(Graph, InitializeReplacesEverything) {
    Graph g;
    g.Initialize(500);
    g.Set(3, 4);
    g.Set(1, 2);
    g.nodes[2].label = "v3";
    // This read settles the first two entries, so the store holds both settled and pending ones
    // when it is replaced.
    EXPECT_EQ(g.EntryCount(), 2);
    g.Set(0, 2);  // still pending when the store is replaced
    g.Initialize(3);
    EXPECT_EQ(g.vertexCount, 3);
    EXPECT_EQ(g.EntryCount(), 0);
    ASSERT_EQ(g.nodes.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g.nodes[i].label, "");
        EXPECT_TRUE(g.Row(i).empty());
        for (int j = 0; j < 3; ++j) EXPECT_EQ(g.Entry(i, j), 0);
    }
}

TEST(Graph, InitializeZeroGivesEmptyInitialisedStore) {
    Graph g;
    g.Initialize(0);
    EXPECT_EQ(g.vertexCount, 0);
    EXPECT_TRUE(g.nodes.empty());
    EXPECT_EQ(g.EntryCount(), 0);
}

TEST(Graph, FailedInitializeLeavesPreviousNetworkIntact) {
    // A negative count, and counts whose records alone need far more memory
    // than any machine has: each must fail at once, before allocating.
    for (std::int32_t n : {-1, -5, 2000000000, 2147483647}) {
        Graph g;
        g.Initialize(4);
        g.nodes[1].label = "v2";
        g.Set(0, 1);
        g.Set(3, 3);
        // Settles (0, 1) and (3, 3), which leaves the next entry as the only pending one during
        // the failed call.
        EXPECT_EQ(g.EntryCount(), 2);
        g.Set(2, 0);  // pending entries survive too
        EXPECT_THROW(g.Initialize(n), OutOfMemoryError) << n;
        EXPECT_EQ(g.vertexCount, 4);
        ASSERT_EQ(g.nodes.size(), 4u);
        EXPECT_EQ(g.nodes[1].label, "v2");
        EXPECT_EQ(g.EntryCount(), 3);
        EXPECT_TRUE(g.Has(0, 1));
        EXPECT_TRUE(g.Has(2, 0));
        EXPECT_TRUE(g.Has(3, 3));
    }
}

TEST(Graph, ReservingMoreThanMemoryFailsAndChangesNothing) {
    Graph g;
    g.Initialize(3);
    g.Set(0, 1);
    EXPECT_THROW(g.ReserveEntries(std::int64_t{1} << 60), OutOfMemoryError);
    EXPECT_EQ(g.EntryCount(), 1);
    EXPECT_TRUE(g.Has(0, 1));
}

TEST(Graph, DegreeSkipsDiagonal) {
    Graph g;
    g.Initialize(3);
    g.Set(1, 1);
    EXPECT_EQ(g.Degree(1), 0);
    g.Set(1, 0);
    g.Set(1, 2);
    EXPECT_EQ(g.Degree(1), 2);
}

TEST(Graph, EntriesAreZeroOrOne) {
    Graph g;
    g.Initialize(4);
    // Repeats an entry while it is pending, and further down once more after Degree has settled
    // it. Both duplicates must vanish, leaving row 2 with 0, 1 and 3.
    g.Set(2, 1);
    g.Set(2, 1);
    g.Set(2, 3);
    EXPECT_EQ(g.Degree(2), 2);
    g.Set(2, 1);  // again after the rows were read
    g.Set(2, 0);
    EXPECT_EQ(g.Degree(2), 3);
    EXPECT_EQ(RowOf(g, 2), (std::vector<std::int32_t>{0, 1, 3}));
    EXPECT_EQ(g.Entry(2, 1), 1);
    EXPECT_EQ(g.Entry(1, 2), 0);
    EXPECT_EQ(g.EntryCount(), 3);
}

// Against a plain set of pairs: rows ascending and distinct, degrees and
// entry counts exact, whatever the order of writes and reads.
TEST(Graph, MatchesASetOfPairsUnderMixedWritesAndReads) {
    // The fixed seed gives the same rounds in each run, so a failure can be repeated.
    std::mt19937 rng(5);
    for (int round = 0; round < 200; ++round) {
        // At least one vertex, since the remainders by n below would otherwise divide by zero.
        const std::int32_t n = 1 + static_cast<std::int32_t>(rng() % 30);
        Graph g;
        g.Initialize(n);
        std::set<std::pair<std::int32_t, std::int32_t>> expected;
        const int steps = static_cast<int>(rng() % 200);
        for (int s = 0; s < steps; ++s) {
            const std::int32_t a = static_cast<std::int32_t>(rng() % n);
            const std::int32_t b = static_cast<std::int32_t>(rng() % n);
            // About three writes to one read, so several entries usually gather before a row is
            // read.
            if (rng() % 4 != 0) {
                g.Set(a, b);
                expected.insert({a, b});
                continue;
            }
            std::vector<std::int32_t> row;
            // The set is ordered by row and then by column, so the collected columns are already
            // ascending, as the row must be.
            for (const auto& [r, c] : expected) {
                if (r == a) row.push_back(c);
            }
            ASSERT_EQ(RowOf(g, a), row);
            // Degree leaves out the diagonal, so a self pair takes one off the row's length.
            ASSERT_EQ(g.Degree(a), static_cast<std::int32_t>(row.size()) - (expected.count({a, a}) ? 1 : 0));
            ASSERT_EQ(g.Has(a, b), expected.count({a, b}) == 1);
        }
        ASSERT_EQ(g.EntryCount(), static_cast<std::int64_t>(expected.size()));
    }
}

// Many entries at once against the same entries one by one, on stores that
// already hold rows, pending entries or both.
TEST(Graph, SetPairsMatchesSettingEachEntry) {
    std::mt19937 rng(11);
    for (int round = 0; round < 300; ++round) {
        const std::int32_t n = 1 + static_cast<std::int32_t>(rng() % 20);
        // The number that stands for the first vertex in the list. With base 1 the pair 3 1 means
        // entry (2, 0).
        const std::int32_t base = static_cast<std::int32_t>(rng() % 2);
        const bool bothDirections = rng() % 2 == 0;
        Graph one;
        Graph many;
        one.Initialize(n);
        many.Initialize(n);
        const int earlier = static_cast<int>(rng() % 30);
        for (int k = 0; k < earlier; ++k) {
            const std::int32_t a = static_cast<std::int32_t>(rng() % n);
            const std::int32_t b = static_cast<std::int32_t>(rng() % n);
            one.Set(a, b);
            many.Set(a, b);
            // With 7 earlier entries this read comes after the fourth and leaves three pending.
            // With none the loop is skipped and the store stays empty.
            if (k == earlier / 2) many.EntryCount();  // some settled, the rest pending
        }
        std::vector<std::int32_t> pairs(rng() % 80);  // an odd count leaves the last number out
        for (std::int32_t& v : pairs) v = base + static_cast<std::int32_t>(rng() % n);
        // Comparing k + 1 with the size skips an odd last number and also holds for an empty list,
        // where size() - 1 would wrap around.
        for (std::size_t k = 0; k + 1 < pairs.size(); k += 2) {
            one.Set(pairs[k] - base, pairs[k + 1] - base);
            if (bothDirections) one.Set(pairs[k + 1] - base, pairs[k] - base);
        }
        many.SetPairs(pairs, base, bothDirections);
        ASSERT_EQ(many.EntryCount(), one.EntryCount());
        for (std::int32_t v = 0; v < n; ++v) ASSERT_EQ(RowOf(many, v), RowOf(one, v)) << round << " row " << v;
    }
}

TEST(Graph, LargeSparseStoreHoldsItsEntries) {
    // Far more vertices than a square matrix could hold.
    const std::int32_t n = 1000000;
    Graph g;
    g.Initialize(n);
    // Takes 1000 steps, from 0 to 999000, with two entries in each. The single entry in the last
    // row brings the total to 2001.
    for (std::int32_t v = 0; v + 1 < n; v += 1000) {
        g.Set(v + 1, v);
        g.Set(v, v + 1);
    }
    g.Set(n - 1, 0);
    EXPECT_EQ(g.EntryCount(), 2 * 1000 + 1);
    EXPECT_EQ(RowOf(g, 1000), (std::vector<std::int32_t>{1001}));
    EXPECT_EQ(RowOf(g, n - 1), (std::vector<std::int32_t>{0}));
    EXPECT_EQ(g.Degree(2), 0);
}

}  // namespace
}  // namespace nexorin
