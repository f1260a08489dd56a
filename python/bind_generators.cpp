// The three generators, with the settings, limits and messages of
// nexorin-cli generate and the network the window makes for the same
// settings.

#include <array>
#include <charconv>

#include "generators/generator_commands.h"
#include "generators/generator_limits.h"
#include "python/bindings.h"
#include "python/interruptible.h"

namespace py = pybind11;

namespace nexorin::python {

namespace {

// The whole-number settings, checked first in the command line's order.
GeneratorRequest Request(std::int64_t n, std::int64_t m, std::int64_t seed) {
    // The numbers arrive as 64-bit integers and go into the request before anything is narrowed,
    // so a value such as 4294967297 is checked as it was given and not as the 1 it would wrap to
    // in 32 bits.
    GeneratorRequest request;
    request.seed = seed;
    request.vertices = n;
    request.avgEdges = m;
    return request;
}

// Runs on the calling thread before a network is allocated or a generator started. An empty
// refusal means the settings are accepted; otherwise RefuseSetting has to leave by an exception,
// since nothing is returned for the callers to test.
void Check(const GeneratorRequest& request) {
    const std::string refusal = RefusedGeneratorSetting(request);
    if (!refusal.empty()) RefuseSetting(refusal);
}

// Builds the network on a thread of its own (see interruptible.h) and logs
// the lines nexorin-cli generate prints.
template <class Build>
std::unique_ptr<PythonNetwork> Generate(const Build& build) {
    auto network = std::make_unique<PythonNetwork>();
    // Declared outside the lambda because the title and the console lines are needed after the
    // run. The lambda holds references to both locals, so they must stay alive until the work has
    // ended.
    GeneratorOutcome outcome;
    RunInterruptible([&] {
        outcome = build(*network->graph);
        // Part of the interruptible work too, and placed after the build because it takes the
        // filled graph.
        Settle(*network->graph);
    });
    // An exception leaving RunInterruptible skips the rest: the network is freed by its
    // unique_ptr, and a stopped or failed run logs no lines.
    network->title = outcome.chartTitle;
    LogLines(outcome.consoleLines);
    return network;
}

// Call only after Check has accepted the request. The casts keep the values because the largest
// vertex count, 10000000, is far below the 32-bit limit of 2147483647.
GeneratorSettings Settings(const GeneratorRequest& request) {
    return GeneratorSettings{static_cast<std::int32_t>(request.seed), static_cast<std::int32_t>(request.vertices),
                             static_cast<std::int32_t>(request.avgEdges)};
}

std::unique_ptr<PythonNetwork> RandomGraph(std::int64_t n, std::int64_t m, std::int64_t seed) {
    const GeneratorRequest request = Request(n, m, seed);
    Check(request);
    // The lambda refers to the request in this frame, which stays valid because Generate returns
    // only when the build is over.
    return Generate([&](Graph& graph) { return CreateRandomGraph(graph, Settings(request)); });
}

// preferential is no part of the request, since neither of its values can be refused; it goes
// straight to the generator.
std::unique_ptr<PythonNetwork> ScaleFree(std::int64_t n, std::int64_t m, std::int64_t seed, bool preferential) {
    const GeneratorRequest request = Request(n, m, seed);
    Check(request);
    return Generate([&](Graph& graph) { return CreateScaleFreeGraph(graph, Settings(request), preferential); });
}

// The request of biological(). A refusal names the radius in its shortest
// text that reads back as the same value ("5", "4.5", "nan"), as the command
// line names the text it was given.
GeneratorRequest BiologicalRequest(std::int64_t n, std::int64_t m, std::int64_t seed, const std::string& metric,
                                   const std::string& cutoff, double radius, std::string& given) {
    GeneratorRequest request = Request(n, m, seed);
    request.biological = true;
    request.metric = metric;
    request.cutoff = cutoff;
    // The shortest text of a double needs at most 24 characters, so 64 leave ample room and the
    // conversion cannot run out of space.
    std::array<char, 64> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), radius);
    // std::to_chars writes no terminating zero; the end it returns sets the length.
    given.assign(text.data(), written.ptr);
    // The text lives in the caller's string, which both callers keep at least as long as the
    // request, so radiusGiven holds even if it merely refers to it.
    request.radiusGiven = given;
    request.radius = radius;
    return request;
}

