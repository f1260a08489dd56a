#include "app/file_dialogs.h"

#include <QFileDialog>
#include <QRegularExpression>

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

    // The formats network/network_format.h knows, compressed or not.
    const QString every = QStringLiteral("*.net *.paj *.edges *.edgelist *.el *.tsv *.csv *.txt *.mtx *.mm ") +
                          QStringLiteral("*.graphml *.gml *.gz *.bz2 *.xz *.zst");
    const QStringList networks = {
        "Network Files (" + every + ")",
        "Pajek (*.net)",
        "Edge List (*.edges *.tsv *.csv *.txt)",
        "Matrix Market (*.mtx)",
        "GraphML (*.graphml)",
        "GML (*.gml)",
        "Compressed (*.gz *.bz2 *.xz *.zst)",
        "All Files (*)",
    };
    openNetwork_ = new QFileDialog(parent);
    openNetwork_->setObjectName("dlgOpenNetwork");
    openNetwork_->setAcceptMode(QFileDialog::AcceptOpen);
    openNetwork_->setFileMode(QFileDialog::ExistingFile);
    openNetwork_->setNameFilters(networks);

    saveNetworkAs_ = new QFileDialog(parent);
    saveNetworkAs_->setObjectName("dlgSaveNetworkAs");
    saveNetworkAs_->setAcceptMode(QFileDialog::AcceptSave);
    saveNetworkAs_->setFileMode(QFileDialog::AnyFile);
    saveNetworkAs_->setNameFilters({
        "Pajek (*.net)",
        "GraphML (*.graphml)",
        "GML (*.gml)",
        "Edge List (*.edges)",
        "Tab-Separated Edge List (*.tsv)",
        "Comma-Separated Edge List (*.csv)",
        "Matrix Market (*.mtx)",
        "Compressed: add .gz, .bz2, .xz or .zst (*.gz *.bz2 *.xz *.zst)",
    });
    saveNetworkAs_->setDefaultSuffix("net");
    // A name without an extension takes the chosen filter's.
    QObject::connect(saveNetworkAs_, &QFileDialog::filterSelected, saveNetworkAs_,
                     [dialog = saveNetworkAs_](const QString& filter) {
                         const qsizetype star = filter.indexOf("*.");
                         const qsizetype end = filter.indexOf(QRegularExpression("[ )]"), star);
                         if (star >= 0 && end > star) dialog->setDefaultSuffix(filter.mid(star + 2, end - star - 2));
                     });
}

std::optional<QString> FileDialogs::Execute(QFileDialog& dialog) {
    if (runner_) return runner_(dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    return files.front();
}

std::optional<QString> FileDialogs::ExecuteOpen() { return Execute(*open_); }

std::optional<QString> FileDialogs::ExecuteOpenNetwork() { return Execute(*openNetwork_); }

std::optional<QString> FileDialogs::ExecuteSaveNetworkAs() {
    std::optional<QString> chosen = Execute(*saveNetworkAs_);
    if (chosen) saveNetworkAs_->selectFile(*chosen);
    return chosen;
}

std::optional<QString> FileDialogs::ExecuteSave() {
    std::optional<QString> chosen = Execute(*save_);
    if (chosen) save_->selectFile(*chosen);  // offered again next time
    return chosen;
}
