#include <gtest/gtest.h>

#include <filesystem>

#include "../generators/reference_generators.h"
#include "cli_runner.h"
#include "generators/random_graph.h"
#include "network/pajek_writer.h"
#include "stats/degree_table.h"

namespace nexorin::test {
namespace {

namespace fs = std::filesystem;

std::string Table(const Graph& graph) {
    std::string text = "Vertex\tVal\tLabel\n";
    for (std::int32_t v = 0; v < graph.vertexCount; ++v) {
        text += std::to_string(v + 1) + '\t' + std::to_string(graph.Degree(v)) + '\t' + graph.nodes[v].label + '\n';
    }
    return text;
}

// Every model and option against the plain algorithms: network on standard
// output, degree table, console lines on standard error.
TEST(CliGenerate, EveryModelAndOptionMatchesThePlainAlgorithms) {
    const std::string dir = MakeTempDir("cli-generate");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    std::vector<Case> cases = {
        {{"random"}, "Random Graph created."},
        {{"scale-free"}, "Scale-Free Graph created."},
        {{"scale-free", "--uniform"}, "Scale-Free Graph created."},
    };
    for (const char* metric : {"2d", "3d"}) {
        for (const char* cutoff : {"uniform", "linear"}) {
            for (bool allAtOnce : {false, true}) {
                for (const char* radius : {"0", "0.35", "4"}) {
                    std::vector<std::string> args{"biological", "--metric", metric, "--cutoff",
                                                  cutoff,       "--radius", radius};
                    if (allAtOnce) args.push_back("--all-at-once");
                    const std::string method = std::string(cutoff) == "linear" ? "Linear" : "Uniform";
                    cases.push_back({args, "Biological Graph created with " + method + " Probability (" +
                                               (allAtOnce ? "Non-evolutional" : "Evolutional") + ")."});
                }
            }
        }
    }
    const std::int32_t n = 60, m = 3, seed = 77;
    for (Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.begin(), "generate");
        for (const char* extra : {"--vertices", "60", "--avg-edges", "3", "--seed", "77", "--table"}) {
            args.push_back(extra);
        }
        args.push_back(dir + "/table.txt");
        const CliResult r = RunCli(args);
        ASSERT_EQ(r.status, 0) << r.err;

        Graph graph;
        graph.Initialize(n);
        RandomSource source;
        const std::string& model = c.args[0];
        if (model == "random") {
            BuildRandomGraph(graph, source, n, m, seed);
        } else if (model == "scale-free") {
            ReferenceScaleFreeGraph(graph, source, n, m, c.args.size() == 1, seed);
        } else {
            BiologicalGraphOptions options;
            options.seed = seed;
            options.avgEdge = m;
            options.metric = c.args[2] == "3d" ? DistanceMetric::Euclid3D : DistanceMetric::Euclid2D;
            options.cutoffMethod = c.args[4] == "linear" ? CutoffMethod::Linear : CutoffMethod::Uniform;
            options.cutoffRadius = std::stof(c.args[6]);
            options.evolutional = c.args.size() == 7;
            ReferenceBiologicalGraph(graph, options, source);
        }
        EXPECT_EQ(r.out, PajekText(graph)) << args[1];
        EXPECT_EQ(ReadFile(dir + "/table.txt"), Table(graph)) << args[1];
        EXPECT_EQ(r.err, "Initialized the network with 60 nodes.\n" + c.message + "\n");
    }
    fs::remove_all(dir);
}

TEST(CliGenerate, TableAndChartFiles) {
    const std::string dir = MakeTempDir("cli-generate-files");
    // Seed 1, 6 vertices, 2 attempts, preferential: degrees 5, 3, 3, 2, 1, 2.
    const CliResult r =
        RunCli({"generate", "scale-free", "--vertices", "6", "--avg-edges", "2", "-o", dir + "/net.net", "--table",
                dir + "/t.txt", "--degree-chart", dir + "/d.txt", "--age-chart", dir + "/a.txt", "--smooth", "0"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(ReadFile(dir + "/t.txt"),
              "Vertex\tVal\tLabel\n1\t5\tv1\n2\t3\tv2\n3\t3\tv3\n4\t2\tv4\n5\t1\tv5\n6\t2\tv6\n");
    EXPECT_EQ(ReadFile(dir + "/d.txt"), "2\t2\n3\t2\n5\t1\n");
    EXPECT_EQ(ReadFile(dir + "/a.txt"), "0\t5\n1\t3\n2\t3\n3\t2\n4\t1\n5\t2\n");
    EXPECT_EQ(ReadFile(dir + "/net.net").substr(0, 13), "*Vertices 6\r\n");

    // Default smoothing (3): sums over seven places divided by 7.
    const CliResult smoothed = RunCli({"generate", "scale-free", "--vertices", "6", "--avg-edges", "2", "-o",
                                       dir + "/net.net", "--age-chart", dir + "/a.txt"});
    ASSERT_EQ(smoothed.status, 0);
    EXPECT_EQ(ReadFile(dir + "/a.txt"), "0\t1\n1\t2\n2\t2\n3\t2\n4\t1\n5\t1\n");

    // The radius is taken as the nearest float: 1.05 binds the seed-1 pair, 1 does not.
    const CliResult near =
        RunCli({"generate", "biological", "--vertices", "2", "--avg-edges", "1", "--radius", "1.05"});
    EXPECT_NE(near.out.find("*Edges\r\n1 2\r\n2 1\r\n"), std::string::npos) << near.out;
    const CliResult far = RunCli({"generate", "biological", "--vertices", "2", "--avg-edges", "1", "--radius", "1"});
    EXPECT_NE(far.out.find("*Edges"), std::string::npos);
    EXPECT_EQ(far.out.substr(far.out.find("*Edges")), "*Edges\r\n");
    fs::remove_all(dir);
}

TEST(CliGenerate, UsageErrorsNameTheOptionAndRange) {
    struct Case {
        std::vector<std::string> args;
        std::string mention;
    } cases[] = {
        {{"random", "--seed", "0"}, "--seed"},
        {{"random", "--seed", "10001"}, "1 to 10000"},
        {{"random", "--vertices", "1"}, "2 to 10000"},
        {{"scale-free", "--vertices", "10000001"}, "--vertices"},
        {{"random", "--vertices", "1"}, "2 to 10000000"},
        {{"scale-free", "--avg-edges", "0"}, "1 to 100"},
        {{"random", "--avg-edges", "101"}, "--avg-edges"},
        {{"random", "--smooth", "-1"}, "0 to 100"},
        {{"biological", "--radius", "-0.01"}, "--radius"},
        {{"biological", "--radius", "4.5"}, "--radius"},
        {{"biological", "--metric", "4d"}, "--metric"},
        {{"biological", "--cutoff", "square"}, "--cutoff"},
        {{"random", "--uniform"}, "--uniform"},
        {{"scale-free", "--all-at-once"}, "--all-at-once"},
        {{"random", "--seed", "abc"}, "--seed"},
        {{}, "subcommand"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.begin(), "generate");
        const CliResult r = RunCli(args);
        EXPECT_EQ(r.status, 2) << c.mention;
        EXPECT_NE(r.err.find(c.mention), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST(CliGenerate, UnwritableOutputIsAnError) {
    const std::string dir = MakeTempDir("cli-generate-unwritable");
    const CliResult r = RunCli({"generate", "random", "--vertices", "10", "-o", dir + "/none/x.net"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Initialized the network with 10 nodes.\nRandom Graph created.\nCannot create file " + dir +
                         "/none/x.net: No such file or directory\n");
    fs::remove_all(dir);
}

}  // namespace
}  // namespace nexorin::test

namespace nexorin::test {
namespace {

// A value that is no number, or no finite one, is named as such rather than
// called out of range (NaN used to pass every range check).
TEST(CliGenerate, ValuesThatAreNotNumbersAreNamedSo) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"random", "--seed", "abc"}, "--seed: Value abc is not a number"},
        {{"random", "--vertices", "2.5"}, "--vertices: Value 2.5 is not a whole number"},
        {{"scale-free", "--avg-edges", "six"}, "--avg-edges: Value six is not a number"},
        {{"random", "--smooth", ""}, "--smooth"},
        {{"biological", "--radius", "nan"}, "--radius: Value nan is not a finite number"},
        {{"biological", "--radius", "NaN"}, "--radius: Value NaN is not a finite number"},
        {{"biological", "--radius", "inf"}, "--radius: Value inf is not a finite number"},
        {{"biological", "--radius", "-infinity"}, "--radius: Value -infinity is not a finite number"},
        {{"biological", "--radius", "one"}, "--radius: Value one is not a number"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.begin(), "generate");
        const CliResult r = RunCli(args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("not in range"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

}  // namespace
}  // namespace nexorin::test
