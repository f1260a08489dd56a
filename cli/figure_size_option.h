#pragma once
// The options that size a picture, for any command that draws one:
// --image-size WIDTHxHEIGHT[mm|px] and --dpi N (a PNG's resolution).

#include <string>

#include "stats/figure_size.h"

namespace CLI {
class App;
}  // namespace CLI

namespace nexorin::cli {

// Several commands may share one of these, so it tells by its flags, not by
// its options, what was given.
struct FigureSizeOptions {
    FigureSize size;  // as the options give it; no sides: the command's own size
    bool sizeGiven = false;
    bool dpiGiven = false;
};

// Adds both options; a bad size or resolution is a usage error naming it.
// what names the pictures in the help ("the chart images"); a command with
// pictures of two kinds names the second kind's options otherwise
// ("--drawing-size", "--drawing-dpi").
void AddFigureSizeOptions(CLI::App& command, FigureSizeOptions& options, const std::string& what,
                          const std::string& sizeOption = "--image-size", const std::string& dpiOption = "--dpi");

}  // namespace nexorin::cli
