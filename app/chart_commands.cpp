// The degree table and the two charts. Both charts are computed from the
// table's degree column, not from the network, so they follow the table.

#include <QCheckBox>
#include <cmath>

#include "app/chart_view.h"
#include "app/degree_table_model.h"
#include "app/main_window.h"
#include "app/spin_edit.h"
#include "stats/chart_points.h"
#include "stats/degree_table.h"

namespace {
std::int32_t SmoothingWidth(const SpinEdit* edit) { return static_cast<std::int32_t>(std::trunc(edit->value())); }
}  // namespace

void TFMain::FillDegreeTable() {
    TurnFitOff();
    degreeModel_->SetRows(nexorin::DegreeTableRows(graph_, degreeKind_));
}

void TFMain::DrawDegreeChart() {
    const std::vector<std::int32_t> degrees = degreeModel_->DegreeColumn(graph_.vertexCount);
    degreeChart_->SetPoints(nexorin::DegreeChartPoints(degrees, SmoothingWidth(seSmooth_)));
}

void TFMain::DrawAgeChart() {
    const std::vector<std::int32_t> degrees = degreeModel_->DegreeColumn(graph_.vertexCount);
    ageChart_->SetPoints(nexorin::AgeChartPoints(degrees, SmoothingWidth(seSmooth_)));
}

void TFMain::seSmoothChange() {
    DrawDegreeChart();
    DrawAgeChart();
}

void TFMain::cbLogarithmicGraphClick() {
    const bool logarithmic = cbLogarithmicGraph_->isChecked();
    degreeChart_->SetLogarithmic(logarithmic);
    ageChart_->SetLogarithmic(logarithmic);
}
