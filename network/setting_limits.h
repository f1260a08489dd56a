#pragma once
// The range of a setting a command takes, and how a value outside it is
// refused: "<option>: <problem>", the problem naming the value as it was
// given. The command line and the Python module word their refusals with
// these, so that both say the same.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace nexorin {

// A whole-number setting and the command-line option that gives it.
struct WholeLimits {
    std::string_view option;  // "--seed"
    std::int64_t low;
    std::int64_t high;
};

// A real-number setting and its option.
struct RealLimits {
    std::string_view option;  // "--radius"
    double low;
    double high;
};

// "Value <given> not in range <low> to <high>", the bounds as std::to_string
// writes them ("0.000000" for a real 0): for a value outside the limits, or
// one that cannot be read as a number of the setting's kind.
std::string OutsideRange(const WholeLimits& limits, std::string_view given);
std::string OutsideRange(const RealLimits& limits, std::string_view given);

// OutsideRange when the value lies outside the limits, otherwise empty.
std::string RangeProblem(const WholeLimits& limits, std::string_view given, std::int64_t value);
std::string RangeProblem(const RealLimits& limits, std::string_view given, double value);

// "Value <given> is not a number", "... is not a whole number", "... is not
// a finite number".
std::string NotANumberProblem(std::string_view given);
std::string NotAWholeNumberProblem(std::string_view given);
std::string NotAFiniteNumberProblem(std::string_view given);

// Empty when given is one of names; otherwise "<given> not in {a,b}".
std::string NotAmongProblem(std::string_view given, std::span<const std::string_view> names);

// "{a,b}": how the help names the choices.
std::string ChoicesText(std::span<const std::string_view> names);

// "<option>: <problem>", the whole message of a refused setting.
std::string RefusedSetting(std::string_view option, std::string_view problem);

}  // namespace nexorin
