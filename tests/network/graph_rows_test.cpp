// The store's rows when its entries are sorted on several threads, against
// the plainest reference: every entry in one list, sorted and deduplicated.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "network/graph.h"
#include "network/parallel_work.h"

namespace nexorin {
namespace {

using Entry = std::pair<std::int32_t, std::int32_t>;

// Restores the default thread count when a test ends, passed or not.
struct ThreadCountGuard {
    ~ThreadCountGuard() { SetWorkerThreads(0); }
};

::testing::AssertionResult RowsAre(const Graph& g, std::vector<Entry> entries) {
    std::sort(entries.begin(), entries.end());
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
    if (g.EntryCount() != static_cast<std::int64_t>(entries.size())) {
        return ::testing::AssertionFailure() << g.EntryCount() << " entries instead of " << entries.size();
    }
    auto next = entries.begin();
    for (std::int32_t v = 0; v < g.vertexCount; ++v) {
        for (const std::int32_t column : g.Row(v)) {
            if (next == entries.end() || *next != Entry{v, column}) {
                return ::testing::AssertionFailure() << "row " << v << " holds " << column << " out of place";
            }
            ++next;
        }
    }
    return ::testing::AssertionSuccess();
}

// How the entries of one round are laid out over the rows.
enum class Shape { kUniform, kFewRows, kGrowth, kStar };

std::vector<Entry> Entries(std::mt19937& rng, Shape shape, std::int32_t n, std::size_t count) {
    std::vector<Entry> entries;
    entries.reserve(count);
    auto any = [&] { return static_cast<std::int32_t>(rng() % static_cast<std::uint32_t>(n)); };
    for (std::size_t k = 0; k < count; ++k) {
        switch (shape) {
            case Shape::kUniform: entries.emplace_back(any(), any()); break;
            case Shape::kFewRows: entries.emplace_back(any() % 3, any()); break;
            case Shape::kGrowth: {
                // Each vertex links to earlier ones, the old ones most: rows
                // with a few new columns before an ascending run.
                const std::int32_t i = 1 + static_cast<std::int32_t>(k * static_cast<std::size_t>(n - 1) / count);
                const std::int32_t partner = any() % i;
                entries.emplace_back(i, partner);
                entries.emplace_back(partner, i);
                ++k;
                break;
            }
            case Shape::kStar: entries.emplace_back(0, any()); break;
        }
    }
    return entries;
}

// Thread counts 1 to 5, every shape, pending entries merged into rows that
// hold entries already, and SetPairs in one and in both directions.
TEST(GraphRows, SameRowsOnEveryThreadCount) {
    const ThreadCountGuard guard;
    std::mt19937 rng(29);
    for (int round = 0; round < 40; ++round) {
        const auto shape = static_cast<Shape>(round % 4);
        const std::int32_t n = 2 + static_cast<std::int32_t>(rng() % (round % 3 == 0 ? 200000 : 3000));
        const std::size_t count = 1 + rng() % 150000;
        const int threads = 1 + round % 5;
        SetWorkerThreads(threads);
        const std::string where = "round " + std::to_string(round) + " n " + std::to_string(n) + " entries " +
                                  std::to_string(count) + " threads " + std::to_string(threads);

        std::vector<Entry> all = Entries(rng, shape, n, count);
        Graph g;
        g.Initialize(n);
        const std::size_t firstPart = all.size() * (rng() % 4) / 4;
        for (std::size_t k = 0; k < firstPart; ++k) g.Set(all[k].first, all[k].second);
        g.EntryCount();  // settled: the rest merges into rows that exist
        for (std::size_t k = firstPart; k < all.size(); ++k) g.Set(all[k].first, all[k].second);
        ASSERT_TRUE(RowsAre(g, all)) << where;

        const bool both = rng() % 2 == 0;
        const std::int32_t base = static_cast<std::int32_t>(rng() % 2);
        std::vector<std::int32_t> pairs;
        std::vector<Entry> expected = all;
        for (const auto& [a, b] : Entries(rng, shape, n, count / 2 + 1)) {
            pairs.push_back(a + base);
            pairs.push_back(b + base);
            if (both) expected.emplace_back(b, a);
        }
        for (std::size_t k = 0; k + 1 < pairs.size(); k += 2)
            expected.emplace_back(pairs[k] - base, pairs[k + 1] - base);
        g.SetPairs(pairs, base, both);
        ASSERT_TRUE(RowsAre(g, expected)) << where << " after SetPairs";
    }
}

// A block holding over a million new entries is sorted where it lies.
TEST(GraphRows, OneRowOfMillionsOfEntries) {
    const ThreadCountGuard guard;
    std::mt19937 rng(3);
    for (const int threads : {1, 3}) {
        SetWorkerThreads(threads);
        const std::int32_t n = 3000;
        std::vector<Entry> all = Entries(rng, Shape::kStar, n, 1100000);
        for (int k = 0; k < 1000; ++k) all.emplace_back(static_cast<std::int32_t>(rng() % n), 1);
        Graph g;
        g.Initialize(n);
        g.Set(0, 7);
        g.Set(1, 7);
        g.EntryCount();
        for (const auto& [a, b] : all) g.Set(a, b);
        all.emplace_back(0, 7);
        all.emplace_back(1, 7);
        ASSERT_TRUE(RowsAre(g, all)) << threads << " threads";
    }
}

TEST(ParallelFor, EveryPartOnceAndTheLowestFailure) {
    const ThreadCountGuard guard;
    for (const int threads : {1, 2, 3, 8}) {
        SetWorkerThreads(threads);
        EXPECT_EQ(WorkerThreads(), threads);
        std::vector<int> calls(1000, 0);
        ParallelFor(calls.size(), [&](std::size_t part) { ++calls[part]; });
        EXPECT_EQ(std::count(calls.begin(), calls.end(), 1), 1000) << threads;

        // Parts 300 and 700 throw; the one of part 300 comes out.
        try {
            ParallelFor(1000, [](std::size_t part) {
                if (part == 300 || part == 700) throw std::runtime_error(std::to_string(part));
            });
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "300") << threads;
        }
    }
}

}  // namespace
}  // namespace nexorin
