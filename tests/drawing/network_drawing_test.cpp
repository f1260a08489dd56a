// What a drawing is made of: a biological network at its coordinates, any
// other laid out; the degrees and labels the table shows; the parts of a
// network above the limit; and the texts that say what is drawn.
#include <gtest/gtest.h>

#include <set>

#include "drawing/network_drawing.h"
#include "generators/generator_commands.h"
#include "network/errors.h"
#include "random_networks.h"
#include "stats/meant_degrees.h"

namespace nexorin::test {
namespace {

// Builds networks of several kinds and checks what MakeNetworkDrawing makes of them: vertices,
// places, degrees, labels, edges and the texts derived from the drawing. The graph's
// placedDimensions decides the placement: 2 or 3 for the biological networks, drawn at their node
// coordinates, and 0 for the scale-free one, which is laid out. DrawingSettings comes into play
// once the vertex count exceeds its limit, when the part asked for determines what is drawn.
// Vertices are numbered from 0 in the data and from 1 in the texts.
TEST(NetworkDrawing, BiologicalNetworksStandAtTheirCoordinates) {
    for (const DistanceMetric metric : {DistanceMetric::Euclid2D, DistanceMetric::Euclid3D}) {
        BiologicalGraphOptions options;
        options.metric = metric;
        options.cutoffRadius = 0.3f;
        options.seed = 5;
        Graph graph;
        CreateBiologicalGraph(graph, 400, options);
        const int dimensions = metric == DistanceMetric::Euclid3D ? 3 : 2;
        EXPECT_EQ(graph.placedDimensions, dimensions);
        const NetworkDrawing drawing = MakeNetworkDrawing(graph, {});
        EXPECT_EQ(drawing.placement, Placement::kCoordinates);
        EXPECT_EQ(drawing.dimensions, dimensions);
        ASSERT_EQ(drawing.places.size(), 400u);
        for (std::int32_t v = 0; v < 400; ++v) {
            // Nothing is left out here, so position v in the drawing is vertex v of the network; a
            // partial drawing maps positions through this list.
            EXPECT_EQ(drawing.vertices[v], v);
            EXPECT_EQ(drawing.places[v].x, graph.nodes[v].x);
            EXPECT_EQ(drawing.places[v].y, graph.nodes[v].y);
            // A 2D network's z plays no part.
            EXPECT_EQ(drawing.places[v].z, dimensions == 3 ? graph.nodes[v].z : 0.0f);
        }
    }
}

TEST(NetworkDrawing, OtherNetworksAreLaidOutTheSameEachTime) {
    Graph graph;
    CreateScaleFreeGraph(graph, GeneratorSettings{3, 300, 2}, true);
    EXPECT_EQ(graph.placedDimensions, 0);
    const NetworkDrawing drawing = MakeNetworkDrawing(graph, {});
    EXPECT_EQ(drawing.placement, Placement::kLayout);
    EXPECT_EQ(drawing.dimensions, 2);
    const NetworkDrawing again = MakeNetworkDrawing(graph, {});
    // The sizes must agree before the loop indexes both lists, hence the assertion that ends the
    // test.
    ASSERT_EQ(drawing.places.size(), again.places.size());
    for (std::size_t i = 0; i < drawing.places.size(); ++i) {
        EXPECT_EQ(drawing.places[i].x, again.places[i].x);
        EXPECT_EQ(drawing.places[i].y, again.places[i].y);
    }
    // A network read back replaces the coordinates' meaning with none.
    graph.Initialize(3);
    EXPECT_EQ(graph.placedDimensions, 0);
}

TEST(NetworkDrawing, DegreesLabelsAndLinesAreThoseOfTheNetwork) {
    for (const PairMeaning meaning : {PairMeaning::kStoredBothWays, PairMeaning::kEdges, PairMeaning::kArcs}) {
        Graph graph;
        RandomStore(graph, 40, 90, meaning, 3);
        for (std::int32_t v = 0; v < 40; ++v) graph.nodes[v].label = "n" + std::to_string(v);
        const NetworkDrawing drawing = MakeNetworkDrawing(graph, {});
        EXPECT_EQ(drawing.degrees, MeantDegrees(graph, DegreeKind::kAll));
        EXPECT_EQ(drawing.labels[7], "n7");
        // A pair stored both ways, listed twice or given as arcs in opposite directions counts as
        // one line, and a self-loop as none, because JoinedPairs counts unordered pairs of
        // distinct vertices.
        EXPECT_EQ(drawing.edges.size(), JoinedPairs(graph).size());
        EXPECT_EQ(drawing.networkEdges, static_cast<std::int64_t>(drawing.edges.size()));
    }
}

TEST(NetworkDrawing, ANetworkAboveTheLimitIsDrawnAsThePartAskedFor) {
    // Two rings of 6 and 4 vertices, and 2 isolated ones; limit 5.
    Graph graph;
    graph.Initialize(12);
    graph.pairMeaning = PairMeaning::kEdges;
    // Each ring edge is stored in one direction only, which is enough under kEdges. The rings give
    // 6 + 4 = 10 edges, the total in the summaries below.
    for (std::int32_t v = 0; v < 6; ++v) graph.Set(v, (v + 1) % 6);
    for (std::int32_t v = 6; v < 10; ++v) graph.Set(v, v == 9 ? 6 : v + 1);
    DrawingSettings settings;
    settings.limit = 5;
    try {
        // No part has been chosen yet, and 12 vertices exceed the limit of 5, so the call must
        // throw rather than shorten the drawing silently.
        MakeNetworkDrawing(graph, settings);
        FAIL() << "the whole network was drawn";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "The network has 12 vertices; a drawing shows at most 5.");
    }

