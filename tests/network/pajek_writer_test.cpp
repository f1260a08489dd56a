/*
 * Checks the Pajek writer byte by byte, from exact text for small graphs to streaming, saving and
 * threading for large ones. PajekText returns the whole output as one string, and WritePajek hands
 * the same bytes to a sink piece by piece, so the tests append the pieces and compare the two. The
 * file tests save into a scratch directory made afresh for each test and read the raw bytes back.
 * Tests that change the worker thread count reset it through a local object's destructor, since
 * the setting outlives the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "network/atomic_file.h"
#include "network/errors.h"
#include "network/pajek_reader.h"
#include "network/pajek_writer.h"
#include "network/parallel_work.h"

namespace nexorin {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps each \r\n as written, so comparisons are exact on every platform. A file that
// cannot be opened comes back as an empty string, just like an empty file.
std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class PajekWriterFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so the tests of one run do not share a directory.
        dir = fs::temp_directory_path() /
              ("nexorin-writer-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An interrupted run can leave this directory behind, and stale entries would upset the
        // test that counts files. Removing a path that does not exist is not an error.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST(PajekText, EmptyNetworkIs21Bytes) {
    Graph g;
    EXPECT_EQ(PajekText(g), "*Vertices 0\r\n*Edges\r\n");
    // 13 bytes for the vertices line and 8 for the edges heading, each counting its two-byte line
    // end.
    EXPECT_EQ(PajekText(g).size(), 21u);
}

TEST(PajekText, TwoLabelledVerticesOneUndirectedEdge) {
    Graph g;
    g.Initialize(2);
    g.nodes[0].label = "v1";
    g.nodes[1].label = "v2";
    // The pair is stored in both directions and both are written: the writer does not fold 2 1
    // into 1 2.
    g.Set(0, 1);
    g.Set(1, 0);
    const std::string text = PajekText(g);
    EXPECT_EQ(text, "*Vertices 2\r\n1 \"v1\"\r\n2 \"v2\"\r\n*Edges\r\n1 2\r\n2 1\r\n");
    EXPECT_EQ(text.size(), 47u);
}

TEST(PajekText, LabelsEscapedDiagonalAndRowMajorOrder) {
    Graph g;
    g.Initialize(70);
    g.nodes[0].label = "a \"b\"\r\nc";
    // Pairs are set out of order to show that output is sorted by row, then column. Indices count
    // from 0 here and from 1 in the text, so Set(0, 63) becomes "1 64" and the diagonal Set(5, 5)
    // becomes "6 6".
    g.Set(69, 0);
    g.Set(0, 69);
    g.Set(5, 5);
    g.Set(0, 63);
    g.Set(0, 64);
    const std::string text = PajekText(g);
    // Only a quote and a backslash are escaped, as igraph writes them.
    EXPECT_NE(text.find("1 \"a \\\"b\\\"\r\nc\"\r\n2 \"\"\r\n"), std::string::npos);
    EXPECT_NE(text.find("*Edges\r\n1 64\r\n1 65\r\n1 70\r\n6 6\r\n70 1\r\n"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 6), "70 1\r\n");
}

TEST(PajekText, ArcsStayArcsAndEveryOtherNetworkHasEdges) {
    Graph g;
    g.Initialize(2);
    // Only one direction is set. The meaning changes the heading alone; no mirrored "2 1" line is
    // added for edges.
    g.Set(0, 1);
    const struct {
        PairMeaning meaning;
        const char* text;
    } cases[] = {
        {PairMeaning::kStoredBothWays, "*Vertices 2\r\n1 \"\"\r\n2 \"\"\r\n*Edges\r\n1 2\r\n"},
        {PairMeaning::kEdges, "*Vertices 2\r\n1 \"\"\r\n2 \"\"\r\n*Edges\r\n1 2\r\n"},
        {PairMeaning::kArcs, "*Vertices 2\r\n1 \"\"\r\n2 \"\"\r\n*Arcs\r\n1 2\r\n"},
    };
    for (const auto& c : cases) {
        g.pairMeaning = c.meaning;
        EXPECT_EQ(PajekText(g), c.text);
    }
}

TEST(PajekText, EscapedLabelsReadBackAsTheyWere) {
    // Awkward cases for a round trip: a label ending in a backslash must not escape its closing
    // quote, a backslash followed by t must not turn into a tab, and UTF-8 bytes and the empty
    // label must survive.
    const std::vector<std::string> labels = {"David \"Sniper\" X",      "a\\b",      "\\", "\"", "\\\"",
                                             "Zo\xC3\xAB \xE6\x9D\xB1", "tab\\tnot", "",   "x\\"};
    Graph g;
    g.Initialize(static_cast<std::int32_t>(labels.size()));
    for (std::size_t i = 0; i < labels.size(); ++i) g.nodes[i].label = labels[i];
    const std::string text = PajekText(g);
    EXPECT_NE(
        text.find("1 \"David \\\"Sniper\\\" X\"\r\n2 \"a\\\\b\"\r\n3 \"\\\\\"\r\n4 \"\\\"\"\r\n5 \"\\\\\\\"\"\r\n"),
        std::string::npos);
    std::int32_t vertices = 0, edges = 0;
    EndpointList endpoints;
    std::vector<VertexLabel> read;
    // The counts and endpoints are only there for the call; the test looks at the labels, which
    // must come back in vertex order.
    ReadPajekInput(text, vertices, edges, endpoints, &read);
    ASSERT_EQ(read.size(), labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(read[i].Text(), labels[i]) << i;
}

TEST(PajekText, LargeNetworkStreamsInPiecesOfAboutAMegabyte) {
    const std::int32_t n = 300000;
    Graph g;
    g.Initialize(n);
    for (std::int32_t i = 0; i < n; ++i) {
        g.nodes[i].label = "v" + std::to_string(i + 1);
        g.Set(i, (i * 7 + 3) % n);
        g.Set(i, (i * 13 + 5) % n);
    }
    std::string streamed;
    std::size_t pieces = 0;
    std::size_t largest = 0;
    WritePajek(g, [&](std::string_view piece) {
        ++pieces;
        largest = std::max(largest, piece.size());
        streamed.append(piece);
    });
    EXPECT_EQ(streamed, PajekText(g));
    EXPECT_GT(pieces, 5u);
    // A piece may pass 1 MiB by at most 1024 bytes.
    EXPECT_LE(largest, (std::size_t{1} << 20) + 1024);
    // The last row's larger column comes last.
    const std::int64_t column = std::max((299999LL * 7 + 3) % n, (299999LL * 13 + 5) % n);
    const std::string last = "300000 " + std::to_string(column + 1) + "\r\n";
    EXPECT_EQ(streamed.substr(streamed.size() - last.size()), last);
}

TEST_F(PajekWriterFile, SaveReplacesLongerFileCompletely) {
    // The old file holds 1000 bytes and the new text 21, so overwriting in place without
    // truncating would leave a tail of x's.
    const fs::path target = dir / "net.net";
    { std::ofstream(target, std::ios::binary) << std::string(1000, 'x'); }
    Graph g;
    SaveNetworkToFile(g, target.string());
    EXPECT_EQ(Slurp(target), "*Vertices 0\r\n*Edges\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);  // no temporary left
}

TEST_F(PajekWriterFile, FailureIsReportedAndKeepsOldFile) {
    Graph g;
    const std::string missing = (dir / "no-such-dir" / "x.net").string();
    try {
        SaveNetworkToFile(g, missing);
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create file " + missing + ": No such file or directory");
    }
    // An existing directory as the target must fail too, and the check below shows it is still a
    // directory afterwards.
    EXPECT_THROW(SaveNetworkToFile(g, dir.string()), Error);  // a directory
    EXPECT_THROW(SaveNetworkToFile(g, ""), Error);
    EXPECT_TRUE(fs::is_directory(dir));
}

TEST_F(PajekWriterFile, ReadWholeFileErrors) {
    const std::string missing = (dir / "absent.txt").string();
    try {
        ReadWholeFile(missing);
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open file " + missing);
    }
    // The explicit length is needed because the data starts with a NUL, where a plain C string
    // would end. The \r\n shows that neither direction translates line ends.
    WriteFileAtomically((dir / "bytes").string(), std::string("\0\xff\r\n", 4));
    EXPECT_EQ(ReadWholeFile((dir / "bytes").string()), std::string("\0\xff\r\n", 4));
}

// Pieces formatted on several threads make the bytes one thread makes, in
// order: rows longer than a piece, labels that need escapes or are longer
// than a piece, empty rows, arcs, and sinks that see every byte once.
TEST(PajekText, SameBytesOnEveryThreadCount) {
    struct Restore {
        // Runs even when a failed ASSERT returns early, so later tests do not inherit this thread
        // count.
        ~Restore() { SetWorkerThreads(0); }
    } restore;
    // A fixed seed gives the same graphs on every run, so a failing round can be repeated.
    std::mt19937 rng(17);
    for (int round = 0; round < 12; ++round) {
        // Rounds 0, 4 and 8 may reach 400000 vertices, the others 30000. Adding 1 keeps n above
        // zero for the modulo operations below.
        const std::int32_t n = 1 + static_cast<std::int32_t>(rng() % (round % 4 == 0 ? 400000 : 30000));
        Graph g;
        g.Initialize(n);
        for (std::int32_t i = 0; i < n; ++i) {
            switch (rng() % 8) {
                case 0: break;  // empty
                case 1: g.nodes[i].label = "a \"quoted\" \\ label"; break;
                case 2: g.nodes[i].label = std::string(100, 'x'); break;
                default: g.nodes[i].label = "v" + std::to_string(i + 1);
            }
        }
        // A label longer than a piece.
        g.nodes[rng() % n].label = std::string(1500000, 'y');
        const std::size_t entries = rng() % 600000;
        for (std::size_t k = 0; k < entries; ++k) {
            // Row 0 alone holds about a third: longer than a piece.
            const std::int32_t row = rng() % 3 == 0 ? 0 : static_cast<std::int32_t>(rng() % n);
            g.Set(row, static_cast<std::int32_t>(rng() % n));
        }
        if (round % 3 == 1) g.pairMeaning = PairMeaning::kArcs;
        // The text made with one worker thread is the reference for the other counts.
        SetWorkerThreads(1);
        const std::string reference = PajekText(g);
        for (const int threads : {2, 3, 5}) {
            SetWorkerThreads(threads);
            std::string streamed;
            std::size_t largest = 0;
            WritePajek(g, [&](std::string_view piece) {
                largest = std::max(largest, piece.size());
                streamed.append(piece);
            });
            ASSERT_EQ(streamed.size(), reference.size()) << round << " threads " << threads;
            // Compared inside ASSERT_TRUE so that a mismatch does not print megabytes of text; the
            // size check before it gives the first clue.
            ASSERT_TRUE(streamed == reference) << round << " threads " << threads;
            // The 1500000-byte label exceeds this limit of 1049600, so it has to be split between
            // pieces.
            EXPECT_LE(largest, (std::size_t{1} << 20) + 1024);
        }
    }
}

// A sink that fails stops the threads and its exception comes out.
TEST(PajekText, FailingSinkStopsTheThreads) {
    struct Restore {
        ~Restore() { SetWorkerThreads(0); }
    } restore;
    SetWorkerThreads(4);
    Graph g;
    g.Initialize(200000);
    // The vertex lines alone come to over 2 MB, so output remains after the second piece, where
    // the sink throws.
    for (std::int32_t i = 0; i < 200000; ++i) g.Set(i, (i * 7 + 1) % 200000);
    int calls = 0;
    EXPECT_THROW(WritePajek(g,
                            [&](std::string_view) {
                                if (++calls == 2) throw Error("full");
                            }),
                 Error);
    // Exactly two calls: once the sink has thrown, it must not be handed another piece.
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace nexorin
