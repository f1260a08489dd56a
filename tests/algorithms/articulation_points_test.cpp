#include "algorithms/articulation_points.h"

#include <gtest/gtest.h>

#include <random>

#include "network/create_from_input.h"
#include "network/errors.h"
#include "reference_algorithms.h"
#include "test_support.h"

namespace nexorin {
namespace {

using test::Transcript;
using Entries = std::vector<std::string>;

const std::string kSolving = "Solving for Biconnectivity. Detecting articulation points.";
const std::string kBiconnected = "The graph is biconnected.\r\n";

std::string CountText(int count) {
    return "There are " + std::to_string(count) +
           " articulation points in this graph.\r\nThe graph is not biconnected.\r\n";
}

TEST(ArticulationPoints, ReportsVerticesWhoseRemovalDisconnects) {
    const struct {
        std::string text;
        Entries expected;
    } cases[] = {
        {"*Vertices 4 *Edges 1 2 2 3 3 4 4 1", {kSolving, kBiconnected}},
        {"*Vertices 3 *Edges 1 2 2 3", {kSolving, "2 is an articulation node.", CountText(1)}},
        {"*Vertices 5 *Edges 1 2 1 3 1 4 1 5", {kSolving, "1 is an articulation node.", CountText(1)}},
        {"*Vertices 5 *Edges 1 2 2 3 3 1 3 4 4 5 5 3", {kSolving, "3 is an articulation node.", CountText(1)}},
        {"*Vertices 2 *Edges 1 2", {kSolving, kBiconnected}},
        {"*Vertices 2 *Edges", {kSolving, kBiconnected}},
        {"*Vertices 1 *Edges 1 1", {kSolving, kBiconnected}},
        {"*Vertices 0 *Edges", {kSolving, kBiconnected}},
        {"*Vertices 4 *Edges 1 2 3 4",
         {kSolving, "1 is an articulation node.", "2 is an articulation node.", "3 is an articulation node.",
          "4 is an articulation node.", CountText(4)}},
        {"*Vertices 3 *Edges 1 2",
         {kSolving, "1 is an articulation node.", "2 is an articulation node.", CountText(2)}},
        // Three isolated vertices: every removal leaves two pieces.
        {"*Vertices 3 *Edges",
         {kSolving, "1 is an articulation node.", "2 is an articulation node.", "3 is an articulation node.",
          CountText(3)}},
        // Loops and repeated edges change nothing.
        {"*Vertices 3 *Edges 1 2 2 1 2 3 2 2 3 3", {kSolving, "2 is an articulation node.", CountText(1)}},
    };
    for (const auto& c : cases) {
        Transcript fast;
        RunBiconnectivityCommand(c.text, fast.Append());
        EXPECT_EQ(fast.entries, c.expected) << c.text;
        Transcript literal;
        reference::RunBiconnectivityCommand(c.text, literal.Append());
        EXPECT_EQ(literal.entries, c.expected) << c.text;
    }
}

TEST(ArticulationPoints, FailuresComeBeforeAnyLine) {
    for (const std::string text : {"", "*Vertices 2 *Edges 1 x", "*Vertices 5 *Edges 7 1"}) {
        Transcript out;
        EXPECT_THROW(RunBiconnectivityCommand(text, out.Append()), Error) << text;
        EXPECT_TRUE(out.entries.empty()) << text;
    }
    Transcript out;
    EXPECT_THROW(RunBiconnectivityCommand("*Vertices -4 *Edges", out.Append()), OutOfMemoryError);
    EXPECT_TRUE(out.entries.empty());
}

TEST(ArticulationPoints, LongPathNeedsNoDeepCallStack) {
    const std::int32_t n = 4000;
    Graph graph;
    graph.Initialize(n);
    for (std::int32_t v = 0; v + 1 < n; ++v) {
        graph.Set(v, v + 1);
        graph.Set(v + 1, v);
    }
    const std::vector<char> flags = ArticulationFlags(graph);
    for (std::int32_t v = 0; v < n; ++v) EXPECT_EQ(flags[v], v != 0 && v != n - 1 ? 1 : 0) << v;
    std::vector<std::int32_t> mark(n, -1);
    EXPECT_EQ(CountReachable(graph, n - 1, mark), n);
}

TEST(ArticulationPoints, MatchesOneCountPerVertexOnRandomNetworks) {
    std::mt19937 rng(11);
    int notBiconnected = 0;
    const int rounds = 3000;
    for (int round = 0; round < rounds; ++round) {
        const std::int32_t n = static_cast<std::int32_t>(rng() % 10);
        const std::string text = round % 2
                                     ? test::RandomPajekText(rng, n, static_cast<std::int32_t>(rng() % (2 * n + 2)))
                                     : test::RandomDenseText(rng, n, 15 + static_cast<int>(rng() % 30));
        Transcript fast;
        Transcript literal;
        RunBiconnectivityCommand(text, fast.Append());
        reference::RunBiconnectivityCommand(text, literal.Append());
        ASSERT_EQ(fast.entries, literal.entries) << text;
        if (fast.entries.back() != kBiconnected) ++notBiconnected;
    }
    EXPECT_GT(notBiconnected, rounds / 10);
    EXPECT_LT(notBiconnected, rounds * 9 / 10);
}

// The connected parts of the network without vertex removed (-1: none),
// counted one search at a time over the rows.
std::int32_t PartsWithout(const Graph& graph, std::int32_t removed) {
    std::vector<char> seen(static_cast<std::size_t>(graph.vertexCount), 0);
    std::int32_t parts = 0;
    for (std::int32_t root = 0; root < graph.vertexCount; ++root) {
        if (root == removed || seen[root]) continue;
        ++parts;
        std::vector<std::int32_t> pending{root};
        seen[root] = 1;
        while (!pending.empty()) {
            const std::int32_t v = pending.back();
            pending.pop_back();
            for (const std::int32_t w : graph.Row(v)) {
                if (w == removed || seen[w]) continue;
                seen[w] = 1;
                pending.push_back(w);
            }
        }
    }
    return parts;
}

TEST(ArticulationPoints, TextbookRuleReportsVerticesThatAddParts) {
    const struct {
        std::string text;
        Entries expected;
    } cases[] = {
        {"*Vertices 3 *Edges 1 2 2 3", {kSolving, "2 is an articulation node.", CountText(1)}},
        {"*Vertices 4 *Edges 1 2 2 3 3 1", {kSolving, CountText(0)}},  // an isolated vertex cuts nothing
        {"*Vertices 4 *Edges 1 2 3 4", {kSolving, CountText(0)}},
        {"*Vertices 5 *Edges 1 2 2 3 4 5", {kSolving, "2 is an articulation node.", CountText(1)}},
        {"*Vertices 3 *Edges", {kSolving, CountText(0)}},
        {"*Vertices 4 *Edges 1 2 2 3 3 4 4 1", {kSolving, kBiconnected}},
        {"*Vertices 2 *Edges 1 2", {kSolving, kBiconnected}},
        {"*Vertices 1 *Edges", {kSolving, kBiconnected}},
        {"*Vertices 0 *Edges", {kSolving, kBiconnected}},
    };
    for (const auto& c : cases) {
        Transcript out;
        RunBiconnectivityCommand(c.text, out.Append(), ArticulationRule::kMorePartsWithout);
        EXPECT_EQ(out.entries, c.expected) << c.text;
    }
}

TEST(ArticulationPoints, TextbookRuleMatchesRemovingEachVertexOnRandomNetworks) {
    std::mt19937 rng(17);
    int reported = 0;
    for (int round = 0; round < 3000; ++round) {
        const std::int32_t n = static_cast<std::int32_t>(rng() % 11);
        const std::string text = round % 2
                                     ? test::RandomPajekText(rng, n, static_cast<std::int32_t>(rng() % (2 * n + 2)))
                                     : test::RandomDenseText(rng, n, 10 + static_cast<int>(rng() % 30));
        NetworkInput input = ReadNetworkInput(text);
        Graph graph;
        graph.Initialize(input.vertexCount);
        AddEdgesFromList(graph, input.endpoints, false);
        const std::int32_t whole = PartsWithout(graph, -1);
        Entries expected{kSolving};
        int count = 0;
        for (std::int32_t k = 0; k < n; ++k) {
            if (PartsWithout(graph, k) <= whole) continue;
            ++count;
            expected.push_back(std::to_string(k + 1) + " is an articulation node.");
        }
        expected.push_back(count > 0 || whole > 1 ? CountText(count) : kBiconnected);
        reported += count;

        Transcript out;
        RunBiconnectivityCommand(text, out.Append(), ArticulationRule::kMorePartsWithout);
        ASSERT_EQ(out.entries, expected) << text;
        // On a connected network both rules agree.
        if (whole <= 1) {
            Transcript parts;
            RunBiconnectivityCommand(text, parts.Append());
            ASSERT_EQ(parts.entries, expected) << text;
        }
    }
    EXPECT_GT(reported, 1000);
}

TEST(ArticulationPoints, CountReachableAgreesWithTheRecursiveCount) {
    std::mt19937 rng(3);
    for (int round = 0; round < 500; ++round) {
        const std::int32_t n = 1 + static_cast<std::int32_t>(rng() % 9);
        EndpointList endpoints;
        std::int32_t vertexCount = 0;
        std::int32_t edgeCount = 0;
        ReadPajekInput(test::RandomPajekText(rng, n, static_cast<std::int32_t>(rng() % (2 * n))), vertexCount,
                       edgeCount, endpoints);
        Graph graph;
        graph.Initialize(n);
        AddEdgesFromList(graph, endpoints, rng() % 2 == 0);
        const std::int32_t removed = static_cast<std::int32_t>(rng() % n);
        const std::int32_t start = (removed + 1) % n;
        std::vector<std::int32_t> fastMarks(n, -1);
        fastMarks[removed] = 1;
        const std::int32_t fast = removed == start ? 0 : CountReachable(graph, start, fastMarks);
        std::vector<std::int32_t> literalMarks(n, -1);
        literalMarks[removed] = 1;
        const std::int32_t literal = removed == start ? 0 : reference::CountReachable(graph, start, literalMarks);
        EXPECT_EQ(fast, literal);
        EXPECT_EQ(fastMarks, literalMarks);
    }
}

}  // namespace
}  // namespace nexorin
