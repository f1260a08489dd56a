// Not a test: pictures of the consoles (typed text with a selection, a large
// loaded file scrolled to its middle, the output console) and of the degree
// views after Show Degree Statistics, for a person to look at.
// Usage: console_screenshots <output directory> [a Pajek file to load]

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <optional>

#include "app/console_edit.h"
#include "app/main_window.h"

namespace {
void Save(TFMain& window, const QDir& dir, const QString& name) {
    QTest::qWait(1200);  // let animations and repaints finish
    window.grab().save(dir.filePath(name + ".png"));
}
}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath());
    TFMain window;
    window.show();
    auto* pages = window.findChild<QTabWidget*>("PC");
    auto* input = window.findChild<ConsoleEdit*>("INPUT");

    pages->setCurrentIndex(0);
    input->setFocus();
    QTest::keyClicks(input, "*Vertices 4");
    QTest::keyClick(input, Qt::Key_Return);
    for (const char* line : {"1\t\"v1\"", "2\t\"v2\"", "*Edges", "1 2", "2 3", "3 4", "4 1"}) {
        QTest::keyClicks(input, line);
        QTest::keyClick(input, Qt::Key_Return);
    }
    input->SetSelection(14, 30);
    Save(window, dir, "c1_typed_selection");

    window.findChild<QAction*>("acCreateNetworkFromInput")->trigger();
    window.findChild<QAction*>("acShowDegreeStatistics")->trigger();
    Save(window, dir, "c2_statistics_degree");
    pages->setCurrentIndex(1);
    Save(window, dir, "c3_output");

    if (argc > 2) {
        const QString file = QString::fromLocal8Bit(argv[2]);
        window.Dialogs().SetRunner([file](QFileDialog&) -> std::optional<QString> { return file; });
        window.findChild<QAction*>("acLoadDataFile")->trigger();
        pages->setCurrentIndex(0);
        QScrollBar* bar = input->verticalScrollBar();
        bar->setValue(bar->maximum() / 2);
        Save(window, dir, "c4_large_middle");
        window.findChild<QAction*>("acCreateNetworkFromInput")->trigger();
        window.findChild<QAction*>("acShowDegreeStatistics")->trigger();
        Save(window, dir, "c5_large_degree");
        pages->setCurrentIndex(4);
        Save(window, dir, "c6_large_age");
        pages->setCurrentIndex(2);
        Save(window, dir, "c7_large_table");
    }
    return 0;
}
