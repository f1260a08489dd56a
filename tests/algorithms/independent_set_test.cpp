#include "algorithms/independent_set.h"

#include <gtest/gtest.h>

#include <random>

#include "network/errors.h"
#include "reference_algorithms.h"
#include "test_support.h"

namespace nexorin {
namespace {

using test::Transcript;
using Entries = std::vector<std::string>;

Entries Expected(const std::string& setLine) {
    return {"Detecting Maximal Independent Set.",
            "All the possibilities are traversed.\r\nThe maximal independent set is shown below if any.", setLine,
            "\r\n"};
}

TEST(IndependentSet, FirstLargestSet) {
    const struct {
        std::string text;
        std::string setLine;
    } cases[] = {
        {"*Vertices 3 *Edges 1 2 2 3", "1 3 "},
        {"*Vertices 3 *Edges 1 2 2 3 3 1", "1 "},
        {"*Vertices 5 *Edges 1 2 1 3 1 4 1 5", "2 3 4 5 "},
        {"*Vertices 4 *Edges 1 2 2 3 3 4 4 1", "1 3 "},
        {"*Vertices 5 *Edges 1 2 2 3 3 4 4 5 5 1", "1 3 "},
        {"*Vertices 3 *Edges", "1 2 3 "},
        {"*Vertices 2 *Edges 1 1", "1 2 "},
        {"*Vertices 0 *Edges", ""},
        {"*Vertices 1 *Edges", "1 "},
    };
    for (const auto& c : cases) {
        for (const bool fast : {true, false}) {
            Transcript out;
            IndependentSetMap best{{9, true}};
            if (fast) {
                RunIndependentSetCommand(c.text, out.Append(), best);
            } else {
                reference::RunIndependentSetCommand(c.text, out.Append(), best);
            }
            EXPECT_EQ(out.entries, Expected(c.setLine)) << c.text << (fast ? " fast" : " literal");
        }
    }
}

TEST(IndependentSet, ResultMapHoldsEveryVertexAndSurvivesFailures) {
    IndependentSetMap best;
    Transcript out;
    RunIndependentSetCommand("*Vertices 3 *Edges 1 2 2 3", out.Append(), best);
    const IndependentSetMap expected{{0, true}, {1, false}, {2, true}};
    EXPECT_EQ(best, expected);
    // A second run prints the same set.
    RunIndependentSetCommand("*Vertices 3 *Edges 1 2 2 3", out.Append(), best);
    EXPECT_EQ(out.entries[2], out.entries[6]);
    EXPECT_EQ(best, expected);

    for (const std::string text : {"", "*Vertices 3 *Edges 1", "*Vertices 3 *Edges 1 4"}) {
        Transcript failed;
        EXPECT_THROW(RunIndependentSetCommand(text, failed.Append(), best), Error) << text;
        EXPECT_TRUE(failed.entries.empty());
        EXPECT_EQ(best, expected);
    }
    Transcript failed;
    EXPECT_THROW(RunIndependentSetCommand("*Vertices -2 *Edges", failed.Append(), best), OutOfMemoryError);
    EXPECT_TRUE(failed.entries.empty());
    EXPECT_EQ(best, expected);

    // A network without vertices leaves the map empty.
    RunIndependentSetCommand("*Vertices 0 *Edges", out.Append(), best);
    EXPECT_TRUE(best.empty());
}

TEST(IndependentSet, LiteralSearchVisitsEveryIndependentSetOnce) {
    Graph graph;
    graph.Initialize(3);
    graph.Set(0, 1);
    graph.Set(1, 0);
    graph.Set(1, 2);
    graph.Set(2, 1);
    IndependentSetMap best;
    long calls = 0;
    reference::FindLargestIndependentSet(graph, best, &calls);
    EXPECT_EQ(calls, 5);  // {}, {1}, {1,3}, {2}, {3}
}

TEST(IndependentSet, RecordCopiesAndPrints) {
    IndependentSetMap best{{0, true}};
    const IndependentSetMap set{{0, false}, {1, true}, {2, false}, {3, true}};
    Transcript out;
    RecordIndependentSet(set, best, false, out.Append());
    EXPECT_EQ(best, set);
    EXPECT_TRUE(out.entries.empty());
    RecordIndependentSet(best, best, true, out.Append());
    EXPECT_EQ(out.entries, (Entries{"2 4 "}));
}

TEST(IndependentSet, MatchesTheExhaustiveSearchOnRandomNetworks) {
    std::mt19937 rng(5);
    for (int round = 0; round < 2000; ++round) {
        const std::int32_t n = static_cast<std::int32_t>(rng() % 13);
        const std::string text = round % 2
                                     ? test::RandomPajekText(rng, n, static_cast<std::int32_t>(rng() % (2 * n + 2)))
                                     : test::RandomDenseText(rng, n, 10 + static_cast<int>(rng() % 50));
        Transcript fast;
        Transcript literal;
        IndependentSetMap fastBest;
        IndependentSetMap literalBest;
        RunIndependentSetCommand(text, fast.Append(), fastBest);
        reference::RunIndependentSetCommand(text, literal.Append(), literalBest);
        ASSERT_EQ(fast.entries, literal.entries) << text;
        ASSERT_EQ(fastBest, literalBest) << text;
    }
}

TEST(IndependentSet, OneWayEntriesCountAsTheyDoInTheExhaustiveSearch) {
    // Only the row of the later vertex is looked at, so a matrix that is not
    // symmetric must give the same set as the exhaustive search.
    std::mt19937 rng(9);
    for (int round = 0; round < 1000; ++round) {
        const std::int32_t n = 1 + static_cast<std::int32_t>(rng() % 10);
        Graph fastGraph;
        Graph literalGraph;
        fastGraph.Initialize(n);
        literalGraph.Initialize(n);
        for (std::int32_t a = 0; a < n; ++a) {
            for (std::int32_t b = 0; b < n; ++b) {
                if (rng() % 100 < 20) { fastGraph.Set(a, b); literalGraph.Set(a, b); }
            }
        }
        IndependentSetMap fastBest;
        IndependentSetMap literalBest;
        FindLargestIndependentSet(fastGraph, fastBest);
        reference::FindLargestIndependentSet(literalGraph, literalBest);
        ASSERT_EQ(fastBest, literalBest);
        EXPECT_EQ(fastGraph.bestSetSize, literalGraph.bestSetSize);
        EXPECT_EQ(fastGraph.candidateSet, literalGraph.candidateSet);
    }
}

}  // namespace
}  // namespace nexorin
