// nexorin-cli generate ... --degree-chart-image / --age-chart-image: one
// chart in the format its file's extension names, read back here; and the
// program itself needs no Qt until such an option is given.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "../wmf/metafile_checker.h"
#include "cli_runner.h"

namespace nexorin::test {
namespace {

namespace fs = std::filesystem;

std::size_t DrawnPoints(const std::string& pointsText, bool logarithmic) {
    std::istringstream in(pointsText);
    std::size_t count = 0;
    double x = 0, y = 0;
    while (in >> x >> y) count += !logarithmic || (x > 0 && y > 0) ? 1 : 0;
    return count;
}

std::string WithoutBlanks(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

// The vertices of the longest line drawn in red, and every text, from an SVG
// written by Qt's generator (flat groups carrying the pen). Scanned by hand:
// std::regex recurses per character and overflows the stack on long bodies.
struct SvgChart {
    std::size_t redVertices = 0;
    std::string texts;  // all text contents, blanks removed
};

// The number pairs in a path's d or a polyline's points.
std::size_t CountVertices(const std::string& data) {
    std::size_t numbers = 0;
    const char* p = data.c_str();
    while (*p != '\0') {
        char* end = nullptr;
        std::strtod(p, &end);
        if (end != p && (*p != 'e' && *p != 'E')) {
            ++numbers;
            p = end;
        } else {
            ++p;
        }
    }
    return numbers / 2;
}

// The value of attribute name inside tag, or nothing.
std::string Attribute(const std::string& tag, const std::string& name) {
    const std::size_t at = tag.find(" " + name + "=\"");
    if (at == std::string::npos) return {};
    const std::size_t begin = at + name.size() + 3;
    return tag.substr(begin, tag.find('"', begin) - begin);
}

SvgChart ReadSvgChart(const std::string& svg) {
    SvgChart chart;
    for (std::size_t g = svg.find("<g"); g != std::string::npos; g = svg.find("<g", g + 2)) {
        if (svg[g + 2] != ' ' && svg[g + 2] != '>') continue;
        const std::size_t open = svg.find('>', g);
        const std::size_t close = svg.find("</g>", open);
        if (open == std::string::npos || close == std::string::npos) break;
        const std::string attributes = svg.substr(g + 2, open - g - 2);
        const std::string body = svg.substr(open + 1, close - open - 1);
        for (std::size_t t = body.find('<'); t != std::string::npos; t = body.find('<', t + 1)) {
            const std::size_t tagEnd = body.find('>', t);
            if (tagEnd == std::string::npos) break;
            const std::string tag = body.substr(t, tagEnd - t + 1);
            if (attributes.find("stroke=\"#ff0000\"") != std::string::npos &&
                (tag.rfind("<path", 0) == 0 || tag.rfind("<polyline", 0) == 0)) {
                const std::string data = tag.rfind("<path", 0) == 0 ? Attribute(tag, "d") : Attribute(tag, "points");
                chart.redVertices = std::max(chart.redVertices, CountVertices(data));
            }
            if (tag.rfind("<text", 0) == 0) {
                const std::size_t textEnd = body.find('<', tagEnd);
                chart.texts += WithoutBlanks(body.substr(tagEnd + 1, textEnd - tagEnd - 1));
            }
        }
        g = close;
    }
    return chart;
}

// Output of a command run without a shell.
std::string RunTool(const std::vector<std::string>& args) {
    std::string line;
    for (const std::string& a : args) line += "'" + a + "' ";
    std::string output;
    if (std::FILE* pipe = popen(line.c_str(), "r")) {
        char buffer[4096];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
        pclose(pipe);
    }
    return output;
}

struct Raster {
    int width = 0, height = 0;
    std::size_t redPixels = 0;
};

// A PDF page rendered by poppler at 96 dpi, as a binary PPM.
Raster RenderPdf(const std::string& pdf, const std::string& dir) {
    RunTool({"pdftoppm", "-r", "96", "-singlefile", pdf, dir + "/page"});
    const std::string ppm = ReadFile(dir + "/page.ppm");
    Raster raster;
    std::istringstream in(ppm);
    std::string magic;
    int maximum = 0;
    in >> magic >> raster.width >> raster.height >> maximum;
    in.get();
    if (magic != "P6") return {};
    const std::size_t start = static_cast<std::size_t>(in.tellg());
    for (std::size_t i = start; i + 2 < ppm.size(); i += 3) {
        const auto r = static_cast<unsigned char>(ppm[i]), g = static_cast<unsigned char>(ppm[i + 1]),
                   b = static_cast<unsigned char>(ppm[i + 2]);
        raster.redPixels += r > 180 && g < 110 && b < 110 ? 1 : 0;
    }
    return raster;
}

TEST(CliChartImage, EachFormatByItsExtension) {
    const std::string dir = MakeTempDir("cli-chart-image");
    for (const bool linear : {false, true}) {
        SCOPED_TRACE(linear ? "linear" : "logarithmic");
        std::vector<std::string> args = {"generate",          "scale-free",        "-o",
                                         dir + "/net.net",    "--degree-chart",    dir + "/degree.txt",
                                         "--age-chart",       dir + "/age.txt",    "--degree-chart-image",
                                         dir + "/degree.svg", "--age-chart-image", dir + "/age.SVG"};
        if (linear) args.push_back("--linear");
        CliResult r = RunCli(args);
        ASSERT_EQ(r.status, 0) << r.err;
        const SvgChart degree = ReadSvgChart(ReadFile(dir + "/degree.svg"));
        EXPECT_EQ(degree.redVertices, DrawnPoints(ReadFile(dir + "/degree.txt"), !linear));
        EXPECT_NE(degree.texts.find(WithoutBlanks("Scale-Free Graph (500 nodes, m = 6)")), std::string::npos);
        EXPECT_EQ(ReadSvgChart(ReadFile(dir + "/age.SVG")).redVertices,
                  DrawnPoints(ReadFile(dir + "/age.txt"), !linear));

        r = RunCli({"generate", "scale-free", "-o", dir + "/net.net", "--degree-chart-image", dir + "/degree.pdf",
                    "--age-chart-image", dir + "/age.png", "--age-chart", dir + "/age.txt"});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(ReadFile(dir + "/degree.pdf").substr(0, 5), "%PDF-");
        const Raster page = RenderPdf(dir + "/degree.pdf", dir);
        EXPECT_NEAR(page.width, 1000, 1);
        EXPECT_NEAR(page.height, 700, 1);
        EXPECT_GT(page.redPixels, 300u);
        EXPECT_EQ(PngSize(ReadFile(dir + "/age.png")), std::make_pair(2000, 1400));
    }

    const CliResult r = RunCli({"generate", "random", "-o", dir + "/net.net", "--age-chart-image", dir + "/age.wmf"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(wmf::test_support::CheckMetafile(ReadFile(dir + "/age.wmf")).problems.empty());
    fs::remove_all(dir);
}

TEST(CliChartImage, UnknownExtensionIsAUsageError) {
    const std::string dir = MakeTempDir("cli-chart-image-usage");
    EXPECT_EQ(RunCli({"generate", "random", "-o", dir + "/n", "--degree-chart-image", dir + "/d.jpg"}).status, 2);
    EXPECT_EQ(RunCli({"generate", "random", "-o", dir + "/n", "--age-chart-image", dir + "/age"}).status, 2);
    EXPECT_FALSE(fs::exists(dir + "/d.jpg"));
    fs::remove_all(dir);
}

TEST(CliChartImage, UnwritableFileEndsTheCommand) {
    const std::string dir = MakeTempDir("cli-chart-image-fail");
    const std::string path = dir + "/missing/degree.png";
    const CliResult r = RunCli({"generate", "random", "-o", dir + "/n", "--degree-chart-image", path});
    EXPECT_EQ(r.status, 1);
    const std::string message = "Cannot create file " + path + ": No such file or directory\n";
    ASSERT_GE(r.err.size(), message.size());
    EXPECT_EQ(r.err.substr(r.err.size() - message.size()), message);
    fs::remove_all(dir);
}

// The dots per metre a PNG's pHYs chunk states, or 0 without one.
int PngDotsPerMetre(const std::string& png) {
    const std::size_t at = png.find("pHYs");
    if (at == std::string::npos || at + 8 > png.size()) return 0;
    return (static_cast<unsigned char>(png[at + 4]) << 24) | (static_cast<unsigned char>(png[at + 5]) << 16) |
           (static_cast<unsigned char>(png[at + 6]) << 8) | static_cast<unsigned char>(png[at + 7]);
}

// A column-wide figure for a paper, in each format.
TEST(CliChartImage, ImageSizeAndResolution) {
    const std::string dir = MakeTempDir("cli-chart-image-size");
    const CliResult r =
        RunCli({"generate", "scale-free", "-o", dir + "/net.net", "--degree-chart-image", dir + "/degree.png",
                "--age-chart-image", dir + "/age.svg", "--image-size", "85x60mm", "--dpi", "300"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string png = ReadFile(dir + "/degree.png");
    EXPECT_EQ(PngSize(png), std::make_pair(1004, 709));
    EXPECT_EQ(PngDotsPerMetre(png), 11811);  // 300 dpi
    const std::string svg = ReadFile(dir + "/age.svg");
    EXPECT_NE(svg.find(" width=\"85mm\" height=\"60mm\""), std::string::npos);
    EXPECT_GT(ReadSvgChart(svg).redVertices, 200u);  // the age line, by its envelope at this width

    // In pixels, and a PDF of that size at the screen's 96 to the inch.
    ASSERT_EQ(RunCli({"generate", "random", "-o", dir + "/net.net", "--degree-chart-image", dir + "/degree.pdf",
                      "--age-chart-image", dir + "/age.png", "--image-size", "600x400px"})
                  .status,
              0);
    const Raster page = RenderPdf(dir + "/degree.pdf", dir);
    EXPECT_NEAR(page.width, 600, 1);
    EXPECT_NEAR(page.height, 400, 1);
    EXPECT_EQ(PngSize(ReadFile(dir + "/age.png")), std::make_pair(1200, 800));  // 192 dpi unless asked
    fs::remove_all(dir);
}

TEST(CliChartImage, BadImageSizeIsAUsageError) {
    const std::string dir = MakeTempDir("cli-chart-image-size-usage");
    const std::string image = dir + "/d.png";
    for (const std::vector<std::string>& extra : std::vector<std::vector<std::string>>{
             {"--image-size", "85mm"},
             {"--image-size", "85x60cm"},
             {"--image-size", "10x10mm"},  // smaller than 100 pixels a side
             {"--image-size", "0x60mm"},
             {"--dpi", "20"},
             {"--image-size", "2000x1500mm", "--dpi", "1200"},  // a PNG of 94488 pixels a side
         }) {
        std::vector<std::string> args = {"generate", "random", "-o", dir + "/n", "--degree-chart-image", image};
        args.insert(args.end(), extra.begin(), extra.end());
        const CliResult r = RunCli(args);
        EXPECT_EQ(r.status, 2) << extra.back() << ": " << r.err;
        EXPECT_NE(r.err.find(extra.front()), std::string::npos) << r.err;
    }
    // Sizes and resolutions for images only, a resolution for a PNG only.
    EXPECT_EQ(RunCli({"generate", "random", "-o", dir + "/n", "--image-size", "85x60mm"}).status, 2);
    EXPECT_EQ(
        RunCli({"generate", "random", "-o", dir + "/n", "--degree-chart-image", dir + "/d.svg", "--dpi", "300"}).status,
        2);
    EXPECT_FALSE(fs::exists(image));
    fs::remove_all(dir);
}

// --fit draws the fitted line, dashed and inside the plot, and its legend
// with the figures it prints.
TEST(CliChartImage, FitDrawnWithItsLegend) {
    const std::string dir = MakeTempDir("cli-chart-image-fit");
    const CliResult r = RunCli({"generate", "scale-free", "--vertices", "2000", "--avg-edges", "3", "-o",
                                dir + "/net.net", "--fit", "--degree-chart-image", dir + "/degree.svg"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream row(r.out.substr(r.out.find('\n') + 1));
    double alpha = 0, error = 0, ks = 0;
    long long xmin = 0, tail = 0;
    row >> alpha >> error >> xmin >> tail >> ks;
    const std::string texts = ReadSvgChart(ReadFile(dir + "/degree.svg")).texts;
    char expected[64];
    std::snprintf(expected, sizeof expected, "alpha=%.4g", alpha);
    EXPECT_NE(texts.find(expected), std::string::npos) << texts;
    EXPECT_NE(texts.find("xmin=" + std::to_string(xmin)), std::string::npos) << texts;
    EXPECT_NE(texts.find("n_tail=" + std::to_string(tail)), std::string::npos) << texts;
    std::snprintf(expected, sizeof expected, "KSdistance=%.2g", ks);
    EXPECT_NE(texts.find(expected), std::string::npos) << texts;
    const std::string svg = ReadFile(dir + "/degree.svg");
    EXPECT_NE(svg.find("stroke=\"#0000a0\""), std::string::npos);

    // Without --fit, nothing of it.
    ASSERT_EQ(RunCli({"generate", "scale-free", "--vertices", "2000", "--avg-edges", "3", "-o", dir + "/net.net",
                      "--degree-chart-image", dir + "/plain.svg"})
                  .status,
              0);
    const std::string plain = ReadFile(dir + "/plain.svg");
    EXPECT_EQ(plain.find("#0000a0"), std::string::npos);
    EXPECT_EQ(ReadSvgChart(plain).texts.find("alpha"), std::string::npos);
    fs::remove_all(dir);
}

// The program links no Qt library; only the chart module does.
TEST(CliChartImage, ProgramNeedsNoQt) {
    const std::string needed = RunTool({"objdump", "-p", NEXORIN_CLI_PATH});
    ASSERT_NE(needed.find("NEEDED"), std::string::npos);
    EXPECT_EQ(needed.find("Qt6"), std::string::npos) << needed;
}

}  // namespace
}  // namespace nexorin::test
