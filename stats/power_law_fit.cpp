#include "stats/power_law_fit.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_sf_zeta.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace nexorin {

namespace {

// The exponent is searched on this interval; p(k) needs alpha > 1.
constexpr double kAlphaLow = 1.0001;
constexpr double kAlphaHigh = 20.0;
constexpr std::int64_t kMinTail = 10;

// The distinct positive degrees in ascending order with how many vertices
// have each.
struct DegreeHistogram {
    std::vector<std::int32_t> degree;
    std::vector<std::int64_t> count;
};

DegreeHistogram HistogramOf(const std::vector<std::int32_t>& degrees) {
    DegreeHistogram histogram;
    std::int32_t largest = 0;
    for (std::int32_t d : degrees) largest = std::max(largest, d);
    if (largest == 0) return histogram;
    // Degrees of a network stay below its vertex count, so a count array is
    // the rule; an odd sequence with huge values is sorted instead.
    if (static_cast<std::size_t>(largest) <= 2 * degrees.size() + 1024) {
        std::vector<std::int64_t> counts(static_cast<std::size_t>(largest) + 1, 0);
        for (std::int32_t d : degrees) {
            if (d > 0) ++counts[static_cast<std::size_t>(d)];
        }
        for (std::int32_t k = 1; k <= largest; ++k) {
            if (counts[k] == 0) continue;
            histogram.degree.push_back(k);
            histogram.count.push_back(counts[k]);
        }
        return histogram;
    }
    std::vector<std::int32_t> sorted;
    for (std::int32_t d : degrees) {
        if (d > 0) sorted.push_back(d);
    }
    std::sort(sorted.begin(), sorted.end());
    for (std::int32_t d : sorted) {
        if (!histogram.degree.empty() && histogram.degree.back() == d) {
            ++histogram.count.back();
        } else {
            histogram.degree.push_back(d);
            histogram.count.push_back(1);
        }
    }
    return histogram;
}

// GSL's default error handler aborts the process; inside the fit its
// failures are status codes, turned into PowerLawFitError.
class GslErrorsAsStatus {
public:
    GslErrorsAsStatus() : previous_(gsl_set_error_handler_off()) {}
    ~GslErrorsAsStatus() { gsl_set_error_handler(previous_); }
    GslErrorsAsStatus(const GslErrorsAsStatus&) = delete;
    GslErrorsAsStatus& operator=(const GslErrorsAsStatus&) = delete;

private:
    gsl_error_handler_t* previous_;
};

// zeta(s, q) = sum over k >= q of k^-s.
double HurwitzZeta(double s, double q) {
    gsl_sf_result result;
    if (gsl_sf_hzeta_e(s, q, &result) != GSL_SUCCESS) {
        throw PowerLawFitError("Cannot fit a power law: the Hurwitz zeta function failed");
    }
    return result.val;
}

// The tail's log-likelihood up to a constant: -alpha * sum(ln k) - n * ln zeta(alpha, xMin).
double LogLikelihood(double alpha, double sumLogDegrees, std::int64_t tailCount, std::int32_t xMin) {
    return -alpha * sumLogDegrees - static_cast<double>(tailCount) * std::log(HurwitzZeta(alpha, xMin));
}

// The log-likelihood is concave in alpha (ln zeta is a log-sum-exp), so a
// golden-section search finds its maximum on the interval, or the end it
// rises toward.
double MaximumLikelihoodAlpha(double sumLogDegrees, std::int64_t tailCount, std::int32_t xMin) {
    const double ratio = (std::sqrt(5.0) - 1.0) / 2.0;
    double low = kAlphaLow;
    double high = kAlphaHigh;
    double left = high - ratio * (high - low);
    double right = low + ratio * (high - low);
    double leftValue = LogLikelihood(left, sumLogDegrees, tailCount, xMin);
    double rightValue = LogLikelihood(right, sumLogDegrees, tailCount, xMin);
    while (high - low > 1e-10) {
        if (leftValue < rightValue) {
            low = left;
            left = right;
            leftValue = rightValue;
            right = low + ratio * (high - low);
            rightValue = LogLikelihood(right, sumLogDegrees, tailCount, xMin);
        } else {
            high = right;
            right = left;
            rightValue = leftValue;
            left = high - ratio * (high - low);
            leftValue = LogLikelihood(left, sumLogDegrees, tailCount, xMin);
        }
    }
    return (low + high) / 2.0;
}

// The largest distance between the tail's empirical distribution and the
// fitted one, over every integer x >= xMin, compared as tails:
// P(X > x) = zeta(alpha, x + 1) / zeta(alpha, xMin). Between two neighbouring
// data degrees a < b the empirical tail is constant and the fitted one falls,
// so x = a and x = b - 1 suffice. Stops early, with a value of at least
// giveUpAt, once the distance reaches giveUpAt: such an x_min cannot win.
double KsDistance(const DegreeHistogram& histogram, std::size_t first, std::int64_t tailCount, double alpha,
                  double giveUpAt) {
    // zeta(alpha, q) for rising q: across a short step by subtracting the
    // terms passed (the error stays far below any distance that matters),
    // across a long one afresh from GSL.
    constexpr std::int64_t kLongestSummedStep = 16;
    const std::int64_t xMin = histogram.degree[first];
    const double zMin = HurwitzZeta(alpha, static_cast<double>(xMin));
    std::int64_t q = xMin;
    double zeta = zMin;
    const auto zetaAt = [&](std::int64_t target) {
        if (target - q > kLongestSummedStep) {
            zeta = HurwitzZeta(alpha, static_cast<double>(target));
            q = target;
        }
        for (; q < target; ++q) zeta -= std::pow(static_cast<double>(q), -alpha);
        return zeta;
    };

    const double n = static_cast<double>(tailCount);
    std::int64_t above = tailCount;  // vertices of degree >= the current one
    double distance = 0.0;
    for (std::size_t i = first; i < histogram.degree.size() && distance < giveUpAt; ++i) {
        const std::int64_t k = histogram.degree[i];
        if (i > first && histogram.degree[i - 1] < k - 1) {
            // x = k - 1, the end of the gap below k.
            distance = std::max(distance, std::abs(static_cast<double>(above) / n - zetaAt(k) / zMin));
        }
        above -= histogram.count[i];
        distance = std::max(distance, std::abs(static_cast<double>(above) / n - zetaAt(k + 1) / zMin));
    }
    return distance;
}

std::string ShortestText(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

PowerLawFit FitPowerLaw(const std::vector<std::int32_t>& degrees) {
    const DegreeHistogram histogram = HistogramOf(degrees);
    const std::size_t distinct = histogram.degree.size();
    if (distinct < 2) throw PowerLawFitError("Cannot fit a power law: fewer than 2 distinct positive degrees");

    // Suffix sums: vertices and sum of ln k at or above each distinct degree.
    std::vector<std::int64_t> tailCounts(distinct + 1, 0);
    std::vector<double> tailLogSums(distinct + 1, 0.0);
    for (std::size_t i = distinct; i-- > 0;) {
        tailCounts[i] = tailCounts[i + 1] + histogram.count[i];
        tailLogSums[i] = tailLogSums[i + 1] + static_cast<double>(histogram.count[i]) * std::log(histogram.degree[i]);
    }
    if (tailCounts[0] < kMinTail) {
        throw PowerLawFitError("Cannot fit a power law: the tail holds fewer than 10 vertices");
    }

    const GslErrorsAsStatus gslErrors;
    PowerLawFit best;
    best.ksDistance = std::numeric_limits<double>::infinity();
    // Every distinct degree but the largest is a candidate x_min (a tail of
    // one degree has no finite exponent); tails shrink as x_min grows.
    for (std::size_t i = 0; i + 1 < distinct && tailCounts[i] >= kMinTail; ++i) {
        const std::int32_t xMin = histogram.degree[i];
        const double alpha = MaximumLikelihoodAlpha(tailLogSums[i], tailCounts[i], xMin);
        const double ks = KsDistance(histogram, i, tailCounts[i], alpha, best.ksDistance);
        if (ks < best.ksDistance) {
            best.alpha = alpha;
            best.xMin = xMin;
            best.tailCount = tailCounts[i];
            best.ksDistance = ks;
        }
    }
    best.alphaError = (best.alpha - 1.0) / std::sqrt(static_cast<double>(best.tailCount));
    return best;
}

std::vector<ChartPoint> PowerLawCurve(const PowerLawFit& fit, std::int32_t maxDegree) {
    std::vector<ChartPoint> points;
    if (fit.xMin < 1 || maxDegree < fit.xMin) return points;
    const GslErrorsAsStatus gslErrors;
    const double scale = static_cast<double>(fit.tailCount) / HurwitzZeta(fit.alpha, fit.xMin);
    points.reserve(static_cast<std::size_t>(maxDegree - fit.xMin) + 1);
    for (std::int32_t k = fit.xMin; k <= maxDegree; ++k) {
        points.push_back({static_cast<double>(k), scale * std::pow(static_cast<double>(k), -fit.alpha)});
    }
    return points;
}

std::string PowerLawFitHeader() { return "alpha\talpha_error\txmin\tn_tail\tks"; }

// The real figures in their shortest text that reads back as the same
// double, as the command line writes chart points.
std::string PowerLawFitRow(const PowerLawFit& fit) {
    return ShortestText(fit.alpha) + '\t' + ShortestText(fit.alphaError) + '\t' + std::to_string(fit.xMin) + '\t' +
           std::to_string(fit.tailCount) + '\t' + ShortestText(fit.ksDistance);
}

std::string PowerLawFitConsoleLine(const PowerLawFit& fit) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer,
                  "Power-law fit: alpha = %.4g, standard error = %.2g, xmin = %d, n_tail = %lld, KS distance = %.2g",
                  fit.alpha, fit.alphaError, static_cast<int>(fit.xMin), static_cast<long long>(fit.tailCount),
                  fit.ksDistance);
    return buffer;
}

std::vector<std::string> PowerLawFitLegendLines(const PowerLawFit& fit) {
    auto format = [](const char* pattern, auto... values) {
        char buffer[128];
        std::snprintf(buffer, sizeof buffer, pattern, values...);
        return std::string(buffer);
    };
    return {"Power-law fit", format("alpha = %.4g +/- %.2g", fit.alpha, fit.alphaError),
            format("xmin = %d, n_tail = %lld", static_cast<int>(fit.xMin), static_cast<long long>(fit.tailCount)),
            format("KS distance = %.2g", fit.ksDistance)};
}

}  // namespace nexorin
