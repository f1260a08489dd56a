#include <gtest/gtest.h>

#include "generators/generator_commands.h"
#include "generators/generator_texts.h"
#include "network/errors.h"

namespace nexorin {
namespace {

using Lines = std::vector<std::string>;

TEST(GeneratorCommands, LinesStatusAndTitles) {
    Graph graph;
    GeneratorOutcome random = CreateRandomGraph(graph, GeneratorSettings{});
    EXPECT_EQ(random.consoleLines, (Lines{"Initialized the network with 500 nodes.", "Random Graph created."}));
    EXPECT_EQ(random.statusText, "Initialized the network with 500 nodes.");
    EXPECT_EQ(random.chartTitle, "Random Graph (500 nodes, m = 6)");
    EXPECT_EQ(graph.vertexCount, 500);

    GeneratorOutcome scaleFree = CreateScaleFreeGraph(graph, GeneratorSettings{3, 700, 12}, false);
    EXPECT_EQ(scaleFree.consoleLines, (Lines{"Initialized the network with 700 nodes.", "Scale-Free Graph created."}));
    EXPECT_EQ(scaleFree.statusText, "Scale-Free Graph created.");
    EXPECT_EQ(scaleFree.chartTitle, "Scale-Free Graph (700 nodes, m = 12)");

    GeneratorOutcome biological = CreateBiologicalGraph(graph, 500, BiologicalGraphOptions{});
    EXPECT_EQ(biological.consoleLines, (Lines{"Initialized the network with 500 nodes.",
                                              "Biological Graph created with Uniform Probability (Evolutional)."}));
    EXPECT_EQ(biological.statusText, "Biological Graph created with Uniform Probability (Evolutional).");
    EXPECT_EQ(biological.chartTitle,
              "Biological Graph (500 nodes, m = 6, 2D Euclid, cutoff method = Uniform, radius = 1.00)");
}

TEST(GeneratorCommands, BiologicalTitleAndMessages) {
    BiologicalGraphOptions options;
    options.avgEdge = 100;
    options.metric = DistanceMetric::Euclid3D;
    options.cutoffMethod = CutoffMethod::Linear;
    options.cutoffRadius = 1.05f;  // the float just below 1.05 still prints 1.05
    EXPECT_EQ(BiologicalGraphTitle(10000, options),
              "Biological Graph (10000 nodes, m = 100, 3D Euclid, cutoff method = Linear, radius = 1.05)");
    options.cutoffRadius = 0.125f;  // exactly half-way: printed as the C library rounds it
    EXPECT_EQ(BiologicalGraphTitle(2, options),
              "Biological Graph (2 nodes, m = 100, 3D Euclid, cutoff method = Linear, radius = 0.12)");

    Graph graph;
    const struct {
        CutoffMethod method;
        bool evolutional;
        const char* message;
    } cases[] = {
        {CutoffMethod::Uniform, false, "Biological Graph created with Uniform Probability (Non-evolutional)."},
        {CutoffMethod::Linear, true, "Biological Graph created with Linear Probability (Evolutional)."},
        {CutoffMethod::Linear, false, "Biological Graph created with Linear Probability (Non-evolutional)."},
    };
    for (const auto& c : cases) {
        options.cutoffMethod = c.method;
        options.evolutional = c.evolutional;
        options.avgEdge = 2;
        const GeneratorOutcome outcome = CreateBiologicalGraph(graph, 30, options);
        EXPECT_EQ(outcome.consoleLines, (Lines{"Initialized the network with 30 nodes.", c.message}));
        EXPECT_EQ(outcome.statusText, c.message);
    }
}

TEST(GeneratorCommands, LabelsAndFailedInitialize) {
    EXPECT_EQ(VertexLabel(0), "v1");
    EXPECT_EQ(VertexLabel(9999), "v10000");
    Graph graph;
    graph.Initialize(3);
    graph.Set(0, 2);
    EXPECT_THROW(CreateRandomGraph(graph, GeneratorSettings{1, -1, 6}), OutOfMemoryError);
    EXPECT_EQ(graph.vertexCount, 3);  // the previous network stays
    EXPECT_EQ(graph.Entry(0, 2), 1);
}

}  // namespace
}  // namespace nexorin
