#include "generators/biological_schedules.h"

#include <algorithm>
#include <vector>

#include "generators/biological_scan.h"
#include "network/cancellation.h"

namespace nexorin {

namespace {

void Bind(Graph& graph, std::int32_t centre, std::int32_t partner) {
    graph.Set(centre, partner);
    graph.Set(partner, centre);
}

// Room for both entries of every binding a run can make, asked for before
// the run starts.
void ReserveBindings(Graph& graph, std::int64_t bindings) {
    if (bindings > 0) graph.ReserveEntries(2 * bindings);
}

// The linear weights of a candidate list: the running total adds
// (radius - d) in extended precision and is rounded to 32 bits after every
// candidate; each threshold is the rounded total times 1000 (exact in
// double), truncated. Returns the final total.
float LinearThresholds(const NeighbourScan& scan, std::int32_t centre, const std::int32_t* candidates,
                       std::int32_t count, std::int32_t* thresholds, float* distances) {
    float total = 0.0f;
    if (scan.DoubleTotalsExact()) {
        // The same floats with double sums. The distances come first, in a
        // loop of independent steps; the running total then has only three
        // operations from one float to the next.
        scan.RoundedDistances(centre, candidates, count, distances);
        const double radius = scan.Radius();
        for (std::int32_t i = 0; i < count; ++i) {
            total = static_cast<float>((radius - static_cast<double>(distances[i])) + static_cast<double>(total));
            thresholds[i] = static_cast<std::int32_t>(static_cast<double>(total) * 1000.0);
        }
        return total;
    }
    const long double radius = scan.Radius();
    for (std::int32_t i = 0; i < count; ++i) {
        const float d = scan.RoundedDistance(centre, candidates[i]);
        total = static_cast<float>((radius - static_cast<long double>(d)) + static_cast<long double>(total));
        thresholds[i] = static_cast<std::int32_t>(static_cast<double>(total) * 1000.0);
    }
    return total;
}

// LinearThresholds' double totals of two centres at once, from their
// distances. Each total waits for the one before it; two independent chains
// keep the processor busy meanwhile.
void DoubleTotalsSideBySide(double radius, const float* distancesA, std::int32_t countA, std::int32_t* thresholdsA,
                            float& totalA, const float* distancesB, std::int32_t countB, std::int32_t* thresholdsB,
                            float& totalB) {
    auto step = [radius](float d, float& total, std::int32_t& threshold) {
        total = static_cast<float>((radius - static_cast<double>(d)) + static_cast<double>(total));
        threshold = static_cast<std::int32_t>(static_cast<double>(total) * 1000.0);
    };
    const std::int32_t both = std::min(countA, countB);
    for (std::int32_t i = 0; i < both; ++i) {
        step(distancesA[i], totalA, thresholdsA[i]);
        step(distancesB[i], totalB, thresholdsB[i]);
    }
    for (std::int32_t i = both; i < countA; ++i) step(distancesA[i], totalA, thresholdsA[i]);
    for (std::int32_t i = both; i < countB; ++i) step(distancesB[i], totalB, thresholdsB[i]);
}

std::int32_t ThresholdRange(float total) { return static_cast<std::int32_t>(static_cast<double>(total) * 1000.0); }

// The first candidate whose threshold exceeds r, or -1. Thresholds never
// decrease along the list.
std::int32_t LinearChoice(const std::int32_t* candidates, const std::int32_t* thresholds, std::int32_t count,
                          std::int32_t r) {
    // Halving without branches: the comparisons of a search over thousands
    // of thresholds are not predictable.
    if (count == 0) return -1;
    const std::int32_t* base = thresholds;
    for (std::int32_t size = count; size > 1;) {
        const std::int32_t half = size / 2;
        base = base[half] <= r ? base + half : base;
        size -= half;
    }
    const std::int64_t found = (base - thresholds) + (*base <= r ? 1 : 0);
    if (found == count) return -1;
    return candidates[found];
}

// Draws of an all-at-once run, regrouped by centre. Binding only ever sets
// entries to 1, so the network does not depend on the order in which the
// attempts are carried out, only on which pairs they choose; and a centre's
// candidates never change, so each drawn centre is scanned once.
struct AttemptsByCentre {
    std::vector<std::int32_t> start;   // attempts of centre c: values[start[c] .. start[c+1])
    std::vector<std::int32_t> values;  // per attempt: its draw after the centre's

