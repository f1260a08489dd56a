#pragma once
// The open dialog and the shared save dialog. They live as long as the window,
// so the save dialog remembers the last name chosen. Tests answer them through
// a runner instead of a person.

#include <QString>
#include <functional>
#include <optional>

class QFileDialog;
class QWidget;

class FileDialogs {
public:
    // The chosen file, or nothing when the user cancelled.
    using Runner = std::function<std::optional<QString>(QFileDialog&)>;

    explicit FileDialogs(QWidget* parent);

    std::optional<QString> ExecuteOpen();
    std::optional<QString> ExecuteSave();
    // Open Network... and Save Network As..., offering every network format.
    std::optional<QString> ExecuteOpenNetwork();
    std::optional<QString> ExecuteSaveNetworkAs();

    QFileDialog* OpenDialog() const { return open_; }
    QFileDialog* SaveDialog() const { return save_; }
    QFileDialog* OpenNetworkDialog() const { return openNetwork_; }
    QFileDialog* SaveNetworkAsDialog() const { return saveNetworkAs_; }

    // Replaces exec(); a null runner restores it.
    void SetRunner(Runner runner) { runner_ = std::move(runner); }

    // Runs any of the window's file dialogs, answered by the runner if set.
    std::optional<QString> Execute(QFileDialog& dialog);

private:
    QFileDialog* open_;
    QFileDialog* save_;
    QFileDialog* openNetwork_;
    QFileDialog* saveNetworkAs_;
    Runner runner_;
};
