/*
 * Holds the independent set command and the search behind it to fixed answers and to the
 * exhaustive search in namespace reference. Hand-written cases pin the printed lines, the result
 * map, its state after failures and the number of searches. Random and structured networks go
 * through CompareWithTheExhaustiveSearch, which feeds one text to both commands and compares their
 * lines and maps. Both must choose the same set, not just one of the same size, so ties matter: on
 * the ring 1-2-3-4 the answer is 1 3, not 2 4.
 */
#include "algorithms/independent_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "network/errors.h"
#include "reference_algorithms.h"
#include "test_support.h"

namespace nexorin {
namespace {

using test::Transcript;
using Entries = std::vector<std::string>;

// A successful run appends exactly these four entries, with the set line at index 2. An empty set
// still gives its own empty entry, so the count does not change.
Entries Expected(const std::string& setLine) {
    return {"Detecting Maximal Independent Set.",
            "All the possibilities are traversed.\r\nThe maximal independent set is shown below if any.", setLine,
            "\r\n"};
}

// Among sets of equal size the one that comes first in vertex order wins. A loop does not keep its
// vertex out, so "1 1" on two vertices still gives both.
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
            // The map starts with a stale entry for vertex 9. If a command kept it, the set line
            // would also contain "10 ".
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
    // Keys count from 0 while the printed line counts from 1, so the line "1 3 " belongs to keys 0
    // and 2. Vertex 1 is present with false rather than left out.
    const IndependentSetMap expected{{0, true}, {1, false}, {2, true}};
    EXPECT_EQ(best, expected);
    // A second run prints the same set.
    RunIndependentSetCommand("*Vertices 3 *Edges 1 2 2 3", out.Append(), best);
    // Each run appends four entries to the same transcript, so the second set line sits at 2 + 4 =
    // 6.
    EXPECT_EQ(out.entries[2], out.entries[6]);
    EXPECT_EQ(best, expected);

    // An empty text, an odd number of endpoints and an endpoint above the vertex count must each
    // fail before anything is appended and before best is touched.
    for (const std::string text : {"", "*Vertices 3 *Edges 1 2 1", "*Vertices 3 *Edges 1 4"}) {
        Transcript failed;
        EXPECT_THROW(RunIndependentSetCommand(text, failed.Append(), best), Error) << text;
        EXPECT_TRUE(failed.entries.empty());
        EXPECT_EQ(best, expected);
    }
    Transcript failed;
    // A negative vertex count has its own exception type, but the same rule holds: no output, and
    // the previous result stays.
    EXPECT_THROW(RunIndependentSetCommand("*Vertices -2 *Edges", failed.Append(), best), OutOfMemoryError);
    EXPECT_TRUE(failed.entries.empty());
    EXPECT_EQ(best, expected);

    // A network without vertices leaves the map empty.
    RunIndependentSetCommand("*Vertices 0 *Edges", out.Append(), best);
    // The map still held three entries from the runs above, so this also shows that a successful
    // run drops the old result.
    EXPECT_TRUE(best.empty());
}

// Each call of the search stands for the one independent set it holds on entry, the first call for
// the empty set. Three vertices have 8 subsets, and the edges 1-2 and 2-3 rule out {1,2}, {2,3}
// and {1,2,3}, which leaves 5. Pruning or repeating a branch would change the count.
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
    // With the flag false the set is only copied and nothing is appended.
    RecordIndependentSet(set, best, false, out.Append());
    EXPECT_EQ(best, set);
    EXPECT_TRUE(out.entries.empty());
    // The same map is passed as source and target, so copying a map onto itself must keep its
    // contents. Keys 1 and 3 print as 2 and 4.
    RecordIndependentSet(best, best, true, out.Append());
    EXPECT_EQ(out.entries, (Entries{"2 4 "}));
}

// Runs the command and the exhaustive search on `rounds` texts from
// makeText and stops at the first text where their lines or sets differ.
void CompareWithTheExhaustiveSearch(unsigned seed, int rounds,
                                    const std::function<std::string(std::mt19937&, int)>& makeText) {
    // The fixed seed gives the same generator sequence on each run, so a failing round can be
    // repeated with the same build.
    std::mt19937 rng(seed);
    for (int round = 0; round < rounds; ++round) {
        const std::string text = makeText(rng, round);
        Transcript fast;
        Transcript literal;
        IndependentSetMap fastBest;
        IndependentSetMap literalBest;
        RunIndependentSetCommand(text, fast.Append(), fastBest);
        reference::RunIndependentSetCommand(text, literal.Append(), literalBest);
        // ASSERT_EQ returns from the enclosing function, which must therefore return void. Here
        // that ends the loop, and the text is printed with the failure.
        ASSERT_EQ(fast.entries, literal.entries) << text;
        // The line names only the members. Comparing the maps also covers the entries that are
        // false.
        ASSERT_EQ(fastBest, literalBest) << text;
    }
}

TEST(IndependentSet, MatchesTheExhaustiveSearchOnRandomNetworks) {
    CompareWithTheExhaustiveSearch(5, 2000, [](std::mt19937& rng, int round) {
        const std::int32_t n = static_cast<std::int32_t>(rng() % 13);
        // n runs from 0 to 12. The + 2 keeps the divisor above zero when n is 0. Odd rounds use
        // the Pajek generator and even rounds the dense one.
        return round % 2 ? test::RandomPajekText(rng, n, static_cast<std::int32_t>(rng() % (2 * n + 2)))
                         : test::RandomDenseText(rng, n, 10 + static_cast<int>(rng() % 50));
    });
}

