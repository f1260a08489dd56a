#include "svg_drawing.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace nexorin::test {

namespace {

// Runs args with its output streams on /dev/null and returns its exit
// status. posix_spawn rather than fork: the window's process has threads of
// its own (file-info gatherers among them), and a forked child that
// allocates before exec can wait forever on a lock one of them held.
int RunProgram(const std::vector<std::string>& args) {
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) return 127;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<SvgPoint> ParsePoints(const std::string& list) {
    std::vector<SvgPoint> points;
    std::istringstream in(list);
    std::string pair;
    while (in >> pair) {
        const auto comma = pair.find(',');
        // Pieces without a comma are skipped, so "1,2 x 3,4" gives two points.
        if (comma == std::string::npos) continue;
        points.push_back({std::stod(pair.substr(0, comma)), std::stod(pair.substr(comma + 1))});
    }
    return points;
}

// The value of the attribute called name in the element starting at from,
// or "0" when it has none.
std::string AttributeAfter(const std::string& svg, std::size_t from, const std::string& name) {
    // Falling back to "0" keeps std::stod from throwing when an element or a numeric attribute is
    // absent.
    if (from == std::string::npos) return "0";
    const std::size_t elementEnd = svg.find('>', from);
    const std::string key = name + "=\"";
    for (std::size_t at = svg.find(key, from); at != std::string::npos && at < elementEnd; at = svg.find(key, at + 1)) {
        // A name must follow white space, or a search for width would stop at stroke-width.
        if (!std::isspace(static_cast<unsigned char>(svg[at - 1]))) continue;
        const std::size_t begin = at + key.size();
        return svg.substr(begin, svg.find('"', begin) - begin);
    }
    return "0";
}

}  // namespace

std::vector<SvgPoint> SvgDrawing::RedLine() const {
    std::vector<SvgPoint> joined;
    for (const auto& chunk : redPolylines) {
        if (chunk.empty()) continue;
        // The shared point is dropped when a chunk continues the line: (0,0) (1,1) and (1,1) (2,0)
        // join to three vertices. The tolerance absorbs tiny differences in the parsed numbers.
        const bool continues = !joined.empty() && std::abs(joined.back().x - chunk.front().x) < 1e-6 &&
                               std::abs(joined.back().y - chunk.front().y) < 1e-6;
        joined.insert(joined.end(), chunk.begin() + (continues ? 1 : 0), chunk.end());
    }
    return joined;
}

bool SvgDrawing::HasText(const std::string& text) const {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

SvgDrawing DrawWithWmf2Svg(const std::string& wmfPath) {
    SvgDrawing drawing;
    // mkstemp writes the final name over the X characters, so this must be a writable array and
    // not a string literal.
    char svgName[] = "/tmp/nexorin-export-svg-XXXXXX";
    const int fd = mkstemp(svgName);
    if (fd < 0) {
        drawing.problem = "no temporary file";
        return drawing;
    }
    close(fd);
    const int status = RunProgram({"wmf2svg", "-o", svgName, wmfPath});
    std::ifstream in(svgName, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    // Removed as soon as it is read, ahead of the checks, so that the early return below leaves no
    // file behind.
    std::remove(svgName);
    const std::string svg = s.str();
    if (status != 0 || svg.find("<svg") == std::string::npos) {
        drawing.problem = "wmf2svg exited with " + std::to_string(status);
        return drawing;
    }
    drawing.converted = true;

    // Plain searches rather than std::regex, whose matcher recurses once per
    // character and would overflow on a long polyline.
    drawing.width = std::stod(AttributeAfter(svg, svg.find("<svg"), "width"));
    drawing.height = std::stod(AttributeAfter(svg, svg.find("<svg"), "height"));
    // A single segment is a <line>, a longer run a <polyline>; both in the
    // order drawn.
    for (std::size_t at = svg.find('<'); at != std::string::npos; at = svg.find('<', at + 1)) {
        // The space in both patterns ends the tag name; "<line" alone would also match
        // <linearGradient>.
        const bool polyline = svg.compare(at, 10, "<polyline ") == 0;
        const bool line = svg.compare(at, 6, "<line ") == 0;
        if (!polyline && !line) continue;
        SvgStroke stroke{AttributeAfter(svg, at, "style"), polyline, {}};
        if (polyline) {
            stroke.points = ParsePoints(AttributeAfter(svg, at, "points"));
        } else {
            const auto number = [&](const char* name) { return std::stod(AttributeAfter(svg, at, name)); };
            stroke.points = {{number("x1"), number("y1")}, {number("x2"), number("y2")}};
        }
        // Copies the points before the stroke is moved away on the next line.
        if (stroke.style.find("stroke:red") != std::string::npos) drawing.redPolylines.push_back(stroke.points);
        drawing.strokes.push_back(std::move(stroke));
    }
    for (std::size_t at = svg.find("<text"); at != std::string::npos; at = svg.find("<text", at + 1)) {
        const std::size_t open = svg.find('>', at);
        const std::size_t close = svg.find("</text>", open);
        if (open == std::string::npos || close == std::string::npos) break;
        std::string content = svg.substr(open + 1, close - open - 1);
        // Only leading white space goes; HasText compares whole strings, so trailing blanks would
        // still count. Content that is all blank becomes empty.
        content.erase(0, content.find_first_not_of(" \t\r\n"));
        drawing.texts.push_back(content);
    }
    return drawing;
}

}  // namespace nexorin::test
