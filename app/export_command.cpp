// Export Chart and Pajek File, reached from its action and from a double
// click on either chart; which chart was clicked makes no difference.

#include "app/chart_export.h"
#include "app/main_window.h"

void TFMain::acExportExecute() { CHARTDblClick(); }

void TFMain::CHARTDblClick() { nexorin::ExportChartsAndNetwork(*degreeChart_, *ageChart_, graph_); }