    settings.part = DrawingPart::kLargestComponent;
    const NetworkDrawing piece = MakeNetworkDrawing(graph, settings);
    // The ring of 6 is larger than 5: the 5 nearest to its vertex 0 (all of
    // equal degree), a path of 4 edges.
    EXPECT_EQ(piece.vertices, (std::vector<std::int32_t>{0, 1, 2, 4, 5}));
    EXPECT_EQ(piece.edges.size(), 4u);
    EXPECT_EQ(DrawingSummary(piece),
              "Largest component of 6 vertices, the 5 nearest to vertex 1: 5 of 12 vertices, 4 of 10 edges");
    // At a limit of 6 the component fits whole, so the summary drops the clause about the nearest
    // vertices.
    settings.limit = 6;
    EXPECT_EQ(DrawingSummary(MakeNetworkDrawing(graph, settings)),
              "Largest component: 6 of 12 vertices, 6 of 10 edges");

    settings.part = DrawingPart::kSample;
    settings.limit = 8;
    const NetworkDrawing sample = MakeNetworkDrawing(graph, settings);
    // The sample uses the fixed layout seed, so drawing the same network again shows the same
    // vertices.
    EXPECT_EQ(sample.vertices, VertexSample(12, 8, kLayoutSeed));
    // How many edges fall among the sampled vertices depends on the draw, so the expected text
    // takes the number from the drawing itself.
    EXPECT_EQ(DrawingSummary(sample),
              "Sample: 8 of 12 vertices, with the " + std::to_string(sample.edges.size()) + " edges among them");
}

TEST(NetworkDrawing, TextsNameTheVertexAndTheWhole) {
    Graph graph;
    graph.Initialize(2);
    graph.nodes[0].label = "hub";
    // Both entries together are one edge, which is why each vertex has degree 1 and the summary
    // says "1 edge".
    graph.Set(0, 1);
    graph.Set(1, 0);
    const NetworkDrawing drawing = MakeNetworkDrawing(graph, {});
    EXPECT_EQ(VertexText(drawing, 0), "Vertex 1 \"hub\", degree 1");
    // Without a label the quoted part is left out entirely, with no empty quotes.
    EXPECT_EQ(VertexText(drawing, 1), "Vertex 2, degree 1");
    EXPECT_EQ(DrawingSummary(drawing), "2 vertices, 1 edge");
    graph.Initialize(1);
    // The singular is for exactly one: "1 vertex", but "0 edges".
    EXPECT_EQ(DrawingSummary(MakeNetworkDrawing(graph, {})), "1 vertex, 0 edges");
}

}  // namespace
}  // namespace nexorin::test
