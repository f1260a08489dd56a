// nexorin-cli draw FILE -o drawing.svg and generate ... --drawing: the
// drawing in every format and size, the same picture each time and from
// both commands, and the program's answers to wrong usage.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "cli_runner.h"

namespace nexorin::test {
namespace {

namespace fs = std::filesystem;

// 12 vertices and 15 distinct edges, some listed twice or both ways, and a
// self-loop, drawn as nothing.
const char* const kSmallNetwork =
    "*Vertices 12\n*Edges\n"
    "1 2\n2 3\n3 1\n3 4\n4 5\n5 6\n6 4\n7 8\n8 9\n9 7\n1 7\n10 11\n11 12\n12 10\n5 10\n"
    "2 1\n1 2\n4 4\n";

// Counts a match at each position, overlapping ones too, because the search resumes one character
// after the last hit. Searching for "<circle" counts start tags only, since a closing tag begins
// with "</".
std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

// Gives each test a directory of its own with small.net already in it. Path only builds a name
// inside that directory, so it serves equally for files the program has yet to write and for ones
// that must stay missing.
class CliDraw : public ::testing::Test {
protected:
    void SetUp() override {
        // The running test's name is part of the directory name, so tests of this fixture do not
        // share files even when they run side by side.
        dir_ = MakeTempDir("cli-draw-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        WriteFile(Path("small.net"), kSmallNetwork);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Path(const std::string& name) const { return dir_ + "/" + name; }

    std::string dir_;
};

TEST_F(CliDraw, DrawsEveryVertexAndEdgeOnceAsReadSaysItReadThem) {
    const CliResult r = RunCli({"draw", Path("small.net"), "-o", Path("small.svg")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    // What read says on standard error, read says here.
    EXPECT_NE(r.err.find("Creating Network from Input."), std::string::npos) << r.err;
    // The input lists the pair 1 2 three times in all, counting 2 1, so the program has repeats to
    // report.
    EXPECT_NE(r.err.find("repeated pairs merged"), std::string::npos) << r.err;
    const std::string svg = ReadFile(Path("small.svg"));
    // The counts are exact, so the rest of the picture, such as the degree key, must not use
    // circle or polyline elements. Of 18 edge lines, two repeat 1 2 and one is the loop 4 4, which
    // leaves 15 polylines.
    EXPECT_EQ(Count(svg, "<circle"), 12u);
    EXPECT_EQ(Count(svg, "<polyline"), 15u);
    EXPECT_NE(svg.find("viewBox=\"0 0 1000 800\""), std::string::npos);
    EXPECT_NE(svg.find(">Degree</text>"), std::string::npos);
    // Any format read reads: the same network as GraphML, compressed, draws alike.
    ASSERT_EQ(RunCli({"read", Path("small.net"), "-o", Path("small.graphml.gz")}).status, 0);
    const CliResult graphml = RunCli({"draw", Path("small.graphml.gz"), "-o", Path("graphml.svg")});
    ASSERT_EQ(graphml.status, 0) << graphml.err;
    const std::string fromGraphml = ReadFile(Path("graphml.svg"));
    EXPECT_EQ(Count(fromGraphml, "<circle"), 12u);
    EXPECT_EQ(Count(fromGraphml, "<polyline"), 15u);
}

TEST_F(CliDraw, TheSameNetworkGivesTheSamePictureEachTime) {
    ASSERT_EQ(RunCli({"draw", Path("small.net"), "-o", Path("a.svg")}).status, 0);
    ASSERT_EQ(RunCli({"draw", Path("small.net"), "-o", Path("b.svg")}).status, 0);
    // The comparison is byte for byte, so nothing that varies between runs, such as a time or an
    // unseeded random layout, may reach the file.
    EXPECT_EQ(ReadFile(Path("a.svg")), ReadFile(Path("b.svg")));
    // A generated network draws as the file it was saved to draws.
    ASSERT_EQ(RunCli({"generate", "scale-free", "--vertices", "400", "--avg-edges", "2", "-o", Path("sf.net"),
                      "--drawing", Path("generated.svg")})
                  .status,
              0);
    ASSERT_EQ(RunCli({"draw", Path("sf.net"), "-o", Path("read.svg")}).status, 0);
    const std::string generated = ReadFile(Path("generated.svg"));
    EXPECT_EQ(Count(generated, "<circle"), 400u);
    // One picture comes from the network in memory and the other from sf.net, so saving and
    // reading must not change anything the layout depends on.
    EXPECT_EQ(generated, ReadFile(Path("read.svg")));
}

TEST_F(CliDraw, PngAndPdfAtTheSizesAskedFor) {
    ASSERT_EQ(RunCli({"draw", Path("small.net"), "-o", Path("own.png")}).status, 0);
    // With no size given the drawing is 1000 x 800 pixels at 96 to the inch, as in the SVG's
    // viewBox; 192 dpi doubles both sides.
    EXPECT_EQ(PngSize(ReadFile(Path("own.png"))), std::make_pair(2000, 1600));  // 192 dpi
    ASSERT_EQ(
        RunCli({"draw", Path("small.net"), "-o", Path("paper.png"), "--image-size", "85x60mm", "--dpi", "300"}).status,
        0);
    // Sides are rounded to the nearest pixel: 85 / 25.4 * 300 = 1003.9 gives 1004, and 60 / 25.4 *
    // 300 = 708.7 gives 709.
    EXPECT_EQ(PngSize(ReadFile(Path("paper.png"))), std::make_pair(1004, 709));
    ASSERT_EQ(RunCli({"draw", Path("small.net"), "-o", Path("paper.svg"), "--image-size", "85x60mm"}).status, 0);
    EXPECT_NE(ReadFile(Path("paper.svg")).find("width=\"85mm\" height=\"60mm\""), std::string::npos);
    ASSERT_EQ(RunCli({"draw", Path("small.net"), "-o", Path("paper.pdf"), "--image-size", "85x60mm"}).status, 0);
    const std::string pdf = ReadFile(Path("paper.pdf"));
    // Searching backwards from position 0 can match only there, so this tests that the file starts
    // with %PDF.
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    // The page is in whole points: 85 / 25.4 * 72 = 240.9 becomes 241 and 60 / 25.4 * 72 = 170.1
    // becomes 170.
    EXPECT_NE(pdf.find("/MediaBox [0 0 241.000000 170.000000]"), std::string::npos);  // 85 x 60 mm in points
    ASSERT_EQ(RunCli({"generate", "biological", "--metric", "3d", "--vertices", "200", "--radius", "0.4", "--drawing",
                      Path("spatial.png"), "--drawing-view", "xz", "--drawing-size", "400x300px", "--drawing-dpi", "96",
                      "-o", Path("spatial.net")})
                  .status,
              0);
    EXPECT_EQ(PngSize(ReadFile(Path("spatial.png"))), std::make_pair(400, 300));
}

TEST_F(CliDraw, ANetworkAboveTheLimitNeedsAPart) {
    // The arguments both runs share. --drawing-size is accepted only together with --drawing,
    // which each run appends for itself. The vertex count is one above the limit, the smallest
    // network that must be refused.
    const std::vector<std::string> generate{"generate", "biological", "--vertices",  "100001",         "--radius",
                                            "0.001",    "-o",         Path("b.net"), "--drawing-size", "200x150px"};
    std::vector<std::string> whole = generate;
    whole.insert(whole.end(), {"--drawing", Path("whole.png")});
    const CliResult refused = RunCli(whole);
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("The network has 100001 vertices; a drawing shows at most 100000. Choose "
                               "--drawing-part largest-component or --drawing-part sample."),
              std::string::npos)
        << refused.err;
    EXPECT_FALSE(fs::exists(Path("whole.png")));
    std::vector<std::string> sample = generate;
    sample.insert(sample.end(), {"--drawing", Path("sample.svg"), "--drawing-part", "sample"});
    ASSERT_EQ(RunCli(sample).status, 0);
    // The sample fills the limit exactly: one of the 100001 vertices is left out.
    EXPECT_EQ(Count(ReadFile(Path("sample.svg")), "<circle"), 100000u);
}

TEST_F(CliDraw, WrongUsageAndUnreadableFiles) {
    // Status 2 stands for wrong usage, found in the arguments, and status 1 for a file that cannot
    // be read or created. The pixel limit applies after scaling by the resolution: 8000 pixels at
    // 600 dpi make 8000 * 600 / 96 = 50000 a side.
    const struct {
        std::vector<std::string> args;
        int status;
        std::string says;
    } cases[] = {
        {{"draw", Path("small.net"), "-o", Path("d.txt")}, 2, "must end in .svg, .pdf or .png"},
        {{"draw", Path("small.net")}, 2, "--output is required"},
        {{"draw", Path("small.net"), "-o", Path("d.svg"), "--dpi", "300"}, 2, "--dpi: needs a PNG drawing"},
        {{"draw", Path("small.net"), "-o", Path("d.png"), "--image-size", "8000x8000px", "--dpi", "600"},
         2,
         "at most 20000 pixels a side"},
        {{"draw", Path("small.net"), "-o", Path("d.svg"), "--part", "half"}, 2, "--part"},
        {{"generate", "random", "--drawing-size", "100x100mm"}, 2, "--drawing-size requires --drawing"},
        {{"generate", "random", "--drawing-part", "sample"}, 2, "--drawing-part requires --drawing"},
        {{"draw", Path("missing.net"), "-o", Path("d.svg")}, 1, "Cannot open file"},
        {{"draw", Path("bad.net"), "-o", Path("d.svg")}, 1, "bad.net:3: Edge endpoint 9 is outside the vertex range"},
        {{"draw", Path("small.net"), "-o", Path("missing/d.svg")}, 1, "Cannot create file"},
    };
    // The table holds only the path, so the file has to exist before the loop runs. Its third line
    // names vertex 9 of 3, hence the ":3:" in the expected message.
    WriteFile(Path("bad.net"), "*Vertices 3\n*Edges\n1 9\n");
    for (const auto& c : cases) {
        const CliResult r = RunCli(c.args);
        EXPECT_EQ(r.status, c.status) << c.args.back() << ": " << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
    // Checked once after the loop, this covers each case that names d.svg, whether it failed on
    // its arguments or on its input.
    EXPECT_FALSE(fs::exists(Path("d.svg")));
}

TEST_F(CliDraw, TheProgramItselfLinksNeitherQtNorIgraph) {
    std::string needed;
    // The macro has to be a string literal, as it is joined to its neighbours at compile time. The
    // single quotes keep a path with blanks in one piece for the shell that popen starts.
    if (std::FILE* pipe = popen("objdump -p '" NEXORIN_CLI_PATH "'", "r")) {
        char buffer[4096];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) needed.append(buffer, n);
        pclose(pipe);
    }
    // Without this check an objdump that is absent or fails would leave the text empty, and the
    // two searches below would pass without having looked at anything.
    ASSERT_NE(needed.find("NEEDED"), std::string::npos);
    EXPECT_EQ(needed.find("igraph"), std::string::npos) << needed;
    EXPECT_EQ(needed.find("Qt6"), std::string::npos) << needed;
    EXPECT_NE(RunCli({"--help"}).out.find("draw"), std::string::npos);
}

}  // namespace
}  // namespace nexorin::test
