#pragma once
// Each file of this folder adds one command (or one family) to the program.

namespace CLI {
class App;
}

namespace nexorin::cli {

void AddReadCommand(CLI::App& app);
void AddAlgorithmCommands(CLI::App& app);
void AddGenerateCommand(CLI::App& app);
void AddStatsCommand(CLI::App& app);
// Only in a program built with the window (NEXORIN_CLI_EXPORT).
void AddDrawCommand(CLI::App& app);

}  // namespace nexorin::cli
