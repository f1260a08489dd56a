#include "generators/generator_commands.h"

#include "generators/generator_texts.h"
#include "generators/random_graph.h"
#include "generators/scale_free_graph.h"

namespace nexorin {

GeneratorOutcome CreateRandomGraph(Graph& graph, const GeneratorSettings& settings) {
    graph.Initialize(settings.vertexCount);
    GeneratorOutcome outcome;
    outcome.consoleLines.push_back(InitializedLine(settings.vertexCount));
    outcome.statusText = outcome.consoleLines.back();  // the status bar keeps this line
    RandomSource source;
    BuildRandomGraph(graph, source, settings.vertexCount, settings.avgEdge, settings.seed);
    outcome.consoleLines.push_back(kRandomGraphCreated);
    outcome.chartTitle = RandomGraphTitle(settings.vertexCount, settings.avgEdge);
    return outcome;
}

GeneratorOutcome CreateScaleFreeGraph(Graph& graph, const GeneratorSettings& settings, bool preferential) {
    graph.Initialize(settings.vertexCount);
    GeneratorOutcome outcome;
    outcome.consoleLines.push_back(InitializedLine(settings.vertexCount));
    RandomSource source;
    BuildScaleFreeGraph(graph, source, settings.vertexCount, settings.avgEdge, preferential, settings.seed);
    outcome.statusText = kScaleFreeGraphCreated;
    outcome.consoleLines.push_back(kScaleFreeGraphCreated);
    outcome.chartTitle = ScaleFreeGraphTitle(settings.vertexCount, settings.avgEdge);
    return outcome;
}

GeneratorOutcome CreateBiologicalGraph(Graph& graph, std::int32_t vertexCount, const BiologicalGraphOptions& options) {
    graph.Initialize(vertexCount);
    GeneratorOutcome outcome;
    // The status bar does not show the initialisation line here.
    outcome.consoleLines.push_back(InitializedLine(vertexCount));
    RandomSource source;
    const std::string message = BuildBiologicalGraph(graph, options, source);
    // Every vertex has x, y and z, but a 2D network's distances use x and y only.
    graph.placedDimensions = options.metric == DistanceMetric::Euclid3D ? 3 : 2;
    outcome.consoleLines.push_back(message);
    outcome.statusText = message;
    outcome.chartTitle = BiologicalGraphTitle(vertexCount, options);
    return outcome;
}

}  // namespace nexorin
