// Network files as python3-igraph, NetworkX and scipy write them, and files
// in the forms SNAP and KONECT ship, each read as those tools read it: the
// values are in formats/expected.tsv, written by formats/make_fixtures.py.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "network/network_file.h"
#include "tests/network/format_test_support.h"

namespace nexorin {
namespace {

using test::Labels;
using test::Pairs;
using test::PairSet;

std::string FixturePath(const std::string& name) { return std::string(NEXORIN_TEST_DATA_DIR) + "/formats/" + name; }

using test::Facts;

Facts ExpectedFacts() { return test::ExpectedFacts(FixturePath("expected.tsv")); }

// The expected pairs as labels (or as positions when the order is Nexorin's).
PairSet ExpectedPairs(const std::map<std::string, std::vector<std::string>>& facts, bool undirected,
                      const std::vector<std::string>& labels, bool ordered,
                      std::set<std::pair<std::string, std::string>>* byLabel) {
    PairSet pairs;
    const std::vector<std::string>& flat = facts.at("pairs");
    for (std::size_t k = 0; k + 1 < flat.size(); k += 2) {
        const std::int32_t a = std::stoi(flat[k]);
        const std::int32_t b = std::stoi(flat[k + 1]);
        if (ordered) {
            pairs.insert(test::Oriented(a, b, undirected));
        } else {
            std::string x = labels[static_cast<std::size_t>(a)];
            std::string y = labels[static_cast<std::size_t>(b)];
            if (undirected && y < x) std::swap(x, y);
            byLabel->insert({x, y});
        }
    }
    return pairs;
}

TEST(NetworkFormatFixtures, ReadAsTheToolsThatWroteThemReadThem) {
    const Facts facts = ExpectedFacts();
    ASSERT_GE(facts.size(), 18u);
    for (const auto& [name, fileFacts] : facts) {
        Graph graph;
        ReadNetworkFile(FixturePath(name), graph);
        const std::vector<std::string>& labels = fileFacts.at("labels");
        const bool arcs = fileFacts.at("meaning")[0] == "arcs";
        const bool ordered = fileFacts.at("ordered")[0] == "yes";
        EXPECT_EQ(graph.vertexCount, std::stoi(fileFacts.at("vertices")[0])) << name;
        EXPECT_EQ(graph.pairMeaning, arcs ? PairMeaning::kArcs : PairMeaning::kEdges) << name;
        EXPECT_EQ(graph.listedPairs, static_cast<std::int64_t>(fileFacts.at("pairs").size() / 2)) << name;
        const std::vector<std::string> ours = Labels(graph);
        std::set<std::pair<std::string, std::string>> expectedByLabel;
        const PairSet expected = ExpectedPairs(fileFacts, !arcs, labels, ordered, &expectedByLabel);
        if (ordered) {
            EXPECT_EQ(ours, labels) << name;
            EXPECT_EQ(Pairs(graph), expected) << name;
        } else {
            EXPECT_EQ(std::multiset<std::string>(ours.begin(), ours.end()),
                      std::multiset<std::string>(labels.begin(), labels.end()))
                << name;
            std::set<std::pair<std::string, std::string>> byLabel;
            for (const auto& [a, b] : Pairs(graph)) {
                byLabel.insert({ours[static_cast<std::size_t>(a)], ours[static_cast<std::size_t>(b)]});
            }
            // Undirected pairs were put smaller index first; compare as names.
            std::set<std::pair<std::string, std::string>> normalised;
            for (auto [x, y] : byLabel) {
                if (!arcs && y < x) std::swap(x, y);
                normalised.insert({x, y});
            }
            EXPECT_EQ(normalised, expectedByLabel) << name;
        }
    }
}

// Every fixture is named by its extension; read by content alone (through
// --format's absence and a name that says nothing) it reads the same.
TEST(NetworkFormatFixtures, ContentTellsTheFormatWhereTheNameDoesNot) {
    test::ScratchDir dir;
    for (const auto& [name, fileFacts] : ExpectedFacts()) {
        const std::string anonymous = dir.File("network.data");
        test::WriteBytes(anonymous, test::ReadBytes(FixturePath(name)));
        Graph byName;
        Graph byContent;
        const NetworkFileRead named = ReadNetworkFile(FixturePath(name), byName);
        const NetworkFileRead found = ReadNetworkFile(anonymous, byContent);
        EXPECT_EQ(found.format, named.format) << name;
        EXPECT_EQ(found.compression, named.compression) << name;
        EXPECT_EQ(Pairs(byContent), Pairs(byName)) << name;
        EXPECT_EQ(Labels(byContent), Labels(byName)) << name;
    }
}

}  // namespace
}  // namespace nexorin
