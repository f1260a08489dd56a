#pragma once
// What a Python Network object holds: a network that is never changed once
// made, so that any number of threads may read it without the GIL, and the
// degree chart's title the command that made it gives.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "network/console_text.h"
#include "network/graph.h"
#include "stats/meant_degrees.h"

namespace nexorin::python {

struct PythonNetwork {
    std::unique_ptr<Graph> graph = std::make_unique<Graph>();
    std::string title;
};

// Sorts the new entries into the rows, which the first read would do, so
// that later reads change nothing and may run side by side.
void Settle(const Graph& graph);

// The kind a Python call names ("all", "out" or "in"); a ValueError worded
// as the command line's --degree check otherwise.
DegreeKind DegreeKindArgument(std::string_view name);

// A setting refused with the command line's message, as a ValueError.
[[noreturn]] void RefuseSetting(const std::string& message);

// Hands each line to the logger "nexorin" at level INFO, which shows
// nothing unless the caller configures logging: the module never prints.
void LogLines(const std::vector<std::string>& lines);

// An AppendLine that collects the console lines of each appended text.
AppendLine CollectLinesInto(std::vector<std::string>& lines);

}  // namespace nexorin::python
