#include "cli/setting_checks.h"

#include <cstdint>
#include <sstream>
#include <string>

namespace nexorin::cli {

namespace {

template <class Limits>
std::string RangeDescription(const char* kind, const Limits& limits) {
    std::ostringstream text;
    text << kind << " in [" << limits.low << " - " << limits.high << "]";
    return text.str();
}

}  // namespace

CLI::Validator WithinLimits(const WholeLimits& limits) {
    return {[limits](const std::string& input) {
                std::int64_t value = 0;
                if (!CLI::detail::lexical_cast(input, value)) return OutsideRange(limits, input);
                return RangeProblem(limits, input, value);
            },
            RangeDescription("INT", limits)};
}

CLI::Validator WithinLimits(const RealLimits& limits) {
    return {[limits](const std::string& input) {
                double value = 0;
                if (!CLI::detail::lexical_cast(input, value)) return OutsideRange(limits, input);
                return RangeProblem(limits, input, value);
            },
            RangeDescription("FLOAT", limits)};
}

CLI::Validator OneOf(std::span<const std::string_view> names) {
    return {[names](const std::string& input) { return NotAmongProblem(input, names); }, ChoicesText(names)};
}

}  // namespace nexorin::cli
