#include "app/background_command.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <exception>
#include <mutex>
#include <vector>

#include "app/window_texts.h"
#include "network/cancellation.h"

namespace {

// Texts appended by the worker, waiting for the window's thread.
class PendingLines {
public:
    void Push(const std::string& text) {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.push_back(text);
    }
    void Drain(const nexorin::AppendLine& appendOnWindow) {
        std::vector<std::string> ready;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ready.swap(lines_);
        }
        for (const std::string& text : ready) appendOnWindow(text);
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

constexpr int kDialogDelayMs = 500;
constexpr int kProgressMs = 100;

}  // namespace

void RunInBackground(QWidget* parent, const QString& caption,
                     const std::function<void(const nexorin::AppendLine&)>& work,
                     const nexorin::AppendLine& appendOnWindow, const std::atomic<int>* percent) {
    std::atomic<bool> cancelled{false};
    std::exception_ptr failure;
    PendingLines pending;
    QEventLoop loop;

    QThread* worker = QThread::create([&] {
        const nexorin::CancellationScope scope(cancelled);
        try {
            work([&](const std::string& text) {
                pending.Push(text);
                QMetaObject::invokeMethod(
                    &loop, [&] { pending.Drain(appendOnWindow); }, Qt::QueuedConnection);
            });
        } catch (...) {
            failure = std::current_exception();
        }
    });
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);

    // Until the dialog shows, clicks and keys wait: no other command can
    // start in the meantime.
    QTimer delay;
    delay.setSingleShot(true);
    // A coarse timer may fire up to 5% early; the dialog waits the full delay.
    delay.setTimerType(Qt::PreciseTimer);
    QObject::connect(&delay, &QTimer::timeout, &loop, &QEventLoop::quit);
    delay.start(kDialogDelayMs);
    worker->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);

    if (!worker->isFinished()) {
        QProgressDialog dialog(caption, QStringLiteral("Cancel"), 0, 0, parent);
        dialog.setObjectName(kProgressDialogName);
        dialog.setWindowTitle(QString::fromLatin1(kApplicationTitle));
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.setMinimumDuration(0);
        dialog.setAutoClose(false);
        dialog.setAutoReset(false);
        QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] { cancelled = true; });
        QTimer progress;
        if (percent != nullptr) {
            dialog.setRange(0, 100);
            dialog.setValue(percent->load());
            QObject::connect(&progress, &QTimer::timeout, &dialog, [&] { dialog.setValue(percent->load()); });
            progress.start(kProgressMs);
        }
        dialog.show();
        while (!worker->isFinished()) loop.exec();
    }
    worker->wait();
    delete worker;
    pending.Drain(appendOnWindow);
    if (failure) std::rethrow_exception(failure);
}
