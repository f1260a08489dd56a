// The right-click menus of the two charts and the degree table: saving a
// chart as a picture, saving the table as CSV, and the power-law fit drawn
// over the degree chart.

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMenu>
#include <QTableView>

#include "app/chart_image.h"
#include "app/chart_view.h"
#include "app/console_text_codec.h"
#include "app/degree_table_model.h"
#include "app/figure_size_widget.h"
#include "app/image_save_target.h"
#include "app/main_window.h"
#include "app/window_texts.h"
#include "network/atomic_file.h"
#include "stats/degree_table_csv.h"
#include "stats/power_law_fit.h"

namespace {
using nexorin::ChartImageFormat;

// The same table serves both ends of a save: its names fill the dialog's filter list, and
// SaveChartAs passes it on with the selected name to get the path and format. The order matters,
// because SaveDialog preselects the first entry, which makes SVG the initial choice.
constexpr nexorin::ImageFilter kChartFilters[] = {
    {"SVG (*.svg)", ChartImageFormat::Svg},
    {"PDF (*.pdf)", ChartImageFormat::Pdf},
    {"PNG (*.png)", ChartImageFormat::Png},
    {"Windows Metafile (*.wmf)", ChartImageFormat::Wmf},
};

// The parent owns the dialog, so callers keep a plain pointer and never delete it. The filter list
// must not be empty, since its first entry is read unconditionally.
QFileDialog* SaveDialog(QWidget* parent, const char* name, const QStringList& filters) {
    auto* dialog = new QFileDialog(parent);
    dialog->setObjectName(name);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters(filters);
    dialog->selectNameFilter(filters.front());
    return dialog;
}

// Starts from 0, so an empty column gives 0; {3, 7, 2} gives 7.
std::int32_t LargestDegree(const std::vector<std::int32_t>& degrees) {
    std::int32_t largest = 0;
    for (std::int32_t d : degrees) largest = std::max(largest, d);
    return largest;
}
}  // namespace

