// The input console at the sizes people load, in the real window offscreen:
// Load Data File, Create Network From Input, Show Degree Statistics and Save
// Data File on a Pajek text of 21 MB (10^4 vertices, 2 * 10^6 edge lines,
// what the window's largest random graph saves as) and of 165 MB (10^6
// vertices, 10^7 edge lines), a keystroke and a scroll step with their
// repaint, a redraw of the table and the charts of 10^6 vertices, and for comparison
// QPlainTextEdit::setPlainText on the 21 MB text.
//
// Each command is timed from its action until the window has repainted.
// Run one command and size at a time under /usr/bin/time -v for the peak
// memory, e.g.
//   bench_console --benchmark_filter='BM_LoadDataFile/1/'
// A command that fails (a store too small for 10^6 vertices) is reported as
// an error with its message.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "app/chart_view.h"
#include "app/console_edit.h"
#include "app/degree_table_model.h"
#include "bench/window_bench_driver.h"
#include "stats/chart_points.h"

namespace {
using window_bench::SettleAndRepaint;
using window_bench::window;
QDir directory;                  // where the texts are generated
QString answer;                  // what the file dialogs answer
std::optional<QString> failure;  // the last error box's text

struct Size {
    const char* vertices;
    const char* avgEdges;
    const char* name;
};
// Both as nexorin-cli generate writes them, which is what the window's Save
// Network to File writes: 10^4 vertices at m = 100 give 2 * 10^6 edge lines,
// 10^6 vertices at m = 5 give 10^7.
const Size kSizes[] = {{"10000", "100", "21MB.net"}, {"1000000", "5", "165MB.net"}};

// Generates the Pajek text once, in a process of its own so that its memory
// does not count towards the window's.
QString FileOf(int size) {
    const Size& s = kSizes[size];
    const QString path = directory.filePath(s.name);
    if (QFile::exists(path)) return path;
    QProcess generate;
    generate.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    generate.start(NEXORIN_CLI_PATH,
                   {"generate", "random", "--vertices", s.vertices, "--avg-edges", s.avgEdges, "-o", path});
    if (!generate.waitForFinished(-1) || generate.exitCode() != 0) {
        std::fprintf(stderr, "nexorin-cli generate failed for %s\n", s.name);
        std::exit(1);
    }
    return path;
}

ConsoleEdit* Input() { return window->findChild<ConsoleEdit*>("INPUT"); }

bool Run(benchmark::State& state, const char* action) {
    failure.reset();
    window->findChild<QAction*>(action)->trigger();
    SettleAndRepaint();
    if (failure) state.SkipWithError(failure->toStdString().c_str());
    return !failure;
}

void ShowInput() {
    window->findChild<QTabWidget*>("PC")->setCurrentIndex(0);
    SettleAndRepaint();
}

void BM_LoadDataFile(benchmark::State& state) {
    ShowInput();
    answer = FileOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        Input()->clear();
        SettleAndRepaint();
        state.ResumeTiming();
        if (!Run(state, "acLoadDataFile")) break;
    }
}

void BM_CreateNetworkFromInput(benchmark::State& state) {
    ShowInput();
    answer = FileOf(static_cast<int>(state.range(0)));
    if (!Run(state, "acLoadDataFile")) return;
    for (auto _ : state) {
        if (!Run(state, "acCreateNetworkFromInput")) break;
    }
}

void BM_SaveDataFile(benchmark::State& state) {
    ShowInput();
    answer = FileOf(static_cast<int>(state.range(0)));
    if (!Run(state, "acLoadDataFile")) return;
    answer = directory.filePath("saved.net");
    for (auto _ : state) {
        if (!Run(state, "acSaveDataFile")) break;
    }
}

// Show Degree Statistics on the network Create Network From Input built from
// the loaded text: the degree table and both charts filled and repainted.
void BM_ShowDegreeStatistics(benchmark::State& state) {
    ShowInput();
    answer = FileOf(static_cast<int>(state.range(0)));
    if (!Run(state, "acLoadDataFile") || !Run(state, "acCreateNetworkFromInput")) return;
    for (auto _ : state) {
        if (!Run(state, "acShowDegreeStatistics")) break;
    }
}

// After Show Degree Statistics: one full redraw of the page range(1) shows
// (2 the degree table after a page step down, 3 the degree chart, 4 the age
// chart), what a resize, an expose or a scroll costs.
void BM_DegreeStatisticsRedraw(benchmark::State& state) {
    ShowInput();
    answer = FileOf(static_cast<int>(state.range(0)));
    if (!Run(state, "acLoadDataFile") || !Run(state, "acCreateNetworkFromInput") ||
        !Run(state, "acShowDegreeStatistics")) {
        return;
    }
    const int page = static_cast<int>(state.range(1));
    auto* pages = window->findChild<QTabWidget*>("PC");
    pages->setCurrentIndex(page);
    SettleAndRepaint();
    QWidget* shown = pages->currentWidget();
    auto* table = window->findChild<QTableView*>("sgDegreeTable");
    for (auto _ : state) {
        if (page == 2) table->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        // Rendered in full, whatever the offscreen backing store would skip.
        benchmark::DoNotOptimize(shown->grab());
        QApplication::processEvents();
    }
}

