#pragma once
// What the window benchmarks share: one real window, offscreen, at the size
// it opens with, and a way to let it settle and repaint after a command.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <functional>
#include <memory>

#include "app/main_window.h"

namespace window_bench {

inline TFMain* window = nullptr;

// Runs the queued events, repaints the whole window, and runs what the
// repaint queued, so a timing covers the command and what the user sees.
inline void SettleAndRepaint() {
    QApplication::processEvents();
    window->repaint();
    QApplication::processEvents();
}

// The benchmark program's main(): builds the window, lets prepare answer its
// dialogs and boxes, and runs the benchmarks the command line selects.
inline int RunWindowBenchmarks(int argc, char** argv, const std::function<void(TFMain&)>& prepare = {}) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    auto main = std::make_unique<TFMain>();
    window = main.get();
    if (prepare) prepare(*main);
    window->resize(1022, 713);
    window->showNormal();
    QApplication::processEvents();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    window = nullptr;
    return 0;
}

}  // namespace window_bench
