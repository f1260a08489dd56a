// The long loops of the classic algorithms and of reading their input look at
// the cancellation flag: each case below runs well past one polling interval,
// so with its poll taken out it would end normally.

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "algorithms/articulation_points.h"
#include "algorithms/strong_components.h"
#include "algorithms/two_satisfiability.h"
#include "network/cancellation.h"
#include "network/graph.h"
#include "network/pajek_reader.h"

namespace nexorin {
namespace {

constexpr std::int32_t kLong = 200000;  // steps, about three polling intervals

// A path 0 - 1 - ... - n-1, stored in one direction or both, already settled.
void BuildPath(Graph& graph, std::int32_t n, bool bothDirections) {
    graph.Initialize(n);
    for (std::int32_t v = 0; v + 1 < n; ++v) {
        graph.Set(v, v + 1);
        if (bothDirections) graph.Set(v + 1, v);
    }
    graph.EntryCount();
}

TEST(Cancellation, RaisedFlagEndsEveryLongLoop) {
    Graph directedPath;
    BuildPath(directedPath, kLong, false);
    Graph undirectedPath;
    BuildPath(undirectedPath, kLong, true);
    // Clauses over one variable: the implication graph has two vertices, so
    // only reading the clauses takes long.
    std::string sameClause;
    for (std::int32_t k = 0; k < kLong; ++k) sameClause += "1 1\r\n";
    // Clauses chaining many variables: reading is short next to the search.
    std::vector<std::int32_t> chain;
    for (std::int32_t k = 1; k < kLong; ++k) chain.insert(chain.end(), {-k, k + 1});
    // Many vertex lines, then many edge lines between two vertices.
    std::string vertexLines = "*Vertices " + std::to_string(kLong) + "\r\n";
    for (std::int32_t k = 1; k <= kLong; ++k) vertexLines += std::to_string(k) + "\r\n";
    vertexLines += "*Edges\r\n";
    std::string edgeLines = "*Vertices 2\r\n*Edges\r\n";
    for (std::int32_t k = 0; k < kLong; ++k) edgeLines += "1 2\r\n";

    const auto ignore = [](const std::string&) {};
    const auto readPajek = [](const std::string& text) {
        std::int32_t n = 0;
        std::int32_t m = 0;
        EndpointList endpoints;
        ReadPajekInput(text, n, m, endpoints);
    };
    const struct {
        const char* name;
        std::function<void()> run;
    } cases[] = {
        {"strongly connected search",
         [&] { StrongComponentSearch(directedPath, 0, [](const std::vector<std::int32_t>&) {}); }},
        {"articulation point search", [&] { ArticulationFlags(undirectedPath); }},
        {"2-SAT component search", [&] { HighestContradictoryVariable(chain); }},
        {"2-SAT clause reading", [&] { SolveTwoSatisfiability(sameClause, kLong, ignore); }},
        {"Pajek vertex lines", [&] { readPajek(vertexLines); }},
        {"Pajek edge lines", [&] { readPajek(edgeLines); }},
    };
    for (const auto& c : cases) {
        std::atomic<bool> cancelled{false};
        const CancellationScope scope(cancelled);
        EXPECT_NO_THROW(c.run()) << c.name;
        cancelled = true;
        EXPECT_THROW(c.run(), CommandCancelled) << c.name;
    }
}

}  // namespace
}  // namespace nexorin
