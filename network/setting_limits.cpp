/*
 * Words the refusals of settings, with an empty string as the sign that a check found nothing
 * wrong. The range checks compare the parsed value but quote the text as given, so a message shows
 * what the user typed.
 */
#include "network/setting_limits.h"

#include <algorithm>

namespace nexorin {

std::string OutsideRange(const WholeLimits& limits, std::string_view given) {
    return "Value " + std::string(given) + " not in range " + std::to_string(limits.low) + " to " +
           std::to_string(limits.high);
}

// std::to_string writes six decimals, so a limit of 4 reads "4.000000".
std::string OutsideRange(const RealLimits& limits, std::string_view given) {
    return "Value " + std::string(given) + " not in range " + std::to_string(limits.low) + " to " +
           std::to_string(limits.high);
}

// Both bounds belong to the range: with 1 to 100, the value 100 gives an empty string and 101 the
// message.
std::string RangeProblem(const WholeLimits& limits, std::string_view given, std::int64_t value) {
    if (value >= limits.low && value <= limits.high) return {};
    return OutsideRange(limits, given);
}

std::string RangeProblem(const RealLimits& limits, std::string_view given, double value) {
    // Written so that NaN, for which every comparison is false, is outside.
    if (value >= limits.low && value <= limits.high) return {};
    return OutsideRange(limits, given);
}

std::string NotANumberProblem(std::string_view given) { return "Value " + std::string(given) + " is not a number"; }

std::string NotAWholeNumberProblem(std::string_view given) {
    return "Value " + std::string(given) + " is not a whole number";
}

std::string NotAFiniteNumberProblem(std::string_view given) {
    return "Value " + std::string(given) + " is not a finite number";
}

// A comma goes before each name but the first; no names at all give "{}".
std::string ChoicesText(std::span<const std::string_view> names) {
    std::string text = "{";
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += ',';
        text += names[i];
    }
    return text + '}';
}

// The match is exact, case included: "2D" against 2d and 3d gives "2D not in {2d,3d}".
std::string NotAmongProblem(std::string_view given, std::span<const std::string_view> names) {
    if (std::find(names.begin(), names.end(), given) != names.end()) return {};
    return std::string(given) + " not in " + ChoicesText(names);
}

std::string RefusedSetting(std::string_view option, std::string_view problem) {
    return std::string(option) + ": " + std::string(problem);
}

}  // namespace nexorin
