// nexorin-cli stats FILE: Create Network From Input on a Pajek file's text,
// then what generate offers for its networks: the degree table, the charts'
// points, the export and the power-law fit.

#include <CLI/CLI.hpp>
#include <filesystem>
#include <memory>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/network_outputs.h"
#include "network/atomic_file.h"
#include "network/create_from_input.h"

namespace nexorin::cli {

void AddStatsCommand(CLI::App& app) {
    struct Options {
        std::string input;
        NetworkOutputOptions outputs;
    };
    auto options = std::make_shared<Options>();
    CLI::App* stats = app.add_subcommand(
        "stats",
        "Create a network from a Pajek text file, as Create Network From Input does, and write its degree "
        "table, its charts' points, its export or its power-law fit.\n"
        "The console lines go to standard error. The export's title is the file's name without its "
        "directories (\"nets/web.net\" gives data/web.net.wmf, data/web.net_age.wmf and data/web.net.net).");
    stats->add_option("FILE", options->input, "Pajek text to read")->required();
    AddNetworkOutputOptions(*stats, options->outputs);
    stats->callback([options] {
        Graph graph;
        {
            // The reader splits at CR and LF alike, so the file's line breaks
            // need no normalising before it; the text is freed once read.
            const std::string text = ReadWholeFile(options->input);
            CreateNetworkFromInput(text, graph, PrintLinesTo(stderr));
        }
        const std::string title = std::filesystem::path(options->input).filename().string();
        WriteNetworkOutputs(options->outputs, graph, title);
    });
}

}  // namespace nexorin::cli
