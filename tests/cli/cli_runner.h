#pragma once
// Runs nexorin-cli as a child process and captures what it printed.

#include <string>
#include <utility>
#include <vector>

namespace nexorin::test {

struct CliResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Arguments are passed without a shell; workDir (if not empty) becomes the
// child's working directory.
CliResult RunCli(const std::vector<std::string>& args, const std::string& workDir = "");

// A fresh empty directory under the system's temporary directory.
std::string MakeTempDir(const std::string& name);
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);

// A PNG's width and height from its header; (0, 0) when it is no PNG.
std::pair<int, int> PngSize(const std::string& png);

}  // namespace nexorin::test
