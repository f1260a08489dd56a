// nexorin-cli 2sat|scc|biconnected|mis FILE: the four classic-algorithm
// commands on a file's text, read as the input console holds a loaded file.
// Every console line they append goes to standard output.

#include <CLI/CLI.hpp>
#include <functional>
#include <memory>
#include <string>

#include "algorithms/articulation_points.h"
#include "algorithms/independent_set.h"
#include "algorithms/strong_components.h"
#include "algorithms/two_satisfiability.h"
#include "cli/cli_support.h"
#include "cli/commands.h"
#include "network/atomic_file.h"

namespace nexorin::cli {
namespace {

// True when every break is CR LF already, as in the files Nexorin writes.
bool HasOnlyCrLfBreaks(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) return false;
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return false;
    }
    return true;
}

// The file's text with CR LF line breaks, as the input console stores it;
// a text that has them already is not copied.
std::string ConsoleTextOf(const std::string& path) {
    std::string bytes = ReadWholeFile(path);
    if (HasOnlyCrLfBreaks(bytes)) return bytes;
    return NormalizeLineBreaks(bytes);
}

void AddFileCommand(CLI::App& app, const std::string& name, const std::string& description,
                    const std::function<void(const std::string& text)>& run) {
    auto input = std::make_shared<std::string>();
    CLI::App* command = app.add_subcommand(name, description);
    command->add_option("FILE", *input, "Text file to read as the input console")->required();
    command->callback([input, run] { run(ConsoleTextOf(*input)); });
}

}  // namespace

void AddAlgorithmCommands(CLI::App& app) {
    AddFileCommand(
        app, "2sat",
        "Decide whether the clauses in FILE (two literals each; k is variable k, -k its\n"
        "negation) can be satisfied.",
        [](const std::string& text) { SolveTwoSatisfiability(text, CountInputLines(text), PrintLinesTo(stdout)); });
    AddFileCommand(app, "scc",
                   "List the strongly connected components reachable from vertex 1 of the Pajek\n"
                   "network in FILE, edges directed.",
                   [](const std::string& text) { RunStrongComponentsCommand(text, PrintLinesTo(stdout)); });
    AddFileCommand(app, "biconnected",
                   "List the articulation points of the Pajek network in FILE, edges undirected,\n"
                   "and tell whether it is biconnected.",
                   [](const std::string& text) { RunBiconnectivityCommand(text, PrintLinesTo(stdout)); });
    AddFileCommand(app, "mis",
                   "Find the first largest independent set of the Pajek network in FILE, edges\n"
                   "undirected.",
                   [](const std::string& text) {
                       IndependentSetMap best;
                       RunIndependentSetCommand(text, PrintLinesTo(stdout), best);
                   });
}

}  // namespace nexorin::cli