void TFMain::CreateChartMenus() {
    const QStringList filters = nexorin::ImageFilterNames(kChartFilters);
    dlgSaveChart_ = SaveDialog(this, "dlgSaveChart", filters);
    // The figure's size is chosen in the same dialog, below the file name,
    // which the platform's own dialogs have no room for.
    dlgSaveChart_->setOption(QFileDialog::DontUseNativeDialog);
    figureSize_ = new FigureSizeWidget(dlgSaveChart_);
    // The cast succeeds only when the dialog is laid out on a grid. Otherwise the widget stays a
    // child of the dialog without a place in its layout, and SaveChartAs can still use the
    // pointer.
    if (auto* grid = qobject_cast<QGridLayout*>(dlgSaveChart_->layout())) {
        // Rows count from 0, so rowCount() is the first free row: with rows 0 to 3 in use the
        // widget goes into row 4, across all columns.
        grid->addWidget(figureSize_, grid->rowCount(), 0, 1, grid->columnCount());
    }
    dlgSaveTable_ = SaveDialog(this, "dlgSaveTable", {"CSV (*.csv)"});
    dlgSaveTable_->setDefaultSuffix("csv");
    dlgExportFolder_ = new QFileDialog(this, "Export Chart and Pajek File To");
    dlgExportFolder_->setObjectName("dlgExportFolder");
    dlgExportFolder_->setFileMode(QFileDialog::Directory);
    dlgExportFolder_->setOption(QFileDialog::ShowDirsOnly);

    // Must exist before chartMenu runs for the degree chart, which adds this action to its menu.
    acFitPowerLaw_ = new QAction("Fit Power Law", this);
    acFitPowerLaw_->setObjectName("acFitPowerLaw");
    acFitPowerLaw_->setCheckable(true);
    // Connected to triggered, which Qt emits for a user's click but not for setChecked(). The code
    // can therefore clear the check mark without running the command again.
    connect(acFitPowerLaw_, &QAction::triggered, this, [this] { RunCommand([this] { acFitPowerLawExecute(); }); });

    auto chartMenu = [this](ChartView* chart, const char* name, bool withFit) {
        auto* menu = new QMenu(this);
        menu->setObjectName(name);
        QAction* save = menu->addAction("Save Chart As\u2026");
        save->setObjectName(QString(name) + "SaveChartAs");
        // The chart pointer is captured by value because the handler runs long after chartMenu has
        // returned.
        connect(save, &QAction::triggered, this, [this, chart] { RunCommand([this, chart] { SaveChartAs(*chart); }); });
        QAction* exportTo = menu->addAction("Export Chart and Pajek File To\u2026");
        exportTo->setObjectName(QString(name) + "ExportTo");
        exportTo->setToolTip(kExportToHint);
        exportTo->setStatusTip(kExportToHint);
        connect(exportTo, &QAction::triggered, this, [this] { RunCommand([this] { ExportToFolder(); }); });
        if (withFit) menu->addAction(acFitPowerLaw_);
        QAction* reset = menu->addAction("Reset Zoom");
        reset->setObjectName(QString(name) + "ResetZoom");
        connect(reset, &QAction::triggered, chart, &ChartView::ResetZoom);
        // With this policy Qt emits customContextMenuRequested instead of calling the widget's own
        // context menu handler.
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
    // A scroll area reports this position in viewport coordinates, so it is mapped through the
    // viewport; mapping through the table itself would shift the menu by the size of the headers.
    connect(degreeTable_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { popupDegreeTable_->popup(degreeTable_->viewport()->mapToGlobal(pos)); });
}

void TFMain::SaveChartAs(ChartView& chart) {
    // Set before each run, because one dialog serves both charts and a chart may have been resized
    // since the last save.
    figureSize_->SetScreenSize(chart.size());
    const std::optional<QString> chosen = dialogs_.Execute(*dlgSaveChart_);
    if (!chosen) return;
    const auto [path, format] = nexorin::ImageSaveTarget(*chosen, dlgSaveChart_->selectedNameFilter(), kChartFilters);
    nexorin::SaveChartImage(chart, path, format, figureSize_->Size());
}

void TFMain::SaveDegreeTableAs() {
    std::optional<QString> chosen = dialogs_.Execute(*dlgSaveTable_);
    if (!chosen) return;
    // A name without a suffix gets one: "degrees" becomes "degrees.csv", while "degrees.txt" stays
    // as typed.
    if (QFileInfo(*chosen).suffix().isEmpty()) *chosen += QStringLiteral(".csv");
    nexorin::AtomicFileWriter file(LocalPath(*chosen));
    nexorin::WriteDegreeTableCsv(degreeModel_->Rows(), [&file](std::string_view piece) { file.Write(piece); });
    // Comes last, so an exception while the rows are written leaves the function before the
    // commit.
    file.Commit();
}

// The fit belongs to the degree table it was made from: a new network or
// table turns it off (TurnFitOff). A table that cannot be fitted gets the
// reason in the output console, and the fit stays off.
void TFMain::acFitPowerLawExecute() {
    // Qt flips the check mark before it emits triggered, so an unchecked action here means the
    // user has just turned the fit off.
    if (!acFitPowerLaw_->isChecked()) {
        degreeChart_->SetOverlay({});
        return;
    }
    const std::vector<std::int32_t> degrees = degreeModel_->DegreeColumn(graph_.vertexCount);
    nexorin::PowerLawFit fit;
    try {
        fit = nexorin::FitPowerLaw(degrees);
    } catch (const nexorin::PowerLawFitError& reason) {
        acFitPowerLaw_->setChecked(false);
        AppendOutput(reason.what());
        return;
    }
    QStringList legend;
    for (const std::string& line : nexorin::PowerLawFitLegendLines(fit)) legend.append(LogicText(line));
    // The curve is computed up to the largest degree in the table, and the chart then cuts it to
    // the ranges of its axes.
    degreeChart_->SetOverlay(nexorin::PowerLawCurve(fit, LargestDegree(degrees)), legend);
    AppendOutput(nexorin::PowerLawFitConsoleLine(fit));
}

void TFMain::TurnFitOff() {
    // The action is created in CreateChartMenus; the null test lets this be called before then.
    // With no fit shown there is nothing to remove.
    if (acFitPowerLaw_ == nullptr || !acFitPowerLaw_->isChecked()) return;
    acFitPowerLaw_->setChecked(false);
    degreeChart_->SetOverlay({});
}
