/*
 * Feeds Pajek text to CreateNetworkFromInput and checks the graph, the progress lines and the
 * errors that come out. Vertices are numbered from 1 in the text and from 0 in the graph, so the
 * pair "1 2" becomes Entry(0, 1). A bad endpoint is rejected before the first progress line, a
 * vertex count that cannot be stored only after it, and both leave the previous network in place.
 * Further tests call AddEdgesFromList directly and read back what PajekText writes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "network/create_from_input.h"
#include "network/errors.h"
#include "network/messages.h"
#include "network/pajek_writer.h"

namespace nexorin {
namespace {

// The graph and the lines outlive a call to Create, so a second call shows what is replaced or
// kept, and its output is added to the earlier lines.
struct Session {
    Graph graph;
    std::vector<std::string> lines;
    void Create(std::string_view text) {
        CreateNetworkFromInput(text, graph, [this](const std::string& t) { lines.push_back(t); });
    }
};

TEST(CreateNetworkFromInput, StoresOneDirectionPerPair) {
    Session run;
    run.Create("*Vertices 3\r\n*Edges\r\n1 2\r\n2 3\r\n");
    EXPECT_EQ(run.lines, (std::vector<std::string>{"Creating Network from Input.", "Done."}));
    EXPECT_EQ(run.graph.vertexCount, 3);
    EXPECT_EQ(run.graph.Entry(0, 1), 1);
    EXPECT_EQ(run.graph.Entry(1, 2), 1);
    EXPECT_EQ(run.graph.Entry(1, 0), 0);
    EXPECT_EQ(run.graph.Degree(0), 1);
    EXPECT_EQ(run.graph.Degree(1), 1);
    EXPECT_EQ(run.graph.Degree(2), 0);

    // Reversed pairs are entries of their own: row 1 now holds 0 and 2, giving degree 2. Row 2
    // holds 1 and 2, but its degree is 1 because the diagonal is not counted.
    run.Create("*Vertices 3 *Edges 1 2 2 3 2 1 3 2 3 3");
    EXPECT_EQ(run.graph.Degree(0), 1);
    EXPECT_EQ(run.graph.Degree(1), 2);
    EXPECT_EQ(run.graph.Degree(2), 1);
    EXPECT_EQ(run.graph.Entry(2, 2), 1);  // self pair sets the diagonal
}

TEST(CreateNetworkFromInput, NoEdgesStillDone) {
    Session run;
    run.Create("*Vertices 2 *Edges");
    EXPECT_EQ(run.graph.vertexCount, 2);
    EXPECT_EQ(run.lines.back(), "Done.");
}

TEST(CreateNetworkFromInput, ErrorsLeaveStoreAndOutputUntouched) {
    // In order: no text at all, an endpoint without a partner, one above the range, a zero, a
    // negative one, and a network without vertices, where no endpoint can be in range.
    const char* bad[] = {"",
                         "*Vertices 3 *Edges 1 2 3",
                         "*Vertices 3 *Edges 1 2 4 1",
                         "*Vertices 3 *Edges 0 1",
                         "*Vertices 3 *Edges -1 2",
                         "*Vertices 0 *Edges 1 1"};
    for (const char* text : bad) {
        Session run;
        run.Create("*Vertices 2 *Edges 1 2");
        // Drops the output of the successful run, so that an empty list afterwards proves the
        // failing run printed nothing.
        run.lines.clear();
        EXPECT_THROW(run.Create(text), Error) << text;
        EXPECT_TRUE(run.lines.empty()) << text;
        EXPECT_EQ(run.graph.vertexCount, 2) << text;
        EXPECT_EQ(run.graph.Entry(0, 1), 1) << text;
    }
}

TEST(CreateNetworkFromInput, EndpointMessageNamesEndpointRangeAndLine) {
    const struct {
        const char* text;
        const char* message;
        std::int64_t line;
    } cases[] = {
        {"*Vertices 5 *Edges 1 2 7 1", "Edge endpoint 7 is outside the vertex range 1 to 5", 1},
        {"*Vertices 5\r\n*Edges\r\n1 2\r\n% x\r\n\r\n3 0 1.5\r\n6 1\r\n",
         "Edge endpoint 0 is outside the vertex range 1 to 5", 6},
        // a count on the keyword's line is no endpoint (football: "*Edges 613")
        {"*Vertices 3\n*Edges 613\n1 2\n2 4\n", "Edge endpoint 4 is outside the vertex range 1 to 3", 4},
        {"*Vertices 2\n*Matrix\n0 1\n1 0 1\n", "Edge endpoint 3 is outside the vertex range 1 to 2", 4},
        {"*Vertices 2\n*Matrix\n0 1\n1 0\n0 1\n", "Edge endpoint 3 is outside the vertex range 1 to 2", 5},
    };
    for (const auto& c : cases) {
        Session run;
        try {
            run.Create(c.text);
            ADD_FAILURE() << c.text;
        } catch (const InputError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.text;
            EXPECT_EQ(e.Line(), c.line) << c.text;
        }
    }
}

TEST(CreateNetworkFromInput, RecordsWhatThePairsMean) {
    // The listed count takes pairs as they stand in the text, so "1 2", "2 1" and "1 1" make 3.
    // "*Vertices 5 2" is a two-mode network: its matrix has 2 rows for the first vertices and 3
    // columns for the others, and its ones are undirected edges. With mixed sections the last one
    // decides for all pairs, and only then is there a note.
    const struct {
        const char* text;
        PairMeaning meaning;
        std::int64_t listed;
        const char* note;
    } cases[] = {
        {"*Vertices 3\n*Edges\n1 2\n2 1\n1 1\n", PairMeaning::kEdges, 3, ""},
        {"*Vertices 3\n*Arcs 2\n1 2\n2 1\n", PairMeaning::kArcs, 2, ""},
        {"*Vertices 3\n*Matrix\n0 1 0\n0 0 1\n0 0 0\n", PairMeaning::kArcs, 2, ""},
        {"*Vertices 5 2\n*Matrix\n0 1 0\n0 0 1\n", PairMeaning::kEdges, 2, ""},
        {"*Vertices 3\n*Edges\n1 2\n*Arcs\n2 3\n", PairMeaning::kArcs, 2,
         "both undirected and directed sections: every pair read as an arc, the kind of the last section"},
        {"*Vertices 3\n*Arcslist\n1 2\n*Edgeslist\n2 3\n", PairMeaning::kEdges, 2,
         "both undirected and directed sections: every pair read as an undirected edge, the kind of the last "
         "section"},
    };
    for (const auto& c : cases) {
        Session run;
        const PajekSections sections = CreateNetworkFromInput(c.text, run.graph, [](const std::string&) {});
        EXPECT_EQ(run.graph.pairMeaning, c.meaning) << c.text;
        EXPECT_EQ(run.graph.listedPairs, c.listed) << c.text;
        EXPECT_EQ(MixedSectionsNote(sections), c.note) << c.text;
    }
    // Initialize makes a generated network's store again.
    Session run;
    run.Create("*Vertices 2\n*Arcs\n1 2\n");
    // Reading the arc left kArcs and a listed pair behind, which Initialize has to reset along
    // with the entries.
    run.graph.Initialize(2);
    EXPECT_EQ(run.graph.pairMeaning, PairMeaning::kStoredBothWays);
    EXPECT_EQ(run.graph.listedPairs, 0);
}

TEST(CreateNetworkFromInput, UndoesEscapesInQuotedLabels) {
    Session run;
    // After the C++ escapes are resolved, the last label reads "end\\" in the text. Its two
    // backslashes form one escaped backslash, so the quote after them closes the label instead of
    // belonging to it. The two bytes of the UTF-8 letter pass through unchanged.
    run.Create("*Vertices 4\n1 \"David \\\"Sniper\\\" X\"\n2 \"a\\\\b\"\n3 \"Zo\xC3\xAB\"\n4 \"end\\\\\"\n*Edges\n");
    EXPECT_EQ(run.graph.nodes[0].label, "David \"Sniper\" X");
    EXPECT_EQ(run.graph.nodes[1].label, "a\\b");
    EXPECT_EQ(run.graph.nodes[2].label, "Zo\xC3\xAB");
    EXPECT_EQ(run.graph.nodes[3].label, "end\\");
}

TEST(CreateNetworkFromInput, CountThatCannotBeStoredFailsAfterFirstLineAndKeepsPreviousNetwork) {
    // Neither text has a bad endpoint, so the endpoint check passes and the failure comes from
    // making the store.
    for (const std::string text : {"*Vertices -3 *Edges", "*Vertices 2000000000 *Edges 1 2"}) {
        Session run;
        run.Create("*Vertices 2 *Edges 1 2");
        run.lines.clear();
        EXPECT_THROW(run.Create(text), OutOfMemoryError) << text;
        EXPECT_EQ(run.lines, (std::vector<std::string>{"Creating Network from Input."}));
        EXPECT_EQ(run.graph.vertexCount, 2);
        EXPECT_EQ(run.graph.Entry(0, 1), 1);
        EXPECT_EQ(run.graph.EntryCount(), 1);
    }
}

TEST(AddEdgesFromList, DirectedUndirectedAndOddTail) {
    Graph g;
    g.Initialize(3);
    // Endpoints count from 1: the pairs 1 2 and 3 1 set Entry(0, 1) and Entry(2, 0). The fifth
    // number has no partner and stays in the list, while the pairs used are removed.
    EndpointList list{1, 2, 3, 1, 2};
    AddEdgesFromList(g, list, true);
    EXPECT_EQ(g.Entry(0, 1), 1);
    EXPECT_EQ(g.Entry(1, 0), 0);
    EXPECT_EQ(g.Entry(2, 0), 1);
    EXPECT_EQ(list.size(), 1u);

    Graph u;
    u.Initialize(3);
    EndpointList pair{2, 3};
    // With false as the last argument the pair is stored in both directions.
    AddEdgesFromList(u, pair, false);
    EXPECT_EQ(u.Entry(1, 2), 1);
    EXPECT_EQ(u.Entry(2, 1), 1);
    EXPECT_TRUE(pair.empty());
}

TEST(AddEdgesFromList, RejectsOutOfRangeBeforeWriting) {
    Graph g;
    g.Initialize(2);
    // The pair 1 2 is valid and comes first, yet it must not be written, because the 3 in the
    // second pair is out of range for two vertices.
    EndpointList list{1, 2, 2, 3};
    EXPECT_THROW(AddEdgesFromList(g, list, false), Error);
    EXPECT_EQ(g.Entry(0, 1), 0);
}

TEST(CreateNetworkFromInput, RoundTripsWriterOutput) {
    Graph original;
    original.Initialize(4);
    original.Set(0, 1);
    original.Set(1, 0);
    // The entries cover a pair stored both ways, a self pair and a single direction from the
    // higher vertex to the lower, so a reader that mirrored, sorted or dropped pairs would be
    // noticed.
    original.Set(2, 2);
    original.Set(3, 0);
    original.nodes[0].label = "v1";
    Session run;
    run.Create(PajekText(original));
    ASSERT_EQ(run.graph.vertexCount, 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(run.graph.nodes[i].label, original.nodes[i].label);
        for (int j = 0; j < 4; ++j) EXPECT_EQ(run.graph.Entry(i, j), original.Entry(i, j));
    }
    EXPECT_EQ(PajekText(run.graph), PajekText(original));
}

TEST(CreateNetworkFromInput, KeepsLabelsOfVertexLines) {
    Session run;
    // A quoted label keeps its space and an unquoted one ends at the next blank. Coordinates,
    // shape and the weight 2.5 are read past, and vertex 9 lies beyond the count of 4 and is
    // ignored without an error.
    run.Create("*Vertices 4\n1 \"alpha beta\" 0.1 0.2 0.3 box\n3 gamma 1 2\n9 \"nine\"\n*Edges\n1 3 2.5\n");
    EXPECT_EQ(run.graph.nodes[0].label, "alpha beta");
    EXPECT_EQ(run.graph.nodes[1].label, "");  // no vertex line
    EXPECT_EQ(run.graph.nodes[2].label, "gamma");
    EXPECT_EQ(run.graph.nodes[3].label, "");
    EXPECT_EQ(PajekText(run.graph),
              "*Vertices 4\r\n1 \"alpha beta\"\r\n2 \"\"\r\n3 \"gamma\"\r\n4 \"\"\r\n"
              "*Edges\r\n1 3\r\n");

    // A later network without labels leaves none of the old ones behind.
    run.Create("*Vertices 4 *Edges");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(run.graph.nodes[i].label, "");
}

}  // namespace
}  // namespace nexorin
