#include <gtest/gtest.h>

#include <filesystem>

#include "cli_runner.h"

namespace nexorin::test {
namespace {

namespace fs = std::filesystem;

TEST(CliRead, WritesNetworkAndConsoleLines) {
    const std::string dir = MakeTempDir("cli-read");
    WriteFile(dir + "/in.net", "*Vertices 3\n*Edges\n1 2\n2 3\n");
    const CliResult r = RunCli({"read", dir + "/in.net"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "*Vertices 3\r\n1 \"\"\r\n2 \"\"\r\n3 \"\"\r\n*Edges\r\n1 2\r\n2 3\r\n");
    EXPECT_EQ(r.err, "Creating Network from Input.\nDone.\n");

    // Reading its own output reproduces it byte for byte.
    WriteFile(dir + "/again.net", r.out);
    const CliResult again = RunCli({"read", dir + "/again.net", "-o", dir + "/out.net"});
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.out, "");
    EXPECT_EQ(ReadFile(dir + "/out.net"), r.out);
    fs::remove_all(dir);
}

TEST(CliRead, KeepsLabelsAndReadsWeightedArcs) {
    const std::string dir = MakeTempDir("cli-read-labels");
    // as igraph writes a directed, weighted, labelled network; with a comment and a byte-order mark
    WriteFile(dir + "/in.net",
              "\xEF\xBB\xBF% from igraph\n*Vertices 3\n1 \"a b\" 0.5 0.25 1 \"box\" ic \"Red\"\n2 \"c\" 0 0 1\n"
              "*Arcs\n1 2 1 c \"Blue\"\n3 1 2.5\n");
    const CliResult r = RunCli({"read", dir + "/in.net", "-o", dir + "/out.net"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "Creating Network from Input.\nDone.\n");
    // Arcs are saved as arcs.
    EXPECT_EQ(ReadFile(dir + "/out.net"), "*Vertices 3\r\n1 \"a b\"\r\n2 \"c\"\r\n3 \"\"\r\n*Arcs\r\n1 2\r\n3 1\r\n");
    fs::remove_all(dir);
}

TEST(CliRead, CopiesOfIgraphFilesKeepDirectionAndLabels) {
    const std::string dir = MakeTempDir("cli-read-igraph");
    // As python3-igraph writes a directed network with escaped and UTF-8 labels.
    WriteFile(dir + "/in.net",
              "*Vertices 3\n1 \"David \\\"Sniper\\\" X\" 0.5 0.5\n2 \"a\\\\b\"\n3 \"Zo\xC3\xAB \xE6\x9D\xB1\"\n"
              "*Arcs\n1 2 1.5\n2 3 1\n3 1 2\n");
    const CliResult r = RunCli({"read", dir + "/in.net", "-o", dir + "/out.net"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadFile(dir + "/out.net"),
              "*Vertices 3\r\n1 \"David \\\"Sniper\\\" X\"\r\n2 \"a\\\\b\"\r\n3 \"Zo\xC3\xAB \xE6\x9D\xB1\"\r\n"
              "*Arcs\r\n1 2\r\n2 3\r\n3 1\r\n");
    fs::remove_all(dir);
}

TEST(CliRead, NotesOnRepeatsLoopsAndMixedSections) {
    const std::string dir = MakeTempDir("cli-read-notes");
    const struct {
        std::string input;
        std::string notes;
    } cases[] = {
        {"*Vertices 3\n*Edges\n1 2\n2 3\n", ""},
        // as Nexorin writes every edge: listed both ways
        {"*Vertices 3\n*Edges\n1 2\n2 1\n2 3\n3 2\n", "2 repeated pairs merged\n"},
        {"*Vertices 3\n*Edges\n1 2\n1 2\n1 2\n3 3\n2 2\n2 2\n",
         "3 repeated pairs merged; 2 self-loops not counted in degrees\n"},
        {"*Vertices 3\n*Arcs\n1 2\n2 1\n1 1\n", "1 self-loop not counted in degrees\n"},
        {"*Vertices 3\n*Edges\n1 2\n*Arcs\n2 3\n2 3\n",
         "both undirected and directed sections: every pair read as an arc, the kind of the last section\n"
         "1 repeated pair merged\n"},
    };
    for (const auto& c : cases) {
        WriteFile(dir + "/in.net", c.input);
        const CliResult r = RunCli({"read", dir + "/in.net", "-o", dir + "/out.net"});
        EXPECT_EQ(r.status, 0) << c.input;
        EXPECT_EQ(r.err, "Creating Network from Input.\nDone.\n" + c.notes) << c.input;
    }
    fs::remove_all(dir);
}

TEST(CliRead, ErrorsExitOneWithMessageAndNoOutputFile) {
    const std::string dir = MakeTempDir("cli-read-errors");
    // The file and the line, then the window's message or a more precise reason.
    struct Case {
        std::string input;
        std::string message;
    } cases[] = {
        {"", ":1: There is a problem with the input given!\n"},
        {"graph [\n  directed 0\n  node [ id 1 ]\n]\n", ":1: not a Pajek network: no *Vertices line\n"},
        {"% a comment\n1 2\n2 3\n", ":2: not a Pajek network: no *Vertices line\n"},
        {"*Vertices\n", ":1: no vertex count after *Vertices\n"},
        {"*Vertices 2\n1 \"a\"\n", ":2: no *Edges, *Arcs, *Edgeslist, *Arcslist or *Matrix section\n"},
        {"*Vertices 2 *Edges 1 2 1", ":1: Number of edges must be even.\n"},
        {"*Vertices 2 *Edges 1 b", ":1: Alpha to Integer Conversion Problem in the input file!\n"},
        {"*Vertices 2 *Edges 1 3", ":1: Edge endpoint 3 is outside the vertex range 1 to 2\n"},
        {"*Vertices 2\r\n*Edges\r\n\r\n1 b 1\r\n", ":4: Alpha to Integer Conversion Problem in the input file!\n"},
        {"*Vertices 2\n*Arcs\n1 2 1\n2\n", ":4: Number of edges must be even.\n"},
        {"*Vertices 2\n*Arcs 613\n1 2\n2 613\n", ":4: Edge endpoint 613 is outside the vertex range 1 to 2\n"},
    };
    for (const Case& c : cases) {
        WriteFile(dir + "/in.net", c.input);
        const CliResult r = RunCli({"read", dir + "/in.net", "-o", dir + "/out.net"});
        EXPECT_EQ(r.status, 1) << c.input;
        EXPECT_EQ(r.err, dir + "/in.net" + c.message) << c.input;
        EXPECT_FALSE(fs::exists(dir + "/out.net")) << c.input;
    }
    const CliResult missing = RunCli({"read", dir + "/absent.net"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "Cannot open file " + dir + "/absent.net\n");

    WriteFile(dir + "/in.net", "*Vertices 1 *Edges");
    const CliResult unwritable = RunCli({"read", dir + "/in.net", "-o", dir + "/none/out.net"});
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_EQ(unwritable.err, "Creating Network from Input.\nDone.\nCannot create file " + dir +
                                  "/none/out.net: No such file or directory\n");
    fs::remove_all(dir);
}

TEST(CliRead, SizesBeyondTheSquareMatrix) {
    const std::string dir = MakeTempDir("cli-read-sizes");
    // Far beyond any memory: fails before allocating, with no output file.
    WriteFile(dir + "/huge.net", "*Vertices 2000000000\n*Edges\n1 2\n");
    const CliResult huge = RunCli({"read", dir + "/huge.net", "-o", dir + "/out.net"});
    EXPECT_EQ(huge.status, 1);
    EXPECT_EQ(huge.err, "Creating Network from Input.\nOut of memory\n");
    EXPECT_FALSE(fs::exists(dir + "/out.net"));

    // 200000 vertices, a few edges: written back exactly.
    WriteFile(dir + "/wide.net", "*Vertices 200000\n*Edges\n200000 1\n3 199999\n3 2\n3 2\n");
    const CliResult wide = RunCli({"read", dir + "/wide.net", "-o", dir + "/out.net"});
    EXPECT_EQ(wide.status, 0) << wide.err;
    const std::string text = ReadFile(dir + "/out.net");
    EXPECT_EQ(text.substr(0, 24), "*Vertices 200000\r\n1 \"\"\r\n");
    const std::string edges = "*Edges\r\n3 2\r\n3 199999\r\n200000 1\r\n";
    ASSERT_GE(text.size(), edges.size());
    EXPECT_EQ(text.substr(text.size() - edges.size()), edges);
    fs::remove_all(dir);
}

TEST(CliRead, UsageAndHelp) {
    EXPECT_EQ(RunCli({}).status, 2);
    EXPECT_EQ(RunCli({"read"}).status, 2);
    EXPECT_EQ(RunCli({"bogus"}).status, 2);
    const CliResult help = RunCli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("read"), std::string::npos);
    const CliResult readHelp = RunCli({"read", "--help"});
    EXPECT_EQ(readHelp.status, 0);
    EXPECT_NE(readHelp.out.find("FILE"), std::string::npos);
}

}  // namespace
}  // namespace nexorin::test
