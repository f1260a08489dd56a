// Create Network From Input, Show Degree Statistics and Save Network to File.

#include <QFileInfo>
#include <QTabWidget>

#include "app/chart_view.h"
#include "app/console_edit.h"
#include "app/console_text_codec.h"
#include "app/degree_table_model.h"
#include "app/main_window.h"
#include "network/create_from_input.h"
#include "network/messages.h"
#include "network/pajek_writer.h"
#include "stats/meant_degrees.h"

void TFMain::acCreateNetworkFromInputExecute() {
    const nexorin::PajekSections sections =
        nexorin::CreateNetworkFromInput(InputBytes(), graph_, [this](const std::string& line) { AppendOutput(line); });
    inputSectionsNote_ = nexorin::MixedSectionsNote(sections);
    statisticsOfInput_ = false;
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
    if (!inputNetworkTitle_.isEmpty()) {
        degreeChart_->SetTitle(inputNetworkTitle_ +
                               QString::fromStdString(nexorin::DegreeKindTitleSuffix(graph_, degreeKind_)));
    }
    pages_->setCurrentWidget(tabDegreeGraph_);
    FillDegreeTable();
    DrawDegreeChart();
    DrawAgeChart();
    statisticsOfInput_ = true;
    // How the pairs were read, for a network read from input.
    const std::vector<std::int32_t> degrees = degreeModel_->DegreeColumn(graph_.vertexCount);
    for (const std::string& note : {inputSectionsNote_, nexorin::RepeatedPairsNote(graph_, degrees, degreeKind_)}) {
        if (!note.empty()) AppendOutput(note);
    }
}

void TFMain::SetDegreeKind(nexorin::DegreeKind kind) {
    if (kind == degreeKind_) return;
    degreeKind_ = kind;
    if (statisticsOfInput_ && nexorin::HasArcs(graph_)) acShowDegreeStatisticsExecute();
}

void TFMain::acSaveNetworkExecute() {
    const std::optional<QString> chosen = dialogs_.ExecuteSave();
    if (!chosen) return;
    nexorin::SaveNetworkToFile(graph_, LocalPath(*chosen));
}
