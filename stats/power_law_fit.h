#pragma once
// Discrete power-law fit of a degree sequence by maximum likelihood, with the
// lower cutoff x_min chosen to minimise the Kolmogorov-Smirnov distance
// between the tail's empirical distribution and the fitted one.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "stats/chart_points.h"

namespace nexorin {

struct PowerLawFit {
    double alpha = 0.0;       // exponent of p(k) = k^-alpha / zeta(alpha, xMin)
    double alphaError = 0.0;  // (alpha - 1) / sqrt(tailCount)
    std::int32_t xMin = 0;
    std::int64_t tailCount = 0;  // vertices of degree >= xMin
    double ksDistance = 0.0;
};

// No fit is possible: fewer than 2 distinct positive degrees, or a tail of
// fewer than 10 vertices. The message says which.
class PowerLawFitError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Degrees of 0 are never used. Throws PowerLawFitError.
PowerLawFit FitPowerLaw(const std::vector<std::int32_t>& degrees);

// The fitted curve on the degree chart's axes: for k = xMin .. maxDegree, the
// expected number of vertices of degree k, tailCount * k^-alpha / zeta(alpha, xMin).
std::vector<ChartPoint> PowerLawCurve(const PowerLawFit& fit, std::int32_t maxDegree);

// One tab-separated header line and one row of the five figures (no line breaks).
// The real figures are written in their shortest text that reads back as the
// same double (std::to_chars), e.g. "2.503".
std::string PowerLawFitHeader();
std::string PowerLawFitRow(const PowerLawFit& fit);

// The line the window writes to its output console.
std::string PowerLawFitConsoleLine(const PowerLawFit& fit);

// The lines of the legend drawn beside the fitted curve, with the figures of
// the console line, in plain ASCII, which every picture format and reader
// shows: "Power-law fit", "alpha = 2.808 +/- 0.039", "xmin = 7, n_tail = 2162",
// "KS distance = 0.01".
std::vector<std::string> PowerLawFitLegendLines(const PowerLawFit& fit);

}  // namespace nexorin
