#pragma once
// Finds nexorin-cli-charts.so beside the program (the build tree) or in the
// library module directory of an installation (<prefix>/bin and
// <prefix>/NEXORIN_MODULE_DIR), loads it once and looks up its entry points.

namespace nexorin::cli {

// The entry point of that name. Throws Error "Cannot load the chart module
// nexorin-cli-charts.so:" and every place tried with the reason it failed.
void* ChartModuleEntry(const char* name);

}  // namespace nexorin::cli
