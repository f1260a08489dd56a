#pragma once

#include <stdexcept>
#include <string>
// Helpers shared by the window tests: finding controls and actions by name,
// and answering the dialogs and the error box without a person.

#include <QAction>
#include <QByteArray>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QString>
#include <QTest>
#include <optional>
#include <vector>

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

// A control the test needs is missing: Qt Test reports the exception as the
// failure of the running test function and goes on with the next one.
class MissingControl : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The child of the window with this object name; fails the test when absent.
template <typename T>
T* Find(QObject& window, const QString& name) {
    T* found = window.findChild<T*>(name);
    if (found == nullptr) {
        throw MissingControl(std::string("no ") + T::staticMetaObject.className() + " named " + name.toStdString());
    }
    return found;
}

inline QAction* FindAction(QObject& window, const QString& name) {
    auto* action = Find<QAction>(window, name);
    if (!action->isEnabled()) throw MissingControl("action " + name.toStdString() + " is disabled");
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
            std::optional<QString> answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        });
    }
    std::vector<std::optional<QString>> answers;
    std::vector<QString> asked;
};
