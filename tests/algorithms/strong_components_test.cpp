/*
 * Checks the strong components command by comparing the texts it appends, entry by entry, with
 * hand-written transcripts, with a reference search and with reachability worked out from the
 * listed arcs. The tests feed it Pajek text, or in one case a graph built in place, and collect
 * the output in a Transcript. Fixed cases pin the order of vertices and lines, and random networks
 * from fixed seeds add shapes that repeat from run to run. The default scope starts from vertex 1
 * alone while kEveryVertex goes on to the rest, so the last test also compares the two lists.
 */
#include "algorithms/strong_components.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "network/create_from_input.h"
#include "network/errors.h"
#include "reference_algorithms.h"
#include "test_support.h"

namespace nexorin {
namespace {

using test::Transcript;
using Entries = std::vector<std::string>;

// Entries are compared whole, so both texts must match the command's output to the letter.
// ComponentsOf also relies on kComponent to tell component lines from the others.
const std::string kDetecting = "Detecting Strongly Connected Components.";
const std::string kComponent = "is a strongly connected component";

// Leaves the scope at its default. An exception takes the local Transcript with it, so tests that
// ask what was written before a failure keep their own.
Entries RunCommand(const std::string& text) {
    Transcript out;
    RunStrongComponentsCommand(text, out.Append());
    return out.entries;
}

// Lines appear as components are completed, deepest first, and the latest visited vertex leads its
// line. In the five-vertex case the search runs 1, 2, 3, 4, 5: vertex 5 leads nowhere and closes
// alone, 4 and 3 close next through the arc 4 3, and 2 and 1 close last.
TEST(StrongComponents, ComponentsInCompletionOrder) {
    const struct {
        std::string text;
        Entries expected;
    } cases[] = {
        {"*Vertices 3 *Edges 1 2 2 3 3 1", {kDetecting, "3 2 1 " + kComponent, "\r\n"}},
        {"*Vertices 3 *Edges 1 2 2 3", {kDetecting, "3 " + kComponent, "2 " + kComponent, "1 " + kComponent, "\r\n"}},
        {"*Vertices 4 *Edges 1 2 2 3 3 1 1 4 4 3", {kDetecting, "4 3 2 1 " + kComponent, "\r\n"}},
        {"*Vertices 5 *Edges 1 2 2 1 2 3 3 4 4 3 4 5",
         {kDetecting, "5 " + kComponent, "4 3 " + kComponent, "2 1 " + kComponent, "\r\n"}},
        {"*Vertices 2 *Edges 2 1", {kDetecting, "1 " + kComponent, "\r\n"}},
        // Loops and repeated edges change nothing.
        {"*Vertices 3 *Edges 1 1 1 2 1 2 2 3 3 1 3 3", {kDetecting, "3 2 1 " + kComponent, "\r\n"}},
        {"*Vertices 0 *Edges", {kDetecting, "\r\n"}},
    };
    // The reference runs on the same text, so when both checks fail for one case the expectation
    // itself is the first thing to look at.
    for (const auto& c : cases) {
        EXPECT_EQ(RunCommand(c.text), c.expected) << c.text;
        Transcript literal;
        reference::RunStrongComponentsCommand(c.text, literal.Append());
        EXPECT_EQ(literal.entries, c.expected) << c.text;
    }
}

TEST(StrongComponents, ErrorsAndTheirPlaceInTheTranscript) {
    // Reader and range errors come before anything is written.
    for (const std::string text : {"", "*Vertices 2 *Edges 1 2 1", "*Vertices 5 *Edges 1 7"}) {
        // A fresh Transcript for each text keeps one case's output from being blamed on the next.
        Transcript out;
        EXPECT_THROW(RunStrongComponentsCommand(text, out.Append()), Error) << text;
        EXPECT_TRUE(out.entries.empty()) << text;
    }
    // A store that cannot be set up fails after the detection line.
    Transcript out;
    // A count of -1 gets past the reader and fails only when the graph is set up, by which time
    // the detection line is out.
    EXPECT_THROW(RunStrongComponentsCommand("*Vertices -1 *Edges", out.Append()), OutOfMemoryError);
    EXPECT_EQ(out.entries, (Entries{kDetecting}));
}

// A ring makes depth-first search follow all 4000 vertices before it can go back, so a recursive
// version would need a call for each of them.
TEST(StrongComponents, LongChainNeedsNoDeepCallStack) {
    const std::int32_t n = 4000;
    Graph graph;
    graph.Initialize(n);
    for (std::int32_t v = 0; v + 1 < n; ++v) graph.Set(v, v + 1);
    // This arc closes the ring. Without it every vertex would be a component of its own and give
    // 4000 lines.
    graph.Set(n - 1, 0);
    Transcript out;
    FindStrongComponents(graph, out.Append());
    // FindStrongComponents is called directly here and writes the component line alone; the
    // detection line and the final line break come from the command around it.
    ASSERT_EQ(out.entries.size(), 1u);
    EXPECT_EQ(out.entries[0].substr(0, 10), "4000 3999 ");
}

TEST(StrongComponents, MatchesTheScannedStackSearchOnRandomNetworks) {
    std::mt19937 rng(7);
    for (int round = 0; round < 3000; ++round) {
        const std::int32_t n = static_cast<std::int32_t>(rng() % 9);
        // With n from 0 to 8, the number of pairs runs from 0 to 2n + 2, so sparse and
        // well-connected networks both occur.
        const std::string text = test::RandomPajekText(rng, n, static_cast<std::int32_t>(rng() % (2 * n + 3)));
        Transcript fast;
        Transcript literal;
        RunStrongComponentsCommand(text, fast.Append());
        reference::RunStrongComponentsCommand(text, literal.Append());
        ASSERT_EQ(fast.entries, literal.entries) << text;
    }
}

// Every component, in the order FindAllStrongComponents reports them, as
// the vertex lists of the lines (0-based), from a transcript.
std::vector<std::vector<std::int32_t>> ComponentsOf(const Entries& entries) {
    std::vector<std::vector<std::int32_t>> components;
    for (const std::string& line : entries) {
        // Drops the detection line and the closing line break.
        if (line.find(kComponent) == std::string::npos) continue;
        std::vector<std::int32_t> vertices;
        std::size_t at = 0;
        // Each number is followed by a space, so the scan moves from number to number and stops at
        // the "i" of "is": "3 2 1 is a ..." gives 2, 1, 0.
        while (at < line.size() && line[at] >= '0' && line[at] <= '9') {
            const std::size_t end = line.find(' ', at);
            vertices.push_back(std::stoi(line.substr(at, end - at)) - 1);
            at = end + 1;
        }
        components.push_back(vertices);
    }
    return components;
}

// Unvisited vertices are taken up in ascending order. In the five-vertex case, 1 yields "2 1", 3
// yields its own line, and 4 yields "5 4", because 3 is already assigned when 4 reaches it.
TEST(StrongComponents, EveryComponentOnRequest) {
    const struct {
        std::string text;
        Entries expected;
    } cases[] = {
        // vertex 2 cannot be reached from vertex 1, so only --all lists it
        {"*Vertices 2 *Edges 2 1", {kDetecting, "1 " + kComponent, "2 " + kComponent, "\r\n"}},
        {"*Vertices 5 *Edges 1 2 2 1 4 5 5 4 4 3",
         {kDetecting, "2 1 " + kComponent, "3 " + kComponent, "5 4 " + kComponent, "\r\n"}},
        {"*Vertices 3 *Edges 3 3", {kDetecting, "1 " + kComponent, "2 " + kComponent, "3 " + kComponent, "\r\n"}},
        {"*Vertices 0 *Edges", {kDetecting, "\r\n"}},
    };
    for (const auto& c : cases) {
        Transcript out;
        RunStrongComponentsCommand(c.text, out.Append(), StrongComponentScope::kEveryVertex);
        EXPECT_EQ(out.entries, c.expected) << c.text;
    }
}

TEST(StrongComponents, EveryComponentMatchesMutualReachabilityOnRandomNetworks) {
    std::mt19937 rng(29);
    for (int round = 0; round < 2000; ++round) {
        const std::int32_t n = static_cast<std::int32_t>(rng() % 10);
        const std::string text = test::RandomPajekText(rng, n, static_cast<std::int32_t>(rng() % (2 * n + 3)));
        // Which vertex reaches which, by closing the listed arcs.
        NetworkInput input = ReadNetworkInput(text);
        std::vector<std::vector<char>> reaches(n, std::vector<char>(n, 0));
        // A vertex counts as reaching itself, so one without arcs still forms a component.
        for (std::int32_t v = 0; v < n; ++v) reaches[v][v] = 1;
        for (std::size_t k = 0; k + 1 < input.endpoints.size(); k += 2) {
            reaches[input.endpoints[k] - 1][input.endpoints[k + 1] - 1] = 1;
        }
        // The middle vertex has to be the outermost loop: each pass admits one more vertex on the
        // way, and any other nesting could miss longer paths in a single sweep.
        for (std::int32_t via = 0; via < n; ++via) {
            for (std::int32_t a = 0; a < n; ++a) {
                for (std::int32_t b = 0; b < n; ++b) {
                    if (reaches[a][via] && reaches[via][b]) reaches[a][b] = 1;
                }
            }
        }

        Transcript every;
        RunStrongComponentsCommand(text, every.Append(), StrongComponentScope::kEveryVertex);
        const auto components = ComponentsOf(every.entries);
        std::vector<int> seen(n, 0);
        for (std::size_t i = 0; i < components.size(); ++i) {
            for (const std::int32_t v : components[i]) {
                ++seen[v];
                // exactly the vertices that reach and are reached by its first
                for (std::int32_t w = 0; w < n; ++w) {
                    const bool same = std::find(components[i].begin(), components[i].end(), w) != components[i].end();
                    ASSERT_EQ(same, reaches[v][w] && reaches[w][v]) << text;
                }
            }
            // reported before every component that reaches it
            for (std::size_t j = i + 1; j < components.size(); ++j) {
                // Comparing the first vertices is enough, since the loop above has shown that all
                // vertices of a component reach each other.
                ASSERT_FALSE(reaches[components[i][0]][components[j][0]]) << text;
            }
        }
        // Exactly one appearance for each vertex rules out both omissions and repeats.
        ASSERT_EQ(seen, std::vector<int>(n, 1)) << text;

        // The default lists the components reachable from vertex 1, as the
        // first lines of the whole list.
        Transcript reachable;
        RunStrongComponentsCommand(text, reachable.Append());
        ASSERT_LE(reachable.entries.size(), every.entries.size());
        // The last entry is left out because it is the closing line break, where the whole list
        // may go on with further components.
        for (std::size_t k = 0; k + 1 < reachable.entries.size(); ++k) {
            ASSERT_EQ(reachable.entries[k], every.entries[k]) << text;
        }
    }
}

}  // namespace
}  // namespace nexorin
