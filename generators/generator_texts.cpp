#include "generators/generator_texts.h"

#include <cstdio>

namespace nexorin {

std::string InitializedLine(std::int32_t n) { return "Initialized the network with " + std::to_string(n) + " nodes."; }

std::string RandomGraphTitle(std::int32_t n, std::int32_t m) {
    return "Random Graph (" + std::to_string(n) + " nodes, m = " + std::to_string(m) + ")";
}

std::string ScaleFreeGraphTitle(std::int32_t n, std::int32_t m) {
    return "Scale-Free Graph (" + std::to_string(n) + " nodes, m = " + std::to_string(m) + ")";
}

std::string BiologicalGraphTitle(std::int32_t n, const BiologicalGraphOptions& options) {
    // The radius is widened to double and printed with two decimals.
    char radius[64];
    std::snprintf(radius, sizeof radius, "%.2f", static_cast<double>(options.cutoffRadius));
    return "Biological Graph (" + std::to_string(n) + " nodes, m = " + std::to_string(options.avgEdge) + ", " +
           MetricItemText(options.metric) + ", cutoff method = " + CutoffItemText(options.cutoffMethod) +
           ", radius = " + radius + ")";
}

const char* MetricItemText(DistanceMetric metric) {
    return metric == DistanceMetric::Euclid3D ? "3D Euclid" : "2D Euclid";
}

const char* CutoffItemText(CutoffMethod method) { return method == CutoffMethod::Linear ? "Linear" : "Uniform"; }

std::string VertexLabel(std::int32_t i) { return "v" + std::to_string(static_cast<std::int64_t>(i) + 1); }

}  // namespace nexorin