// One scroll step down, then its repaint, from the middle of the text.
void BM_ScrollStep(benchmark::State& state) {
    ShowInput();
    answer = FileOf(static_cast<int>(state.range(0)));
    if (!Run(state, "acLoadDataFile")) return;
    QScrollBar* bar = Input()->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    SettleAndRepaint();
    for (auto _ : state) {
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        Input()->viewport()->repaint();
    }
}

// A character typed in the middle of the text, then its repaint. The first
// keystroke after a load moves the text behind the cursor once; it is timed
// on its own as KeystrokeFirst.
void Keystroke(benchmark::State& state, bool first) {
    ShowInput();
    answer = FileOf(static_cast<int>(state.range(0)));
    if (!Run(state, "acLoadDataFile")) return;
    ConsoleEdit* input = Input();
    input->setFocus();
    const std::size_t middle = input->Bytes().size() / 2;
    input->SetSelection(middle, middle);
    SettleAndRepaint();
    for (auto _ : state) {
        if (first) {
            state.PauseTiming();
            input->clear();
            Run(state, "acLoadDataFile");
            input->SetSelection(middle, middle);
            SettleAndRepaint();
            state.ResumeTiming();
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
        QApplication::sendEvent(input, &press);
        input->viewport()->repaint();
    }
}

void BM_Keystroke(benchmark::State& state) { Keystroke(state, false); }
void BM_KeystrokeFirst(benchmark::State& state) { Keystroke(state, true); }

// The widget the console replaced, on the same text.
void BM_QPlainTextEditSetPlainText(benchmark::State& state) {
    QFile file(FileOf(0));
    file.open(QIODevice::ReadOnly);
    const QString text = QString::fromLatin1(file.readAll());
    for (auto _ : state) {
        QPlainTextEdit edit;
        edit.setPlainText(text);
        benchmark::DoNotOptimize(edit.blockCount());
    }
}

// The age chart of a million vertices: setting its points, then one redraw
// (what a resize or an expose costs). range(0) picks the linear axes.
void BM_AgeChartMillionPoints(benchmark::State& state) {
    ChartView chart("AGE", "Series2");
    chart.resize(1000, 650);
    chart.SetLogarithmic(state.range(0) == 0);
    chart.show();
    std::vector<nexorin::ChartPoint> points;
    std::mt19937 random(3);
    std::uniform_int_distribution<int> degree(1, 200);
    for (int i = 0; i < 1000000; ++i) points.push_back({static_cast<double>(i), static_cast<double>(degree(random))});
    const bool setting = state.range(1) != 0;
    chart.SetPoints(points);
    QApplication::processEvents();
    for (auto _ : state) {
        if (setting) chart.SetPoints(points);
        chart.repaint();
        QApplication::processEvents();
    }
}

// The degree table of a million vertices: filling it, and a scroll step.
void BM_DegreeTableMillionRows(benchmark::State& state) {
    DegreeTableModel model;
    QTableView view;
    view.setModel(&model);
    view.resize(1000, 650);
    view.show();
    std::vector<nexorin::DegreeTableRow> rows;
    for (int v = 1; v <= 1000000; ++v) rows.push_back({v, v % 97, ""});
    const bool filling = state.range(0) != 0;
    model.SetRows(rows);
    QApplication::processEvents();
    for (auto _ : state) {
        if (filling) model.SetRows(rows);
        view.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        view.repaint();
        QApplication::processEvents();
    }
}

BENCHMARK(BM_AgeChartMillionPoints)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_DegreeTableMillionRows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LoadDataFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CreateNetworkFromInput)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ShowDegreeStatistics)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_DegreeStatisticsRedraw)->ArgsProduct({{0, 1}, {2, 3, 4}})->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_SaveDataFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ScrollStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_Keystroke)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_KeystrokeFirst)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_QPlainTextEditSetPlainText)->Unit(benchmark::kMillisecond)->Iterations(1);
}  // namespace

int main(int argc, char** argv) {
    // BENCH_CONSOLE_FILES names a directory that keeps the generated texts
    // from one run to the next.
    QTemporaryDir temporary;
    const QByteArray kept = qgetenv("BENCH_CONSOLE_FILES");
    directory.setPath(kept.isEmpty() ? temporary.path() : QString::fromLocal8Bit(kept));
    return window_bench::RunWindowBenchmarks(argc, argv, [](TFMain& main) {
        main.Dialogs().SetRunner([](QFileDialog&) -> std::optional<QString> { return answer; });
        main.ErrorMessageBox().SetRunner([](QMessageBox& box) { failure = box.text(); });
    });
}
