#pragma once
// Option checks that take their limits and their wording from the core, so
// that the command line refuses a value as the Python module does. Each is
// described in the help as CLI11's own range and set checks are
// ("INT in [1 - 10000]", "{2d,3d}").

#include <CLI/CLI.hpp>
#include <span>
#include <string_view>

#include "network/setting_limits.h"

namespace nexorin::cli {

CLI::Validator WithinLimits(const WholeLimits& limits);
CLI::Validator WithinLimits(const RealLimits& limits);
CLI::Validator OneOf(std::span<const std::string_view> names);

}  // namespace nexorin::cli
