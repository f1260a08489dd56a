#include "generators/biological_graph.h"

#include <cmath>
#include <limits>

#include "generators/biological_schedules.h"
#include "generators/generator_texts.h"

// The distances and running totals are fixed to the last bit by an extended
// precision chain; a long double without a 64-bit significand would change
// which pairs fall on the radius.
static_assert(std::numeric_limits<long double>::digits == 64,
              "Nexorin needs long double with a 64-bit significand (x86 extended precision)");

namespace nexorin {

long double Distance2D(const NodeData& a, const NodeData& b) {
    const long double dx = static_cast<long double>(a.x) - static_cast<long double>(b.x);
    const long double dy = static_cast<long double>(a.y) - static_cast<long double>(b.y);
    const long double sum = dx * dx + dy * dy;
    // The sum is rounded to double before the root is taken.
    const double rounded = static_cast<double>(sum);
    return std::sqrt(static_cast<long double>(rounded));
}

long double Distance3D(const NodeData& a, const NodeData& b) {
    const long double dx = static_cast<long double>(a.x) - static_cast<long double>(b.x);
    const long double dy = static_cast<long double>(a.y) - static_cast<long double>(b.y);
    const long double dz = static_cast<long double>(a.z) - static_cast<long double>(b.z);
    const long double sum = dx * dx + dy * dy + dz * dz;
    const double rounded = static_cast<double>(sum);
    return std::sqrt(static_cast<long double>(rounded));
}

namespace {

// One grid value per draw: k/100 for k in -100 .. 100, correctly rounded to
// 32 bits (both k and 100 are exact floats, so the float division rounds the
// exact quotient once).
float GridCoordinate(RandomSource& source) {
    const std::int32_t k = source.RandomBelow(201) - 100;
    return static_cast<float>(k) / 100.0f;
}

const char* ResultMessage(const BiologicalGraphOptions& options) {
    if (options.cutoffMethod == CutoffMethod::Linear) {
        return options.evolutional ? "Biological Graph created with Linear Probability (Evolutional)."
                                   : "Biological Graph created with Linear Probability (Non-evolutional).";
    }
    return options.evolutional ? "Biological Graph created with Uniform Probability (Evolutional)."
                               : "Biological Graph created with Uniform Probability (Non-evolutional).";
}

}  // namespace

std::string BuildBiologicalGraph(Graph& graph, const BiologicalGraphOptions& options, RandomSource& source) {
    source.Seed(static_cast<std::uint32_t>(options.seed));
    const std::int32_t n = graph.vertexCount;
    // Three draws per vertex, x then y then z, whatever the metric.
    for (std::int32_t i = 0; i < n; ++i) {
        NodeData& node = graph.nodes[i];
        node.label = VertexLabel(i);
        node.x = GridCoordinate(source);
        node.y = GridCoordinate(source);
        node.z = GridCoordinate(source);
    }
    if (options.cutoffMethod == CutoffMethod::Linear) {
        if (options.evolutional) {
            BindLinearEvolutional(graph, options, source);
        } else {
            BindLinearAllAtOnce(graph, options, source);
        }
    } else {
        if (options.evolutional) {
            BindUniformEvolutional(graph, options, source);
        } else {
            BindUniformAllAtOnce(graph, options, source);
        }
    }
    return ResultMessage(options);
}

}  // namespace nexorin
