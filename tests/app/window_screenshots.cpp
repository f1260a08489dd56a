// Not a test: opens the real window, runs each generator and saves a picture
// of the window after each one, for a person to look at.
// Usage: window_screenshots <output directory>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTabWidget>
#include <QTest>

#include "app/main_window.h"

namespace {
void Settle() {
    // Let animations and repaints finish.
    QTest::qWait(1200);
}

void Save(TFMain& window, const QDir& dir, const QString& name) {
    Settle();
    window.grab().save(dir.filePath(name + ".png"));
}
}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Nexorin");
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath());
    TFMain window;
    window.show();
    Save(window, dir, "00_start");
    auto* pages = window.findChild<QTabWidget*>("PC");
    const char* generators[] = {"acCreateRandomGraph", "acCreateScaleFreeGraph", "acCreateBiologicalGraph"};
    int step = 1;
    for (const char* name : generators) {
        window.findChild<QAction*>(name)->trigger();
        Save(window, dir, QString("%1_%2_degree").arg(step).arg(name));
        pages->setCurrentIndex(4);
        Save(window, dir, QString("%1_%2_age").arg(step).arg(name));
        pages->setCurrentIndex(2);
        Save(window, dir, QString("%1_%2_table").arg(step).arg(name));
        pages->setCurrentIndex(1);
        Save(window, dir, QString("%1_%2_output").arg(step).arg(name));
        ++step;
    }
    return 0;
}
