// Create Network From Input, Show Degree Statistics and Save Network to File.

#include <QFileInfo>
#include <QTabWidget>

#include "app/chart_view.h"
#include "app/console_edit.h"
#include "app/console_text_codec.h"
#include "app/main_window.h"
#include "network/create_from_input.h"
#include "network/messages.h"
#include "network/pajek_writer.h"

void TFMain::acCreateNetworkFromInputExecute() {
    nexorin::CreateNetworkFromInput(InputBytes(), graph_, [this](const std::string& line) { AppendOutput(line); });
    SetStatusText(QString::fromLatin1(nexorin::messages::kDone));
    // The title Show Degree Statistics gives this network: the file's name
    // while the console still holds that file as loaded.
    const bool loadedText = !loadedFile_.isEmpty() && input_->Revision() == loadedRevision_;
    inputNetworkTitle_ =
        loadedText ? QFileInfo(loadedFile_).completeBaseName()
                   : QString::asprintf("Network from Input (%ld nodes)", static_cast<long>(graph_.vertexCount));
}

void TFMain::acShowDegreeStatisticsExecute() {
    // A generated network keeps the title its generator gave it.
    if (!inputNetworkTitle_.isEmpty()) degreeChart_->SetTitle(inputNetworkTitle_);
    pages_->setCurrentWidget(tabDegreeGraph_);
    FillDegreeTable();
    DrawDegreeChart();
    DrawAgeChart();
}

void TFMain::acSaveNetworkExecute() {
    const std::optional<QString> chosen = dialogs_.ExecuteSave();
    if (!chosen) return;
    nexorin::SaveNetworkToFile(graph_, LocalPath(*chosen));
}
