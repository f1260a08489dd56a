/*
 * Compares FitPowerLaw with a slow reference fit built from plain pieces: a zeta sum, a grid
 * search for alpha, and a KS distance taken at each integer. The reference tries the candidate
 * values of xMin in ascending order and keeps the one with the smallest distance. Further tests
 * recover the parameters of a known sampled law, pin the error messages, and check the curve and
 * the text forms of a fit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <sstream>
#include <string>

#include "stats/power_law_fit.h"

namespace nexorin {
namespace {

using Degrees = std::vector<std::int32_t>;

// zeta(s, q) for a whole q: the first 100 terms summed, the rest by the
// Euler-Maclaurin formula.
double PlainZeta(double s, std::int64_t q) {
    const std::int64_t m = q + 100;
    double sum = 0.0;
    for (std::int64_t k = q; k < m; ++k) sum += std::pow(static_cast<double>(k), -s);
    const double x = static_cast<double>(m);
    // The terms below m are already summed, so this adds the rest from m on: the integral, half
    // the first term, and two derivative corrections. The integral needs s > 1, which is why alpha
    // is kept above 1 throughout.
    sum += std::pow(x, 1.0 - s) / (s - 1.0) + std::pow(x, -s) / 2.0 + s * std::pow(x, -s - 1.0) / 12.0 -
           s * (s + 1.0) * (s + 2.0) * std::pow(x, -s - 3.0) / 720.0;
    return sum;
}

// A tailCount left at 0 means that no candidate qualified. The infinite ks lets the first finite
// distance win.
struct PlainFit {
    double alpha = 0.0;
    std::int32_t xMin = 0;
    std::int64_t tailCount = 0;
    double ks = std::numeric_limits<double>::infinity();
};

double PlainLogLikelihood(const Degrees& tail, double sumLogs, double alpha, std::int32_t xMin) {
    // The logarithm of the product of k^-alpha / zeta(alpha, xMin) over the tail. The degrees
    // enter only through their number and the sum of their logs, so that sum is computed once per
    // tail.
    return -alpha * sumLogs - static_cast<double>(tail.size()) * std::log(PlainZeta(alpha, xMin));
}

// The best alpha on a grid over [1.0001, 20], refined three times around the best point.
double PlainAlpha(const Degrees& tail, std::int32_t xMin) {
    double low = 1.0001;
    double high = 20.0;
    double step = 0.02;
    double best = low;
    double sumLogs = 0.0;
    for (std::int32_t k : tail) sumLogs += std::log(static_cast<double>(k));
    for (int round = 0; round < 4; ++round) {
        double bestValue = -std::numeric_limits<double>::infinity();
        // The steps are 0.02, 0.0002, 0.000002 and 0.00000002, with each later round covering one
        // former step to either side of the best point. The extra half step keeps rounding from
        // losing the upper end.
        for (double alpha = low; alpha <= high + step / 2; alpha += step) {
            // A window around a best point near the border reaches outside the range, so the value
            // is clamped; at 1 the zeta function diverges.
            const double a = std::min(std::max(alpha, 1.0001), 20.0);
            const double value = PlainLogLikelihood(tail, sumLogs, a, xMin);
            if (value > bestValue) {
                bestValue = value;
                best = a;
            }
        }
        low = best - step;
        high = best + step;
        step /= 100;
    }
    return best;
}

// Empirical and fitted distribution functions compared at every integer
// from xMin to the largest degree.
double PlainKs(const Degrees& tail, double alpha, std::int32_t xMin) {
    const std::int32_t largest = *std::max_element(tail.begin(), tail.end());
    const double z = PlainZeta(alpha, xMin);
    double fitted = 0.0;
    double distance = 0.0;
    // Integers that no vertex has must be visited too. The fitted sum goes on rising there while
    // the empirical share stands still, so the largest gap may lie just before the next degree in
    // use.
    for (std::int32_t x = xMin; x <= largest; ++x) {
        fitted += std::pow(static_cast<double>(x), -alpha) / z;
        const auto atMost = std::count_if(tail.begin(), tail.end(), [x](std::int32_t k) { return k <= x; });
        distance =
            std::max(distance, std::abs(static_cast<double>(atMost) / static_cast<double>(tail.size()) - fitted));
    }
    return distance;
}

PlainFit PlainFitPowerLaw(const Degrees& degrees) {
    Degrees distinct;
    for (std::int32_t d : degrees) {
        if (d > 0) distinct.push_back(d);
    }
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    PlainFit best;
    // The largest degree is no candidate, since its tail would hold a single distinct value.
    // Writing i + 1 on the left also keeps an empty list from wrapping the unsigned size.
    for (std::size_t i = 0; i + 1 < distinct.size(); ++i) {
        Degrees tail;
        for (std::int32_t d : degrees) {
            if (d >= distinct[i]) tail.push_back(d);
        }
        // Tails only shrink as xMin grows, so no later candidate can reach 10 vertices either.
        if (tail.size() < 10) break;
        const double alpha = PlainAlpha(tail, distinct[i]);
        const double ks = PlainKs(tail, alpha, distinct[i]);
        // On equal distances the smaller xMin stays.
        if (ks < best.ks) best = {alpha, distinct[i], static_cast<std::int64_t>(tail.size()), ks};
    }
    return best;
}

// Heavy-tailed random degrees with some zeros, and now and then one far
// outlier.
Degrees RandomDegrees(std::mt19937& random) {
    const std::int32_t n = std::uniform_int_distribution<std::int32_t>(12, 250)(random);
    const double exponent = std::uniform_real_distribution<double>(1.3, 3.5)(random);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    Degrees degrees;
    for (std::int32_t i = 0; i < n; ++i) {
        if (unit(random) < 0.05) {
            degrees.push_back(0);
            continue;
        }
        // Inverts the tail of a continuous power law: with exponent 2, a uniform value of 0.25
        // gives 0.25^-1 = 4. Taking 1 - unit gives a value in (0, 1], so zero is not raised to a
        // negative power.
        const double k = std::floor(std::pow(1.0 - unit(random), -1.0 / (exponent - 1.0)));
        // The cap comes before the cast because a small exponent can give values beyond 32 bits.
        degrees.push_back(static_cast<std::int32_t>(std::min(k, 80.0)));
    }
    if (unit(random) < 0.2) degrees.push_back(std::uniform_int_distribution<std::int32_t>(1500, 3000)(random));
    return degrees;
}

TEST(PowerLawFit, AgreesWithPlainFitOnRandomDegrees) {
    std::mt19937 random(20260611);
    int fitted = 0;
    for (int trial = 0; trial < 40; ++trial) {
        const Degrees degrees = RandomDegrees(random);
        const PlainFit expected = PlainFitPowerLaw(degrees);
        if (expected.tailCount == 0) {
            // Where the reference finds no candidate the fit must refuse as well, and not return a
            // default result.
            EXPECT_THROW(FitPowerLaw(degrees), PowerLawFitError) << "trial " << trial;
            continue;
        }
        ++fitted;
        const PowerLawFit fit = FitPowerLaw(degrees);
        EXPECT_EQ(fit.xMin, expected.xMin) << "trial " << trial;
        EXPECT_EQ(fit.tailCount, expected.tailCount) << "trial " << trial;
        EXPECT_NEAR(fit.alpha, expected.alpha, 1e-6) << "trial " << trial;
        EXPECT_NEAR(fit.ksDistance, expected.ks, 1e-6) << "trial " << trial;
        // The standard error is (alpha - 1) / sqrt(n): alpha 2.5 with a tail of 100 gives 0.15.
        EXPECT_NEAR(fit.alphaError, (expected.alpha - 1.0) / std::sqrt(expected.tailCount), 1e-6);
    }
    // Keeps the test from passing with hardly any fits compared, should most trials end in the
    // throwing branch.
    EXPECT_GE(fitted, 30);
}

// Draws from p(k) = k^-alpha / zeta(alpha, xMin), k >= xMin, by inverting the
// tail P(K >= k) found by binary search in a table; the rare draw beyond the
// table uses the continuous approximation.
class DiscretePowerLaw {
public:
    DiscretePowerLaw(double alpha, std::int32_t xMin) : alpha_(alpha), xMin_(xMin) {
        const std::int32_t last = 1'000'000;
        const double z = PlainZeta(alpha, xMin);
        tail_.resize(static_cast<std::size_t>(last - xMin) + 1);
        // The table is filled from its far end, starting with the whole mass from the last entry
        // on. Adding the small terms first loses less to rounding than starting from the large
        // ones.
        tail_.back() = PlainZeta(alpha, last) / z;
        for (std::int32_t k = last - 1; k >= xMin; --k) {
            tail_[k - xMin] = tail_[k + 1 - xMin] + std::pow(static_cast<double>(k), -alpha) / z;
        }
    }

    std::int32_t Draw(std::mt19937_64& random) const {
        const double u = 1.0 - std::uniform_real_distribution<double>(0.0, 1.0)(random);  // (0, 1]
        if (u < tail_.back()) {
            return static_cast<std::int32_t>((xMin_ - 0.5) * std::pow(u, -1.0 / (alpha_ - 1.0)) + 0.5);
        }
        // The largest k with P(K >= k) >= u.
        const auto it = std::upper_bound(tail_.begin(), tail_.end(), u, std::greater<double>());
        // The table descends, so the search stops at the first entry below u and the one before it
        // is wanted. With xMin 5, entries 1, 0.6, 0.3 and u = 0.5 it stops at index 2 and returns
        // 6.
        return xMin_ + static_cast<std::int32_t>(it - tail_.begin()) - 1;
    }

private:
    double alpha_;
    std::int32_t xMin_;
    std::vector<double> tail_;  // P(K >= xMin + i)
};

TEST(PowerLawFit, RecoversAKnownDiscretePowerLaw) {
    const DiscretePowerLaw law(2.5, 5);
    std::mt19937_64 random(8);
    Degrees degrees;
    for (int i = 0; i < 100'000; ++i) degrees.push_back(law.Draw(random));
    // Below x_min the degrees follow no power law: a flat spread over 1 .. 4.
    std::uniform_int_distribution<std::int32_t> low(1, 4);
    // About 7,500 vertices on each of 1 to 4, far from a falling power law, so a fit starting
    // there has a large KS distance.
    for (int i = 0; i < 30'000; ++i) degrees.push_back(low(random));

    // On draws like these the smallest KS distance lands at x_min = 5 most of
    // the time and, by chance, up to about 12; never inside the flat part.
    const PowerLawFit fit = FitPowerLaw(degrees);
    EXPECT_NEAR(fit.alpha, 2.5, 0.05);
    EXPECT_GE(fit.xMin, 5);
    EXPECT_LE(fit.xMin, 12);
    EXPECT_LT(fit.ksDistance, 0.01);
}

TEST(PowerLawFit, ImpossibleFitsSayWhy) {
    const std::string fewDegrees = "Cannot fit a power law: fewer than 2 distinct positive degrees";
    const std::string smallTail = "Cannot fit a power law: the tail holds fewer than 10 vertices";
    const struct {
        Degrees degrees;
        std::string message;
    } cases[] = {
        {{}, fewDegrees},
        {Degrees(50, 0), fewDegrees},
        {Degrees(50, 3), fewDegrees},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3}, smallTail},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9}, smallTail},
    };
    // The last two cases have enough distinct degrees but tails of 2 and 9 vertices, even from the
    // smallest positive degree; the eleven zeros do not help to reach 10.
    for (const auto& c : cases) {
        try {
            FitPowerLaw(c.degrees);
            ADD_FAILURE() << "no error for " << c.degrees.size() << " degrees";
        } catch (const PowerLawFitError& e) {
            // The message is a std::string, so this compares the text and not two pointers.
            EXPECT_EQ(e.what(), c.message);
        }
    }
    // Ten vertices from degree 1 on just meet the limit.
    EXPECT_NO_THROW(FitPowerLaw({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(PowerLawFit, ZeroDegreesAreIgnored) {
    const Degrees degrees{1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 4, 5, 7, 9, 1, 1, 2, 1};
    Degrees withZeros;
    for (std::size_t i = 0; i < degrees.size(); ++i) {
        withZeros.push_back(degrees[i]);
        // Zeros are scattered through the list, 15 in all, so neither their number nor their
        // position may matter.
        if (i % 4 == 0) withZeros.insert(withZeros.end(), {0, 0, 0});
    }
    const PowerLawFit a = FitPowerLaw(degrees);
    const PowerLawFit b = FitPowerLaw(withZeros);
    // Exact equality is meant: ignored zeros must leave the arithmetic itself unchanged.
    EXPECT_EQ(a.alpha, b.alpha);
    EXPECT_EQ(a.xMin, b.xMin);
    EXPECT_EQ(a.tailCount, b.tailCount);
    EXPECT_EQ(a.ksDistance, b.ksDistance);
}

TEST(PowerLawFit, CurveIsTheExpectedCountPerDegree) {
    PowerLawFit fit;
    fit.alpha = 2.2;
    fit.xMin = 3;
    fit.tailCount = 5000;
    const std::vector<ChartPoint> curve = PowerLawCurve(fit, 40);
    // Degrees 3 to 40, both ends included.
    ASSERT_EQ(curve.size(), 38u);
    const double z = PlainZeta(2.2, 3);
    for (std::size_t i = 0; i < curve.size(); ++i) {
        const double k = 3.0 + static_cast<double>(i);
        EXPECT_EQ(curve[i].x, k);
        // The tolerance is relative, since the expected counts fall steeply along the curve.
        EXPECT_NEAR(curve[i].y, 5000.0 * std::pow(k, -2.2) / z, 1e-9 * curve[i].y);
    }
    // A largest degree below xMin leaves no curve; one equal to it leaves a single point.
    EXPECT_TRUE(PowerLawCurve(fit, 2).empty());
    EXPECT_EQ(PowerLawCurve(fit, 3).size(), 1u);
}

TEST(PowerLawFit, HeaderRowAndConsoleLine) {
    PowerLawFit fit;
    fit.alpha = 2.503;
    fit.alphaError = 0.012;
    fit.xMin = 5;
    fit.tailCount = 41234;
    fit.ksDistance = 0.0031;
    EXPECT_EQ(PowerLawFitHeader(), "alpha\talpha_error\txmin\tn_tail\tks");
    EXPECT_EQ(PowerLawFitRow(fit), "2.503\t0.012\t5\t41234\t0.0031");
    EXPECT_EQ(PowerLawFitConsoleLine(fit),
              "Power-law fit: alpha = 2.503, standard error = 0.012, xmin = 5, n_tail = 41234, KS distance = 0.0031");

    // The row's figures read back exactly.
    fit.alpha = 2.0 / 3.0 + 2.0;
    // Sevenths and thirds have no finite binary or decimal form, so a row rounded to a few digits
    // would fail the exact comparisons below.
    fit.ksDistance = 1.0 / 7.0;
    std::istringstream row(PowerLawFitRow(fit));
    double alpha = 0.0, error = 0.0, ks = 0.0;
    long long xMin = 0, tail = 0;
    row >> alpha >> error >> xMin >> tail >> ks;
    EXPECT_EQ(alpha, fit.alpha);
    EXPECT_EQ(ks, fit.ksDistance);
}

}  // namespace
}  // namespace nexorin
