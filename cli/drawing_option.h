#pragma once
// Drawing the network into a picture, as the window's Draw Network shows it
// at first and Save Drawing As... saves it: nexorin-cli draw FILE -o
// drawing.svg, and generate's --drawing. The drawing is laid out and painted
// by the chart module nexorin-cli-charts.so, loaded only for it. Offered only
// when the program is built with the window (NEXORIN_CLI_EXPORT).

#include <string>

#include "cli/figure_size_option.h"

namespace CLI {
class App;
class Option;
class Validator;
}  // namespace CLI

namespace nexorin {
struct Graph;
}

namespace nexorin::cli {

// What to draw where, as the options give it.
struct DrawingOptions {
    std::string file;        // SVG, PDF or PNG, by its extension; empty: no drawing
    FigureSizeOptions size;  // no sides: the drawing's own size
    std::string part;        // "", "largest-component" or "sample"
    std::string view;        // "", "turned", "xy", "xz" or "yz"
};

// The check of a drawing's file name: it ends in .svg, .pdf or .png.
const CLI::Validator& DrawingFileCheck();

// Throws CLI::ValidationError naming the option when the sizes cannot be
// drawn as a PNG or a PNG resolution is given for another format. Called
// first in a command's callback, so the program ends as for wrong usage
// before it does anything.
void CheckDrawingSize(const DrawingOptions& options, const std::string& sizeOption, const std::string& dpiOption);

// The option choosing the part of a network above the drawing's limit, and
// the option choosing the plane of a 3D network.
CLI::Option* AddDrawingPartOption(CLI::App& command, std::string& part, const std::string& name);
CLI::Option* AddDrawingViewOption(CLI::App& command, std::string& view, const std::string& name);

// generate's --drawing, --drawing-size, --drawing-dpi, --drawing-part and,
// withView, --drawing-view; each of the others needs --drawing.
void AddDrawingOptions(CLI::App& command, DrawingOptions& options, bool withView);

// Draws the network into options.file when it is given. A network above the
// limit needs a part: otherwise throws Error saying so and naming
// partOption. Other failures throw Error with the module's message.
void DrawIfAsked(const DrawingOptions& options, const Graph& graph, const std::string& partOption);

}  // namespace nexorin::cli
