#pragma once
// The settings the three generators accept, as the command line and the
// Python module check them before a network is built, and the first
// refusal of a call worded as the command line words it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "network/setting_limits.h"

namespace nexorin {

inline constexpr WholeLimits kSeedLimits{"--seed", 1, 10000};
inline constexpr WholeLimits kVertexLimits{"--vertices", 2, 10000000};
inline constexpr WholeLimits kAvgEdgeLimits{"--avg-edges", 1, 100};
inline constexpr RealLimits kRadiusLimits{"--radius", 0.0, 4.0};

// The metric and cutoff names, in the order of DistanceMetric and
// CutoffMethod (and of the window's drop-down lists).
inline constexpr std::string_view kMetricOption = "--metric";
inline constexpr std::array<std::string_view, 2> kMetricNames{"2d", "3d"};
inline constexpr std::string_view kCutoffOption = "--cutoff";
inline constexpr std::array<std::string_view, 2> kCutoffNames{"uniform", "linear"};

// Edge and degree counts are 32-bit: n x m draws make up to 2 n m entries.
inline constexpr std::int64_t kMaxDraws = 1000000000;
inline constexpr std::string_view kEdgeBudgetOption = "--vertices x --avg-edges";
// "must be at most 1000000000, since edge counts are 32-bit" when
// vertices x avgEdges exceeds kMaxDraws, otherwise empty.
std::string EdgeBudgetProblem(std::int64_t vertices, std::int64_t avgEdges);

// "Value nan is not a finite number" or the range problem; empty for a
// radius within the limits. given is the value as the caller wrote it.
std::string RadiusProblem(std::string_view given, double radius);

// One generator call's settings as a caller gives them, unchecked.
struct GeneratorRequest {
    std::int64_t seed = 1;
    std::int64_t vertices = 500;
    std::int64_t avgEdges = 6;
    // The biological model's own settings; the others ignore them.
    bool biological = false;
    std::string_view metric = "2d";
    std::string_view cutoff = "uniform";
    double radius = 1.0;
    std::string_view radiusGiven = "1";
};

// The message for the first setting the command line refuses, in the order
// it checks them (seed, vertices, average edges, metric, cutoff, radius,
// then the edge budget): "--seed: Value 0 not in range 1 to 10000". Empty
// when every setting is accepted.
std::string RefusedGeneratorSetting(const GeneratorRequest& request);

}  // namespace nexorin
