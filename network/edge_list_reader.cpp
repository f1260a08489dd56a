#include "network/edge_list_reader.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>

#include "network/cancellation.h"
#include "network/errors.h"
#include "network/line_reader.h"
#include "network/memory_budget.h"

namespace nexorin {
namespace {

// The largest number that is a vertex: n = largest + 1 must fit.
constexpr std::int64_t kLargestId = std::numeric_limits<std::int32_t>::max() - 1;

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\v' || c == '\f'; }

// The line's first two fields; false when it has fewer.
bool TwoFields(std::string_view line, std::string_view& a, std::string_view& b, std::size_t& count) {
    std::string_view fields[2];
    count = 0;
    std::size_t at = 0;
    while (count < 2) {
        while (at < line.size() && IsSeparator(line[at])) ++at;
        if (at >= line.size()) break;
        const std::size_t start = at;
        while (at < line.size() && !IsSeparator(line[at])) ++at;
        std::string_view field = line.substr(start, at - start);
        if (field.size() >= 2 && field.front() == '"' && field.back() == '"') field = field.substr(1, field.size() - 2);
        fields[count++] = field;
    }
    a = fields[0];
    b = fields[1];
    return count == 2;
}

// Decimal digits, no sign, no leading zero, within kLargestId. tooLarge tells
// a whole number beyond it from a word.
bool ParseId(std::string_view token, std::int32_t& value, bool& tooLarge) {
    tooLarge = false;
    if (token.empty() || token.size() > 12 || (token.size() > 1 && token[0] == '0')) {
        if (token.size() > 12 && std::all_of(token.begin(), token.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            tooLarge = token[0] != '0';
        }
        return false;
    }
    std::int64_t number = 0;
    for (const char c : token) {
        if (c < '0' || c > '9') return false;
        number = number * 10 + (c - '0');
    }
    if (number > kLargestId) {
        tooLarge = true;
        return false;
    }
    value = static_cast<std::int32_t>(number);
    return true;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool AreColumnNames(std::string_view a, std::string_view b) {
    static constexpr std::string_view kPairs[][2] = {
        {"source", "target"}, {"from", "to"}, {"src", "dst"}, {"node1", "node2"}, {"id1", "id2"}};
    const std::string first = Lower(a);
    const std::string second = Lower(b);
    return std::any_of(std::begin(kPairs), std::end(kPairs),
                       [&](const auto& pair) { return first == pair[0] && second == pair[1]; });
}

// A comment before the first pair may say which kind the pairs are.
void ReadDirection(std::string_view comment, PairMeaning& meaning) {
    while (!comment.empty() && (comment.front() == '#' || comment.front() == '%' || IsSeparator(comment.front()))) {
        comment.remove_prefix(1);
    }
    const std::string word = Lower(comment.substr(0, comment.find_first_of(" \t(:,")));
    if (word == "directed" || word == "asym") meaning = PairMeaning::kArcs;
}

struct TransparentHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

// Vertices named by tokens, numbered in the order of first appearance.
class LabelledVertices {
public:
    std::int32_t Vertex(std::string_view token, std::int64_t line) {
        const auto found = index_.find(token);
        if (found != index_.end()) return found->second;
        if (labels_.size() > static_cast<std::size_t>(kLargestId)) throw InputError("too many vertices", line);
        const auto id = static_cast<std::int32_t>(labels_.size());
        labels_.emplace_back(token);
        index_.emplace(labels_.back(), id);
        return id;
    }
    std::vector<std::string> TakeLabels() { return std::move(labels_); }

private:
    std::unordered_map<std::string, std::int32_t, TransparentHash, std::equal_to<>> index_;
    std::vector<std::string> labels_;
};

class EdgeListParser {
public:
    explicit EdgeListParser(NetworkData& data) : data_(data) {}

    void Line(std::string_view line, std::int64_t number) {
        poll_.Step();
        if (number == 1 && line.starts_with("\xef\xbb\xbf")) line.remove_prefix(3);
        std::size_t start = 0;
        while (start < line.size() && IsSeparator(line[start])) ++start;
        if (start == line.size()) return;
        if (line[start] == '#' || line[start] == '%') {
            if (!sawPair_) ReadDirection(line.substr(start), data_.meaning);
            return;
        }
        std::string_view a;
        std::string_view b;
        std::size_t fields = 0;
        if (!TwoFields(line, a, b, fields)) {
            throw InputError("an edge list line needs two vertices, this one has one", number);
        }
        const bool first = !sawPair_;
        sawPair_ = true;
        if (labelled_) {
            AddLabelled(a, b, number);
            return;
        }
        std::int32_t x = 0;
        std::int32_t y = 0;
        bool tooLargeA = false;
        bool tooLargeB = false;
        const bool numbers = ParseId(a, x, tooLargeA) && ParseId(b, y, tooLargeB);
        if (numbers) {
            data_.pairs.push_back(x);
            data_.pairs.push_back(y);
            smallest_ = std::min({smallest_, x, y});
            largest_ = std::max({largest_, x, y});
            return;
        }
        if (tooLargeA || tooLargeB) {
            throw InputError("vertex number " + std::string(tooLargeA ? a : b) + " is too large (the largest is " +
                                 std::to_string(kLargestId) + ")",
                             number);
        }
        if (first) {
            // A header row, unless the later lines show names too.
            header_[0] = std::string(a);
            header_[1] = std::string(b);
            headerLine_ = number;
            if (AreColumnNames(a, b)) headerKnown_ = true;
            return;
        }
        BecomeLabelled(number);
        AddLabelled(a, b, number);
    }

    void Finish() {
        if (labelled_) {
            data_.labels = vertices_.TakeLabels();
            data_.vertexCount = static_cast<std::int32_t>(data_.labels.size());
            if (headerLine_ > 0 && headerKnown_) data_.notes.push_back(HeaderNote());
            return;
        }
        if (headerLine_ > 0) {
            if (data_.pairs.empty() && !headerKnown_) {
                // One line of names and nothing else: a pair of names.
                BecomeLabelled(headerLine_);
                Finish();
                return;
            }
            data_.notes.push_back(HeaderNote());
        }
        if (data_.pairs.empty()) return;
        const std::int32_t base = smallest_ == 0 ? 0 : 1;
        data_.vertexCount = largest_ - base + 1;
        // A label and a store record a vertex, asked for before either is made.
        const auto n = static_cast<std::uint64_t>(data_.vertexCount);
        if (!MemoryAvailableFor(n * (sizeof(std::string) + sizeof(NodeData) + sizeof(std::int64_t)))) {
            throw OutOfMemoryError();
        }
        if (base != 0) {
            for (std::int32_t& v : data_.pairs) v -= base;
        }
        data_.labels.resize(static_cast<std::size_t>(data_.vertexCount));
        for (std::int32_t v = 0; v < data_.vertexCount; ++v) {
            data_.labels[static_cast<std::size_t>(v)] = std::to_string(static_cast<std::int64_t>(v) + base);
        }
    }

private:
    std::string HeaderNote() const { return "line " + std::to_string(headerLine_) + " read as a header row"; }

    void AddLabelled(std::string_view a, std::string_view b, std::int64_t number) {
        data_.pairs.push_back(vertices_.Vertex(a, number));
        data_.pairs.push_back(vertices_.Vertex(b, number));
    }

    // Names after numbers: every vertex so far becomes the name it was
    // written as, in the order the pairs came.
    void BecomeLabelled(std::int64_t number) {
        labelled_ = true;
        auto numbered = std::move(data_.pairs);
        data_.pairs.clear();
        if (headerLine_ > 0 && !headerKnown_) AddLabelled(header_[0], header_[1], headerLine_);
        for (const std::int32_t v : numbered) data_.pairs.push_back(vertices_.Vertex(std::to_string(v), number));
    }

    NetworkData& data_;
    CancellationPoll poll_;
    LabelledVertices vertices_;
    bool sawPair_ = false;
    bool labelled_ = false;
    std::int32_t smallest_ = std::numeric_limits<std::int32_t>::max();
    std::int32_t largest_ = -1;
    std::string header_[2];
    std::int64_t headerLine_ = 0;
    bool headerKnown_ = false;
};

}  // namespace

void ReadEdgeList(ByteStream& stream, NetworkData& data) {
    LineReader lines(stream);
    EdgeListParser parser(data);
    std::string_view line;
    while (lines.Next(line)) parser.Line(line, lines.LineNumber());
    parser.Finish();
}

}  // namespace nexorin
