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
    EXPECT_EQ(ReadFile(dir + "/out.net"), "*Vertices 3\r\n1 \"a b\"\r\n2 \"c\"\r\n3 \"\"\r\n*Edges\r\n1 2\r\n3 1\r\n");
    fs::remove_all(dir);
}

TEST(CliRead, ErrorsExitOneWithMessageAndNoOutputFile) {
    const std::string dir = MakeTempDir("cli-read-errors");
    struct Case {
        std::string input;
        std::string message;
    } cases[] = {
        {"", "There is a problem with the input given!\n"},
        {"*Vertices 2 *Edges 1", "Number of edges must be even.\n"},
        {"*Vertices 2 *Edges 1 b", "Alpha to Integer Conversion Problem in the input file!\n"},
        {"*Vertices 2 *Edges 1 3", "Edge endpoint 3 is outside the vertex range 1 to 2\n"},
        {"*Vertices 2\n*Edges\n1 b 1\n", "Alpha to Integer Conversion Problem in the input file!\n"},
        {"*Vertices 2\n*Arcs\n1 2 1\n2\n", "Number of edges must be even.\n"},
    };
    for (const Case& c : cases) {
        WriteFile(dir + "/in.net", c.input);
        const CliResult r = RunCli({"read", dir + "/in.net", "-o", dir + "/out.net"});
        EXPECT_EQ(r.status, 1) << c.input;
        EXPECT_EQ(r.err, c.message) << c.input;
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
