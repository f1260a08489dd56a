#pragma once
// What the tests of the network file formats share: a scratch directory, a
// network's pairs and labels in a form that compares across formats, and the
// fixtures' expected.tsv, which their make_fixtures.py writes.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "network/graph.h"

namespace nexorin::test {

// A fresh directory for one test, removed with it.
class ScratchDir {
public:
    ScratchDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                ("nexorin-formats-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

using PairSet = std::set<std::pair<std::int32_t, std::int32_t>>;

// The pair with the smaller end first when undirected.
inline std::pair<std::int32_t, std::int32_t> Oriented(std::int32_t a, std::int32_t b, bool undirected) {
    if (undirected && b < a) return {b, a};
    return {a, b};
}

// The distinct stored entries; an undirected network's with the smaller end
// first, so that an edge compares equal whichever way it was listed.
inline PairSet Pairs(const Graph& graph) {
    const bool undirected = graph.pairMeaning != PairMeaning::kArcs;
    PairSet pairs;
    for (std::int32_t v = 0; v < graph.vertexCount; ++v) {
        for (const std::int32_t w : graph.Row(v)) {
            pairs.insert(Oriented(v, w, undirected));
        }
    }
    return pairs;
}

inline std::vector<std::string> Labels(const Graph& graph) {
    std::vector<std::string> labels;
    for (const NodeData& node : graph.nodes) labels.push_back(node.label);
    return labels;
}

inline std::vector<std::string> Split(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = line.find(separator, from);
        fields.push_back(line.substr(from, at - from));
        if (at == std::string::npos) return fields;
        from = at + 1;
    }
}

// File name -> key -> values, from the tab-separated lines of expected.tsv.
using Facts = std::map<std::string, std::map<std::string, std::vector<std::string>>>;

inline Facts ExpectedFacts(const std::string& tsvPath) {
    Facts facts;
    for (const std::string& line : Split(ReadBytes(tsvPath), '\n')) {
        if (line.empty()) continue;
        std::vector<std::string> fields = Split(line, '\t');
        facts[fields[0]][fields[1]] = std::vector<std::string>(fields.begin() + 2, fields.end());
    }
    return facts;
}

}  // namespace nexorin::test
