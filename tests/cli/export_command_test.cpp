// nexorin-cli generate ... --export: the window's export with the charts
// drawn offscreen, read back by wmf2svg and the metafile checker.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "../app/export/svg_drawing.h"
#include "../wmf/metafile_checker.h"
#include "cli_runner.h"

namespace nexorin::test {
namespace {

namespace fs = std::filesystem;

const std::string kRandomTitle = "Random Graph (500 nodes, m = 6)";

std::vector<std::string> Entries(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Points of a chart file written by --degree-chart / --age-chart, counting
// those a logarithmic axis can place, or all of them.
std::size_t DrawnPoints(const std::string& pointsText, bool logarithmic) {
    std::istringstream in(pointsText);
    std::size_t count = 0;
    double x = 0, y = 0;
    while (in >> x >> y) count += !logarithmic || (x > 0 && y > 0) ? 1 : 0;
    return count;
}

void CheckChartFile(const std::string& path, std::size_t points, const std::string& title) {
    SCOPED_TRACE(path);
    const std::string bytes = ReadFile(path);
    const auto checked = wmf::test_support::CheckMetafile(bytes);
    for (const std::string& problem : checked.problems) ADD_FAILURE() << problem;
    EXPECT_EQ(checked.right - checked.left, 1000 * 15);  // 1000 x 700 pixels, 15 units each
    EXPECT_EQ(checked.bottom - checked.top, 700 * 15);

    ASSERT_GT(points, 10u);
    const SvgDrawing drawing = DrawWithWmf2Svg(path);
    ASSERT_TRUE(drawing.converted) << drawing.problem;
    EXPECT_NEAR(drawing.width / drawing.height, 1000.0 / 700.0, 0.01);
    EXPECT_EQ(drawing.RedLine().size(), points);
    if (!title.empty()) {
        EXPECT_TRUE(drawing.HasText(title));
    }
}

struct ExportCase {
    std::vector<std::string> args;
    std::string title;
    bool logarithmic;
};

TEST(CliExport, EveryGeneratorWritesBothChartsAndTheNetwork) {
    const std::vector<ExportCase> cases = {
        {{"random"}, kRandomTitle, true},
        {{"random", "--linear", "--smooth", "0", "--vertices", "300"}, "Random Graph (300 nodes, m = 6)", false},
        {{"scale-free", "--smooth", "5"}, "Scale-Free Graph (500 nodes, m = 6)", true},
        {{"scale-free", "--uniform", "--linear", "--avg-edges", "3"}, "Scale-Free Graph (500 nodes, m = 3)", false},
        {{"biological", "--radius", "0.3", "--smooth", "0"},
         "Biological Graph (500 nodes, m = 6, 2D Euclid, cutoff method = Uniform, radius = 0.30)",
         true},
        {{"biological", "--metric", "3d", "--cutoff", "linear", "--all-at-once", "--linear"},
         "Biological Graph (500 nodes, m = 6, 3D Euclid, cutoff method = Linear, radius = 1.00)",
         false},
    };
    for (const ExportCase& c : cases) {
        SCOPED_TRACE(c.title);
        const std::string dir = MakeTempDir("cli-export");
        fs::create_directory(dir + "/data");
        std::vector<std::string> args = {"generate"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::vector<std::string> plain = args;
        for (const char* extra :
             {"--export", "-o", "net.net", "--degree-chart", "degree.txt", "--age-chart", "age.txt"})
            args.push_back(extra);
        const CliResult r = RunCli(args, dir);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "");

        // Nothing on standard error but the console lines.
        plain.erase(std::remove(plain.begin(), plain.end(), "--linear"), plain.end());
        plain.insert(plain.end(), {"-o", "plain.txt"});
        EXPECT_EQ(r.err, RunCli(plain, dir).err);

        const std::string stem = dir + "/data/" + c.title;
        EXPECT_EQ(Entries(dir + "/data"),
                  (std::vector<std::string>{c.title + ".net", c.title + ".wmf", c.title + "_age.wmf"}));
        EXPECT_EQ(ReadFile(stem + ".net"), ReadFile(dir + "/net.net"));
        CheckChartFile(stem + ".wmf", DrawnPoints(ReadFile(dir + "/degree.txt"), c.logarithmic), c.title);
        CheckChartFile(stem + "_age.wmf", DrawnPoints(ReadFile(dir + "/age.txt"), c.logarithmic), "");
        EXPECT_FALSE(DrawWithWmf2Svg(stem + "_age.wmf").HasText(c.title));
        fs::remove_all(dir);
    }
}

// The last line of a console text, its line break included.
std::string LastLine(const std::string& text) {
    const std::size_t end = text.size() > 0 ? text.size() - 1 : 0;
    const std::size_t start = text.rfind('\n', end > 0 ? end - 1 : 0);
    return start == std::string::npos || end == 0 ? text : text.substr(start + 1);
}

// "Cannot create file <path>", followed by ": <reason>" where the writer
// gives one (the metafile writer always does).
void ExpectCannotCreate(const std::string& line, const std::string& path, bool reasonRequired) {
    const std::string message = "Cannot create file " + path;
    if (!reasonRequired && line == message + "\n") return;
    EXPECT_EQ(line.substr(0, message.size() + 2), message + ": ") << line;
    EXPECT_GT(line.size(), message.size() + 3) << line;
    EXPECT_EQ(line.back(), '\n');
}

// The first file that cannot be created ends the command with its path;
// the files before it stay, the ones after it are not written.
TEST(CliExport, AFileThatCannotBeCreatedStopsTheExportThere) {
    const std::vector<std::string> suffixes = {".wmf", "_age.wmf", ".net"};
    for (std::size_t failing = 0; failing < suffixes.size(); ++failing) {
        SCOPED_TRACE(suffixes[failing]);
        const std::string dir = MakeTempDir("cli-export-fail");
        fs::create_directories(dir + "/data/" + kRandomTitle + suffixes[failing]);
        const CliResult r = RunCli({"generate", "random", "--export", "-o", "net.net"}, dir);
        EXPECT_EQ(r.status, 1);
        ExpectCannotCreate(LastLine(r.err), "data/" + kRandomTitle + suffixes[failing], true);
        for (std::size_t i = 0; i < suffixes.size(); ++i) {
            const fs::path path = dir + "/data/" + kRandomTitle + suffixes[i];
            if (i < failing) {
                EXPECT_TRUE(fs::is_regular_file(path) && fs::file_size(path) > 0) << path;
            } else if (i == failing) {
                EXPECT_TRUE(fs::is_directory(path) && fs::is_empty(path)) << path;
            } else {
                EXPECT_FALSE(fs::exists(path)) << path;
            }
        }
        EXPECT_EQ(Entries(dir + "/data").size(), failing + 1);  // no temporary file left behind
        fs::remove_all(dir);
    }
}

TEST(CliExport, MissingDataDirectoryWritesNothing) {
    const std::string dir = MakeTempDir("cli-export-nodata");
    const CliResult r = RunCli({"generate", "random", "--export"}, dir);
    EXPECT_EQ(r.status, 1);
    const std::string before = "Initialized the network with 500 nodes.\nRandom Graph created.\n";
    EXPECT_EQ(r.err.substr(0, before.size()), before);
    EXPECT_EQ(r.err.substr(before.size()), LastLine(r.err));
    ExpectCannotCreate(LastLine(r.err), "data/" + kRandomTitle + ".wmf", true);
    EXPECT_TRUE(Entries(dir).empty());
    fs::remove_all(dir);
}

TEST(CliExport, ExportingAgainReplacesTheFiles) {
    const std::string dir = MakeTempDir("cli-export-again");
    fs::create_directory(dir + "/data");
    const std::string stem = dir + "/data/" + kRandomTitle;
    for (const char* suffix : {".wmf", "_age.wmf", ".net"}) WriteFile(stem + suffix, std::string(3'000'000, 'x'));
    for (const char* seed : {"1", "2"}) {
        SCOPED_TRACE(seed);
        const CliResult r = RunCli({"generate", "random", "--seed", seed, "--export"}, dir);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(ReadFile(stem + ".net"), r.out);
        for (const char* suffix : {".wmf", "_age.wmf"})
            EXPECT_TRUE(wmf::test_support::CheckMetafile(ReadFile(stem + suffix)).problems.empty()) << suffix;
        EXPECT_EQ(Entries(dir + "/data").size(), 3u);
    }
    fs::remove_all(dir);
}

// The charts are drawn offscreen whatever platform the environment names;
// one that cannot start (xcb without a display) used to abort the program.
TEST(CliExport, IgnoresThePlatformTheEnvironmentNames) {
    const std::string dir = MakeTempDir("cli-export-platform");
    fs::create_directory(dir + "/data");
    const char* display = std::getenv("DISPLAY");
    const std::string savedDisplay = display != nullptr ? display : "";
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const std::string savedPlatform = platform != nullptr ? platform : "";
    ::unsetenv("DISPLAY");
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    const CliResult r = RunCli({"generate", "random", "--export", "-o", "net.net"}, dir);
    if (display != nullptr) ::setenv("DISPLAY", savedDisplay.c_str(), 1);
    if (platform != nullptr) ::setenv("QT_QPA_PLATFORM", savedPlatform.c_str(), 1);
    if (platform == nullptr) ::unsetenv("QT_QPA_PLATFORM");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Entries(dir + "/data").size(), 3u);
    fs::remove_all(dir);
}

TEST(CliExport, HelpStatesTheSizeAndLinearNeedsExport) {
    const CliResult help = RunCli({"generate", "random", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--export"), std::string::npos);
    EXPECT_NE(help.out.find("1000 x 700 pixels"), std::string::npos);
    EXPECT_EQ(RunCli({"generate", "random", "--linear"}).status, 2);
}

}  // namespace
}  // namespace nexorin::test
