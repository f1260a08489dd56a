// nexorin-cli read FILE [-o OUT]: a network file read (a Pajek file as Create
// Network From Input reads text), then the network exactly as Save Network to
// File writes it, or in the format OUT's extension names.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "network/network_file.h"

namespace nexorin::cli {

void AddReadCommand(CLI::App& app) {
    struct Options {
        std::string input;
        std::string output;
        std::string format;
    };
    auto options = std::make_shared<Options>();
    CLI::App* read = app.add_subcommand(
        "read",
        "Create a network from a network file and write it as a Pajek file (arcs under *Arcs, edges under "
        "*Edges), or in the format -o's extension names.\n"
        "FILE may be Pajek, an edge list, Matrix Market, GraphML or GML, compressed with gzip, bzip2, xz or zstd "
        "or not. A Pajek file's console lines go to standard error, followed by notes on how the file was read: "
        "pairs listed more than once, self-loops, sections of both kinds, a header row. A read error names the "
        "file and the line.");
    read->add_option("FILE", options->input, "Network file to read")->required();
    read->add_option("-o,--output", options->output,
                     "Write the network here instead of standard output: .graphml, .gml, .mtx, .edges, .txt, .tsv or "
                     ".csv write those formats, anything else (.net, .dat) Pajek; a further .gz, .bz2, .xz or .zst "
                     "compresses");
    AddFormatOption(*read, options->format);
    read->callback([options] {
        Graph graph;
        const NetworkFileRead read =
            ReadNetworkFile(options->input, graph, ChosenFormat(options->format), PrintLinesTo(stderr));
        for (const std::string& note : ReadNotes(read, graph)) std::fprintf(stderr, "%s\n", note.c_str());
        WriteNetworkOutput(options->output, graph);
    });
}

}  // namespace nexorin::cli
