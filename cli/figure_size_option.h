#pragma once
// The options that size a picture, for any command that draws one:
// --image-size WIDTHxHEIGHT[mm|px] and --dpi N (a PNG's resolution).

#include <string>

#include "stats/figure_size.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace nexorin::cli {

struct FigureSizeOptions {
    FigureSize size;  // as the options give it; no sides: the command's own size
    CLI::Option* imageSize = nullptr;
    CLI::Option* dpi = nullptr;
};

// Adds both options; a bad size or resolution is a usage error naming it.
// what names the pictures in the help ("the chart images").
void AddFigureSizeOptions(CLI::App& command, FigureSizeOptions& options, const std::string& what);

}  // namespace nexorin::cli
