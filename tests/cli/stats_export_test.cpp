// nexorin-cli stats FILE --export: the files are named after the input's
// file name.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "cli_runner.h"
#include "network/create_from_input.h"
#include "network/pajek_writer.h"

namespace nexorin::test {
namespace {

namespace fs = std::filesystem;

TEST(CliStatsExport, TitleIsTheInputFileName) {
    const std::string dir = MakeTempDir("cli-stats-export");
    fs::create_directories(dir + "/data");
    fs::create_directories(dir + "/nets");
    const std::string text = "*Vertices 5\n*Edges\n1 2\n2 1\n2 3\n3 2\n3 4\n4 3\n1 5\n";
    WriteFile(dir + "/nets/web (v2).net", text);
    const CliResult r = RunCli({"stats", "nets/web (v2).net", "--export"}, dir);
    ASSERT_EQ(r.status, 0) << r.err;

    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir + "/data")) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"web (v2).net.net", "web (v2).net.wmf", "web (v2).net_age.wmf"}));
    Graph graph;
    CreateNetworkFromInput(text, graph, [](const std::string&) {});
    EXPECT_EQ(ReadFile(dir + "/data/web (v2).net.net"), PajekText(graph));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace nexorin::test
