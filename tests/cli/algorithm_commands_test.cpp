#include <gtest/gtest.h>

#include <filesystem>

#include "cli_runner.h"

namespace nexorin::test {
namespace {

namespace fs = std::filesystem;

TEST(CliAlgorithms, PrintTheConsoleLinesOfEachCommand) {
    const std::string dir = MakeTempDir("cli-algorithms");
    const struct {
        std::string command;
        std::string input;
        std::string out;
    } cases[] = {
        // Line breaks of every kind count as the console counts them.
        {"2sat", "1 2\n-1 2\r\n1 -2\r-1 -2\n",
         "Detecting if the graph is 2 Satisfiable.\nA Path from -2 to 2 found\n1 2\n-1 2\n1 -2\n-1 -2\n"
         "The Graph is UNSATISFIABLE.\n\n"},
        {"2sat", "", "Detecting if the graph is 2 Satisfiable.\nThe Graph is SATISFIABLE\n\n"},
        {"2sat", "1 2 3\n4", "Detecting if the graph is 2 Satisfiable.\n1 2 3\n4\nThe Graph is SATISFIABLE\n\n"},
        {"scc", "*Vertices 5\n*Edges\n1 2\n2 1\n2 3\n3 4\n4 3\n4 5\n",
         "Detecting Strongly Connected Components.\n5 is a strongly connected component\n"
         "4 3 is a strongly connected component\n2 1 is a strongly connected component\n\n\n"},
        {"scc", "*Vertices 0\n*Edges\n", "Detecting Strongly Connected Components.\n\n\n"},
        {"biconnected", "*Vertices 3\n*Edges\n1 2\n2 3\n",
         "Solving for Biconnectivity. Detecting articulation points.\n2 is an articulation node.\n"
         "There are 1 articulation points in this graph.\nThe graph is not biconnected.\n\n"},
        {"biconnected", "*Vertices 4\n*Edges\n1 2\n2 3\n3 4\n4 1\n",
         "Solving for Biconnectivity. Detecting articulation points.\nThe graph is biconnected.\n\n"},
        {"mis", "*Vertices 4\n*Edges\n1 2\n2 3\n3 4\n4 1\n",
         "Detecting Maximal Independent Set.\nAll the possibilities are traversed.\n"
         "The maximal independent set is shown below if any.\n1 3 \n\n\n"},
        {"mis", "*Vertices 0\n*Edges\n",
         "Detecting Maximal Independent Set.\nAll the possibilities are traversed.\n"
         "The maximal independent set is shown below if any.\n\n\n\n"},
    };
    for (const auto& c : cases) {
        WriteFile(dir + "/in.txt", c.input);
        const CliResult r = RunCli({c.command, dir + "/in.txt"});
        EXPECT_EQ(r.status, 0) << c.command << " " << c.input;
        EXPECT_EQ(r.out, c.out) << c.command << " " << c.input;
        EXPECT_EQ(r.err, "") << c.command << " " << c.input;
    }
    fs::remove_all(dir);
}

TEST(CliAlgorithms, ErrorsExitOneAfterTheLinesAlreadyWritten) {
    const std::string dir = MakeTempDir("cli-algorithms-errors");
    const struct {
        std::string command;
        std::string input;
        std::string out;
        std::string err;
    } cases[] = {
        {"2sat", "1 2\n\n3 4", "", "There is a problem with the input given!\n"},
        {"2sat", "1 b", "", "Alpha to Integer Conversion Problem in the input file!\n"},
        {"2sat", "1 0", "", "Alpha to Integer Conversion Problem in the input file!\n"},
        {"scc", "*Vertices 5 *Edges 1 7", "", "Edge endpoint 7 is outside the vertex range 1 to 5\n"},
        {"scc", "*Vertices -1 *Edges", "Detecting Strongly Connected Components.\n", "Out of memory\n"},
        {"biconnected", "*Vertices 2 *Edges 1", "", "Number of edges must be even.\n"},
        {"biconnected", "*Vertices -1 *Edges", "", "Out of memory\n"},
        {"mis", "", "", "There is a problem with the input given!\n"},
    };
    for (const auto& c : cases) {
        WriteFile(dir + "/in.txt", c.input);
        const CliResult r = RunCli({c.command, dir + "/in.txt"});
        EXPECT_EQ(r.status, 1) << c.command << " " << c.input;
        EXPECT_EQ(r.out, c.out) << c.command << " " << c.input;
        EXPECT_EQ(r.err, c.err) << c.command << " " << c.input;
    }
    const CliResult missing = RunCli({"mis", dir + "/absent.net"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "Cannot open file " + dir + "/absent.net\n");
    fs::remove_all(dir);
}

TEST(CliAlgorithms, UsageAndHelp) {
    for (const std::string command : {"2sat", "scc", "biconnected", "mis"}) {
        EXPECT_EQ(RunCli({command}).status, 2) << command;
        EXPECT_EQ(RunCli({command, "a", "b"}).status, 2) << command;
        const CliResult help = RunCli({command, "--help"});
        EXPECT_EQ(help.status, 0) << command;
        EXPECT_NE(help.out.find("FILE"), std::string::npos) << command;
    }
    const CliResult help = RunCli({"--help"});
    for (const std::string command : {"2sat", "scc", "biconnected", "mis"}) {
        EXPECT_NE(help.out.find(command), std::string::npos) << command;
    }
}

}  // namespace
}  // namespace nexorin::test
