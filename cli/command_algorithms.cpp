// nexorin-cli 2sat|scc|biconnected|mis FILE: the four classic-algorithm
// commands on a file's text, read as the input console holds a loaded file.
// Every console line they append goes to standard output.

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "algorithms/articulation_points.h"
#include "algorithms/independent_set.h"
#include "algorithms/strong_components.h"
#include "algorithms/two_satisfiability.h"
#include "cli/cli_support.h"
#include "cli/commands.h"
#include "network/atomic_file.h"

namespace nexorin::cli {
namespace {

// True when every break is CR LF already, as in the files Nexorin writes.
bool HasOnlyCrLfBreaks(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) return false;
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return false;
    }
    return true;
}

// The file's text with CR LF line breaks, as the input console stores it.
// A text that has them already is used where it lies: a regular file is
// mapped rather than copied, which spares a large file's worth of fresh pages.
class ConsoleText {
public:
    explicit ConsoleText(const std::string& path) {
        if (!Map(path)) {
            copy_ = ReadWholeFile(path);
            view_ = copy_;
        }
        if (!HasOnlyCrLfBreaks(view_)) {
            copy_ = NormalizeLineBreaks(view_);
            view_ = copy_;
        }
    }
    ~ConsoleText() {
        if (mapped_ != nullptr) ::munmap(mapped_, view_.size());
    }
    ConsoleText(const ConsoleText&) = delete;
    ConsoleText& operator=(const ConsoleText&) = delete;

    std::string_view View() const { return view_; }

private:
    // False when the file cannot be mapped; reading it then tells why.
    bool Map(const std::string& path) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        struct stat status {};
        void* data = MAP_FAILED;
        if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
            data = ::mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd,
                          0);
        }
        ::close(fd);
        if (data == MAP_FAILED) return false;
        mapped_ = data;
        view_ = std::string_view(static_cast<const char*>(data), static_cast<std::size_t>(status.st_size));
        return true;
    }

    void* mapped_ = nullptr;
    std::string copy_;
    std::string_view view_;
};

void AddFileCommand(CLI::App& app, const std::string& name, const std::string& description,
                    const std::function<void(std::string_view text)>& run) {
    auto input = std::make_shared<std::string>();
    CLI::App* command = app.add_subcommand(name, description);
    command->add_option("FILE", *input, "Text file to read as the input console")->required();
    command->callback([input, run] {
        const ConsoleText text(*input);
        run(text.View());
    });
}

}  // namespace

void AddAlgorithmCommands(CLI::App& app) {
    AddFileCommand(
        app, "2sat",
        "Decide whether the clauses in FILE (two literals each; k is variable k, -k its\n"
        "negation) can be satisfied.",
        [](std::string_view text) { SolveTwoSatisfiability(text, CountInputLines(text), PrintLinesTo(stdout)); });
    AddFileCommand(app, "scc",
                   "List the strongly connected components reachable from vertex 1 of the Pajek\n"
                   "network in FILE, edges directed.",
                   [](std::string_view text) { RunStrongComponentsCommand(text, PrintLinesTo(stdout)); });
    AddFileCommand(app, "biconnected",
                   "List the articulation points of the Pajek network in FILE, edges undirected,\n"
                   "and tell whether it is biconnected.",
                   [](std::string_view text) { RunBiconnectivityCommand(text, PrintLinesTo(stdout)); });
    AddFileCommand(app, "mis",
                   "Find the first largest independent set of the Pajek network in FILE, edges\n"
                   "undirected.",
                   [](std::string_view text) {
                       IndependentSetMap best;
                       RunIndependentSetCommand(text, PrintLinesTo(stdout), best);
                   });
}

}  // namespace nexorin::cli
