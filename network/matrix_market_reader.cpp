#include "network/matrix_market_reader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "network/cancellation.h"
#include "network/errors.h"
#include "network/line_reader.h"

namespace nexorin {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

std::vector<std::string_view> Words(std::string_view line, std::size_t most) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (words.size() < most) {
        while (at < line.size() && IsBlank(line[at])) ++at;
        if (at >= line.size()) break;
        const std::size_t start = at;
        while (at < line.size() && !IsBlank(line[at])) ++at;
        words.push_back(line.substr(start, at - start));
    }
    return words;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool ParseCount(std::string_view token, std::int64_t& value) {
    const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
    return result.ec == std::errc() && result.ptr == token.data() + token.size() && value >= 0;
}

bool IsSkippable(std::string_view line) {
    std::size_t at = 0;
    while (at < line.size() && IsBlank(line[at])) ++at;
    return at == line.size() || line[at] == '%';
}

}  // namespace

void ReadMatrixMarket(ByteStream& stream, NetworkData& data) {
    LineReader lines(stream);
    std::string_view line;
    if (!lines.Next(line)) throw InputError("not a Matrix Market file: no %%MatrixMarket line", 1);
    if (line.starts_with("\xef\xbb\xbf")) line.remove_prefix(3);
    const std::vector<std::string_view> banner = Words(line, 5);
    if (banner.size() < 5 || Lower(banner[0]) != "%%matrixmarket" || Lower(banner[1]) != "matrix") {
        throw InputError("not a Matrix Market file: the first line must be %%MatrixMarket matrix coordinate ...", 1);
    }
    if (Lower(banner[2]) != "coordinate") {
        throw InputError("only coordinate matrices are read, not \"" + std::string(banner[2]) + "\"", 1);
    }
    const std::string field = Lower(banner[3]);
    if (field != "pattern" && field != "real" && field != "integer" && field != "complex" && field != "double") {
        throw InputError("unknown field \"" + std::string(banner[3]) + "\"", 1);
    }
    const std::string symmetry = Lower(banner[4]);
    if (symmetry == "general") {
        data.meaning = PairMeaning::kArcs;
    } else if (symmetry == "symmetric" || symmetry == "skew-symmetric" || symmetry == "hermitian") {
        data.meaning = PairMeaning::kEdges;
    } else {
        throw InputError("unknown symmetry \"" + std::string(banner[4]) + "\"", 1);
    }

    // The size line, after any comments.
    std::int64_t rows = 0;
    std::int64_t columns = 0;
    std::int64_t entries = 0;
    for (;;) {
        if (!lines.Next(line)) throw InputError("no size line (rows columns entries)", lines.LineNumber() + 1);
        if (IsSkippable(line)) continue;
        const std::vector<std::string_view> size = Words(line, 4);
        if (size.size() != 3 || !ParseCount(size[0], rows) || !ParseCount(size[1], columns) ||
            !ParseCount(size[2], entries)) {
            throw InputError("the size line must be three whole numbers: rows columns entries", lines.LineNumber());
        }
        break;
    }
    if (rows != columns) {
        throw InputError("the matrix is " + std::to_string(rows) + " x " + std::to_string(columns) +
                             ": only a square matrix is a network",
                         lines.LineNumber());
    }
    if (rows > INT32_MAX - 1) throw InputError("too many vertices", lines.LineNumber());
    data.vertexCount = static_cast<std::int32_t>(rows);
    // The size line's promise is only believed as far as the memory goes.
    data.pairs.reserve(static_cast<std::size_t>(std::min<std::int64_t>(entries, std::int64_t{1} << 26)) * 2);

    CancellationPoll poll;
    std::int64_t read = 0;
    while (lines.Next(line)) {
        poll.Step();
        if (IsSkippable(line)) continue;
        const std::vector<std::string_view> entry = Words(line, 2);
        std::int64_t i = 0;
        std::int64_t j = 0;
        if (entry.size() < 2 || !ParseCount(entry[0], i) || !ParseCount(entry[1], j)) {
            throw InputError("an entry must start with its row and column", lines.LineNumber());
        }
        if (i < 1 || i > rows || j < 1 || j > rows) {
            throw InputError("entry " + std::to_string(i) + " " + std::to_string(j) + " is outside the " +
                                 std::to_string(rows) + " x " + std::to_string(rows) + " matrix",
                             lines.LineNumber());
        }
        if (++read > entries) {
            throw InputError("more entries than the " + std::to_string(entries) + " the size line gives",
                             lines.LineNumber());
        }
        data.pairs.push_back(static_cast<std::int32_t>(i - 1));
        data.pairs.push_back(static_cast<std::int32_t>(j - 1));
    }
    if (read < entries) {
        throw InputError(
            "only " + std::to_string(read) + " of the " + std::to_string(entries) + " entries the size line gives",
            lines.LineNumber());
    }
}

}  // namespace nexorin
