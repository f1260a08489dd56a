// Pajek files as python3-igraph and NetworkX write them, and files of the
// forms igraph's own test files use, each read as those libraries read it:
// the numbers are in pajek/expected.tsv, written by pajek/make_fixtures.py.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "network/create_from_input.h"
#include "network/pajek_writer.h"
#include "stats/meant_degrees.h"
#include "tests/network/format_test_support.h"

namespace nexorin {
namespace {

std::string FixtureText(const std::string& name) {
    return test::ReadBytes(std::string(NEXORIN_TEST_DATA_DIR) + "/pajek/" + name);
}

using test::Facts;
using test::Split;

Facts ExpectedFacts() { return test::ExpectedFacts(std::string(NEXORIN_TEST_DATA_DIR) + "/pajek/expected.tsv"); }

std::vector<std::int32_t> Numbers(const std::vector<std::string>& values) {
    std::vector<std::int32_t> numbers;
    for (const std::string& v : values) numbers.push_back(std::stoi(v));
    return numbers;
}

using test::Labels;

// The note RepeatedPairsNote must give for the pairs listed, those simplify()
// keeps (self-loops gone) and the distinct self-loops.
std::string NoteFor(std::int64_t listed, std::int64_t distinct, std::int64_t loops) {
    std::string note;
    const std::int64_t repeated = listed - distinct - loops;
    if (repeated > 0)
        note = std::to_string(repeated) + (repeated == 1 ? " repeated pair merged" : " repeated pairs merged");
    if (loops > 0) {
        if (!note.empty()) note += "; ";
        note += std::to_string(loops) +
                (loops == 1 ? " self-loop not counted in degrees" : " self-loops not counted in degrees");
    }
    return note;
}

// Checks the network read from name against igraph's numbers for that file.
void ExpectAsIgraphReadsIt(const Graph& graph, const std::string& name,
                           const std::map<std::string, std::vector<std::string>>& facts) {
    EXPECT_EQ(graph.vertexCount, std::stoi(facts.at("vertices")[0])) << name;
    const bool arcs = facts.at("meaning")[0] == "arcs";
    EXPECT_EQ(graph.pairMeaning, arcs ? PairMeaning::kArcs : PairMeaning::kEdges) << name;
    if (arcs) {
        EXPECT_EQ(MeantDegrees(graph, DegreeKind::kAll), Numbers(facts.at("all"))) << name;
        EXPECT_EQ(MeantDegrees(graph, DegreeKind::kOut), Numbers(facts.at("out"))) << name;
        EXPECT_EQ(MeantDegrees(graph, DegreeKind::kIn), Numbers(facts.at("in"))) << name;
    } else {
        // The kind does not matter for undirected edges.
        for (const DegreeKind kind : {DegreeKind::kAll, DegreeKind::kOut, DegreeKind::kIn}) {
            EXPECT_EQ(MeantDegrees(graph, kind), Numbers(facts.at("degree"))) << name;
        }
    }
    if (const auto labels = facts.find("labels"); labels != facts.end()) {
        EXPECT_EQ(Labels(graph), labels->second) << name;
    }
}

TEST(PajekFixtures, ReadAsIgraphReadsThem) {
    const Facts facts = ExpectedFacts();
    ASSERT_GE(facts.size(), 18u);
    for (const auto& [name, fileFacts] : facts) {
        Graph graph;
        CreateNetworkFromInput(FixtureText(name), graph, [](const std::string&) {});
        ExpectAsIgraphReadsIt(graph, name, fileFacts);
        const std::vector<std::int32_t> pairs = Numbers(fileFacts.at("pairs"));
        EXPECT_EQ(graph.listedPairs, pairs[0]) << name;
        EXPECT_EQ(RepeatedPairsNote(graph), NoteFor(pairs[0], pairs[1], pairs[2])) << name;
    }
}

TEST(PajekFixtures, SavedCopiesReadTheSame) {
    for (const auto& [name, fileFacts] : ExpectedFacts()) {
        Graph graph;
        CreateNetworkFromInput(FixtureText(name), graph, [](const std::string&) {});
        const std::string copy = PajekText(graph);
        Graph again;
        CreateNetworkFromInput(copy, again, [](const std::string&) {});
        ExpectAsIgraphReadsIt(again, name, fileFacts);
        EXPECT_EQ(PajekText(again), copy) << name;
    }
}

// igraph writes a vertex line as: number, blank, quoted label, as our writer
// does; so the quoted fields of a copy must be those of igraph's file byte for
// byte, escapes and UTF-8 included, and igraph reads the same labels from both.
TEST(PajekFixtures, LabelFieldsOfIgraphFilesSurviveACopy) {
    for (const std::string name : {"igraph_labels.net", "igraph_random_directed.net", "igraph_weighted.net"}) {
        const std::string original = FixtureText(name);
        Graph graph;
        CreateNetworkFromInput(original, graph, [](const std::string&) {});
        const std::vector<std::string> copied = Split(PajekText(graph), '\n');
        const std::vector<std::string> lines = Split(original, '\n');
        ASSERT_GT(graph.vertexCount, 0) << name;
        for (std::int32_t v = 1; v <= graph.vertexCount; ++v) {
            // The field is everything up to the last quote of the copy's line.
            const std::string& line = copied[static_cast<std::size_t>(v)];
            const std::string field = line.substr(0, line.rfind('"') + 1);
            EXPECT_EQ(lines[static_cast<std::size_t>(v)].substr(0, field.size()), field) << name << " vertex " << v;
        }
    }
}

}  // namespace
}  // namespace nexorin
