#include "algorithms/strong_components.h"

#include <gtest/gtest.h>

#include <random>

#include "network/errors.h"
#include "reference_algorithms.h"
#include "test_support.h"

namespace nexorin {
namespace {

using test::Transcript;
using Entries = std::vector<std::string>;

const std::string kDetecting = "Detecting Strongly Connected Components.";
const std::string kComponent = "is a strongly connected component";

Entries RunCommand(const std::string& text) {
    Transcript out;
    RunStrongComponentsCommand(text, out.Append());
    return out.entries;
}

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
        Transcript out;
        EXPECT_THROW(RunStrongComponentsCommand(text, out.Append()), Error) << text;
        EXPECT_TRUE(out.entries.empty()) << text;
    }
    // A store that cannot be set up fails after the detection line.
    Transcript out;
    EXPECT_THROW(RunStrongComponentsCommand("*Vertices -1 *Edges", out.Append()), OutOfMemoryError);
    EXPECT_EQ(out.entries, (Entries{kDetecting}));
}

TEST(StrongComponents, LongChainNeedsNoDeepCallStack) {
    const std::int32_t n = 4000;
    Graph graph;
    graph.Initialize(n);
    for (std::int32_t v = 0; v + 1 < n; ++v) graph.Set(v, v + 1);
    graph.Set(n - 1, 0);
    Transcript out;
    FindStrongComponents(graph, out.Append());
    ASSERT_EQ(out.entries.size(), 1u);
    EXPECT_EQ(out.entries[0].substr(0, 10), "4000 3999 ");
    EXPECT_TRUE(graph.vertexStack.empty());
}

TEST(StrongComponents, MatchesTheScannedStackSearchOnRandomNetworks) {
    std::mt19937 rng(7);
    for (int round = 0; round < 3000; ++round) {
        const std::int32_t n = static_cast<std::int32_t>(rng() % 9);
        const std::string text = test::RandomPajekText(rng, n, static_cast<std::int32_t>(rng() % (2 * n + 3)));
        Transcript fast;
        Transcript literal;
        RunStrongComponentsCommand(text, fast.Append());
        reference::RunStrongComponentsCommand(text, literal.Append());
        ASSERT_EQ(fast.entries, literal.entries) << text;
    }
}

}  // namespace
}  // namespace nexorin
