// The first setting a generator call refuses, in the command line's order
// and wording, and the generators' stops on a raised cancellation flag.

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "generators/generator_commands.h"
#include "generators/generator_limits.h"
#include "network/cancellation.h"
#include "network/graph.h"

namespace nexorin {
namespace {

GeneratorRequest Biological() {
    GeneratorRequest request;
    request.biological = true;
    return request;
}

TEST(GeneratorLimits, FirstRefusalInTheCommandLinesOrder) {
    struct Case {
        std::function<void(GeneratorRequest&)> change;
        std::string message;
    } cases[] = {
        {[](GeneratorRequest&) {}, ""},
        {[](GeneratorRequest& r) { r.seed = 0; }, "--seed: Value 0 not in range 1 to 10000"},
        {[](GeneratorRequest& r) { r.seed = 10000; }, ""},
        {[](GeneratorRequest& r) { r.seed = 10001; }, "--seed: Value 10001 not in range 1 to 10000"},
        {[](GeneratorRequest& r) { r.vertices = 2; }, ""},
        {[](GeneratorRequest& r) { r.vertices = 1; }, "--vertices: Value 1 not in range 2 to 10000000"},
        {[](GeneratorRequest& r) { r.vertices = 10000001; }, "--vertices: Value 10000001 not in range 2 to 10000000"},
        {[](GeneratorRequest& r) { r.avgEdges = 101; }, "--avg-edges: Value 101 not in range 1 to 100"},
        {[](GeneratorRequest& r) {
             r.seed = 0;
             r.vertices = 1;
         },
         "--seed: Value 0 not in range 1 to 10000"},
        {[](GeneratorRequest& r) {
             r.vertices = 10000000;
             r.avgEdges = 100;
         },
         ""},
        {[](GeneratorRequest& r) { r.metric = "4d"; }, "--metric: 4d not in {2d,3d}"},
        {[](GeneratorRequest& r) { r.cutoff = "square"; }, "--cutoff: square not in {uniform,linear}"},
        {[](GeneratorRequest& r) {
             r.radius = 4.5;
             r.radiusGiven = "4.5";
         },
         "--radius: Value 4.5 not in range 0.000000 to 4.000000"},
        {[](GeneratorRequest& r) {
             r.radius = 0;
             r.radiusGiven = "0";
         },
         ""},
        {[](GeneratorRequest& r) {
             r.radius = std::numeric_limits<double>::quiet_NaN();
             r.radiusGiven = "nan";
         },
         "--radius: Value nan is not a finite number"},
        {[](GeneratorRequest& r) {
             r.radius = 9;
             r.radiusGiven = "9";
             r.cutoff = "x";
         },
         "--cutoff: x not in {uniform,linear}"},
    };
    for (const Case& c : cases) {
        GeneratorRequest request = Biological();
        c.change(request);
        EXPECT_EQ(RefusedGeneratorSetting(request), c.message);
        // The other models never look at the biological settings.
        request.biological = false;
        if (c.message.rfind("--metric", 0) == 0 || c.message.rfind("--cutoff", 0) == 0 ||
            c.message.rfind("--radius", 0) == 0) {
            EXPECT_EQ(RefusedGeneratorSetting(request), "");
        }
    }
    EXPECT_EQ(EdgeBudgetProblem(10000000, 100), "");
    EXPECT_EQ(EdgeBudgetProblem(10000001, 100), "must be at most 1000000000, since edge counts are 32-bit");
}

TEST(GeneratorLimits, EveryModelStopsOnARaisedFlag) {
    const GeneratorSettings settings{1, 20000, 5};
    BiologicalGraphOptions options;
    options.avgEdge = 5;
    const std::vector<std::function<void(Graph&)>> models = {
        [&](Graph& g) { CreateRandomGraph(g, settings); },
        [&](Graph& g) { CreateScaleFreeGraph(g, settings, true); },
        [&](Graph& g) { CreateScaleFreeGraph(g, settings, false); },
        [&](Graph& g) { CreateBiologicalGraph(g, settings.vertexCount, options); },
        [&](Graph& g) {
            BiologicalGraphOptions linear = options;
            linear.cutoffMethod = CutoffMethod::Linear;
            CreateBiologicalGraph(g, settings.vertexCount, linear);
        },
        [&](Graph& g) {
            BiologicalGraphOptions allAtOnce = options;
            allAtOnce.evolutional = false;
            CreateBiologicalGraph(g, settings.vertexCount, allAtOnce);
        },
        [&](Graph& g) {
            BiologicalGraphOptions allAtOnce = options;
            allAtOnce.evolutional = false;
            allAtOnce.cutoffMethod = CutoffMethod::Linear;
            CreateBiologicalGraph(g, settings.vertexCount, allAtOnce);
        },
    };
    const std::atomic<bool> raised{true};
    for (std::size_t k = 0; k < models.size(); ++k) {
        Graph graph;
        const CancellationScope scope(raised);
        EXPECT_THROW(models[k](graph), CommandCancelled) << "model " << k;
    }
}

}  // namespace
}  // namespace nexorin
