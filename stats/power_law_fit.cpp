#include "stats/power_law_fit.h"

namespace nexorin {

// Placeholder until the fit lands; the interface above is final.
PowerLawFit FitPowerLaw(const std::vector<std::int32_t>&) { throw PowerLawFitError("Power-law fit not available"); }
std::vector<ChartPoint> PowerLawCurve(const PowerLawFit&, std::int32_t) { return {}; }
std::string PowerLawFitHeader() { return "alpha\talpha_error\txmin\tn_tail\tks"; }
std::string PowerLawFitRow(const PowerLawFit&) { return {}; }
std::string PowerLawFitConsoleLine(const PowerLawFit&) { return {}; }

}  // namespace nexorin
