// nexorin-cli: every Nexorin command from the command line.
// Exit status: 0 success, 1 a command's error (its message on standard
// error), 2 wrong usage.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <new>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "network/errors.h"
#include "nexorin_version.h"

// Setting the commands up throws only on a programming error (a name given
// twice), which every test run would show; everything that runs a command is
// inside the try below.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    nexorin::cli::InstallSignalHandling();
    CLI::App app{"Nexorin: build and study networks from the command line."};
    app.name("nexorin-cli");
    app.set_version_flag("--version", "nexorin-cli " NEXORIN_VERSION);
    app.set_help_all_flag("--help-all", "Print the help of every command and exit");
    app.require_subcommand(1);
    nexorin::cli::AddReadCommand(app);
    nexorin::cli::AddAlgorithmCommands(app);
    nexorin::cli::AddGenerateCommand(app);
    nexorin::cli::AddStatsCommand(app);
#ifdef NEXORIN_CLI_EXPORT
    nexorin::cli::AddDrawCommand(app);
#endif

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(app.help().c_str(), stdout);
        return 0;
    } catch (const CLI::CallForAllHelp&) {
        std::fputs(app.help("", CLI::AppFormatMode::All).c_str(), stdout);
        return 0;
    } catch (const CLI::CallForVersion& e) {
        std::printf("%s\n", e.what());
        return 0;
    } catch (const CLI::ParseError& e) {
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", e.what());
        std::fprintf(stderr, "Run with --help for more information.\n");
        return 2;
    } catch (const nexorin::InputError& e) {
        std::fflush(stdout);  // the lines printed so far come first
        std::fprintf(stderr, "%s\n", e.Located().c_str());
        return 1;
    } catch (const nexorin::Error& e) {
        std::fflush(stdout);  // the lines printed so far come first
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    } catch (const std::bad_alloc&) {
        std::fflush(stdout);  // the lines printed so far come first
        std::fprintf(stderr, "%s\n", nexorin::OutOfMemoryError().what());
        return 1;
    } catch (const std::exception& e) {
        std::fflush(stdout);  // the lines printed so far come first
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
