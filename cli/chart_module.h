#pragma once
// The boundary between nexorin-cli and its chart module, the shared library
// nexorin-cli-charts.so that draws the charts and the network drawings with
// Qt. The program loads it only when an option needs a picture drawn, so
// every other command starts without loading Qt at all.

#include <cstdint>
#include <string>

#include "drawing/drawing_part.h"
#include "drawing/drawing_view.h"
#include "stats/figure_size.h"
#include "stats/meant_degrees.h"

namespace nexorin {
struct Graph;
struct PowerLawFit;
}  // namespace nexorin

namespace nexorin::cli {

inline constexpr const char* kChartModuleFile = "nexorin-cli-charts.so";
inline constexpr const char* kChartModuleEntry = "NexorinDrawCharts";
inline constexpr const char* kDrawingModuleEntry = "NexorinDrawNetwork";

// The charts' fixed size in pixels when drawn offscreen.
inline constexpr int kExportChartWidth = 1000;
inline constexpr int kExportChartHeight = 700;

// What to draw. Empty image paths are not written.
struct ChartRequest {
    const Graph* graph = nullptr;
    std::string title;  // the degree chart's title, as the generator made it
    std::int32_t smooth = 3;
    DegreeKind degreeKind = DegreeKind::kAll;
    bool linear = false;
    bool exportFiles = false;  // data/<title>.wmf, data/<title>_age.wmf, data/<title>.net
    std::string degreeImage;
    std::string ageImage;
    FigureSize imageSize;  // of the two images; no sides: the fixed size above
    // A fit to draw over the degree chart with its legend, or none.
    const PowerLawFit* fit = nullptr;
};

// The module's entry point: draws and writes what the request asks for.
// Returns true on success; otherwise error holds the message of the first
// failure ("Cannot create file <path>"), and what was written before it stays.
using DrawChartsFunction = bool (*)(const ChartRequest& request, std::string* error);

// A drawing of the network, as the window's Draw Network shows it at first
// and Save Drawing As... saves it.
struct DrawingRequest {
    const Graph* graph = nullptr;
    std::string image;     // SVG, PDF or PNG, by its extension
    FigureSize imageSize;  // no sides: the drawing's own size
    DrawingPart part = DrawingPart::kWhole;
    // For a 3D network: the plane shown, or none for the window's first view.
    bool planeGiven = false;
    DrawingPlane plane = DrawingPlane::kTurned;
};

// The module's drawing entry point: lays out the network, draws it and writes
// the picture. Returns true on success; otherwise error holds the message.
using DrawNetworkFunction = bool (*)(const DrawingRequest& request, std::string* error);

}  // namespace nexorin::cli
