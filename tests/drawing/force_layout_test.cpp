// The force-directed layout: seeded, joined vertices near each other,
// separate parts apart, isolated vertices in rows below, and Cancel.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>

#include "drawing/drawing_view.h"
#include "drawing/force_layout.h"
#include "network/cancellation.h"
#include "random_networks.h"

namespace nexorin::test {
namespace {

// Checks properties of the layout, since exact places are not known in advance: equal seeds
// repeat, edges are short compared with random pairs, and separate parts do not overlap. Inputs
// are rings with chords or seeded random pairs, and distances are judged relative to each other,
// so the tests do not depend on the layout's scale. The last test follows the progress callback
// and cancels from inside it.
double MeanDistance(const std::vector<PlanePoint>& places, const std::vector<VertexPair>& pairs) {
    double sum = 0;
    for (const VertexPair& p : pairs) {
        sum += std::hypot(places[p.first].x - places[p.second].x, places[p.first].y - places[p.second].y);
    }
    return sum / static_cast<double>(pairs.size());
}

// A ring of n vertices with a chord every tenth.
std::vector<VertexPair> Ring(std::int32_t n) {
    std::vector<VertexPair> edges;
    for (std::int32_t v = 0; v + 1 < n; ++v) edges.push_back({v, v + 1});
    // The closing edge is written as {0, n - 1} to keep the smaller vertex first, like the others.
    edges.push_back({0, n - 1});
    // Chords join v and v + 5 for v = 0, 10, 20 and so on; a ring of 20 gets {0, 5} and {10, 15}.
    for (std::int32_t v = 0; v + 5 < n; v += 10) edges.push_back({v, v + 5});
    return edges;
}

TEST(ForceLayout, TheSameSeedGivesTheSamePlacesAndAnotherOthers) {
    // Above a thousand vertices the grid variant runs.
    for (const std::int32_t n : {60, 1200}) {
        const std::vector<VertexPair> edges = RandomPairs(n, 3 * n, 4);
        const std::vector<PlanePoint> first = ForceDirectedLayout(n, edges, 7);
        EXPECT_EQ(ForceDirectedLayout(n, edges, 7), first);
        EXPECT_NE(ForceDirectedLayout(n, edges, 8), first);
        // Equal infinities compare equal and would pass the check for repeated places, so
        // finiteness is tested separately.
        for (const PlanePoint& p : first) ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
}

TEST(ForceLayout, JoinedVerticesStandNearerThanOthers) {
    const std::int32_t n = 200;
    const std::vector<VertexPair> edges = Ring(n);
    const std::vector<PlanePoint> places = ForceDirectedLayout(n, edges, kLayoutSeed);
    const std::vector<VertexPair> any = RandomPairs(n, 400, 9);
    EXPECT_LT(MeanDistance(places, edges), 0.3 * MeanDistance(places, any));
}

TEST(ForceLayout, PartsStandApartAndIsolatedVerticesInRowsBelow) {
    // Two rings of 30 and 20 vertices, then 7 isolated vertices.
    std::vector<VertexPair> edges = Ring(30);
    // The shift by 30 puts the second ring on vertices 30 to 49. Vertices 50 to 56 occur in no
    // edge and are therefore isolated.
    for (const VertexPair& e : Ring(20)) edges.push_back({e.first + 30, e.second + 30});
    const std::int32_t n = 57;
    const std::vector<PlanePoint> places = ForceDirectedLayout(n, edges, kLayoutSeed);
    auto box = [&](std::int32_t from, std::int32_t to) {
        // Starts from the first vertex of the half-open range, which must not be empty; starting
        // from zeros would wrongly stretch the box to the origin.
        PlaneBounds b{places[from].x, places[from].y, places[from].x, places[from].y};
        for (std::int32_t v = from; v < to; ++v) {
            b.left = std::min(b.left, places[v].x);
            b.right = std::max(b.right, places[v].x);
            b.bottom = std::min(b.bottom, places[v].y);
            b.top = std::max(b.top, places[v].y);
        }
        return b;
    };
    const PlaneBounds a = box(0, 30);
    const PlaneBounds b = box(30, 50);
    // Boxes overlap only if their ranges do on both axes; with strict comparisons, merely touching
    // is allowed.
    const bool overlap = a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
    EXPECT_FALSE(overlap);
    const double lowest = std::min(a.bottom, b.bottom);
    for (std::int32_t v = 50; v < n; ++v) {
        EXPECT_LT(places[v].y, lowest);
        // Vertex 50 is compared with 51 and the others with 50, because a place compared with
        // itself would fail.
        EXPECT_NE(places[v], places[v == 50 ? 51 : 50]);
    }
}

TEST(ForceLayout, ReportsItsProgressAndStopsWhenCancelled) {
    const std::vector<VertexPair> edges = RandomPairs(300, 900, 2);
    std::vector<double> told;
    ForceDirectedLayout(300, edges, 1, [&told](double done) { told.push_back(done); });
    ASSERT_FALSE(told.empty());
    // Progress may repeat a value but must not go back, and it ends at exactly 1.
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    EXPECT_DOUBLE_EQ(told.back(), 1.0);

    std::atomic<bool> cancelled{false};
    {
        // The scope ties the flag to the work done in this block. It has to end before the layouts
        // further down, because the flag is still true when they run.
        const CancellationScope scope(cancelled);
        int calls = 0;
        EXPECT_THROW(ForceDirectedLayout(300, edges, 1,
                                         [&](double) {
                                             // Cancelling from the tenth report makes the moment
                                             // repeatable without a second thread. The layout may
                                             // report a few more times before it notices, but must
                                             // throw before the twentieth call.
                                             if (++calls == 10) cancelled = true;
                                         }),
                     CommandCancelled);
        EXPECT_LT(calls, 20);
    }
    // Afterwards the library lays out as before.
    EXPECT_EQ(ForceDirectedLayout(300, edges, 1), ForceDirectedLayout(300, edges, 1));
    EXPECT_TRUE(ForceDirectedLayout(0, {}, 1).empty());
    EXPECT_EQ(ForceDirectedLayout(1, {}, 1).size(), 1u);
}

}  // namespace
}  // namespace nexorin::test
