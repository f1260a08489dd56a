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
        // reading errors name the file (replacing @) and the line
        {"scc", "*Vertices 5 *Edges 1 7", "", "@:1: Edge endpoint 7 is outside the vertex range 1 to 5\n"},
        {"scc", "*Vertices -1 *Edges", "Detecting Strongly Connected Components.\n", "Out of memory\n"},
        {"biconnected", "*Vertices 2\n*Edges\n1 2\n1\n", "", "@:4: Number of edges must be even.\n"},
        {"biconnected", "*Vertices -1 *Edges", "", "Out of memory\n"},
        {"mis", "", "", "@:1: There is a problem with the input given!\n"},
        // A file whose name says nothing is read as what its content shows.
        {"mis", "Creator \"igraph\"\ngraph\n[\n", "", "@:3: the graph's '[' has no ']'\n"},
        {"mis", "hello\n", "", "@:1: not a Pajek network: no *Vertices line\n"},
    };
    for (const auto& c : cases) {
        WriteFile(dir + "/in.txt", c.input);
        const CliResult r = RunCli({c.command, dir + "/in.txt"});
        EXPECT_EQ(r.status, 1) << c.command << " " << c.input;
        EXPECT_EQ(r.out, c.out) << c.command << " " << c.input;
        std::string err = c.err;
        if (err[0] == '@') err.replace(0, 1, dir + "/in.txt");
        EXPECT_EQ(r.err, err) << c.command << " " << c.input;
    }
    const CliResult missing = RunCli({"mis", dir + "/absent.net"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "Cannot open file " + dir + "/absent.net\n");
    fs::remove_all(dir);
}

TEST(CliAlgorithms, EveryComponentAndTextbookArticulationPointsOnRequest) {
    const std::string dir = MakeTempDir("cli-algorithms-options");
    // Two triangles joined at vertex 3, an arc into vertex 1 from vertex 6, and vertex 7 alone.
    WriteFile(dir + "/in.net", "*Vertices 7\n*Arcs\n1 2\n2 3\n3 1\n3 4\n4 5\n5 3\n6 1\n");
    const std::string detecting = "Detecting Strongly Connected Components.\n";
    const std::string component = " is a strongly connected component\n";
    const CliResult reachable = RunCli({"scc", dir + "/in.net"});
    EXPECT_EQ(reachable.out, detecting + "5 4 3 2 1" + component + "\n\n");
    const CliResult every = RunCli({"scc", dir + "/in.net", "--all"});
    EXPECT_EQ(every.out, detecting + "5 4 3 2 1" + component + "6" + component + "7" + component + "\n\n");

    const std::string solving = "Solving for Biconnectivity. Detecting articulation points.\n";
    // By default vertex 7, alone, makes every other vertex one whose removal
    // leaves the rest disconnected.
    const std::string allSix =
        "1 is an articulation node.\n2 is an articulation node.\n3 is an articulation node.\n"
        "4 is an articulation node.\n5 is an articulation node.\n6 is an articulation node.\n"
        "There are 6 articulation points in this graph.\nThe graph is not biconnected.\n\n";
    EXPECT_EQ(RunCli({"biconnected", dir + "/in.net"}).out, solving + allSix);
    const CliResult textbook = RunCli({"biconnected", dir + "/in.net", "--articulation-points"});
    EXPECT_EQ(textbook.out, solving +
                                "1 is an articulation node.\n3 is an articulation node.\n"
                                "There are 2 articulation points in this graph.\nThe graph is not biconnected.\n\n");
    WriteFile(dir + "/two.net", "*Vertices 6\n*Edges\n1 2\n2 3\n3 1\n4 5\n5 6\n6 4\n");
    EXPECT_EQ(RunCli({"biconnected", dir + "/two.net"}).out, solving + allSix);
    EXPECT_EQ(RunCli({"biconnected", dir + "/two.net", "--articulation-points"}).out,
              solving + "There are 0 articulation points in this graph.\nThe graph is not biconnected.\n\n");

    // Each command's help says which vertices the default covers.
    EXPECT_NE(RunCli({"scc", "--help"}).out.find("reachable from vertex 1"), std::string::npos);
    EXPECT_NE(RunCli({"biconnected", "--help"}).out.find("not all connected without it"), std::string::npos);
    EXPECT_EQ(RunCli({"mis", dir + "/in.net", "--all"}).status, 2);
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
