#include "generators/biological_schedules.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#include "generators/biological_scan.h"
#include "generators/fast_remainder.h"
#include "generators/random_jump.h"
#include "network/cancellation.h"
#include "network/errors.h"
#include "network/huge_pages.h"
#include "network/memory_budget.h"
#include "network/parallel_work.h"

namespace nexorin {

namespace {

template <class T>
using Array = std::vector<T, HugePageAllocator<T>>;

// Centres handed to a thread at a time: enough that handing out costs
// nothing, few enough that a thread with dense centres does not hold the
// others up at the end.
constexpr std::int32_t kCentresPerPart = 64;

// Binding the centre c to its partner p sets (c, p), then (p, c); every
// schedule lists its bindings as pairs, one per draw that binds, and stores
// both directions of all of them at the end. Binding only ever sets entries,
// so the network depends only on which pairs are bound, not on the order.
using Bindings = Array<std::int32_t>;

Bindings BindingsFor(std::int64_t count) {
    const auto pairs = static_cast<std::uint64_t>(std::max<std::int64_t>(count, 0));
    // The pairs, and the two columns per pair they become.
    if (!MemoryAvailableFor(pairs * 4 * sizeof(std::int32_t))) throw OutOfMemoryError();
    try {
        return Bindings(2 * pairs, -1);
    } catch (const std::bad_alloc&) {
        throw OutOfMemoryError();
    }
}

// Stores both directions of every binding; a pair whose partner stayed -1
// (a draw that found none, which the draws' ranges rule out) binds nothing.
void StoreBindings(Graph& graph, Bindings& bindings) {
    std::size_t kept = 0;
    for (std::size_t k = 0; k + 1 < bindings.size(); k += 2) {
        if (bindings[k + 1] < 0) continue;
        bindings[kept++] = bindings[k];
        bindings[kept++] = bindings[k + 1];
    }
    bindings.resize(kept);
    graph.SetPairs(bindings, 0, true);
}

// The threads' working lists, lent out one per part at a time.
class ScratchPool {
public:
    ScanScratch Take() {
        const std::lock_guard lock(mutex_);
        if (free_.empty()) return {};
        ScanScratch scratch = std::move(free_.back());
        free_.pop_back();
        return scratch;
    }
    void Give(ScanScratch scratch) {
        const std::lock_guard lock(mutex_);
        free_.push_back(std::move(scratch));
    }

private:
    std::mutex mutex_;
    std::vector<ScanScratch> free_;
};

// A cancelled command stops every thread of a schedule: the thread that
// runs the command looks at its flag before each part, the others at what it
// saw.
class PartsCancellation {
public:
    void BeforePart() {
        if (std::this_thread::get_id() == caller_) {
            try {
                ThrowIfCancelled();
            } catch (...) {
                stopped_.store(true, std::memory_order_relaxed);
                throw;
            }
        } else if (stopped_.load(std::memory_order_relaxed)) {
            throw CommandCancelled();
        }
    }

private:
    std::thread::id caller_ = std::this_thread::get_id();
    std::atomic<bool> stopped_{false};
};

// Runs work(first, end, scratch) over the centres in parts of
// kCentresPerPart, on every core.
template <class Work>
void ForCentres(std::int32_t n, const Work& work) {
    ScratchPool pool;
    PartsCancellation cancellation;
    const auto parts = static_cast<std::size_t>((n + kCentresPerPart - 1) / kCentresPerPart);
    ParallelFor(parts, [&](std::size_t part) {
        cancellation.BeforePart();
        const auto first = static_cast<std::int32_t>(part) * kCentresPerPart;
        const std::int32_t end = std::min(n, first + kCentresPerPart);
        ScanScratch scratch = pool.Take();
        work(first, end, scratch);
        pool.Give(std::move(scratch));
    });
}

// The linear weights of a candidate list: the running total adds
// (radius - d) in extended precision and is rounded to 32 bits after every
// candidate; each threshold is the rounded total times 1000 (exact in
// double), truncated. Fills scratch.thresholds; returns the final total.
float LinearThresholds(const NeighbourScan& scan, std::int32_t centre, std::int32_t count, ScanScratch& scratch) {
    const auto size = static_cast<std::size_t>(count);
    if (scratch.thresholds.size() < size) scratch.thresholds.resize(size);
    const std::int32_t* candidates = scratch.candidates.data();
    std::int32_t* thresholds = scratch.thresholds.data();
    float total = 0.0f;
    if (scan.DoubleTotalsExact()) {
        // The same floats with double sums. The distances come first, in a
        // loop of independent steps; the running total then has only three
        // operations from one float to the next.
        if (scratch.distances.size() < size) scratch.distances.resize(size);
        float* distances = scratch.distances.data();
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

// Whether a centre takes partner draws under the linear method: its
// threshold range is above 0. A candidate of weight 0.0011 or more makes the
// total, which never shrinks, at least that; otherwise the weights decide.
bool LinearDraws(const NeighbourScan& scan, std::int32_t centre, std::int32_t begin, std::int32_t end,
                 ScanScratch& scratch) {
    if (scan.AnyWeighing(centre, begin, end, 0.0011)) return true;
    const std::int32_t count = scan.Collect(centre, begin, end, -1, scratch);
    return ThresholdRange(LinearThresholds(scan, centre, count, scratch)) > 0;
}

// takes[c]: whether centre c takes partner draws, found on every core.
template <class Takes>
std::vector<char> CentresThatDraw(std::int32_t n, const Takes& takes) {
    std::vector<char> drawing(static_cast<std::size_t>(n), 0);
    ForCentres(n, [&](std::int32_t first, std::int32_t end, ScanScratch& scratch) {
        for (std::int32_t c = first; c < end; ++c) drawing[static_cast<std::size_t>(c)] = takes(c, scratch) ? 1 : 0;
    });
    return drawing;
}

// Draws of an arrival-order run: every centre that draws takes m of them in
// turn, so the draws of centre j start after m for every drawing centre
// before it. A part of the centres starts the source there and binds its
// own: the very draws of the one sequence, each at its own position.
// bind(j, source, scratch, out) takes centre j's m draws and writes its m
// bindings to out.
template <class Bind>
void BindInArrivalOrder(Graph& graph, const BiologicalGraphOptions& options, RandomSource& source,
                        const std::vector<char>& drawing, const Bind& bind) {
    const std::int32_t n = graph.vertexCount;
    const std::int64_t m = options.avgEdge;
    const auto parts = static_cast<std::size_t>((n + kCentresPerPart - 1) / kCentresPerPart);
    // The first draw of every part.
    std::vector<std::int64_t> firstDraw(parts + 1, 0);
    for (std::size_t p = 0; p < parts; ++p) {
        const auto from = static_cast<std::int32_t>(p) * kCentresPerPart;
        const std::int32_t to = std::min(n, from + kCentresPerPart);
        const std::int64_t centres = std::count(drawing.begin() + from, drawing.begin() + to, 1);
        firstDraw[p + 1] = firstDraw[p] + centres * m;
    }
    Bindings bindings = BindingsFor(firstDraw[parts]);
    const RandomSource start = source;
    ScratchPool pool;
    PartsCancellation cancellation;
    ParallelFor(parts, [&](std::size_t p) {
        cancellation.BeforePart();
        const auto from = static_cast<std::int32_t>(p) * kCentresPerPart;
        const std::int32_t to = std::min(n, from + kCentresPerPart);
        RandomSource mine = AdvancedByLongSteps(start, static_cast<std::uint64_t>(firstDraw[p]));
        std::int32_t* out = bindings.data() + 2 * firstDraw[p];
        ScanScratch scratch = pool.Take();
        for (std::int32_t j = from; j < to; ++j) {
            if (drawing[static_cast<std::size_t>(j)] == 0) continue;
            bind(j, mine, scratch, out);
            out += 2 * m;
        }
        pool.Give(std::move(scratch));
    });
    source = AdvancedByLongSteps(start, static_cast<std::uint64_t>(firstDraw[parts]));
    StoreBindings(graph, bindings);
}

// Draws of an all-at-once run, regrouped by centre: each of the n m attempts
// draws its centre and, when the centre takes partner draws, the partner's
// raw NextLong value, reduced once the centre's candidates are known. The
// draws are replayed twice from the same state, first to count each
// centre's attempts, then to file their values, so that no list of the
// attempts' centres is kept. A centre's candidates never change, so each
// drawn centre is scanned once.
struct AttemptsByCentre {
    std::vector<std::int64_t> start;  // attempts of centre c: values[start[c] .. start[c+1])
    Array<std::int32_t> values;       // per attempt: its raw partner draw

    AttemptsByCentre(std::int32_t n, std::int64_t attempts, const std::vector<char>& drawing, RandomSource& source)
        : start(static_cast<std::size_t>(n) + 1, 0) {
        const FastRemainder belowN(static_cast<std::uint32_t>(n));
        const RandomSource replay = source;
        CancellationPoll poll;
        for (std::int64_t k = 0; k < attempts; ++k) {
            poll.Step();
            const std::uint32_t a = belowN.Of(static_cast<std::uint32_t>(source.NextLong()));
            if (drawing[a] == 0) continue;
            source.NextLong();
            ++start[a + 1];
        }
        for (std::int32_t c = 0; c < n; ++c) start[c + 1] += start[c];
        const auto drawn = static_cast<std::uint64_t>(start[static_cast<std::size_t>(n)]);
        if (!MemoryAvailableFor(drawn * 5 * sizeof(std::int32_t))) throw OutOfMemoryError();
        try {
            values.resize(drawn);
        } catch (const std::bad_alloc&) {
            throw OutOfMemoryError();
        }
        std::vector<std::int64_t> next(start.begin(), start.end() - 1);
        source = replay;
        for (std::int64_t k = 0; k < attempts; ++k) {
            poll.Step();
            const std::uint32_t a = belowN.Of(static_cast<std::uint32_t>(source.NextLong()));
            if (drawing[a] == 0) continue;
            values[static_cast<std::size_t>(next[a]++)] = source.NextLong();
        }
    }
    bool Drawn(std::int32_t c) const { return start[c] != start[c + 1]; }
};

}  // namespace

void BindUniformEvolutional(Graph& graph, const BiologicalGraphOptions& options, RandomSource& source) {
    const std::int32_t n = graph.vertexCount;
    if (n < 2 || options.avgEdge <= 0) return;
    const NeighbourScan scan(graph, options.metric, options.cutoffRadius);
    const std::vector<char> drawing =
        CentresThatDraw(n, [&](std::int32_t j, ScanScratch&) { return j > 0 && scan.AnyCandidate(j, 0, j, -1); });
    const std::int32_t m = options.avgEdge;
    BindInArrivalOrder(graph, options, source, drawing,
                       [&](std::int32_t j, RandomSource& draws, ScanScratch& scratch, std::int32_t* out) {
                           const std::int32_t count = scan.Collect(j, 0, j, -1, scratch);
                           for (std::int32_t draw = 0; draw < m; ++draw) {
                               *out++ = j;
                               *out++ = scratch.candidates[static_cast<std::size_t>(draws.RandomBelow(count))];
                           }
                       });
}

void BindUniformAllAtOnce(Graph& graph, const BiologicalGraphOptions& options, RandomSource& source) {
    const std::int32_t n = graph.vertexCount;
    const std::int64_t attempts = static_cast<std::int64_t>(n) * options.avgEdge;
    if (attempts <= 0) return;
    const NeighbourScan scan(graph, options.metric, options.cutoffRadius);
    const std::vector<char> drawing =
        CentresThatDraw(n, [&](std::int32_t a, ScanScratch&) { return scan.AnyCandidate(a, 0, n, a); });
    const AttemptsByCentre grouped(n, attempts, drawing, source);
    Bindings bindings = BindingsFor(static_cast<std::int64_t>(grouped.values.size()));
    ForCentres(n, [&](std::int32_t first, std::int32_t end, ScanScratch& scratch) {
        for (std::int32_t a = first; a < end; ++a) {
            if (!grouped.Drawn(a)) continue;
            const std::int32_t count = scan.Collect(a, 0, n, a, scratch);
            for (std::int64_t k = grouped.start[a]; k < grouped.start[a + 1]; ++k) {
                const auto position = static_cast<std::size_t>(grouped.values[static_cast<std::size_t>(k)] % count);
                bindings[static_cast<std::size_t>(2 * k)] = a;
                bindings[static_cast<std::size_t>(2 * k + 1)] = scratch.candidates[position];
            }
        }
    });
    StoreBindings(graph, bindings);
}

void BindLinearEvolutional(Graph& graph, const BiologicalGraphOptions& options, RandomSource& source) {
    const std::int32_t n = graph.vertexCount;
    if (n < 2 || options.avgEdge <= 0) return;
    const NeighbourScan scan(graph, options.metric, options.cutoffRadius);
    // A centre whose total is 0, or whose range is 0, takes no draw.
    const std::vector<char> drawing = CentresThatDraw(
        n, [&](std::int32_t j, ScanScratch& scratch) { return j > 0 && LinearDraws(scan, j, 0, j, scratch); });
    const std::int32_t m = options.avgEdge;
    BindInArrivalOrder(graph, options, source, drawing,
                       [&](std::int32_t j, RandomSource& draws, ScanScratch& scratch, std::int32_t* out) {
                           const std::int32_t count = scan.Collect(j, 0, j, -1, scratch);
                           const std::int32_t range = ThresholdRange(LinearThresholds(scan, j, count, scratch));
                           for (std::int32_t draw = 0; draw < m; ++draw) {
                               *out++ = j;
                               *out++ = LinearChoice(scratch.candidates.data(), scratch.thresholds.data(), count,
                                                     draws.RandomBelow(range));
                           }
                       });
}

void BindLinearAllAtOnce(Graph& graph, const BiologicalGraphOptions& options, RandomSource& source) {
    const std::int32_t n = graph.vertexCount;
    const std::int64_t attempts = static_cast<std::int64_t>(n) * options.avgEdge;
    if (attempts <= 0) return;
    const NeighbourScan scan(graph, options.metric, options.cutoffRadius);

    // Which centres take a partner draw (threshold range above 0). The centre
    // is its own candidate with the full weight and the total never shrinks,
    // so once the radius alone reaches 0.001 every centre draws.
    std::vector<char> drawing(static_cast<std::size_t>(n), 1);
    if (!(static_cast<double>(options.cutoffRadius) * 1000.0 >= 1.0)) {
        drawing = CentresThatDraw(
            n, [&](std::int32_t a, ScanScratch& scratch) { return LinearDraws(scan, a, 0, n, scratch); });
    }
    const AttemptsByCentre grouped(n, attempts, drawing, source);
    Bindings bindings = BindingsFor(static_cast<std::int64_t>(grouped.values.size()));

    // The partners of centre a from its thresholds and final total.
    auto bindAttempts = [&](std::int32_t a, const std::int32_t* candidates, const std::int32_t* thresholds,
                            std::int32_t count, float total) {
        const std::int32_t range = ThresholdRange(total);
        if (range == 0) return;  // not reached: such a centre takes no partner draw
        for (std::int64_t k = grouped.start[a]; k < grouped.start[a + 1]; ++k) {
            const std::int32_t r = grouped.values[static_cast<std::size_t>(k)] % range;
            bindings[static_cast<std::size_t>(2 * k)] = a;
            bindings[static_cast<std::size_t>(2 * k + 1)] = LinearChoice(candidates, thresholds, count, r);
        }
    };
    if (!scan.DoubleTotalsExact()) {
        ForCentres(n, [&](std::int32_t first, std::int32_t end, ScanScratch& scratch) {
            for (std::int32_t a = first; a < end; ++a) {
                if (!grouped.Drawn(a)) continue;
                const std::int32_t count = scan.Collect(a, 0, n, -1, scratch);
                const float total = LinearThresholds(scan, a, count, scratch);
                bindAttempts(a, scratch.candidates.data(), scratch.thresholds.data(), count, total);
            }
        });
    } else {
        // Two centres at a time, their running totals side by side.
        ForCentres(n, [&](std::int32_t first, std::int32_t end, ScanScratch& scratch) {
            ScanScratch other;
            std::int32_t waiting = -1;  // a drawn centre of this part not yet paired
            for (std::int32_t a = first; a < end; ++a) {
                if (!grouped.Drawn(a)) continue;
                if (waiting < 0) {
                    waiting = a;
                    continue;
                }
                const std::int32_t b = a;
                const std::int32_t countA = scan.Collect(waiting, 0, n, -1, scratch);
                const std::int32_t countB = scan.Collect(b, 0, n, -1, other);
                for (ScanScratch* s : {&scratch, &other}) {
                    const std::size_t size = static_cast<std::size_t>(s == &scratch ? countA : countB);
                    if (s->distances.size() < size) s->distances.resize(size);
                    if (s->thresholds.size() < size) s->thresholds.resize(size);
                }
                scan.RoundedDistances(waiting, scratch.candidates.data(), countA, scratch.distances.data());
                scan.RoundedDistances(b, other.candidates.data(), countB, other.distances.data());
                float totalA = 0.0f;
                float totalB = 0.0f;
                DoubleTotalsSideBySide(scan.Radius(), scratch.distances.data(), countA, scratch.thresholds.data(),
                                       totalA, other.distances.data(), countB, other.thresholds.data(), totalB);
                bindAttempts(waiting, scratch.candidates.data(), scratch.thresholds.data(), countA, totalA);
                bindAttempts(b, other.candidates.data(), other.thresholds.data(), countB, totalB);
                waiting = -1;
            }
            if (waiting >= 0) {
                const std::int32_t count = scan.Collect(waiting, 0, n, -1, scratch);
                const float total = LinearThresholds(scan, waiting, count, scratch);
                bindAttempts(waiting, scratch.candidates.data(), scratch.thresholds.data(), count, total);
            }
        });
    }
    StoreBindings(graph, bindings);
}

}  // namespace nexorin
