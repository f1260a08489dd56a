// nexorin-cli stats FILE and the --fit option of stats and generate.
#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <random>

#include "cli_runner.h"
#include "network/create_from_input.h"
#include "stats/chart_points.h"
#include "stats/degree_table.h"
#include "stats/power_law_fit.h"

namespace nexorin::test {
namespace {

namespace fs = std::filesystem;

std::string Number(double value) {
    char buffer[64];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string PointsText(const std::vector<ChartPoint>& points) {
    std::string text;
    for (const ChartPoint& p : points) text += Number(p.x) + '\t' + Number(p.y) + '\n';
    return text;
}

std::vector<std::int32_t> Degrees(const std::string& pajekText) {
    Graph graph;
    CreateNetworkFromInput(pajekText, graph, [](const std::string&) {});
    std::vector<std::int32_t> degrees;
    for (const DegreeTableRow& row : DegreeTableRows(graph)) degrees.push_back(row.degree);
    return degrees;
}

std::string TableText(const std::vector<std::int32_t>& degrees) {
    std::string text = "Vertex\tVal\tLabel\n";
    for (std::size_t v = 0; v < degrees.size(); ++v) {
        text += std::to_string(v + 1) + '\t' + std::to_string(degrees[v]) + "\t\n";
    }
    return text;
}

// A random directed multigraph in Pajek text, self-loops and repeated pairs
// included, with LF, CR LF and lone CR line breaks mixed.
std::string RandomPajek(std::mt19937& random, std::int32_t n, std::int32_t pairs) {
    std::uniform_int_distribution<std::int32_t> vertex(1, n);
    const char* breaks[] = {"\n", "\r\n", "\r"};
    std::string text = "*Vertices " + std::to_string(n) + "\r\n*Edges\n";
    for (std::int32_t i = 0; i < pairs; ++i) {
        // Hubs at low numbers make the degrees spread.
        const std::int32_t a = vertex(random);
        const std::int32_t b = std::min(vertex(random), vertex(random));
        text += std::to_string(a) + ' ' + std::to_string(b) + breaks[i % 3];
    }
    return text;
}

TEST(CliStats, SmallFileGivesTheTableAndCharts) {
    const std::string dir = MakeTempDir("cli-stats-small");
    // 1-2, 2-3, 2-4 both ways, 4-5 one way (an undirected edge still), 5-5 a
    // self-loop, 6 alone.
    WriteFile(dir + "/net.net", "*Vertices 6\r\n*Edges\r\n1 2\r\n2 1\r\n2 3\r\n3 2\r\n2 4\r\n4 2\r\n4 5\r\n5 5\r\n");
    const CliResult r = RunCli({"stats", dir + "/net.net", "--table", dir + "/t.txt", "--degree-chart", dir + "/d.txt",
                                "--age-chart", dir + "/a.txt", "--smooth", "0"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              "Creating Network from Input.\nDone.\n3 repeated pairs merged; 1 self-loop not counted in degrees\n");
    EXPECT_EQ(ReadFile(dir + "/t.txt"), "Vertex\tVal\tLabel\n1\t1\t\n2\t3\t\n3\t1\t\n4\t2\t\n5\t1\t\n6\t0\t\n");
    EXPECT_EQ(ReadFile(dir + "/d.txt"), "2\t1\n3\t1\n");
    EXPECT_EQ(ReadFile(dir + "/a.txt"), "0\t1\n1\t3\n2\t1\n3\t2\n4\t1\n5\t0\n");
    fs::remove_all(dir);
}

TEST(CliStats, DegreesOfUndirectedFilesCountBothEnds) {
    // Zachary's karate club as python3-igraph writes it, every edge once:
    // the degrees are igraph's (Read_Pajek(f).simplify().degree()).
    const std::string dir = MakeTempDir("cli-stats-karate");
    const std::string fixture = std::string(NEXORIN_TEST_DATA_DIR) + "/../network/pajek/igraph_karate.net";
    const CliResult r = RunCli({"stats", fixture, "--table", dir + "/t.txt"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "Creating Network from Input.\nDone.\n");
    EXPECT_EQ(ReadFile(dir + "/t.txt"), TableText({16, 9, 10, 6, 3, 4, 4, 4, 5, 2, 3, 1, 2, 5, 2, 2,  2,
                                                   2,  2, 3,  2, 2, 2, 5, 3, 3, 2, 4, 3, 4, 4, 6, 12, 17}));
    fs::remove_all(dir);
}

TEST(CliStats, DegreeKindsOfArcs) {
    const std::string dir = MakeTempDir("cli-stats-kinds");
    // 1->2, 2->1, 1->3, 3->3, 1->2 again
    WriteFile(dir + "/arcs.net", "*Vertices 3\n*Arcs\n1 2\n2 1\n1 3\n3 3\n1 2\n");
    const struct {
        const char* kind;
        std::vector<std::int32_t> degrees;
    } kinds[] = {{nullptr, {3, 2, 1}}, {"all", {3, 2, 1}}, {"out", {2, 1, 0}}, {"in", {1, 1, 1}}};
    for (const auto& k : kinds) {
        std::vector<std::string> args{"stats", dir + "/arcs.net", "--table", dir + "/t.txt"};
        if (k.kind != nullptr) args.insert(args.end(), {"--degree", k.kind});
        const CliResult r = RunCli(args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err,
                  "Creating Network from Input.\nDone.\n1 repeated pair merged; 1 self-loop not counted in degrees\n");
        EXPECT_EQ(ReadFile(dir + "/t.txt"), TableText(k.degrees)) << (k.kind ? k.kind : "default");
    }
    // For undirected edges the kind changes nothing, and says so.
    WriteFile(dir + "/edges.net", "*Vertices 3\n*Edges\n1 2\n1 3\n");
    const CliResult edges = RunCli({"stats", dir + "/edges.net", "--degree", "in", "--table", dir + "/t.txt"});
    ASSERT_EQ(edges.status, 0) << edges.err;
    EXPECT_EQ(
        edges.err,
        "Creating Network from Input.\nDone.\n--degree in: the pairs are undirected edges, counted at both ends\n");
    EXPECT_EQ(ReadFile(dir + "/t.txt"), TableText({2, 1, 1}));
    EXPECT_EQ(RunCli({"stats", dir + "/edges.net", "--degree", "total"}).status, 2);
    fs::remove_all(dir);
}

TEST(CliStats, RandomFilesGiveWhatTheCoreComputes) {
    const std::string dir = MakeTempDir("cli-stats-random");
    std::mt19937 random(31);
    for (const char* smooth : {"0", "2", "3"}) {
        const std::string text = RandomPajek(random, 300, 1500);
        WriteFile(dir + "/in.net", text);
        std::vector<std::string> args{"stats",          dir + "/in.net", "--table",     dir + "/t.txt",
                                      "--degree-chart", dir + "/d.txt",  "--age-chart", dir + "/a.txt"};
        if (std::string(smooth) != "3") args.insert(args.end(), {"--smooth", smooth});
        const CliResult r = RunCli(args);
        ASSERT_EQ(r.status, 0) << r.err;
        const std::vector<std::int32_t> degrees = Degrees(text);
        EXPECT_EQ(ReadFile(dir + "/t.txt"), TableText(degrees)) << smooth;
        EXPECT_EQ(ReadFile(dir + "/d.txt"), PointsText(DegreeChartPoints(degrees, std::stoi(smooth)))) << smooth;
        EXPECT_EQ(ReadFile(dir + "/a.txt"), PointsText(AgeChartPoints(degrees, std::stoi(smooth)))) << smooth;
    }
    fs::remove_all(dir);
}

TEST(CliStats, FitPrintsAHeaderAndARow) {
    const std::string dir = MakeTempDir("cli-stats-fit");
    std::mt19937 random(5);
    const std::string text = RandomPajek(random, 2000, 12000);
    WriteFile(dir + "/in.net", text);
    const CliResult r = RunCli({"stats", dir + "/in.net", "--fit"});
    ASSERT_EQ(r.status, 0) << r.err;
    const PowerLawFit fit = FitPowerLaw(Degrees(text));
    EXPECT_EQ(r.out, "alpha\talpha_error\txmin\tn_tail\tks\n" + PowerLawFitRow(fit) + "\n");
    const std::string lines = "Creating Network from Input.\nDone.\n";
    EXPECT_EQ(r.err.substr(0, lines.size()), lines);  // then the note on repeated pairs and loops

    // Without --fit nothing is printed.
    EXPECT_EQ(RunCli({"stats", dir + "/in.net"}).out, "");
    fs::remove_all(dir);
}

TEST(CliStats, GeneratedNetworkFitsAlikeFromGenerateAndFromItsFile) {
    const std::string dir = MakeTempDir("cli-generate-fit");
    const CliResult generated =
        RunCli({"generate", "scale-free", "--vertices", "3000", "--avg-edges", "3", "-o", dir + "/sf.net", "--fit"});
    ASSERT_EQ(generated.status, 0) << generated.err;
    const std::vector<std::int32_t> degrees = Degrees(ReadFile(dir + "/sf.net"));
    EXPECT_EQ(generated.out, PowerLawFitHeader() + "\n" + PowerLawFitRow(FitPowerLaw(degrees)) + "\n");
    const CliResult read = RunCli({"stats", dir + "/sf.net", "--fit"});
    ASSERT_EQ(read.status, 0) << read.err;
    EXPECT_EQ(read.out, generated.out);
    fs::remove_all(dir);
}

TEST(CliStats, ImpossibleFitIsAnErrorAfterTheOtherOutputs) {
    const std::string dir = MakeTempDir("cli-stats-nofit");
    WriteFile(dir + "/in.net", "*Vertices 4\n*Edges\n1 2\n2 1\n3 4\n4 3\n");
    const CliResult r = RunCli({"stats", dir + "/in.net", "--fit", "--table", dir + "/t.txt"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              "Creating Network from Input.\nDone.\n2 repeated pairs merged\nCannot fit a power law: fewer than 2 "
              "distinct positive degrees\n");
    EXPECT_EQ(ReadFile(dir + "/t.txt"), "Vertex\tVal\tLabel\n1\t1\t\n2\t1\t\n3\t1\t\n4\t1\t\n");

    const CliResult small = RunCli({"generate", "random", "--vertices", "8", "-o", dir + "/r.net", "--fit"});
    EXPECT_EQ(small.status, 1);
    EXPECT_EQ(small.out, "");
    EXPECT_NE(small.err.find("Cannot fit a power law: "), std::string::npos) << small.err;
    fs::remove_all(dir);
}

TEST(CliStats, UnreadableInputIsAnError) {
    const std::string dir = MakeTempDir("cli-stats-errors");
    const CliResult missing = RunCli({"stats", dir + "/none.net", "--table", dir + "/t.txt"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "Cannot open file " + dir + "/none.net\n");
    WriteFile(dir + "/bad.net", "*Vertices 3\n*Edges\n1 7\n");
    const CliResult outside = RunCli({"stats", dir + "/bad.net", "--table", dir + "/t.txt"});
    EXPECT_EQ(outside.status, 1);
    EXPECT_EQ(outside.err, dir + "/bad.net:3: Edge endpoint 7 is outside the vertex range 1 to 3\n");
    EXPECT_FALSE(fs::exists(dir + "/t.txt"));
    EXPECT_EQ(RunCli({"stats"}).status, 2);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace nexorin::test
