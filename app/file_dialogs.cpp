#include "app/file_dialogs.h"

#include <QFileDialog>

FileDialogs::FileDialogs(QWidget* parent) {
    open_ = new QFileDialog(parent);
    open_->setObjectName("dlgOpen");
    open_->setAcceptMode(QFileDialog::AcceptOpen);
    open_->setFileMode(QFileDialog::ExistingFile);
    open_->setNameFilters({"Data File (*.net)", "All Files (*.*)"});
    open_->selectNameFilter("Data File (*.net)");
    open_->setDefaultSuffix("txt");

    save_ = new QFileDialog(parent);
    save_->setObjectName("dlgSave");
    save_->setAcceptMode(QFileDialog::AcceptSave);
    save_->setFileMode(QFileDialog::AnyFile);
    save_->setNameFilters({"Data File (*.*)"});
    // Replacing an existing file is what the user asked for.
    save_->setOption(QFileDialog::DontConfirmOverwrite, true);
}

std::optional<QString> FileDialogs::Execute(QFileDialog& dialog) {
    if (runner_) return runner_(dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    return files.front();
}

std::optional<QString> FileDialogs::ExecuteOpen() { return Execute(*open_); }

std::optional<QString> FileDialogs::ExecuteSave() {
    std::optional<QString> chosen = Execute(*save_);
    if (chosen) save_->selectFile(*chosen);  // offered again next time
    return chosen;
}