std::unique_ptr<PythonNetwork> Biological(std::int64_t n, std::int64_t m, std::int64_t seed, const std::string& metric,
                                          const std::string& cutoff, double radius, bool evolutional) {
    // Declared before the request so that it is destroyed after it.
    std::string given;
    const GeneratorRequest request = BiologicalRequest(n, m, seed, metric, cutoff, radius, given);
    Check(request);
    BiologicalGraphOptions options;
    options.seed = static_cast<std::int32_t>(seed);
    options.avgEdge = static_cast<std::int32_t>(m);
    // The request holds the unrounded double, so 4.00000001 reaches the check as given, although
    // as a float it would be exactly 4.
    options.cutoffRadius = static_cast<float>(request.radius);  // the nearest 32-bit float, as the window takes it
    // Only the second name of each list is tested, and any other name that passed Check selects
    // the first method. A name added to a list needs its own branch here, or it would be built as
    // Euclid2D or Uniform.
    options.metric = metric == kMetricNames[1] ? DistanceMetric::Euclid3D : DistanceMetric::Euclid2D;
    options.cutoffMethod = cutoff == kCutoffNames[1] ? CutoffMethod::Linear : CutoffMethod::Uniform;
    options.evolutional = evolutional;
    return Generate([&](Graph& graph) { return CreateBiologicalGraph(graph, static_cast<std::int32_t>(n), options); });
}

// Appended to the text of each generator below. The figures are plain text and do not follow the
// limits the code checks, so a changed limit must be changed here as well.
constexpr const char* kCommonDoc =
    "n is the vertex count (2 to 10000000), m the average edge count (1 to 100), seed\n"
    "the seed (1 to 10000); n x m may be at most 10^9. A setting outside its range\n"
    "raises ValueError with nexorin-cli's message (\"--vertices: Value 1 not in range\n"
    "2 to 10000000\"), a network too large for the memory MemoryError(\"Out of memory\").\n"
    "The lines nexorin-cli prints go to the logger \"nexorin\" at level INFO. Ctrl-C\n"
    "stops the generator (KeyboardInterrupt); other threads run meanwhile.";

// What the generator of that name would refuse, without building anything.
void CheckSettings(const std::string& model, std::int64_t seed, std::int64_t n, std::int64_t m, bool /*preferential*/,
                   const std::string& metric, const std::string& cutoff, double radius, bool /*evolutional*/) {
    if (model == "biological") {
        std::string given;
        Check(BiologicalRequest(n, m, seed, metric, cutoff, radius, given));
    } else {
        // For the other models metric, cutoff and radius are ignored, so even a radius of NaN
        // raises nothing here.
        Check(Request(n, m, seed));
    }
}

}  // namespace

void BindGenerators(py::module_& module) {
    // The order here is seed, n, m, while the generators take n, m, seed. All three are integers,
    // so swapped positions convert without an error; keywords avoid that. The defaults repeat
    // those of the generators and have to change with them.
    module.def("_check_settings", &CheckSettings, py::arg("model"), py::arg("seed"), py::arg("n"), py::arg("m"),
               py::arg("preferential") = true, py::arg("metric") = "2d", py::arg("cutoff") = "uniform",
               py::arg("radius") = 1.0, py::arg("evolutional") = true,
               "Raises what the generator named model raises for these settings, building nothing.");
    // The joined text is a temporary that lives until the end of this statement, which is enough
    // because pybind11 copies docstrings while it registers the function.
    module.def("random_graph", &RandomGraph, py::arg("n"), py::arg("m"), py::arg("seed"),
               (std::string("A uniform random graph: n x m undirected edges drawn with replacement.\n\n"
                            "The same network, bit for bit, as nexorin-cli generate random --vertices n\n"
                            "--avg-edges m --seed seed and the window's Create Random Graph.\n\n") +
                kCommonDoc)
                   .c_str());
    module.def("scale_free", &ScaleFree, py::arg("n"), py::arg("m"), py::arg("seed"), py::arg("preferential") = true,
               (std::string("A network grown one vertex at a time, each making m attempts to link to an\n"
                            "earlier vertex chosen in proportion to its degree (preferential=True) or\n"
                            "uniformly (preferential=False).\n\n"
                            "The same network, bit for bit, as nexorin-cli generate scale-free (with\n"
                            "--uniform for preferential=False) and the window's Create Scale-Free Graph\n"
                            "with Preferential Attachment checked or not.\n\n") +
                kCommonDoc)
                   .c_str());
    module.def("biological", &Biological, py::arg("n"), py::arg("m"), py::arg("seed"), py::arg("metric") = "2d",
               py::arg("cutoff") = "uniform", py::arg("radius") = 1.0, py::arg("evolutional") = true,
               (std::string("A spatial network: vertices on a 0.01 grid in the cube [-1, 1]^3, bound only to\n"
                            "vertices within radius (taken as the nearest 32-bit float), uniformly\n"
                            "(cutoff=\"uniform\") or with a weight falling linearly to 0 at the radius\n"
                            "(cutoff=\"linear\"), distances in the plane (metric=\"2d\") or in space\n"
                            "(\"3d\"); in arrival order (evolutional=True) or by n x m attempts on random\n"
                            "centres (evolutional=False).\n\n"
                            "The same network, bit for bit, as nexorin-cli generate biological --metric\n"
                            "--cutoff --radius (with --all-at-once for evolutional=False) and the window's\n"
                            "Create Biological Graph. radius lies in 0 to 4.\n\n") +
                kCommonDoc)
                   .c_str());
}

}  // namespace nexorin::python
