// Draw Network's speed: the layout of a network read from a Pajek file, and
// the frames of the drawing widget (offscreen, 1000 x 800) while it is
// panned, zoomed, highlighted and, for a 3D biological network, turned.
//
//   bench_drawing --layout FILE   the layout alone: CPU and wall seconds
//   bench_drawing --frames FILE   milliseconds a frame and frames a second
//   bench_drawing --turn N        frames of a 3D biological network of N vertices
//
// bench/drawing_vs_igraph.sh runs it next to python3-igraph's layout of the
// same file.

#include <time.h>

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/drawing_scene.h"
#include "app/network_view.h"
#include "drawing/network_drawing.h"
#include "generators/generator_commands.h"
#include "network/atomic_file.h"
#include "network/create_from_input.h"
#include "network/graph.h"

namespace {

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Read(const char* path, nexorin::Graph& graph) {
    const std::string text = nexorin::ReadWholeFile(path);
    nexorin::CreateNetworkFromInput(text, graph, [](const std::string&) {});
}

int Layout(const char* path) {
    nexorin::Graph graph;
    Read(path, graph);
    const double cpu = ThreadCpuSeconds();
    const double wall = WallSeconds();
    const nexorin::NetworkDrawing drawing = nexorin::MakeNetworkDrawing(graph, {});
    std::printf("layout\t%zu vertices\t%zu edges\t%.3f s CPU\t%.3f s wall\n", drawing.vertices.size(),
                drawing.edges.size(), ThreadCpuSeconds() - cpu, WallSeconds() - wall);
    return 0;
}

// Frames of one kind: each step moves the view, then the widget repaints at
// once, as a frame on screen would. Reports the median and the slowest.
void Frames(const char* what, NetworkView& view, int count, const std::function<void(int)>& step) {
    std::vector<double> milliseconds;
    for (int i = 0; i < count; ++i) {
        QElapsedTimer clock;
        clock.start();
        step(i);
        view.repaint();
        milliseconds.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    const double median = milliseconds[milliseconds.size() / 2];
    std::printf("%-34s median %7.2f ms (%6.0f frames/s), slowest %7.2f ms\n", what, median, 1000 / median,
                milliseconds.back());
}

// Lets the worker paint the full drawing of the view as it is now, and says
// how long that took.
void AwaitFullDrawing(NetworkView& view, const char* what) {
    QElapsedTimer clock;
    clock.start();
    while (!view.ShowsFullDrawing()) QApplication::processEvents(QEventLoop::AllEvents, 5);
    std::printf("%-34s %7.0f ms (from the last frame, the view's still-delay of 80 ms included)\n", what,
                static_cast<double>(clock.elapsed()));
}

std::unique_ptr<NetworkView> ShowView(std::shared_ptr<const nexorin::NetworkDrawing> drawing) {
    auto view = std::make_unique<NetworkView>(std::move(drawing));
    view->resize(1000, 800);
    view->show();
    AwaitFullDrawing(*view, "first full drawing");
    return view;
}

int FrameRates(const char* path) {
    nexorin::Graph graph;
    Read(path, graph);
    auto drawing = std::make_shared<const nexorin::NetworkDrawing>(nexorin::MakeNetworkDrawing(graph, {}));
    std::printf("%zu vertices, %zu edges, 1000 x 800 pixels\n", drawing->vertices.size(), drawing->edges.size());
    const std::unique_ptr<NetworkView> view = ShowView(drawing);
    Frames("still (the full drawing)", *view, 60, [](int) {});
    // Back and forth, so the drawing stays in view.
    auto to = [](int i) { return i % 100 < 50 ? 1.0 : -1.0; };
    Frames("pan, 5 pixels a frame", *view, 200, [&](int i) { view->PanBy({5 * to(i), 3 * to(i)}); });
    AwaitFullDrawing(*view, "full drawing after the pan");
    Frames("zoom in and out about a point", *view, 200, [&](int i) {
        view->ZoomAbout({400, 300}, i % 100 < 50 ? 1.05 : 1 / 1.05);
    });
    AwaitFullDrawing(*view, "full drawing after the zoom");
    const std::int32_t hub = view->Scene().look->order.back();
    view->SetHighlighted(hub);
    Frames("pan with the hub highlighted", *view, 200, [&](int i) { view->PanBy({-5 * to(i), -3 * to(i)}); });
    view->SetHighlighted(std::nullopt);
    AwaitFullDrawing(*view, "full drawing after that");
    double best = 1e9;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer once;
        once.start();
        const QImage image =
            RenderDrawing(view->Scene(), TransformOf(view->Scene(), view->Frame(), QSizeF(view->size())),
                          QSizeF(view->size()), 1.0, DrawingDetail::kFull);
        best = std::min(best, static_cast<double>(once.nsecsElapsed()) / 1e6);
    }
    std::printf("%-34s %7.1f ms (best of 5, on the worker thread)\n", "a full drawing painted", best);
    return 0;
}

int Turning(int vertices) {
    nexorin::Graph graph;
    nexorin::BiologicalGraphOptions options;
    options.metric = nexorin::DistanceMetric::Euclid3D;
    options.cutoffRadius = 0.12f;
    options.avgEdge = 10;
    nexorin::CreateBiologicalGraph(graph, vertices, options);
    auto drawing = std::make_shared<const nexorin::NetworkDrawing>(nexorin::MakeNetworkDrawing(graph, {}));
    std::printf("biological 3D: %zu vertices, %zu edges, 1000 x 800 pixels\n", drawing->vertices.size(),
                drawing->edges.size());
    const std::unique_ptr<NetworkView> view = ShowView(drawing);
    Frames("turn, the dots alone", *view, 200, [&](int) { view->TurnBy(0.01, 0.004); });
    AwaitFullDrawing(*view, "full drawing after the turn");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--layout") == 0) return Layout(argv[2]);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--frames") == 0) return FrameRates(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "--turn") == 0) return Turning(std::atoi(argv[2]));
    std::fprintf(stderr, "usage: bench_drawing --layout FILE | --frames FILE | --turn VERTICES\n");
    return 2;
}
