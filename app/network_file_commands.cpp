// Open Network..., a network file dropped on the window, and Save Network
// As...: network files of every format the core reads and writes
// (network/network_file.h). A file is read into a fresh network off the
// window's thread, with Cancel, and replaces the network in memory only once
// it has been read whole.

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>

#include "app/background_command.h"
#include "app/console_text_codec.h"
#include "app/dropped_file.h"
#include "app/main_window.h"
#include "network/errors.h"
#include "network/messages.h"
#include "network/network_file.h"

namespace {

const char* FormatCaption(nexorin::NetworkFormat format) {
    switch (format) {
        case nexorin::NetworkFormat::kPajek: return "Pajek";
        case nexorin::NetworkFormat::kEdgeList: return "edge list";
        case nexorin::NetworkFormat::kMatrixMarket: return "Matrix Market";
        case nexorin::NetworkFormat::kGraphML: return "GraphML";
        case nexorin::NetworkFormat::kGML: return "GML";
    }
    return "";
}

}  // namespace

void TFMain::acOpenNetworkExecute() {
    const std::optional<QString> chosen = dialogs_.ExecuteOpenNetwork();
    if (!chosen) return;
    OpenNetworkFile(*chosen);
}

void TFMain::OpenNetworkFile(const QString& file) {
    const std::string path = LocalPath(file);
    nexorin::Graph fresh;
    nexorin::NetworkFileRead read;
    try {
        RunInBackground(
            this, acOpenNetwork_->text(),
            [&](const nexorin::AppendLine&) { read = nexorin::ReadNetworkFile(path, fresh); },
            [this](const std::string& line) { AppendOutput(line); });
    } catch (const nexorin::InputError& error) {
        // The box names the file and the line, as the command line does.
        throw nexorin::Error(error.Located());
    }
    graph_ = std::move(fresh);
    const QString name = QFileInfo(file).fileName();
    inputNetworkTitle_ = name;
    inputSectionsNote_.clear();
    for (const std::string& note : read.notes) {
        if (!inputSectionsNote_.empty()) inputSectionsNote_ += "\r\n";
        inputSectionsNote_ += note;
    }
    statisticsOfInput_ = false;
    AppendOutput("Read " + std::string(FormatCaption(read.format)) + " network " + name.toStdString() + ": " +
                 std::to_string(graph_.vertexCount) + " nodes, " + std::to_string(graph_.listedPairs) +
                 (graph_.pairMeaning == nexorin::PairMeaning::kArcs ? " arcs." : " edges."));
    SetStatusText(QString::fromLatin1(nexorin::messages::kDone));
    acShowDegreeStatisticsExecute();
}

void TFMain::acSaveNetworkAsExecute() {
    const std::optional<QString> chosen = dialogs_.ExecuteSaveNetworkAs();
    if (!chosen) return;
    const std::string path = LocalPath(*chosen);
    // The window waits; the network is only read meanwhile.
    RunInBackground(
        this, acSaveNetworkAs_->text(), [&](const nexorin::AppendLine&) { nexorin::WriteNetworkFile(graph_, path); },
        [this](const std::string& line) { AppendOutput(line); });
}

// A file dropped anywhere but on the input console (which loads it as Load
// Data File does) is opened as a network.
void TFMain::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedLocalFile(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
        return;
    }
    event->ignore();
}

void TFMain::dragMoveEvent(QDragMoveEvent* event) {
    if (!DroppedLocalFile(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
        return;
    }
    event->ignore();
}

void TFMain::dropEvent(QDropEvent* event) {
    const QString file = DroppedLocalFile(event->mimeData());
    if (file.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    RunCommand([this, file] { OpenNetworkFile(file); });
}
