// nexorin-cli on network files of every format: read and -o in each format
// and compression, --format, the classic algorithms and stats on them, and
// malformed files reported as FILE:LINE: reason with status 1.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli_runner.h"

namespace nexorin::test {
namespace {

namespace fs = std::filesystem;

// A directed network with labels beyond ASCII, a loop and an isolated vertex.
const char* const kPajek =
    "*Vertices 5\r\n1 \"Zoë\"\r\n2 \"東京\"\r\n3 \"a b\"\r\n4 \"x\"\r\n5 \"solo\"\r\n*Arcs\r\n1 2\r\n2 1\r\n2 3\r\n3 "
    "3\r\n"
    "4 1\r\n";

TEST(CliNetworkFormats, EveryFormatAndCompressionReadsBackToTheSamePajekFile) {
    const std::string dir = MakeTempDir("cli-formats");
    WriteFile(dir + "/in.net", kPajek);
    for (const char* extension : {".graphml", ".gml"}) {
        for (const char* compression : {"", ".gz", ".bz2", ".xz", ".zst"}) {
            const std::string out = dir + "/net" + extension + compression;
            const CliResult write = RunCli({"read", dir + "/in.net", "-o", out});
            ASSERT_EQ(write.status, 0) << out << write.err;
            const CliResult back = RunCli({"read", out});
            EXPECT_EQ(back.status, 0) << out << back.err;
            // Labels and direction kept: the same Pajek bytes.
            EXPECT_EQ(back.out, kPajek) << out;
            EXPECT_EQ(back.err, "1 self-loop not counted in degrees\n") << out;
        }
    }
    // Matrix Market keeps the vertices and direction but no labels; an edge
    // list keeps the pairs only.
    ASSERT_EQ(RunCli({"read", dir + "/in.net", "-o", dir + "/net.mtx.gz"}).status, 0);
    EXPECT_EQ(RunCli({"read", dir + "/net.mtx.gz"}).out,
              "*Vertices 5\r\n1 \"\"\r\n2 \"\"\r\n3 \"\"\r\n4 \"\"\r\n5 \"\"\r\n*Arcs\r\n1 2\r\n2 1\r\n2 3\r\n3 3\r\n4 "
              "1\r\n");
    ASSERT_EQ(RunCli({"read", dir + "/in.net", "-o", dir + "/net.csv"}).status, 0);
    EXPECT_EQ(ReadFile(dir + "/net.csv"), "source,target\n0,1\n1,0\n1,2\n2,2\n3,0\n");
    const CliResult csv = RunCli({"read", dir + "/net.csv"});
    EXPECT_EQ(
        csv.out,
        "*Vertices 4\r\n1 \"0\"\r\n2 \"1\"\r\n3 \"2\"\r\n4 \"3\"\r\n*Edges\r\n1 2\r\n2 1\r\n2 3\r\n3 3\r\n4 1\r\n");
    EXPECT_EQ(csv.err, "line 1 read as a header row\n1 repeated pair merged; 1 self-loop not counted in degrees\n");
    // .txt writes an edge list, separated by blanks; a name without a known
    // extension writes Pajek, as ever.
    ASSERT_EQ(RunCli({"read", dir + "/in.net", "-o", dir + "/net.txt"}).status, 0);
    EXPECT_EQ(ReadFile(dir + "/net.txt"), "0 1\n1 0\n1 2\n2 2\n3 0\n");
    ASSERT_EQ(RunCli({"read", dir + "/in.net", "-o", dir + "/net.dat"}).status, 0);
    EXPECT_EQ(ReadFile(dir + "/net.dat"), kPajek);
    fs::remove_all(dir);
}

TEST(CliNetworkFormats, FormatOptionAndContentChooseTheReader) {
    const std::string dir = MakeTempDir("cli-formats-choice");
    const std::string gml =
        "graph [ directed 1 node [ id 7 label \"a\" ] node [ id 9 label \"b\" ] edge [ source 9 "
        "target 7 ] ]\n";
    WriteFile(dir + "/net.txt", gml);  // .txt says nothing: the content decides
    const CliResult byContent = RunCli({"read", dir + "/net.txt"});
    EXPECT_EQ(byContent.status, 0) << byContent.err;
    EXPECT_EQ(byContent.out, "*Vertices 2\r\n1 \"a\"\r\n2 \"b\"\r\n*Arcs\r\n2 1\r\n");
    WriteFile(dir + "/net.edges", gml);  // the extension wins over the content ...
    const CliResult byName = RunCli({"read", dir + "/net.edges"});
    EXPECT_EQ(byName.status, 0);
    EXPECT_EQ(byName.out, "*Vertices 2\r\n1 \"graph\"\r\n2 \"[\"\r\n*Edges\r\n1 2\r\n");
    // ... and --format over both.
    const CliResult forced = RunCli({"read", dir + "/net.edges", "--format", "GML"});
    EXPECT_EQ(forced.out, byContent.out);
    const CliResult unknown = RunCli({"read", dir + "/net.edges", "--format", "xml"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("unknown format xml"), std::string::npos) << unknown.err;
    fs::remove_all(dir);
}

TEST(CliNetworkFormats, MalformedFilesEndWithFileLineAndReason) {
    const std::string dir = MakeTempDir("cli-formats-errors");
    const struct {
        const char* name;
        const char* text;
        const char* reason;
    } cases[] = {
        {"bad.graphml", "<graphml>\n<graph>\n</graf>\n", ":3: not well-formed XML: mismatched tag\n"},
        {"bad.gml", "graph [\n node [ id \"x\" ]\n]\n", ":2: the id must be a whole number\n"},
        {"bad.mtx", "%%MatrixMarket matrix coordinate pattern general\n2 2 1\n3 1\n",
         ":3: entry 3 1 is outside the 2 x 2 matrix\n"},
        {"bad.tsv", "1\t2\n3\n", ":2: an edge list line needs two vertices, this one has one\n"},
    };
    for (const auto& c : cases) {
        const std::string path = dir + "/" + c.name;
        WriteFile(path, c.text);
        for (const char* command : {"read", "stats", "scc", "biconnected", "mis"}) {
            const CliResult r = RunCli({command, path});
            EXPECT_EQ(r.status, 1) << command << " " << c.name;
            EXPECT_EQ(r.err, path + c.reason) << command << " " << c.name;
            EXPECT_EQ(r.out, "") << command << " " << c.name;
        }
    }
    fs::remove_all(dir);
}

// The classic algorithms give on a GraphML or compressed copy what they give
// on the Pajek file, and stats the same table.
TEST(CliNetworkFormats, AlgorithmsAndStatsReadEveryFormat) {
    const std::string dir = MakeTempDir("cli-formats-algorithms");
    WriteFile(dir + "/in.net", kPajek);
    ASSERT_EQ(RunCli({"read", dir + "/in.net", "-o", dir + "/copy.graphml.bz2"}).status, 0);
    ASSERT_EQ(RunCli({"read", dir + "/in.net", "-o", dir + "/copy.net.xz"}).status, 0);
    for (const std::vector<std::string>& command : {std::vector<std::string>{"scc", "--all"},
                                                    {"scc"},
                                                    {"biconnected"},
                                                    {"biconnected", "--articulation-points"},
                                                    {"mis"}}) {
        std::vector<std::string> args = command;
        args.insert(args.begin() + 1, dir + "/in.net");
        const CliResult original = RunCli(args);
        ASSERT_EQ(original.status, 0);
        for (const char* copy : {"/copy.graphml.bz2", "/copy.net.xz"}) {
            args[1] = dir + copy;
            const CliResult r = RunCli(args);
            EXPECT_EQ(r.status, 0) << args[0] << copy << r.err;
            EXPECT_EQ(r.out, original.out) << args[0] << copy;
        }
    }
    const CliResult table = RunCli({"stats", dir + "/in.net", "--table", dir + "/t1.tsv"});
    const CliResult compressed = RunCli({"stats", dir + "/copy.graphml.bz2", "--table", dir + "/t2.tsv"});
    EXPECT_EQ(compressed.status, 0) << compressed.err;
    EXPECT_EQ(ReadFile(dir + "/t2.tsv"), ReadFile(dir + "/t1.tsv"));
    EXPECT_EQ(compressed.err, "1 self-loop not counted in degrees\n");
    EXPECT_EQ(table.err, "Creating Network from Input.\nDone.\n1 self-loop not counted in degrees\n");
    fs::remove_all(dir);
}

}  // namespace
}  // namespace nexorin::test
