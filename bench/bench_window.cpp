// The generator commands as a user runs them: the real window (offscreen),
// 10000 vertices and m = 100, timed from the click until the window has
// repainted and is idle again, degree table and both charts included.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QCheckBox>
#include <QTabWidget>

#include "app/spin_edit.h"
#include "bench/window_bench_driver.h"

namespace {
using window_bench::SettleAndRepaint;
using window_bench::window;

void RunGenerator(benchmark::State& state, const char* action, bool logarithmic) {
    window->findChild<SpinEdit*>("seVertexCount")->setValue(10000);
    window->findChild<SpinEdit*>("seAvgEdge")->setValue(100);
    auto* logBox = window->findChild<QCheckBox*>("cbLogarithmicGraph");
    if (logBox->isChecked() != logarithmic) logBox->click();
    QAction* command = window->findChild<QAction*>(action);
    for (auto _ : state) {
        command->trigger();
        SettleAndRepaint();
    }
}

void BM_RandomGraphWindow(benchmark::State& state) { RunGenerator(state, "acCreateRandomGraph", true); }
void BM_ScaleFreeGraphWindow(benchmark::State& state) { RunGenerator(state, "acCreateScaleFreeGraph", true); }
void BM_BiologicalGraphWindow(benchmark::State& state) { RunGenerator(state, "acCreateBiologicalGraph", true); }
void BM_RandomGraphWindowLinear(benchmark::State& state) { RunGenerator(state, "acCreateRandomGraph", false); }

// Switching the tab to the age chart and redrawing with a new smoothing width.
void BM_SmoothingChange(benchmark::State& state) {
    window->findChild<QTabWidget*>("PC")->setCurrentIndex(4);
    auto* smooth = window->findChild<SpinEdit*>("seSmooth");
    int width = 0;
    for (auto _ : state) {
        smooth->setValue(width);
        width = (width + 1) % 101;
        SettleAndRepaint();
    }
}

BENCHMARK(BM_RandomGraphWindow)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ScaleFreeGraphWindow)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BiologicalGraphWindow)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RandomGraphWindowLinear)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SmoothingChange)->Unit(benchmark::kMillisecond)->Iterations(10);
}  // namespace

int main(int argc, char** argv) { return window_bench::RunWindowBenchmarks(argc, argv); }
