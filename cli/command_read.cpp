// nexorin-cli read FILE [-o OUT]: Create Network From Input on a file's text,
// then the network exactly as Save Network to File writes it.

#include <CLI/CLI.hpp>
#include <memory>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "network/atomic_file.h"
#include "network/create_from_input.h"
#include "network/pajek_writer.h"
#include "stats/meant_degrees.h"

namespace nexorin::cli {

void AddReadCommand(CLI::App& app) {
    struct Options {
        std::string input;
        std::string output;
    };
    auto options = std::make_shared<Options>();
    CLI::App* read = app.add_subcommand(
        "read",
        "Create a network from a Pajek text file and write it as a Pajek file (arcs under *Arcs, edges under "
        "*Edges).\n"
        "The console lines go to standard error, followed by notes on how the file was read: pairs listed more "
        "than once, self-loops, sections of both kinds. A read error names the file and the line.");
    read->add_option("FILE", options->input, "Pajek text to read")->required();
    read->add_option("-o,--output", options->output, "Write the network here instead of standard output");
    read->callback([options] {
        const std::string text = ReadWholeFile(options->input);
        Graph graph;
        PajekSections sections;
        ReadingFile(options->input, [&] { sections = CreateNetworkFromInput(text, graph, PrintLinesTo(stderr)); });
        PrintNotes({MixedSectionsNote(sections), RepeatedPairsNote(graph)});
        WriteNetworkOutput(options->output, graph);
    });
}

}  // namespace nexorin::cli
