// Export Chart and Pajek File, reached from its action and from a double
// click on either chart; which chart was clicked makes no difference.

#include <QDir>
#include <QTabWidget>

#include "app/chart_export.h"
#include "app/chart_view.h"
#include "app/main_window.h"

namespace {
// A page that is not showing is laid out only when it is shown, so its chart
// keeps the size of its last showing, or the placeholder size of a widget
// never shown. Every page fills the same area, the charts without margins:
// give a hidden chart the size of the page on show, so its picture is the
// one its tab would show.
void FitHiddenChart(ChartView& chart, const QTabWidget& pages) {
    const QWidget* shown = pages.currentWidget();
    if (chart.isVisible() || shown == nullptr || shown->size().isEmpty()) return;
    if (chart.parentWidget() != nullptr) chart.parentWidget()->resize(shown->size());
    chart.resize(shown->size());
}
}  // namespace

void TFMain::acExportExecute() { CHARTDblClick(); }

// The directory "data" of the working directory, named in full so that an
// error says which folder was tried.
void TFMain::CHARTDblClick() { ExportInto(QDir::current().absoluteFilePath(nexorin::kExportDirectory)); }

void TFMain::ExportInto(const QString& directory) {
    FitHiddenChart(*degreeChart_, *pages_);
    FitHiddenChart(*ageChart_, *pages_);
    nexorin::ExportChartsAndNetwork(*degreeChart_, *ageChart_, graph_, QDir::toNativeSeparators(directory));
}

void TFMain::ExportToFolder() {
    const std::optional<QString> folder = dialogs_.Execute(*dlgExportFolder_);
    if (!folder) return;
    ExportInto(*folder);
}
