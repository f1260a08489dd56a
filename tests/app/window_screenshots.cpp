// Not a test: opens the real window, runs each generator and saves a picture
// of the window after each one, for a person to look at.
// Usage: window_screenshots <output directory>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QPixmap>
#include <QTabWidget>
#include <QTest>

#include "app/main_window.h"
#include "network/errors.h"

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
    // Linear axes.
    window.findChild<QCheckBox*>("cbLogarithmicGraph")->click();
    pages->setCurrentIndex(3);
    Save(window, dir, "4_linear_degree");
    pages->setCurrentIndex(4);
    Save(window, dir, "4_linear_age");

    // The longest degree chart title, at the restored size and at 800 x 600.
    window.findChild<QCheckBox*>("cbLogarithmicGraph")->click();
    window.findChild<QComboBox*>("cbDistanceMetric")->setCurrentIndex(1);
    window.findChild<QComboBox*>("cbProbabilityCutoff")->setCurrentIndex(1);
    window.findChild<QAction*>("acCreateBiologicalGraph")->trigger();
    pages->setCurrentIndex(3);
    Save(window, dir, "4_long_title_1022x713");
    window.resize(800, 600);
    Save(window, dir, "4_long_title_800x600");

    // The About box and the error box.
    auto* about = window.findChild<QDialog*>("TFAbout");
    about->show();
    Settle();
    about->grab().save(dir.filePath("5_about.png"));
    about->hide();
    window.ErrorMessageBox().SetRunner([&](QMessageBox& box) {
        box.show();
        Settle();
        box.grab().save(dir.filePath("6_error.png"));
    });
    window.RunCommand([] { throw nexorin::Error("Alpha to Integer Conversion Problem in the input file!"); });
    return 0;
}
