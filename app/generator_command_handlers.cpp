// The three generator commands: read the settings, let the logic build the
// network, then show its lines, status text and title and refresh the views.

#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>
#include <cmath>

#include "app/chart_view.h"
#include "app/console_text_codec.h"
#include "app/main_window.h"
#include "app/spin_edit.h"
#include "generators/generator_commands.h"

namespace {
// A spin edit's real value, truncated toward zero.
std::int32_t WholeValue(const SpinEdit* edit) { return static_cast<std::int32_t>(std::trunc(edit->value())); }
}  // namespace

void TFMain::ShowGeneratorOutcome(const nexorin::GeneratorOutcome& outcome) {
    for (const std::string& line : outcome.consoleLines) AppendOutput(line);
    SetStatusText(LogicText(outcome.statusText));
    degreeChart_->SetTitle(LogicText(outcome.chartTitle));
    pages_->setCurrentWidget(tabDegreeGraph_);
    FillDegreeTable();
    DrawDegreeChart();
    DrawAgeChart();
}

void TFMain::acCreateRandomGraphExecute() {
    nexorin::GeneratorSettings settings;
    settings.seed = WholeValue(seSeed_);
    settings.vertexCount = WholeValue(seVertexCount_);
    settings.avgEdge = WholeValue(seAvgEdge_);
    ShowGeneratorOutcome(nexorin::CreateRandomGraph(graph_, settings));
}

void TFMain::acCreateScaleFreeGraphExecute() {
    nexorin::GeneratorSettings settings;
    settings.seed = WholeValue(seSeed_);
    settings.vertexCount = WholeValue(seVertexCount_);
    settings.avgEdge = WholeValue(seAvgEdge_);
    ShowGeneratorOutcome(nexorin::CreateScaleFreeGraph(graph_, settings, cbPreferentialAttachment_->isChecked()));
}

void TFMain::acCreateBiologicalGraphExecute() {
    nexorin::BiologicalGraphOptions options;
    options.seed = WholeValue(seSeed_);
    options.avgEdge = WholeValue(seAvgEdge_);
    options.cutoffRadius = static_cast<float>(seCutoffRadius_->value());  // nearest 32-bit float
    options.metric = static_cast<nexorin::DistanceMetric>(cbDistanceMetric_->currentIndex());
    options.cutoffMethod = static_cast<nexorin::CutoffMethod>(cbProbabilityCutoff_->currentIndex());
    options.evolutional = cbEvolutional_->isChecked();
    ShowGeneratorOutcome(nexorin::CreateBiologicalGraph(graph_, WholeValue(seVertexCount_), options));
}
