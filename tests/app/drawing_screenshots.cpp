// Not a test: draws networks through the real window's Draw Network and saves
// pictures of the drawing windows, for a person to look at.
// Usage: drawing_screenshots <output directory>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>

#include "app/drawing_window.h"
#include "app/main_window.h"
#include "app/network_view.h"

namespace {
void Set(TFMain& window, const char* name, double value) { window.findChild<QDoubleSpinBox*>(name)->setValue(value); }

// Waits for the full drawing; a picture without it still shows what came.
void AwaitFullDrawing(const NetworkView& view) {
    if (!QTest::qWaitFor([&] { return view.ShowsFullDrawing(); }, 20000)) qWarning("no full drawing after 20 s");
}

// The drawing window Draw Network opened last, once its full drawing shows.
TFDrawing* Draw(TFMain& window) {
    window.findChild<QAction*>("acDrawNetwork")->trigger();
    const QList<TFDrawing*> windows = window.findChildren<TFDrawing*>();
    TFDrawing* drawing = windows.back();
    if (!QTest::qWaitForWindowExposed(drawing)) qWarning("the drawing window never showed");
    AwaitFullDrawing(*drawing->View());
    QTest::qWait(300);
    return drawing;
}

void Save(QWidget& widget, const QDir& dir, const QString& name) {
    QTest::qWait(300);
    widget.grab().save(dir.filePath(name + ".png"));
}

// The most connected vertex drawn.
std::int32_t Hub(const NetworkView& view) { return view.Scene().look->order.back(); }
}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Nexorin");
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath());
    TFMain window;
    window.show();

    // A scale-free network of 2000 vertices: its hubs, one of them hovered,
    // then clicked.
    Set(window, "seVertexCount", 2000);
    Set(window, "seAvgEdge", 3);
    window.findChild<QAction*>("acCreateScaleFreeGraph")->trigger();
    TFDrawing* scaleFree = Draw(window);
    Save(*scaleFree, dir, "1_scale_free_2000");
    NetworkView* view = scaleFree->View();
    const QPoint hub = view->PlaceOf(Hub(*view)).toPoint();
    QTest::mouseMove(view, hub);
    Save(*scaleFree, dir, "2_scale_free_hover");
    QTest::mouseClick(view, Qt::LeftButton, {}, hub);
    Save(*scaleFree, dir, "3_scale_free_highlight");
    for (int i = 0; i < 3; ++i) view->ZoomAbout(hub, 1.6);
    AwaitFullDrawing(*view);
    Save(*scaleFree, dir, "4_scale_free_zoomed");

    // A biological 2D network at its coordinates, and a 3D one turned and
    // seen along z.
    Set(window, "seAvgEdge", 6);
    Set(window, "seCutoffRadius", 0.1);
    window.findChild<QAction*>("acCreateBiologicalGraph")->trigger();
    Save(*Draw(window), dir, "5_biological_2d");
    window.findChild<QComboBox*>("cbDistanceMetric")->setCurrentIndex(1);
    Set(window, "seCutoffRadius", 0.25);
    window.findChild<QAction*>("acCreateBiologicalGraph")->trigger();
    TFDrawing* spatial = Draw(window);
    Save(*spatial, dir, "6_biological_3d_turned");
    spatial->View()->TurnBy(0.6, 0.3);
    Save(*spatial, dir, "7_biological_3d_turning");
    spatial->findChild<QComboBox*>("cbDrawingView")->setCurrentIndex(1);
    AwaitFullDrawing(*spatial->View());
    Save(*spatial, dir, "8_biological_3d_xy");

    // A random network of 10^4 vertices, and the whole screen with the
    // main window beside it.
    Set(window, "seVertexCount", 10000);
    Set(window, "seAvgEdge", 5);
    window.findChild<QAction*>("acCreateRandomGraph")->trigger();
    TFDrawing* random = Draw(window);
    Save(*random, dir, "9_random_10000");
    window.move(0, 0);
    random->move(580, 180);
    random->raise();
    QTest::qWait(500);
    if (!QGuiApplication::primaryScreen()->grabWindow(0).save(dir.filePath("10_screen.png"))) {
        qWarning("no picture of the screen");
    }
    return 0;
}