    AttemptsByCentre(std::int32_t n, const std::vector<std::int32_t>& centres, const std::vector<std::int32_t>& draws)
        : start(static_cast<std::size_t>(n) + 1, 0), values(draws.size()) {
        for (std::int32_t c : centres) ++start[static_cast<std::size_t>(c) + 1];
        for (std::int32_t c = 0; c < n; ++c) start[c + 1] += start[c];
        std::vector<std::int32_t> next(start.begin(), start.end() - 1);
        for (std::size_t k = 0; k < centres.size(); ++k) values[next[centres[k]]++] = draws[k];
    }
};

}  // namespace

void BindUniformEvolutional(Graph& graph, const BiologicalGraphOptions& options, RandomSource& source) {
    const std::int32_t n = graph.vertexCount;
    ReserveBindings(graph, static_cast<std::int64_t>(n - 1) * options.avgEdge);
    const NeighbourScan scan(graph, options.metric, options.cutoffRadius);
    std::vector<std::int32_t> candidates(static_cast<std::size_t>(n));
    for (std::int32_t j = 1; j < n; ++j) {
        ThrowIfCancelled();
        const std::int32_t count = scan.Collect(j, 0, j, -1, candidates.data(), 0);
        if (count == 0) continue;
        for (std::int32_t draw = 0; draw < options.avgEdge; ++draw) {
            Bind(graph, j, candidates[source.RandomBelow(count)]);
        }
    }
}

void BindUniformAllAtOnce(Graph& graph, const BiologicalGraphOptions& options, RandomSource& source) {
    const std::int32_t n = graph.vertexCount;
    const std::int64_t attempts = static_cast<std::int64_t>(n) * options.avgEdge;
    if (attempts <= 0) return;
    ReserveBindings(graph, attempts);
    const NeighbourScan scan(graph, options.metric, options.cutoffRadius);
    std::vector<std::int32_t> candidates(static_cast<std::size_t>(n));

    // Candidate counts of every centre first: being a candidate is symmetric
    // (the squared differences do not depend on which end is the centre), so
    // each pair is looked at once.
    std::vector<std::int32_t> counts(static_cast<std::size_t>(n), 0);
    for (std::int32_t j = 1; j < n; ++j) {
        ThrowIfCancelled();
        const std::int32_t count = scan.Collect(j, 0, j, -1, candidates.data(), 0);
        counts[j] += count;
        for (std::int32_t i = 0; i < count; ++i) ++counts[candidates[i]];
    }

    // The draws in their order: the centre, then a position if it has candidates.
    std::vector<std::int32_t> centres;
    std::vector<std::int32_t> positions;
    CancellationPoll poll;
    for (std::int64_t k = 0; k < attempts; ++k) {
        poll.Step();
        const std::int32_t a = source.RandomBelow(n);
        if (counts[a] == 0) continue;
        centres.push_back(a);
        positions.push_back(source.RandomBelow(counts[a]));
    }

    const AttemptsByCentre grouped(n, centres, positions);
    for (std::int32_t a = 0; a < n; ++a) {
        if (grouped.start[a] == grouped.start[a + 1]) continue;
        ThrowIfCancelled();
        scan.Collect(a, 0, n, a, candidates.data(), 0);
        for (std::int32_t k = grouped.start[a]; k < grouped.start[a + 1]; ++k) {
            Bind(graph, a, candidates[grouped.values[k]]);
        }
    }
}

void BindLinearEvolutional(Graph& graph, const BiologicalGraphOptions& options, RandomSource& source) {
    const std::int32_t n = graph.vertexCount;
    ReserveBindings(graph, static_cast<std::int64_t>(n - 1) * options.avgEdge);
    const NeighbourScan scan(graph, options.metric, options.cutoffRadius);
    std::vector<std::int32_t> candidates(static_cast<std::size_t>(n));
    std::vector<std::int32_t> thresholds(static_cast<std::size_t>(n));
    std::vector<float> distances(static_cast<std::size_t>(n));
    for (std::int32_t j = 1; j < n; ++j) {
        ThrowIfCancelled();
        const std::int32_t count = scan.Collect(j, 0, j, -1, candidates.data(), 0);
        const float total = LinearThresholds(scan, j, candidates.data(), count, thresholds.data(), distances.data());
        if (total == 0.0f) continue;
        const std::int32_t range = ThresholdRange(total);
        if (range == 0) continue;  // RandomBelow(0) takes no draw and no threshold exceeds 0
        for (std::int32_t draw = 0; draw < options.avgEdge; ++draw) {
            const std::int32_t partner =
                LinearChoice(candidates.data(), thresholds.data(), count, source.RandomBelow(range));
            if (partner >= 0) Bind(graph, j, partner);
        }
    }
}

void BindLinearAllAtOnce(Graph& graph, const BiologicalGraphOptions& options, RandomSource& source) {
    const std::int32_t n = graph.vertexCount;
    const std::int64_t attempts = static_cast<std::int64_t>(n) * options.avgEdge;
    if (attempts <= 0) return;
    ReserveBindings(graph, attempts);
    const NeighbourScan scan(graph, options.metric, options.cutoffRadius);
    std::vector<std::int32_t> candidates(static_cast<std::size_t>(n));
    std::vector<std::int32_t> thresholds(static_cast<std::size_t>(n));
    std::vector<float> distances(static_cast<std::size_t>(n));

    // Which centres take a partner draw (threshold range above 0). The centre
    // is its own candidate with the full weight and the total never shrinks,
    // so once the radius alone reaches 0.001 every centre draws.
    std::vector<char> draws(static_cast<std::size_t>(n), 1);
    if (!(static_cast<double>(options.cutoffRadius) * 1000.0 >= 1.0)) {
        for (std::int32_t a = 0; a < n; ++a) {
            ThrowIfCancelled();
            const std::int32_t count = scan.Collect(a, 0, n, -1, candidates.data(), 0);
            draws[a] = ThresholdRange(LinearThresholds(scan, a, candidates.data(), count, thresholds.data(),
                                                       distances.data())) > 0;
        }
    }

    // The draws in their order. The partner draw is NextLong() mod range, so
    // the raw value is kept and reduced once the centre's range is known.
    std::vector<std::int32_t> centres;
    std::vector<std::int32_t> raw;
    CancellationPoll poll;
    for (std::int64_t k = 0; k < attempts; ++k) {
        poll.Step();
        const std::int32_t a = source.RandomBelow(n);
        if (!draws[a]) continue;
        centres.push_back(a);
        raw.push_back(source.NextLong());
    }

    const AttemptsByCentre grouped(n, centres, raw);
    // The partners of centre a from its thresholds and final total.
    auto bindAttempts = [&graph, &grouped](std::int32_t a, const std::int32_t* candidates,
                                           const std::int32_t* thresholds, std::int32_t count, float total) {
        const std::int32_t range = ThresholdRange(total);
        if (range == 0) return;  // not reached: such a centre takes no partner draw
        for (std::int32_t k = grouped.start[a]; k < grouped.start[a + 1]; ++k) {
            const std::int32_t partner = LinearChoice(candidates, thresholds, count, grouped.values[k] % range);
            if (partner >= 0) Bind(graph, a, partner);
        }
    };
    if (!scan.DoubleTotalsExact()) {
        for (std::int32_t a = 0; a < n; ++a) {
            if (grouped.start[a] == grouped.start[a + 1]) continue;
            ThrowIfCancelled();
            const std::int32_t count = scan.Collect(a, 0, n, -1, candidates.data(), 0);
            const float total =
                LinearThresholds(scan, a, candidates.data(), count, thresholds.data(), distances.data());
            bindAttempts(a, candidates.data(), thresholds.data(), count, total);
        }
        return;
    }

    // Two centres at a time, their running totals side by side.
    std::vector<std::int32_t> drawn;
    for (std::int32_t a = 0; a < n; ++a) {
        if (grouped.start[a] != grouped.start[a + 1]) drawn.push_back(a);
    }
    std::vector<std::int32_t> otherCandidates(static_cast<std::size_t>(n));
    std::vector<std::int32_t> otherThresholds(static_cast<std::size_t>(n));
    std::vector<float> otherDistances(static_cast<std::size_t>(n));
    std::size_t k = 0;
    for (; k + 1 < drawn.size(); k += 2) {
        ThrowIfCancelled();
        const std::int32_t a = drawn[k];
        const std::int32_t b = drawn[k + 1];
        const std::int32_t countA = scan.Collect(a, 0, n, -1, candidates.data(), 0);
        const std::int32_t countB = scan.Collect(b, 0, n, -1, otherCandidates.data(), 0);
        scan.RoundedDistances(a, candidates.data(), countA, distances.data());
        scan.RoundedDistances(b, otherCandidates.data(), countB, otherDistances.data());
        float totalA = 0.0f;
        float totalB = 0.0f;
        DoubleTotalsSideBySide(scan.Radius(), distances.data(), countA, thresholds.data(), totalA,
                               otherDistances.data(), countB, otherThresholds.data(), totalB);
        bindAttempts(a, candidates.data(), thresholds.data(), countA, totalA);
        bindAttempts(b, otherCandidates.data(), otherThresholds.data(), countB, totalB);
    }
    if (k < drawn.size()) {
        const std::int32_t a = drawn[k];
        const std::int32_t count = scan.Collect(a, 0, n, -1, candidates.data(), 0);
        const float total = LinearThresholds(scan, a, candidates.data(), count, thresholds.data(), distances.data());
        bindAttempts(a, candidates.data(), thresholds.data(), count, total);
    }
}

}  // namespace nexorin
