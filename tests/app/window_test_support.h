#pragma once
// Helpers shared by the window tests: finding controls and actions by name,
// and answering the dialogs and the error box without a person.

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "app/console_edit.h"
#include "app/main_window.h"

// A whole file's bytes; empty when it cannot be read.
inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

inline void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The child of the window with this object name. When it is missing, the
// running test function is marked failed and gets a detached stand-in of the
// same type, so the function ends at its next check instead of the whole
// program crashing on a null pointer (Qt Test ends the whole run on an
// exception).
template <typename T>
T* Find(QObject& window, const QString& name) {
    if (T* found = window.findChild<T*>(name)) return found;
    const QByteArray message = QByteArray("no ") + T::staticMetaObject.className() + " named " + name.toUtf8();
    QTest::qFail(message.constData(), __FILE__, __LINE__);
    if constexpr (std::is_default_constructible_v<T>) {
        static T* const standIn = new T();
        return standIn;
    } else {
        return nullptr;
    }
}

inline QAction* FindAction(QObject& window, const QString& name) {
    auto* action = Find<QAction>(window, name);
    if (!action->isEnabled()) {
        const QByteArray message = "action " + name.toUtf8() + " is disabled";
        QTest::qFail(message.constData(), __FILE__, __LINE__);
    }
    return action;
}

// What one error box showed.
struct ShownError {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
};

// Records every error box instead of showing it.
class ErrorBoxRecorder {
public:
    explicit ErrorBoxRecorder(TFMain& window) {
        window.ErrorMessageBox().SetRunner([this](QMessageBox& box) {
            shown.push_back({box.windowTitle(), box.text(), box.icon(), box.standardButtons()});
        });
    }
    std::vector<ShownError> shown;
};

// Answers every file dialog with the next of the given answers (nothing means
// Cancel) and records which dialog was asked.
class DialogAnswers {
public:
    explicit DialogAnswers(TFMain& window) {
        window.Dialogs().SetRunner([this](QFileDialog& dialog) -> std::optional<QString> {
            asked.push_back(dialog.objectName());
            if (answers.empty()) return std::nullopt;
            // The text is copied on its own: GCC 12 takes a copy of the whole
            // optional for a read of uninitialised memory.
            const bool given = answers.front().has_value();
            const QString answer = given ? *answers.front() : QString();
            answers.erase(answers.begin());
            if (!given) return std::nullopt;
            return answer;
        });
    }
    std::vector<std::optional<QString>> answers;
    std::vector<QString> asked;
};

// A test class whose every test function gets a fresh window, its dialogs
// and error box answered, and a temporary directory for its files. The
// derived class's init() and cleanup() slots call OpenWindow() and
// CloseWindow().
class WindowTestCase : public QObject {
protected:
    void OpenWindow() {
        window = std::make_unique<TFMain>();
        errors = std::make_unique<ErrorBoxRecorder>(*window);
        dialogs = std::make_unique<DialogAnswers>(*window);
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
    }
    void CloseWindow() {
        window.reset();
        errors.reset();
        dialogs.reset();
        dir.reset();
    }

    // The window at its restored size, shown and active, so that its
    // shortcuts and drops reach it.
    void ShowActive() {
        window->setWindowState(Qt::WindowNoState);
        window->resize(1022, 713);
        window->show();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    ConsoleEdit* Input() { return Find<ConsoleEdit>(*window, "INPUT"); }
    QString Path(const char* name) { return dir->filePath(name); }
    void Trigger(const char* action) { FindAction(*window, action)->trigger(); }

    std::unique_ptr<TFMain> window;
    std::unique_ptr<ErrorBoxRecorder> errors;
    std::unique_ptr<DialogAnswers> dialogs;
    std::unique_ptr<QTemporaryDir> dir;
};
