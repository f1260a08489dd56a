// nexorin-cli 2sat|scc|biconnected|mis FILE: the four classic-algorithm
// commands on a file's text, read as the input console holds a loaded file.
// Every console line they append goes to standard output.

#include <CLI/CLI.hpp>

#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "algorithms/articulation_points.h"
#include "algorithms/independent_set.h"
#include "algorithms/strong_components.h"
#include "algorithms/two_satisfiability.h"
#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/mapped_file.h"
#include "network/atomic_file.h"
#include "network/network_file.h"

namespace nexorin::cli {
namespace {

// The bytes of word equal to c: the high bit of each set, all else clear.
std::uint64_t BytesEqual(std::uint64_t word, unsigned char c) {
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
    const std::uint64_t x = word ^ (0x0101010101010101ull * c);
    return ~(((x & kLow7) + kLow7) | x | kLow7);
}

// True when every break is CR LF already, as in the files Nexorin writes:
// every LF comes right after a CR and every CR right before an LF. Eight
// bytes at a time, as a large file spends a noticeable part of its reading
// time here otherwise.
bool HasOnlyCrLfBreaks(std::string_view bytes) {
    bool afterCr = false;
    std::size_t i = 0;
    for (; std::endian::native == std::endian::little && i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + i, sizeof word);
        const std::uint64_t cr = BytesEqual(word, '\r');
        const std::uint64_t lf = BytesEqual(word, '\n');
        // The byte after byte k is the next one up.
        if (lf != ((cr << 8) | (afterCr ? 0x80u : 0u))) return false;
        afterCr = (cr >> 63) != 0;
    }
    for (; i < bytes.size(); ++i) {
        if (afterCr != (bytes[i] == '\n')) return false;
        afterCr = bytes[i] == '\r';
    }
    return !afterCr;
}

// The file's text with CR LF line breaks, as the input console stores it.
// A text that has them already is used where it lies: a regular file is
// mapped rather than copied, which spares a large file's worth of fresh pages.
class ConsoleText {
public:
    explicit ConsoleText(const std::string& path) : mapped_(path) {
        if (mapped_.Mapped()) {
            view_ = mapped_.Bytes();
        } else {
            copy_ = ReadWholeFile(path);
            view_ = copy_;
        }
        if (!HasOnlyCrLfBreaks(view_)) {
            copy_ = NormalizeLineBreaks(view_);
            view_ = copy_;
            mapped_.Release();
        }
    }

    std::string_view View() const { return view_; }

private:
    MappedFile mapped_;
    std::string copy_;
    std::string_view view_;
};

// A command on the input console's text: FILE is read as the console holds
// a loaded file.
CLI::App* AddFileCommand(CLI::App& app, const std::string& name, const std::string& description,
                         const std::function<void(std::string_view text)>& run) {
    auto input = std::make_shared<std::string>();
    CLI::App* command = app.add_subcommand(name, description);
    command->add_option("FILE", *input, "Text file to read as the input console")->required();
    command->callback([input, run] {
        const ConsoleText text(*input);
        ReadingFile(*input, [&] { run(text.View()); });
    });
    return command;
}

// A command on a network: a plain Pajek file is read as the input console
// holds it, as ever; a compressed one once decompressed; any other format
// through its reader, its pairs as listed.
CLI::App* AddNetworkCommand(CLI::App& app, const std::string& name, const std::string& description,
                            const std::function<void(std::string_view text)>& runText,
                            const std::function<void(NetworkInput input)>& runInput) {
    struct Options {
        std::string input;
        std::string format;
    };
    auto options = std::make_shared<Options>();
    CLI::App* command = app.add_subcommand(name, description);
    command
        ->add_option("FILE", options->input,
                     "Network file to read: Pajek (as the input console holds it), an edge list, Matrix Market, "
                     "GraphML or GML, compressed with gzip, bzip2, xz or zstd or not")
        ->required();
    AddFormatOption(*command, options->format);
    command->callback([options, runText, runInput] {
        const std::string& path = options->input;
        const NetworkFormat format = NetworkFormatOfFile(path, ChosenFormat(options->format));
        if (format == NetworkFormat::kPajek) {
            if (CompressionOfFile(path) == Compression::kNone) {
                const ConsoleText text(path);
                ReadingFile(path, [&] { runText(text.View()); });
            } else {
                const std::string text = NormalizeLineBreaks(ReadDecompressedFile(path));
                ReadingFile(path, [&] { runText(text); });
            }
            return;
        }
        Graph graph;
        ReadNetworkFile(path, graph, format);
        runInput(NetworkInputOf(graph));
    });
    return command;
}

StrongComponentScope ScopeOf(bool everyComponent) {
    return everyComponent ? StrongComponentScope::kEveryVertex : StrongComponentScope::kReachableFromFirst;
}

ArticulationRule RuleOf(bool textbook) {
    return textbook ? ArticulationRule::kMorePartsWithout : ArticulationRule::kRestDisconnected;
}

}  // namespace

void AddAlgorithmCommands(CLI::App& app) {
    AddFileCommand(
        app, "2sat",
        "Decide whether the clauses in FILE (two literals each; k is variable k, -k its\n"
        "negation) can be satisfied.",
        [](std::string_view text) { SolveTwoSatisfiability(text, CountInputLines(text), PrintLinesTo(stdout)); });
    auto everyComponent = std::make_shared<bool>(false);
    CLI::App* scc = AddNetworkCommand(
        app, "scc",
        "List the strongly connected components of the Pajek network in FILE, edges\n"
        "directed from their first to their second end. By default only the components\n"
        "reachable from vertex 1 are listed: a vertex that vertex 1 cannot reach appears\n"
        "in no line.",
        [everyComponent](std::string_view text) {
            RunStrongComponentsCommand(text, PrintLinesTo(stdout), ScopeOf(*everyComponent));
        },
        [everyComponent](NetworkInput input) {
            RunStrongComponentsCommand(std::move(input), PrintLinesTo(stdout), ScopeOf(*everyComponent));
        });
    scc->add_flag("--all", *everyComponent,
                  "List every strongly connected component, each vertex in exactly one line (searches start at "
                  "vertex 1, then at every vertex not reached yet, in increasing order)");
    auto textbook = std::make_shared<bool>(false);
    CLI::App* biconnected = AddNetworkCommand(
        app, "biconnected",
        "List the articulation points of the Pajek network in FILE, edges undirected,\n"
        "and tell whether it is biconnected. By default a vertex is listed when the\n"
        "other vertices are not all connected without it: on a network that is not\n"
        "connected that includes vertices that cut nothing (every vertex, from three\n"
        "parts on).",
        [textbook](std::string_view text) { RunBiconnectivityCommand(text, PrintLinesTo(stdout), RuleOf(*textbook)); },
        [textbook](NetworkInput input) {
            RunBiconnectivityCommand(std::move(input), PrintLinesTo(stdout), RuleOf(*textbook));
        });
    biconnected->add_flag("--articulation-points", *textbook,
                          "List only the vertices whose removal raises the number of connected parts, as igraph "
                          "and NetworkX define articulation points; a network of several parts is then reported "
                          "as not biconnected even with none");
    AddNetworkCommand(
        app, "mis",
        "Find the first largest independent set of the Pajek network in FILE, edges\n"
        "undirected.",
        [](std::string_view text) {
            IndependentSetMap best;
            RunIndependentSetCommand(text, PrintLinesTo(stdout), best);
        },
        [](NetworkInput input) {
            IndependentSetMap best;
            RunIndependentSetCommand(std::move(input), PrintLinesTo(stdout), best);
        });
}

}  // namespace nexorin::cli
