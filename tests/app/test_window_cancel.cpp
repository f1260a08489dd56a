// A classic-algorithm command that runs long shows a progress dialog; Cancel
// ends it quietly, leaving the output it wrote and nothing else changed.

#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QPixmap>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <memory>
#include <random>
#include <string>

#include "app/background_command.h"
#include "app/console_edit.h"
#include "window_test_support.h"

namespace {

// A random network on which the exhaustive search runs for minutes.
QString SlowNetwork() {
    // The fixed seed repeats the same network on each run with a given standard library, so the
    // search does not turn quick by chance.
    std::mt19937 rng(3);
    std::bernoulli_distribution joined(0.1);
    // 300 vertices make 300 * 299 / 2 = 44850 pairs, of which about a tenth, some 4500, become
    // edges.
    const int n = 300;
    QString text = QString("*Vertices %1\n*Edges\n").arg(n);
    for (int a = 1; a <= n; ++a) {
        // Starting at a + 1 visits each pair once, so the text holds neither loops nor an edge
        // repeated in the other direction.
        for (int b = a + 1; b <= n; ++b) {
            if (joined(rng)) text += QString("%1 %2\n").arg(a).arg(b);
        }
    }
    return text;
}

// A dialog that exists but is hidden counts as none, so callers can poll for null both before it
// appears and after it closes.
QProgressDialog* VisibleProgress(TFMain& window) {
    auto* dialog = window.findChild<QProgressDialog*>(kProgressDialogName);
    return dialog != nullptr && dialog->isVisible() ? dialog : nullptr;
}

// The window with the dialog drawn over it, saved when NEXORIN_SCREENSHOT_DIR
// names a directory.
void SaveScreenshot(TFMain& window, QProgressDialog& dialog) {
    const QString dir = qEnvironmentVariable("NEXORIN_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QPixmap picture = window.grab();
    QPainter painter(&picture);
    // Both geometries are in screen coordinates because both widgets are windows; their difference
    // is the dialog's place within the picture of the main window.
    painter.drawPixmap(dialog.geometry().topLeft() - window.geometry().topLeft(), dialog.grab());
    // The painter has to let go of the pixmap before the pixmap is saved.
    painter.end();
    picture.save(QDir(dir).filePath("progress_dialog.png"));
}

}  // namespace

class TestWindowCancel : public QObject {
    Q_OBJECT
private slots:
    void cancellingTheSearchEndsItQuietly() {
        TFMain window;
        window.show();
        ErrorBoxRecorder errors(window);
        auto* input = Find<ConsoleEdit>(window, "INPUT");
        auto* output = Find<ConsoleEdit>(window, "OUTPUT");
        input->setPlainText(SlowNetwork());
        output->setPlainText("written before");
        const nexorin::IndependentSetMap previous{{0, true}, {1, false}};
        // The best set lives outside the window, so it is given a known value here; finding it
        // unchanged at the end shows that the cancelled search stored nothing.
        nexorin::BestIndependentSet() = previous;

        // The command holds the test's thread until it ends, so the dialog
        // is answered from a timer while it runs.
        bool dialogSeen = false;
        QString outputWhileRunning;
        QTimer watcher;
        watcher.setInterval(20);
        // This runs only when the command lets events through while it works. Ticks before the
        // dialog is visible return at once and leave the timer going.
        connect(&watcher, &QTimer::timeout, this, [&] {
            QProgressDialog* dialog = VisibleProgress(window);
            if (dialog == nullptr) return;
            // Stopped before the click, so that events handled during the click or the screenshot
            // cannot start this handler a second time.
            watcher.stop();
            dialogSeen = true;
            // Taken while the command is still busy, to show that its first line reaches the
            // console before it ends.
            outputWhileRunning = output->toPlainText();
            SaveScreenshot(window, *dialog);
            QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
        });
        watcher.start();
        QElapsedTimer clock;
        clock.start();
        FindAction(window, "acMaximalIndependentSet")->trigger();

        QVERIFY(dialogSeen);
        // The clock covers the whole command, from the trigger through the wait for the dialog to
        // the end brought by the click.
        QVERIFY(clock.elapsed() >= 500);
        QCOMPARE(outputWhileRunning, QString("written before\nDetecting Maximal Independent Set."));
        // One line says that the command was cancelled.
        QCOMPARE(output->toPlainText(), QString("written before\nDetecting Maximal Independent Set.\nCancelled."));
        QVERIFY(errors.shown.empty());
        QVERIFY(nexorin::BestIndependentSet() == previous);
        // Retried, because the dialog may need a few turns of the event loop to disappear.
        QTRY_VERIFY(VisibleProgress(window) == nullptr);

        // The window takes the next command as usual.
        input->setPlainText("*Vertices 3\n*Edges\n1 2\n2 3\n");
        FindAction(window, "acMaximalIndependentSet")->trigger();
        QVERIFY(errors.shown.empty());
        // In the path 1-2-3 only the ends 1 and 3 are not joined, so they form the largest
        // independent set. The console counts vertices from 1, the map below from 0.
        QVERIFY(output->toPlainText().contains("\n1 3 \n"));
        const nexorin::IndependentSetMap expected{{0, true}, {1, false}, {2, true}};
        QVERIFY(nexorin::BestIndependentSet() == expected);
    }

    void aQuickCommandShowsNoDialog() {
        TFMain window;
        ErrorBoxRecorder errors(window);
        Find<ConsoleEdit>(window, "INPUT")->setPlainText("*Vertices 3\n*Edges\n1 2\n");
        FindAction(window, "acStronglyConnectedComponents")->trigger();
        // Searched by type alone and without asking for visibility, so even a dialog made but
        // never shown would fail this.
        QVERIFY(window.findChild<QProgressDialog*>() == nullptr);
        QVERIFY(errors.shown.empty());
        QVERIFY(Find<ConsoleEdit>(window, "OUTPUT")->toPlainText().startsWith("Detecting Strongly"));
    }

    void errorsStillReachTheErrorBox() {
        TFMain window;
        ErrorBoxRecorder errors(window);
        const nexorin::IndependentSetMap previous{{0, true}};
        nexorin::BestIndependentSet() = previous;
        // The edge line "1" lacks its second endpoint, so the command fails while reading its
        // input and must leave the best set and the output alone.
        Find<ConsoleEdit>(window, "INPUT")->setPlainText("*Vertices 3\n*Edges\n1\n");
        FindAction(window, "acMaximalIndependentSet")->trigger();
        QCOMPARE(errors.shown.size(), std::size_t{1});
        QVERIFY(nexorin::BestIndependentSet() == previous);
        QVERIFY(Find<ConsoleEdit>(window, "OUTPUT")->toPlainText().isEmpty());
        QVERIFY(!Find<ConsoleEdit>(window, "OUTPUT")->toPlainText().contains("Cancelled."));
    }
};

QTEST_MAIN(TestWindowCancel)
#include "test_window_cancel.moc"
