/*
 * Checks generator settings and words the first failure as a message, an empty string meaning
 * accepted. RefusedGeneratorSetting runs the range and name checks, then the edge budget, and puts
 * the option's name before the problem.
 */
#include "generators/generator_limits.h"

#include <cmath>

namespace nexorin {

std::string EdgeBudgetProblem(std::int64_t vertices, std::int64_t avgEdges) {
    // At both upper limits, 10000000 x 100 equals kMaxDraws and passes. Both factors need bounding
    // beforehand, as the 64-bit product could otherwise overflow.
    if (vertices * avgEdges <= kMaxDraws) return {};
    return "must be at most " + std::to_string(kMaxDraws) + ", since edge counts are 32-bit";
}

std::string RadiusProblem(std::string_view given, double radius) {
    // Precedes the range check because NaN fails every ordered comparison; infinities stop here
    // too.
    if (!std::isfinite(radius)) return NotAFiniteNumberProblem(given);
    return RangeProblem(kRadiusLimits, given, radius);
}

std::string RefusedGeneratorSetting(const GeneratorRequest& request) {
    for (const auto& [limits, value] :
         {std::pair{kSeedLimits, request.seed}, std::pair{kVertexLimits, request.vertices},
          std::pair{kAvgEdgeLimits, request.avgEdges}}) {
        const std::string problem = RangeProblem(limits, std::to_string(value), value);
        if (!problem.empty()) return RefusedSetting(limits.option, problem);
    }
    if (request.biological) {
        std::string problem = NotAmongProblem(request.metric, kMetricNames);
        if (!problem.empty()) return RefusedSetting(kMetricOption, problem);
        problem = NotAmongProblem(request.cutoff, kCutoffNames);
        if (!problem.empty()) return RefusedSetting(kCutoffOption, problem);
        problem = RadiusProblem(request.radiusGiven, request.radius);
        if (!problem.empty()) return RefusedSetting(kRadiusLimits.option, problem);
    }
    const std::string budget = EdgeBudgetProblem(request.vertices, request.avgEdges);
    return budget.empty() ? budget : RefusedSetting(kEdgeBudgetOption, budget);
}

}  // namespace nexorin
