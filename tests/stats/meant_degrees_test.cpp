/*
 * Checks the degrees and the note on repeated pairs for networks read from Pajek text, where the
 * listed pairs mean either edges or arcs. Random pair lists are written as text, read by
 * CreateNetworkFromInput and compared with reference results worked out from the same list, so the
 * graph's storage plays no part in the expectation. Generated networks, which come from no file,
 * must keep the numbers of Graph::Degree, also after being written and read back.
 */
#include "stats/meant_degrees.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "network/create_from_input.h"
#include "network/pajek_writer.h"
#include "stats/degree_table.h"

namespace nexorin {
namespace {

using Pairs = std::vector<std::pair<std::int32_t, std::int32_t>>;

// The degrees straight from the listed pairs (0-based), a set of neighbours
// per vertex: undirected pairs count at both ends; arcs count out, in or both.
std::vector<std::int32_t> ReferenceDegrees(std::int32_t n, const Pairs& pairs, bool arcs, DegreeKind kind) {
    // Sets make a repeated pair count once, however often it is listed.
    std::vector<std::set<std::int32_t>> out(static_cast<std::size_t>(n));
    std::vector<std::set<std::int32_t>> in(static_cast<std::size_t>(n));
    for (const auto& [a, b] : pairs) {
        // A loop would put the vertex among its own neighbours and raise its degree.
        if (a == b) continue;
        out[a].insert(b);
        in[b].insert(a);
        // An undirected pair is entered from both ends, so outs and ins are equal and the kind
        // makes no difference.
        if (!arcs) {
            out[b].insert(a);
            in[a].insert(b);
        }
    }
    std::vector<std::int32_t> degrees;
    for (std::int32_t v = 0; v < n; ++v) {
        const auto outs = static_cast<std::int32_t>(out[v].size());
        const auto ins = static_cast<std::int32_t>(in[v].size());
        if (!arcs) {
            degrees.push_back(outs);
        } else {
            // For arcs the total is the sum of both sides, not the number of different neighbours:
            // 0 to 1 together with 1 to 0 gives vertex 0 a degree of 2.
            degrees.push_back(kind == DegreeKind::kOut ? outs : kind == DegreeKind::kIn ? ins : outs + ins);
        }
    }
    return degrees;
}

// The note straight from the listed pairs.
std::string ReferenceNote(const Pairs& pairs, bool arcs) {
    // Pairs (0,1), (1,0), (1,1), (1,1) show the rules. As edges they leave 2 distinct pairs, so 2
    // are repeated; as arcs they leave 3, so 1 is. Either way there is one self-loop.
    std::set<std::pair<std::int32_t, std::int32_t>> distinct;
    std::set<std::int32_t> loops;
    for (auto [a, b] : pairs) {
        // Loops are counted by vertex, so a loop listed twice adds one here and also one repeated
        // pair.
        if (a == b) loops.insert(a);
        // Edges are put in ascending order so that both spellings of a pair fall together; for
        // arcs the order is the direction and must stay.
        if (!arcs && a > b) std::swap(a, b);
        distinct.insert({a, b});
    }
    const auto repeated = static_cast<std::int64_t>(pairs.size() - distinct.size());
    std::string note;
    if (repeated > 0)
        note = std::to_string(repeated) + (repeated == 1 ? " repeated pair merged" : " repeated pairs merged");
    if (!loops.empty()) {
        if (!note.empty()) note += "; ";
        note += std::to_string(loops.size()) +
                (loops.size() == 1 ? " self-loop not counted in degrees" : " self-loops not counted in degrees");
    }
    return note;
}

std::string PajekOf(std::int32_t n, const Pairs& pairs, const char* keyword) {
    std::string text = "*Vertices " + std::to_string(n) + "\n" + keyword + "\n";
    // Pajek numbers vertices from 1, the pairs here from 0.
    for (const auto& [a, b] : pairs) text += std::to_string(a + 1) + " " + std::to_string(b + 1) + "\n";
    return text;
}

TEST(MeantDegrees, MatchTheNeighbourSetsOnRandomFiles) {
    std::mt19937 rng(22);
    for (int round = 0; round < 600; ++round) {
        const auto n = static_cast<std::int32_t>(rng() % 12);
        Pairs pairs;
        // With no vertices there is nothing to draw from, and rng() % n below would divide by
        // zero. Otherwise up to 3n pairs are drawn from few vertices, which makes repeats and
        // loops common.
        const int count = n == 0 ? 0 : static_cast<int>(rng() % (3 * n + 1));
        for (int k = 0; k < count; ++k) {
            pairs.emplace_back(static_cast<std::int32_t>(rng() % n), static_cast<std::int32_t>(rng() % n));
        }
        // The same pairs are read once as edges and once as arcs, so differences come from the
        // keyword alone.
        for (const bool arcs : {false, true}) {
            Graph graph;
            CreateNetworkFromInput(PajekOf(n, pairs, arcs ? "*Arcs" : "*Edges"), graph, [](const std::string&) {});
            for (const DegreeKind kind : {DegreeKind::kAll, DegreeKind::kOut, DegreeKind::kIn}) {
                const std::vector<std::int32_t> degrees = MeantDegrees(graph, kind);
                EXPECT_EQ(degrees, ReferenceDegrees(n, pairs, arcs, kind))
                    << PajekOf(n, pairs, arcs ? "*Arcs" : "*Edges");
                // the note from those degrees is the note
                EXPECT_EQ(RepeatedPairsNote(graph, degrees, kind), ReferenceNote(pairs, arcs));
            }
            EXPECT_EQ(RepeatedPairsNote(graph), ReferenceNote(pairs, arcs)) << PajekOf(n, pairs, "*Edges");
        }
    }
}

TEST(MeantDegrees, GeneratedNetworksKeepGraphDegree) {
    // Both directions stored, plus one direction and a loop: the generated
    // store's numbers are Degree's whatever the kind, and it has no note.
    Graph graph;
    graph.Initialize(4);
    graph.Set(0, 1);
    graph.Set(1, 0);
    graph.Set(2, 3);
    graph.Set(3, 3);
    for (const DegreeKind kind : {DegreeKind::kAll, DegreeKind::kOut, DegreeKind::kIn}) {
        // Vertex 2 gets 1 for its cell towards 3. Vertex 3 gets 0 even for kIn and kAll, since
        // neither the incoming direction nor its loop counts here.
        EXPECT_EQ(MeantDegrees(graph, kind), (std::vector<std::int32_t>{1, 1, 1, 0}));
    }
    EXPECT_EQ(RepeatedPairsNote(graph), "");
    EXPECT_EQ(DegreeTableRows(graph)[2].degree, 1);
}

TEST(MeantDegrees, FilesNexorinWritesGiveTodaysNumbers) {
    // A symmetric network written and read back: every edge is listed both
    // ways, so each vertex's degree is its row's, as before.
    std::mt19937 rng(5);
    Graph generated;
    generated.Initialize(60);
    for (int k = 0; k < 150; ++k) {
        const auto a = static_cast<std::int32_t>(rng() % 60);
        const auto b = static_cast<std::int32_t>(rng() % 60);
        // Setting both cells keeps the matrix symmetric. A pair drawn again sets the same cells,
        // and a equal to b sets the diagonal, which degrees leave out.
        generated.Set(a, b);
        generated.Set(b, a);
    }
    Graph read;
    CreateNetworkFromInput(PajekText(generated), read, [](const std::string&) {});
    EXPECT_EQ(read.pairMeaning, PairMeaning::kEdges);
    std::vector<std::int32_t> today;
    for (std::int32_t v = 0; v < 60; ++v) today.push_back(generated.Degree(v));
    EXPECT_EQ(MeantDegrees(read, DegreeKind::kAll), today);
    // Were the two listings of an edge counted separately, these degrees would come out doubled.
    EXPECT_EQ(MeantDegrees(read, DegreeKind::kOut), today);
}

TEST(MeantDegrees, KindNamesAndTitles) {
    EXPECT_EQ(DegreeKindNamed("all"), DegreeKind::kAll);
    EXPECT_EQ(DegreeKindNamed("out"), DegreeKind::kOut);
    EXPECT_EQ(DegreeKindNamed("in"), DegreeKind::kIn);
    EXPECT_EQ(DegreeKindNamed("total"), std::nullopt);

    Graph graph;
    graph.Initialize(1);
    graph.pairMeaning = PairMeaning::kArcs;
    EXPECT_EQ(DegreeKindTitleSuffix(graph, DegreeKind::kAll), "");
    EXPECT_EQ(DegreeKindTitleSuffix(graph, DegreeKind::kOut), " (out-degree)");
    EXPECT_EQ(DegreeKindTitleSuffix(graph, DegreeKind::kIn), " (in-degree)");
    graph.pairMeaning = PairMeaning::kEdges;
    // Edges have no direction to name, so the suffix is empty even when out-degrees are asked for.
    EXPECT_EQ(DegreeKindTitleSuffix(graph, DegreeKind::kOut), "");
}

}  // namespace
}  // namespace nexorin
