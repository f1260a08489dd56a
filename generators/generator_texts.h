#pragma once
// Console lines, status texts and chart titles of the three generator
// commands, shared by the window and the command line.

#include <cstdint>
#include <string>

#include "generators/biological_graph.h"

namespace nexorin {

// "Initialized the network with <n> nodes."
std::string InitializedLine(std::int32_t n);

inline constexpr const char* kRandomGraphCreated = "Random Graph created.";
inline constexpr const char* kScaleFreeGraphCreated = "Scale-Free Graph created.";

// "Random Graph (<n> nodes, m = <m>)"
std::string RandomGraphTitle(std::int32_t n, std::int32_t m);
// "Scale-Free Graph (<n> nodes, m = <m>)"
std::string ScaleFreeGraphTitle(std::int32_t n, std::int32_t m);
// "Biological Graph (<n> nodes, m = <m>, <metric>, cutoff method = <cutoff>, radius = <r with 2 decimals>)"
std::string BiologicalGraphTitle(std::int32_t n, const BiologicalGraphOptions& options);

// Item texts of the two drop-down lists, in item order.
const char* MetricItemText(DistanceMetric metric);  // "2D Euclid", "3D Euclid"
const char* CutoffItemText(CutoffMethod method);    // "Uniform", "Linear"

// "v<i+1>" for vertex i.
std::string VertexLabel(std::int32_t i);

}  // namespace nexorin
