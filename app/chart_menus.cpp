// The right-click menus of the two charts and the degree table: saving a
// chart as a picture, saving the table as CSV, and the power-law fit drawn
// over the degree chart.

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QTableView>

#include "app/chart_image.h"
#include "app/chart_view.h"
#include "app/console_text_codec.h"
#include "app/degree_table_model.h"
#include "app/main_window.h"
#include "network/atomic_file.h"
#include "stats/degree_table_csv.h"
#include "stats/power_law_fit.h"

namespace {
using nexorin::ChartImageFormat;

struct ChartFilter {
    const char* filter;
    ChartImageFormat format;
};
constexpr ChartFilter kChartFilters[] = {
    {"SVG (*.svg)", ChartImageFormat::Svg},
    {"PDF (*.pdf)", ChartImageFormat::Pdf},
    {"PNG (*.png)", ChartImageFormat::Png},
    {"Windows Metafile (*.wmf)", ChartImageFormat::Wmf},
};

QFileDialog* SaveDialog(QWidget* parent, const char* name, const QStringList& filters) {
    auto* dialog = new QFileDialog(parent);
    dialog->setObjectName(name);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters(filters);
    dialog->selectNameFilter(filters.front());
    return dialog;
}

// A typed extension names the format; without one, the chosen filter does
// and its extension is added.
std::pair<QString, ChartImageFormat> ChartTarget(const QString& chosen, const QString& filter) {
    if (const std::optional<ChartImageFormat> typed = nexorin::ChartImageFormatOf(chosen)) return {chosen, *typed};
    ChartImageFormat format = ChartImageFormat::Svg;
    for (const ChartFilter& entry : kChartFilters) {
        if (filter == QLatin1String(entry.filter)) format = entry.format;
    }
    return {chosen + nexorin::ChartImageExtension(format), format};
}

std::int32_t LargestDegree(const std::vector<std::int32_t>& degrees) {
    std::int32_t largest = 0;
    for (std::int32_t d : degrees) largest = std::max(largest, d);
    return largest;
}
}  // namespace

void TFMain::CreateChartMenus() {
    QStringList filters;
    for (const ChartFilter& entry : kChartFilters) filters.append(QLatin1String(entry.filter));
    dlgSaveChart_ = SaveDialog(this, "dlgSaveChart", filters);
    dlgSaveTable_ = SaveDialog(this, "dlgSaveTable", {"CSV (*.csv)"});
    dlgSaveTable_->setDefaultSuffix("csv");

    acFitPowerLaw_ = new QAction("Fit Power Law", this);
    acFitPowerLaw_->setObjectName("acFitPowerLaw");
    acFitPowerLaw_->setCheckable(true);
    connect(acFitPowerLaw_, &QAction::triggered, this, [this] { RunCommand([this] { acFitPowerLawExecute(); }); });

    auto chartMenu = [this](ChartView* chart, const char* name, bool withFit) {
        auto* menu = new QMenu(this);
        menu->setObjectName(name);
        QAction* save = menu->addAction("Save Chart As\u2026");
        save->setObjectName(QString(name) + "SaveChartAs");
        connect(save, &QAction::triggered, this, [this, chart] { RunCommand([this, chart] { SaveChartAs(*chart); }); });
        if (withFit) menu->addAction(acFitPowerLaw_);
        QAction* reset = menu->addAction("Reset Zoom");
        reset->setObjectName(QString(name) + "ResetZoom");
        connect(reset, &QAction::triggered, chart, [chart] { chart->chart()->zoomReset(); });
        chart->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(chart, &QWidget::customContextMenuRequested, menu,
                [menu, chart](const QPoint& pos) { menu->popup(chart->mapToGlobal(pos)); });
        return menu;
    };
    popupDegreeChart_ = chartMenu(degreeChart_, "popupDegreeChart", true);
    popupAgeChart_ = chartMenu(ageChart_, "popupAgeChart", false);

    popupDegreeTable_ = new QMenu(this);
    popupDegreeTable_->setObjectName("popupDegreeTable");
    QAction* saveTable = popupDegreeTable_->addAction("Save Table As\u2026");
    saveTable->setObjectName("popupDegreeTableSaveTableAs");
    connect(saveTable, &QAction::triggered, this, [this] { RunCommand([this] { SaveDegreeTableAs(); }); });
    degreeTable_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(degreeTable_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { popupDegreeTable_->popup(degreeTable_->viewport()->mapToGlobal(pos)); });
}

void TFMain::SaveChartAs(ChartView& chart) {
    const std::optional<QString> chosen = dialogs_.Execute(*dlgSaveChart_);
    if (!chosen) return;
    const auto [path, format] = ChartTarget(*chosen, dlgSaveChart_->selectedNameFilter());
    nexorin::SaveChartImage(chart, path, format);
}

void TFMain::SaveDegreeTableAs() {
    std::optional<QString> chosen = dialogs_.Execute(*dlgSaveTable_);
    if (!chosen) return;
    if (QFileInfo(*chosen).suffix().isEmpty()) *chosen += QStringLiteral(".csv");
    nexorin::AtomicFileWriter file(LocalPath(*chosen));
    nexorin::WriteDegreeTableCsv(degreeModel_->Rows(), [&file](std::string_view piece) { file.Write(piece); });
    file.Commit();
}

void TFMain::acFitPowerLawExecute() {
    if (!acFitPowerLaw_->isChecked()) {
        degreeChart_->SetOverlay({});
        return;
    }
    fitLinePending_ = true;
    try {
        DrawPowerLawFit();
    } catch (...) {
        acFitPowerLaw_->setChecked(false);  // nothing was fitted, so the fit is not on
        throw;
    }
}

void TFMain::DrawPowerLawFit() {
    if (acFitPowerLaw_ == nullptr || !acFitPowerLaw_->isChecked()) return;
    degreeChart_->SetOverlay({});
    const std::vector<std::int32_t> degrees = degreeModel_->DegreeColumn(graph_.vertexCount);
    const nexorin::PowerLawFit fit = nexorin::FitPowerLaw(degrees);
    degreeChart_->SetOverlay(nexorin::PowerLawCurve(fit, LargestDegree(degrees)));
    if (fitLinePending_) {
        AppendOutput(nexorin::PowerLawFitConsoleLine(fit));
        fitLinePending_ = false;
    }
}
