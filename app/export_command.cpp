// Export Chart and Pajek File, reached from its action and from a double
// click on either chart.

#include "app/main_window.h"

void TFMain::acExportExecute() { CHARTDblClick(); }

void TFMain::CHARTDblClick() {}
