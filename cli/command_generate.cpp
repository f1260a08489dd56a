// nexorin-cli generate random|scale-free|biological: the three generator
// commands with the window's settings as options, writing the network and
// what network_outputs.h offers: the degree table, the points of both
// charts, the export and the power-law fit.

#include <CLI/CLI.hpp>
#include <cmath>
#include <memory>
#include <string>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/drawing_option.h"
#include "cli/network_outputs.h"
#include "cli/setting_checks.h"
#include "generators/generator_commands.h"
#include "generators/generator_limits.h"
#include "network/pajek_writer.h"

namespace nexorin::cli {

namespace {

struct GenerateOptions {
    std::int32_t seed = 1;
    std::int32_t vertices = 500;
    std::int32_t avgEdges = 6;
    bool uniformAttachment = false;
    std::string metric = "2d";
    std::string cutoff = "uniform";
    double radius = 1.0;
    bool allAtOnce = false;
    std::string output;
    NetworkOutputOptions outputs;
#ifdef NEXORIN_CLI_EXPORT
    DrawingOptions drawing;
#endif
};

void WriteResults(const GenerateOptions& options, const Graph& graph, const GeneratorOutcome& outcome) {
    const AppendLine print = PrintLinesTo(stderr);
    for (const std::string& line : outcome.consoleLines) print(line);
    WriteNetworkOutput(options.output, graph);
#ifdef NEXORIN_CLI_EXPORT
    // Before the other outputs, which end with the fit's error when there is no fit.
    DrawIfAsked(options.drawing, graph, "--drawing-part");
#endif
    WriteNetworkOutputs(options.outputs, graph, outcome.chartTitle);
}

// Says what a value that cannot be a whole number is, before the range check
// would call it out of range.
const CLI::Validator kWholeNumber(
    [](const std::string& input) {
        std::int64_t whole = 0;
        double real = 0;
        if (CLI::detail::lexical_cast(input, whole)) return std::string();
        if (CLI::detail::lexical_cast(input, real)) return NotAWholeNumberProblem(input);
        return NotANumberProblem(input);
    },
    "", "WHOLE");

// NaN passes every range check, as all its comparisons are false.
const CLI::Validator kFiniteNumber(
    [](const std::string& input) {
        double value = 0;
        if (!CLI::detail::lexical_cast(input, value)) return NotANumberProblem(input);
        if (!std::isfinite(value)) return NotAFiniteNumberProblem(input);
        return std::string();
    },
    "", "FINITE");

void AddCommonOptions(CLI::App& model, GenerateOptions& options, bool spatial = false) {
    model.add_option("--seed", options.seed, "Randomization seed (default 1)")->check(WithinLimits(kSeedLimits));
    model.add_option("--vertices", options.vertices, "Number of vertices (default 500)")
        ->check(WithinLimits(kVertexLimits));
    model.add_option("--avg-edges", options.avgEdges, "Average number of edges (default 6)")
        ->check(WithinLimits(kAvgEdgeLimits));
    model.add_option(
        "-o,--output", options.output,
        "Write the network here instead of standard output, in the format its extension names (as read -o: .net Pajek, "
        ".graphml, .gml, .mtx, .edges, .txt, .tsv, .csv, each compressed by a further .gz, .bz2, .xz or .zst)");
    AddNetworkOutputOptions(model, options.outputs);
#ifdef NEXORIN_CLI_EXPORT
    AddDrawingOptions(model, options.drawing, spatial);
#else
    (void)spatial;
#endif
    for (const char* name : {"--seed", "--vertices", "--avg-edges", "--smooth"}) {
        model.get_option(name)->transform(kWholeNumber);  // first of its checks
    }
}

// The drawing's sizes are checked here too, before anything is generated.
void CheckEdgeBudget(const GenerateOptions& options) {
    const std::string problem = EdgeBudgetProblem(options.vertices, options.avgEdges);
    if (!problem.empty()) throw CLI::ValidationError(std::string(kEdgeBudgetOption), problem);
#ifdef NEXORIN_CLI_EXPORT
    CheckDrawingSize(options.drawing, "--drawing-size", "--drawing-dpi");
#endif
}

GeneratorSettings Settings(const GenerateOptions& options) {
    return GeneratorSettings{options.seed, options.vertices, options.avgEdges};
}

}  // namespace

void AddGenerateCommand(CLI::App& app) {
    auto options = std::make_shared<GenerateOptions>();
    CLI::App* generate = app.add_subcommand("generate",
                                            "Generate a network as the window's generator commands do.\n"
                                            "The console lines go to standard error.");
    generate->require_subcommand(1);

    CLI::App* random = generate->add_subcommand("random", "Uniform random graph");
    AddCommonOptions(*random, *options);
    random->callback([options] {
        CheckEdgeBudget(*options);
        Graph graph;
        const GeneratorOutcome outcome = CreateRandomGraph(graph, Settings(*options));
        WriteResults(*options, graph, outcome);
    });

    CLI::App* scaleFree = generate->add_subcommand("scale-free", "Scale-free network grown one vertex at a time");
    AddCommonOptions(*scaleFree, *options);
    scaleFree->add_flag("--uniform", options->uniformAttachment,
                        "Uniform attachment instead of preferential attachment");
    scaleFree->callback([options] {
        CheckEdgeBudget(*options);
        Graph graph;
        const GeneratorOutcome outcome = CreateScaleFreeGraph(graph, Settings(*options), !options->uniformAttachment);
        WriteResults(*options, graph, outcome);
    });

    CLI::App* biological = generate->add_subcommand("biological", "Spatial network bound within a cutoff radius");
    AddCommonOptions(*biological, *options, /*spatial=*/true);
    biological->add_option("--metric", options->metric, "Distance metric: 2d or 3d (default 2d)")
        ->check(OneOf(kMetricNames));
    biological->add_option("--cutoff", options->cutoff, "Probability cutoff: uniform or linear (default uniform)")
        ->check(OneOf(kCutoffNames));
    biological->add_option("--radius", options->radius, "Cutoff radius (default 1)")
        ->check(kFiniteNumber)
        ->check(WithinLimits(kRadiusLimits));
    biological->add_flag("--all-at-once", options->allAtOnce, "Non-evolutional binding instead of evolutional");
    biological->callback([options] {
        CheckEdgeBudget(*options);
        BiologicalGraphOptions settings;
        settings.seed = options->seed;
        settings.avgEdge = options->avgEdges;
        // Taken as the nearest 32-bit float, as the window takes it.
        settings.cutoffRadius = static_cast<float>(options->radius);
        settings.metric = options->metric == "3d" ? DistanceMetric::Euclid3D : DistanceMetric::Euclid2D;
        settings.cutoffMethod = options->cutoff == "linear" ? CutoffMethod::Linear : CutoffMethod::Uniform;
        settings.evolutional = !options->allAtOnce;
        Graph graph;
        const GeneratorOutcome outcome = CreateBiologicalGraph(graph, options->vertices, settings);
        WriteResults(*options, graph, outcome);
    });
}

}  // namespace nexorin::cli
