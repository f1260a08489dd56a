// nexorin-cli draw FILE -o drawing.svg: the network of a file drawn as the
// window's Draw Network shows it at first and Save Drawing As... saves it.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/drawing_option.h"
#include "drawing/drawing_view.h"
#include "network/network_file.h"

namespace nexorin::cli {

namespace {

// The network to draw, read as `read` reads a file: any format it reads, a
// Pajek file's console lines and the notes on standard error.
void ReadNetworkToDraw(const std::string& path, const std::string& format, Graph& graph) {
    const NetworkFileRead read = ReadNetworkFile(path, graph, ChosenFormat(format), PrintLinesTo(stderr));
    for (const std::string& note : ReadNotes(read, graph)) std::fprintf(stderr, "%s\n", note.c_str());
}

}  // namespace

void AddDrawCommand(CLI::App& app) {
    struct Options {
        std::string input;
        std::string format;
        DrawingOptions drawing;
    };
    auto options = std::make_shared<Options>();
    CLI::App* draw = app.add_subcommand(
        "draw",
        "Draw the network of a network file (any format read reads) into a picture, as the window's Draw Network shows "
        "it: vertices as "
        "dots sized and coloured by degree on a logarithmic scale, with a colour key, edges as thin lines, placed by "
        "a force-directed layout (igraph's Fruchterman-Reingold, seed 1), so the same network always gives the same "
        "picture. The console lines go to standard error, as for read.");
    draw->add_option("FILE", options->input, "Network file to read")->required();
    AddFormatOption(*draw, options->format);
    draw->add_option("-o,--output", options->drawing.file, "The picture: SVG, PDF or PNG, by its extension")
        ->required()
        ->check(DrawingFileCheck());
    AddFigureSizeOptions(*draw, options->drawing.size,
                         "the picture (default " + std::to_string(kDrawingPictureWidth) + "x" +
                             std::to_string(kDrawingPictureHeight) + "px)");
    AddDrawingPartOption(*draw, options->drawing.part, "--part");
    draw->callback([options] {
        CheckDrawingSize(options->drawing, "--image-size", "--dpi");
        Graph graph;
        ReadNetworkToDraw(options->input, options->format, graph);
        DrawIfAsked(options->drawing, graph, "--part");
    });
}

}  // namespace nexorin::cli
