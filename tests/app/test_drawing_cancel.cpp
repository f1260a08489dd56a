// Draw Network's layout, when it takes longer than half a second, shows a
// bar of percent with Cancel; Cancel ends the command quietly, without a
// window. A program of its own: igraph leaves the scratch arrays of an
// interrupted layout allocated, and the leak checker, told where they come
// from, needs the slower full stacks to tell (see CMakeLists.txt).

#include <QDoubleSpinBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include "app/background_command.h"
#include "app/drawing_window.h"
#include "window_test_support.h"

class TestDrawingCancel : public WindowTestCase {
    Q_OBJECT

    void Set(const char* name, double value) { Find<QDoubleSpinBox>(*window, name)->setValue(value); }

private slots:
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    void aLongLayoutShowsProgressAndCancelEndsIt() {
        Set("seVertexCount", 10000);
        Set("seAvgEdge", 8);
        Trigger("acCreateRandomGraph");
        bool seen = false;
        int percent = -1;
        QTimer watcher;
        watcher.setInterval(20);
        connect(&watcher, &QTimer::timeout, this, [&] {
            auto* dialog = window->findChild<QProgressDialog*>(kProgressDialogName);
            if (dialog == nullptr || !dialog->isVisible()) return;
            watcher.stop();
            seen = true;
            percent = dialog->maximum();
            QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
        });
        watcher.start();
        Trigger("acDrawNetwork");
        QVERIFY(seen);
        QCOMPARE(percent, 100);  // a bar of percent, not a busy indicator
        QVERIFY(window->findChildren<TFDrawing*>().isEmpty());
        QVERIFY(Find<ConsoleEdit>(*window, "OUTPUT")->toPlainText().endsWith("Cancelled."));
        QVERIFY(errors->shown.empty());
    }
};

QTEST_MAIN(TestDrawingCancel)
#include "test_drawing_cancel.moc"
