// nexorin-cli stats FILE: Create Network From Input on a Pajek file's text,
// then what generate offers for its networks: the degree table, the charts'
// points, the export and the power-law fit.

#include <CLI/CLI.hpp>
#include <filesystem>
#include <memory>
#include <vector>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/network_outputs.h"
#include "cli/setting_checks.h"
#include "network/network_file.h"
#include "stats/meant_degrees.h"

namespace nexorin::cli {

void AddStatsCommand(CLI::App& app) {
    struct Options {
        std::string input;
        std::string degree = "all";
        std::string format;
        NetworkOutputOptions outputs;
    };
    auto options = std::make_shared<Options>();
    CLI::App* stats = app.add_subcommand(
        "stats",
        "Create a network from a network file (a Pajek file as Create Network From Input does; an edge list, "
        "Matrix Market, GraphML or GML file, compressed or not, as read does), and write its degree "
        "table, its charts' points, its export or its power-law fit.\n"
        "The degrees are those the file means: an undirected edge listed once counts at both ends, a pair listed "
        "twice or a self-loop does not add to a degree (as python3-igraph's Read_Pajek(f).simplify().degree()).\n"
        "The console lines go to standard error, followed by notes on how the file was read. A read error names "
        "the file and the line. The export's title is the file's name without its directories (\"nets/web.net\" "
        "gives data/web.net.wmf, data/web.net_age.wmf and data/web.net.net).");
    stats->add_option("FILE", options->input, "Network file to read")->required();
    AddFormatOption(*stats, options->format);
    AddNetworkOutputOptions(*stats, options->outputs);
    stats
        ->add_option("--degree", options->degree,
                     "For arcs (*Arcs, *Arcslist, *Matrix): count out-, in- or all (in + out) neighbours; default "
                     "all, as igraph and NetworkX count. The degree chart's title then names the kind, e.g. "
                     "\"web.net (out-degree)\". Undirected edges count at both ends whatever the kind")
        ->check(OneOf(kDegreeKindNames));
    stats->callback([options] {
        Graph graph;
        // The Pajek reader splits at CR and LF alike, so the file's line
        // breaks need no normalising before it; the text is freed once read.
        const NetworkFileRead read =
            ReadNetworkFile(options->input, graph, ChosenFormat(options->format), PrintLinesTo(stderr));
        NetworkOutputOptions outputs = options->outputs;
        outputs.degreeKind = DegreeKindNamed(options->degree).value_or(DegreeKind::kAll);
        std::string kindNote;
        if (outputs.degreeKind != DegreeKind::kAll && !HasArcs(graph)) {
            kindNote = "--degree " + options->degree + ": the pairs are undirected edges, counted at both ends";
        }
        const std::vector<std::int32_t> degrees = MeantDegrees(graph, outputs.degreeKind);
        PrintReadNotes(read, RepeatedPairsNote(graph, degrees, outputs.degreeKind));
        PrintNotes({kindNote});
        const std::string title = std::filesystem::path(options->input).filename().string() +
                                  DegreeKindTitleSuffix(graph, outputs.degreeKind);
        WriteNetworkOutputs(outputs, graph, title, &degrees);
    });
}

}  // namespace nexorin::cli