// Pajek text of the given pairs over n vertices, numbered from 1 after a
// random relabelling, so the first largest set is not always the obvious one.
std::string Shuffled(std::mt19937& rng, std::int32_t n, std::vector<std::pair<std::int32_t, std::int32_t>> pairs) {
    // label[v] is the printed number of vertex v, a permutation of 1 to n. With labels 3, 1, 2 the
    // pair (0, 1) is written as "3 1".
    std::vector<std::int32_t> label(static_cast<std::size_t>(n));
    for (std::int32_t v = 0; v < n; ++v) label[static_cast<std::size_t>(v)] = v + 1;
    std::shuffle(label.begin(), label.end(), rng);
    std::shuffle(pairs.begin(), pairs.end(), rng);
    std::string text = "*Vertices " + std::to_string(n) + "\r\n*Edges\r\n";
    for (const auto& [a, b] : pairs) {
        text += std::to_string(label[static_cast<std::size_t>(a)]) + " " +
                std::to_string(label[static_cast<std::size_t>(b)]) + "\r\n";
    }
    return text;
}

// Paths, rings, stars, cliques, complete bipartite pieces and random sparse
// pieces, side by side, with loops and repeated pairs sprinkled in.
std::string StructuredText(std::mt19937& rng) {
    std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
    std::int32_t n = 0;
    const int pieces = 1 + static_cast<int>(rng() % 3);
    // Since n is below 14 here, 15 - n is at least 2 and never wraps when converted to unsigned.
    // At n = 13 the piece has 1 or 2 vertices, so the total stays at 15 or less.
    for (int p = 0; p < pieces && n < 14; ++p) {
        const std::int32_t size = 1 + static_cast<std::int32_t>(rng() % std::min<std::uint32_t>(7, 15 - n));
        const std::int32_t base = n;
        n += size;
        switch (rng() % 6) {
            case 0:  // path
                for (std::int32_t i = 1; i < size; ++i) pairs.emplace_back(base + i - 1, base + i);
                break;
            case 1:  // ring
                // The modulo closes the ring: size 4 gives 0-1, 1-2, 2-3 and 3-0. Below size 3 it
                // would give a loop or the same edge twice, so such a piece gets no edges.
                for (std::int32_t i = 0; i < size && size > 2; ++i) pairs.emplace_back(base + i, base + (i + 1) % size);
                break;
            case 2:  // star
                for (std::int32_t i = 1; i < size; ++i) pairs.emplace_back(base, base + i);
                break;
            case 3:  // clique
                for (std::int32_t i = 0; i < size; ++i) {
                    for (std::int32_t j = i + 1; j < size; ++j) pairs.emplace_back(base + i, base + j);
                }
                break;
            case 4:  // complete bipartite
                // The first size / 2 vertices form one side and the others the second: size 5
                // joins 0 and 1 to 2, 3 and 4. A piece of size 1 has an empty first side and gets
                // no edges.
                for (std::int32_t i = 0; i < size / 2; ++i) {
                    for (std::int32_t j = size / 2; j < size; ++j) pairs.emplace_back(base + i, base + j);
                }
                break;
            default:  // random sparse
                for (std::int32_t i = 0; i < size; ++i) {
                    pairs.emplace_back(base + static_cast<std::int32_t>(rng() % size),
                                       base + static_cast<std::int32_t>(rng() % size));
                }
                break;
        }
    }
    if (n == 0) return "*Vertices 0 *Edges";
    const std::size_t extras = rng() % 4;
    for (std::size_t k = 0; k < extras; ++k) {
        const auto v = static_cast<std::int32_t>(rng() % n);
        if (rng() % 2) {
            pairs.emplace_back(v, v);
        } else if (!pairs.empty()) {
            // push_back may take an element of the same vector, even when it has to reallocate.
            pairs.push_back(pairs[rng() % pairs.size()]);
        }
    }
    return Shuffled(rng, n, pairs);
}

TEST(IndependentSet, MatchesTheExhaustiveSearchOnStructuredNetworks) {
    CompareWithTheExhaustiveSearch(17, 3000, [](std::mt19937& rng, int) { return StructuredText(rng); });
}

TEST(IndependentSet, MatchesTheExhaustiveSearchOnLargerSparseNetworks) {
    // Sparse enough for the exhaustive search to finish, large enough for the
    // reductions and the splitting into parts to matter.
    CompareWithTheExhaustiveSearch(23, 150, [](std::mt19937& rng, int) {
        // n runs from 14 to 21, with n to 2n - 1 as the edge argument.
        const std::int32_t n = 14 + static_cast<std::int32_t>(rng() % 8);
        return test::RandomPajekText(rng, n, n + static_cast<std::int32_t>(rng() % n));
    });
}

TEST(IndependentSet, MatchesTheExhaustiveSearchOnLargerDenseNetworks) {
    // Dense enough for the colour-ordered search, whose class moves only
    // start once a few classes are skipped.
    CompareWithTheExhaustiveSearch(29, 120, [](std::mt19937& rng, int) {
        const std::int32_t n = 26 + static_cast<std::int32_t>(rng() % 12);
        return test::RandomDenseText(rng, n, 35 + static_cast<int>(rng() % 40));
    });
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
                // Each direction is drawn on its own, and a == b is included, so one-way entries
                // and loops both occur. With only (0, 1) set, row 1 has no entry for 0 and both
                // vertices can be chosen; with (1, 0) set they conflict.
                if (rng() % 100 < 20) {
                    fastGraph.Set(a, b);
                    literalGraph.Set(a, b);
                }
            }
        }
        IndependentSetMap fastBest;
        IndependentSetMap literalBest;
        FindLargestIndependentSet(fastGraph, fastBest);
        reference::FindLargestIndependentSet(literalGraph, literalBest);
        ASSERT_EQ(fastBest, literalBest);
    }
}

}  // namespace
}  // namespace nexorin
