/*
 * Defines the drawing options, checks their values and hands a drawing request to a module that is
 * loaded at run time. The work falls into three stages: the Add functions bind options and check
 * single values during parsing, CheckDrawingSize then judges the values that depend on each other,
 * and DrawIfAsked does the drawing once a graph exists. DrawingOptions carries the choices between
 * the stages as plain text, which is turned into enum values only for the request. An empty text
 * means that the option was not given.
 */
#include "cli/drawing_option.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <map>

#include "cli/chart_module.h"
#include "cli/chart_module_loader.h"
#include "drawing/drawing_part.h"
#include "drawing/drawing_view.h"
#include "network/errors.h"
#include "network/graph.h"

namespace nexorin::cli {

namespace {

// The names here and in the IsMember lists below must stay the same. A name accepted there but
// absent from its map would make at() throw std::out_of_range when the drawing starts.
const std::map<std::string, DrawingPart> kParts{
    {"largest-component", DrawingPart::kLargestComponent},
    {"sample", DrawingPart::kSample},
};
const std::map<std::string, DrawingPlane> kViews{
    {"turned", DrawingPlane::kTurned},
    {"xy", DrawingPlane::kXY},
    {"xz", DrawingPlane::kXZ},
    {"yz", DrawingPlane::kYZ},
};

// The character is taken as unsigned because std::tolower is undefined for negative values, which
// bytes of non-ASCII file names can be.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The extension must be passed in lower case, as only the path is lowered. The path must also be
// strictly longer: a.SVG ends in .svg, but a file named just .svg does not count.
bool EndsWith(const std::string& path, const std::string& extension) {
    const std::string lower = Lower(path);
    return lower.size() > extension.size() &&
           lower.compare(lower.size() - extension.size(), extension.size(), extension) == 0;
}

}  // namespace

const CLI::Validator& DrawingFileCheck() {
    static const CLI::Validator check(
        [](std::string& path) {
            for (const char* extension : {".svg", ".pdf", ".png"}) {
                if (EndsWith(path, extension)) return std::string();
            }
            return std::string("the file name must end in .svg, .pdf or .png");
        },
        "FILE");
    return check;
}

// The resolution test comes before the early return so that it also catches SVG and PDF, which
// have no pixel limit and skip the rest.
void CheckDrawingSize(const DrawingOptions& options, const std::string& sizeOption, const std::string& dpiOption) {
    const bool png = EndsWith(options.file, ".png");
    if (options.size.dpiGiven && !png) throw CLI::ValidationError(dpiOption, "needs a PNG drawing");
    if (!png) return;
    const FigureSize& size = options.size.size;
    // When no size was given, the default picture size is tested instead, and in pixels whatever
    // unit is stored, because the defaults are pixel counts. A high resolution alone can thus
    // exceed the limit.
    const bool own = size.IsChartsOwn();
    const FigureUnit unit = own ? FigureUnit::Pixels : size.unit;
    for (const double side : {own ? kDrawingPictureWidth : size.width, own ? kDrawingPictureHeight : size.height}) {
        if (PngPixels(side, unit, size.pngDpi) > kMaxPngPixels) {
            std::string both = sizeOption;
            both += " and ";
            both += dpiOption;
            throw CLI::ValidationError(
                both, "a PNG is drawn with at most " + std::to_string(kMaxPngPixels) + " pixels a side");
        }
    }
}

CLI::Option* AddDrawingPartOption(CLI::App& command, std::string& part, const std::string& name) {
    return command
        .add_option(name, part,
                    "For a network of more than " + std::to_string(kMaxDrawnVertices) +
                        " vertices, which the drawing cannot show whole: largest-component (when that has more than " +
                        std::to_string(kMaxDrawnVertices) + " vertices, the " + std::to_string(kMaxDrawnVertices) +
                        " nearest to its best-connected vertex) or sample (" + std::to_string(kMaxDrawnVertices) +
                        " vertices at random, with the edges among them)")
        ->check(CLI::IsMember({"largest-component", "sample"}));
}

CLI::Option* AddDrawingViewOption(CLI::App& command, std::string& view, const std::string& name) {
    return command
        .add_option(name, view,
                    "For a 3D network: turned (the window's first view, default), xy, xz or yz (seen along the "
                    "third axis)")
        ->check(CLI::IsMember({"turned", "xy", "xz", "yz"}));
}

void AddDrawingOptions(CLI::App& command, DrawingOptions& options, bool withView) {
    CLI::Option* drawing =
        command
            .add_option("--drawing", options.file,
                        "Also draw the network into this file as the window's Draw Network shows it: SVG, PDF or PNG, "
                        "by its extension; a biological network at its coordinates, any other by a force-directed "
                        "layout (igraph's Fruchterman-Reingold, seed 1)")
            ->check(DrawingFileCheck());
    AddFigureSizeOptions(command, options.size,
                         "the drawing (default " + std::to_string(kDrawingPictureWidth) + "x" +
                             std::to_string(kDrawingPictureHeight) + "px)",
                         "--drawing-size", "--drawing-dpi");
    // These two options are created by AddFigureSizeOptions under the names passed above, so they
    // are looked up by name afterwards; get_option throws if the names differ.
    command.get_option("--drawing-size")->needs(drawing);
    command.get_option("--drawing-dpi")->needs(drawing);
    AddDrawingPartOption(command, options.part, "--drawing-part")->needs(drawing);
    if (withView) AddDrawingViewOption(command, options.view, "--drawing-view")->needs(drawing);
}

// The request borrows the graph by pointer, so the module must finish with it before this call
// returns.
void DrawIfAsked(const DrawingOptions& options, const Graph& graph, const std::string& partOption) {
    if (options.file.empty()) return;
    DrawingRequest request;
    request.graph = &graph;
    request.image = options.file;
    request.imageSize = options.size.size;
    // A given part is passed on even for a small network. Without one, a graph of exactly
    // kMaxDrawnVertices vertices is still accepted and one more is refused, before the module is
    // loaded.
    if (!options.part.empty()) {
        request.part = kParts.at(options.part);
    } else if (graph.vertexCount > kMaxDrawnVertices) {
        throw Error(TooLargeToDrawMessage(graph.vertexCount, kMaxDrawnVertices) + " Choose " + partOption +
                    " largest-component or " + partOption + " sample.");
    }
    if (!options.view.empty()) {
        request.planeGiven = true;
        request.plane = kViews.at(options.view);
    }
    std::string error;
    // The entry is looked up at the first drawing and kept for later ones; if the lookup throws,
    // the next call tries again. The cast checks nothing, so DrawNetworkFunction must match the
    // signature of the module's function.
    static const auto draw = reinterpret_cast<DrawNetworkFunction>(ChartModuleEntry(kDrawingModuleEntry));
    if (!draw(request, &error)) throw Error(error);
}

}  // namespace nexorin::cli
