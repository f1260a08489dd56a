#include "reference_generators.h"

namespace nexorin::test {

void ReferenceScaleFreeGraph(Graph& graph, RandomSource& source, std::int32_t n, std::int32_t m, bool preferential,
                             std::int32_t seed) {
    for (std::int32_t i = 0; i < n; ++i) graph.nodes[i].label = "v" + std::to_string(i + 1);
    source.Seed(static_cast<std::uint32_t>(seed));
    graph.Set(0, 1);
    graph.Set(1, 0);
    std::int32_t total = 2;
    for (std::int32_t i = 2; i < n; ++i) {
        for (std::int32_t j = 0; j < m; ++j) {
            std::int32_t r = preferential ? source.RandomBelow(total) + 1 : source.RandomBelow(i) + 1;
            for (std::int32_t k = 0; k < i; ++k) {
                const std::int32_t weight = preferential ? graph.Degree(k) : 1;
                if (weight >= r) {
                    if (graph.Entry(i, k) == 0) ++total;
                    if (graph.Entry(k, i) == 0) ++total;
                    graph.Set(i, k);
                    graph.Set(k, i);
                    break;
                }
                r -= weight;
            }
        }
    }
}

ReferenceCandidates ReferenceCollect(const Graph& graph, const BiologicalGraphOptions& options, std::int32_t c,
                                     std::int32_t begin, std::int32_t end, std::int32_t skip) {
    ReferenceCandidates result;
    for (std::int32_t t = begin; t < end; ++t) {
        if (t == skip) continue;
        const long double exact = options.metric == DistanceMetric::Euclid3D
                                      ? Distance3D(graph.nodes[c], graph.nodes[t])
                                      : Distance2D(graph.nodes[c], graph.nodes[t]);
        const float d = static_cast<float>(exact);
        if (d > options.cutoffRadius) continue;
        result.vertices.push_back(t);
        if (options.cutoffMethod == CutoffMethod::Linear) {
            const long double sum = (static_cast<long double>(options.cutoffRadius) - static_cast<long double>(d)) +
                                    static_cast<long double>(result.total);
            result.total = static_cast<float>(sum);
            result.thresholds.push_back(static_cast<std::int32_t>(static_cast<double>(result.total) * 1000.0));
        }
    }
    return result;
}

namespace {

std::int32_t UniformChoice(const ReferenceCandidates& candidates, RandomSource& source) {
    return candidates.vertices[source.RandomBelow(static_cast<std::int32_t>(candidates.vertices.size()))];
}

// -1 when no threshold exceeds the draw.
std::int32_t LinearChoice(const ReferenceCandidates& candidates, RandomSource& source) {
    const std::int32_t k = static_cast<std::int32_t>(static_cast<double>(candidates.total) * 1000.0);
    const std::int32_t r = source.RandomBelow(k);
    for (std::size_t i = 0; i < candidates.vertices.size(); ++i) {
        if (candidates.thresholds[i] > r) return candidates.vertices[i];
    }
    return -1;
}

void Bind(Graph& graph, std::int32_t c, std::int32_t p) {
    graph.Set(c, p);
    graph.Set(p, c);
}

}  // namespace

std::string ReferenceBiologicalGraph(Graph& graph, const BiologicalGraphOptions& options, RandomSource& source) {
    source.Seed(static_cast<std::uint32_t>(options.seed));
    const std::int32_t n = graph.vertexCount;
    const std::int32_t m = options.avgEdge;
    for (std::int32_t i = 0; i < n; ++i) {
        graph.nodes[i].label = "v" + std::to_string(i + 1);
        // k times the double nearest 0.01, rounded to 32 bits.
        graph.nodes[i].x = static_cast<float>((static_cast<std::int32_t>(source.NextLong() % 201) - 100) * 0.01);
        graph.nodes[i].y = static_cast<float>((static_cast<std::int32_t>(source.NextLong() % 201) - 100) * 0.01);
        graph.nodes[i].z = static_cast<float>((static_cast<std::int32_t>(source.NextLong() % 201) - 100) * 0.01);
    }
    const bool linear = options.cutoffMethod == CutoffMethod::Linear;
    if (options.evolutional) {
        for (std::int32_t j = 1; j < n; ++j) {
            const ReferenceCandidates candidates = ReferenceCollect(graph, options, j, 0, j, -1);
            if (linear ? candidates.total == 0.0f : candidates.vertices.empty()) continue;
            for (std::int32_t k = 0; k < m; ++k) {
                const std::int32_t p = linear ? LinearChoice(candidates, source) : UniformChoice(candidates, source);
                if (p >= 0) Bind(graph, j, p);
            }
        }
    } else {
        for (std::int64_t attempt = 0; attempt < static_cast<std::int64_t>(n) * m; ++attempt) {
            const std::int32_t a = source.RandomBelow(n);
            const ReferenceCandidates candidates = ReferenceCollect(graph, options, a, 0, n, linear ? -1 : a);
            if (linear ? candidates.total == 0.0f : candidates.vertices.empty()) continue;
            const std::int32_t p = linear ? LinearChoice(candidates, source) : UniformChoice(candidates, source);
            if (p >= 0) Bind(graph, a, p);
        }
    }
    if (linear) {
        return options.evolutional ? "Biological Graph created with Linear Probability (Evolutional)."
                                   : "Biological Graph created with Linear Probability (Non-evolutional).";
    }
    return options.evolutional ? "Biological Graph created with Uniform Probability (Evolutional)."
                               : "Biological Graph created with Uniform Probability (Non-evolutional).";
}

}  // namespace nexorin::test
