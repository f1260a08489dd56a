/*
 * Decides which network format and which compression a file has, from its path, from its first
 * bytes or from a name given by the user. The path functions all rest on Suffix, which isolates
 * the last extension in lower case, and FormatSuffixOfPath looks behind one compression suffix to
 * find the one that names the format. The content functions compare leading bytes with known
 * signatures, and FormatOfContent then goes line by line until one line settles the matter. Names
 * in both directions come from the single table kNames.
 */
#include "network/network_format.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

namespace nexorin {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The last suffix of the file name, with its dot, in lower case; empty when
// the name has none.
std::string Suffix(std::string_view path) {
    // Cutting at the last slash keeps a dot in a directory name from counting, so "v1.2/graph" has
    // no suffix.
    const std::size_t slash = path.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    // A leading dot marks a hidden file, not an extension: ".net" alone has no suffix.
    if (dot == std::string_view::npos || dot == 0) return {};
    return Lower(name.substr(dot));
}

std::string_view WithoutSuffix(std::string_view path, std::size_t suffixSize) {
    return path.substr(0, path.size() - suffixSize);
}

struct NamedFormat {
    const char* name;
    NetworkFormat format;
};

// The order matters: FormatName returns the first name listed for a format, so kEdgeList gives
// "edgelist" and not "csv", and FormatNames lists the names in this order.
constexpr std::array<NamedFormat, 11> kNames = {{
    {"pajek", NetworkFormat::kPajek},
    {"net", NetworkFormat::kPajek},
    {"edgelist", NetworkFormat::kEdgeList},
    {"edges", NetworkFormat::kEdgeList},
    {"csv", NetworkFormat::kEdgeList},
    {"tsv", NetworkFormat::kEdgeList},
    {"mtx", NetworkFormat::kMatrixMarket},
    {"matrixmarket", NetworkFormat::kMatrixMarket},
    {"graphml", NetworkFormat::kGraphML},
    {"gml", NetworkFormat::kGML},
    {"", NetworkFormat::kPajek},  // end
}};

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

}  // namespace

Compression CompressionOfPath(std::string_view path) {
    const std::string suffix = Suffix(path);
    if (suffix == ".gz") return Compression::kGzip;
    if (suffix == ".bz2") return Compression::kBzip2;
    if (suffix == ".xz") return Compression::kXz;
    if (suffix == ".zst") return Compression::kZstd;
    return Compression::kNone;
}

std::string FormatSuffixOfPath(std::string_view path) {
    std::string suffix = Suffix(path);
    if (CompressionOfPath(path) == Compression::kNone) return suffix;
    // Just one compression suffix is taken off: "a.net.gz" gives ".net", but "a.net.gz.gz" gives
    // ".gz", which names no format.
    return Suffix(WithoutSuffix(path, suffix.size()));
}

std::optional<NetworkFormat> FormatOfPath(std::string_view path) {
    const std::string suffix = FormatSuffixOfPath(path);
    if (suffix == ".net" || suffix == ".paj") return NetworkFormat::kPajek;
    if (suffix == ".edges" || suffix == ".edgelist" || suffix == ".el" || suffix == ".tsv" || suffix == ".csv") {
        return NetworkFormat::kEdgeList;
    }
    if (suffix == ".mtx" || suffix == ".mm") return NetworkFormat::kMatrixMarket;
    if (suffix == ".graphml") return NetworkFormat::kGraphML;
    if (suffix == ".gml") return NetworkFormat::kGML;
    return std::nullopt;
}

Compression CompressionOfContent(std::string_view head) {
    if (StartsWith(head, "\x1f\x8b")) return Compression::kGzip;
    if (StartsWith(head, "BZh")) return Compression::kBzip2;
    // The signature ends in a zero byte, so its length is given explicitly; a plain C string would
    // stop after five bytes. The literal is split because "\xfd7" would be read as one longer hex
    // escape.
    if (StartsWith(head, std::string_view("\xfd"
                                          "7zXZ\0",
                                          6)))
        return Compression::kXz;
    if (StartsWith(head, "\x28\xb5\x2f\xfd")) return Compression::kZstd;
    return Compression::kNone;
}

NetworkFormat FormatOfContent(std::string_view head) {
    // A UTF-8 byte order mark is no blank, so left in place it would hide every signature tested
    // below.
    if (StartsWith(head, "\xef\xbb\xbf")) head.remove_prefix(3);
    std::size_t at = 0;
    while (at < head.size() && IsBlank(head[at])) ++at;
    const std::string_view rest = head.substr(at);
    // Only 14 characters, the length of the banner word, are lowered, which accepts any case
    // without copying the whole head.
    if (StartsWith(rest, "%%MatrixMarket") || StartsWith(Lower(rest.substr(0, 14)), "%%matrixmarket")) {
        return NetworkFormat::kMatrixMarket;
    }
    if (StartsWith(rest, "<?xml") || StartsWith(rest, "<graphml")) return NetworkFormat::kGraphML;
    // The first line that is no comment decides between Pajek, GML and an
    // edge list; GML may put other keys (Creator "...", version 2) first.
    std::size_t line = at;
    while (line < head.size()) {
        const std::size_t end = std::min(head.find_first_of("\r\n", line), head.size());
        std::string_view text = head.substr(line, end - line);
        while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
        // Moving on before the tests lets each continue below go to the next line. With CR LF the
        // line feed then yields an empty line, which is skipped.
        line = end + 1;
        if (text.empty() || text.front() == '%' || text.front() == '#') continue;
        if (text.front() == '*') return NetworkFormat::kPajek;
        const std::string lower = Lower(text.substr(0, 16));
        // The word must end here, so "graph [" and "graph[" are GML, while "graphs 2" goes on to
        // the field test and counts as an edge list.
        if (StartsWith(lower, "graph") && (lower.size() == 5 || IsBlank(lower[5]) || lower[5] == '[')) {
            return NetworkFormat::kGML;
        }
        // Such a line settles nothing, so the search goes on; if no later line decides, the result
        // is Pajek.
        if (StartsWith(lower, "creator") || StartsWith(lower, "version")) continue;
        // Two fields make a pair; a lone word is left to the Pajek reader,
        // whose messages say what such a text lacks.
        const std::size_t field = text.find_first_of(" \t,");
        // A separator counts only when something follows it: "1 2" and "a,b" are pairs, but "a,"
        // is a lone word.
        const bool pair =
            field != std::string_view::npos && text.find_first_not_of(" \t,", field) != std::string_view::npos;
        return pair ? NetworkFormat::kEdgeList : NetworkFormat::kPajek;
    }
    return NetworkFormat::kPajek;
}

std::optional<NetworkFormat> FormatNamed(std::string_view name) {
    const std::string lower = Lower(name);
    for (const NamedFormat& named : kNames) {
        // Only the user's name is lowered, so the entries of kNames have to be in lower case to
        // match.
        if (*named.name != '\0' && lower == named.name) return named.format;
    }
    return std::nullopt;
}

const char* FormatName(NetworkFormat format) {
    for (const NamedFormat& named : kNames) {
        if (named.format == format) return named.name;
    }
    return "";
}

std::string FormatNames() {
    std::string names;
    for (const NamedFormat& named : kNames) {
        if (*named.name == '\0') break;
        if (!names.empty()) names += ", ";
        names += named.name;
    }
    return names;
}

std::string UnknownFormatProblem(std::string_view name) {
    // An empty result means that the name is known, so callers test for emptiness instead of
    // catching an exception.
    if (FormatNamed(name)) return {};
    return "unknown format " + std::string(name) + "; known: " + FormatNames();
}

}  // namespace nexorin
