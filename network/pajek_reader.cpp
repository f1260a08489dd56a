#include "network/pajek_reader.h"

#include <exception>
#include <limits>

#include "network/cancellation.h"
#include "network/errors.h"
#include "network/messages.h"

namespace nexorin {
namespace {

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

// ASCII-only case folding, as the keywords are ASCII.
bool EqualsIgnoringCase(std::string_view token, std::string_view lowerKeyword) {
    if (token.size() != lowerKeyword.size()) return false;
    for (std::size_t i = 0; i < token.size(); ++i) {
        char c = token[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerKeyword[i]) return false;
    }
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

enum class Section { kNone, kPairs, kLists };

// "*edges" and "*arcs" list pairs, "*edgeslist" and "*arcslist" a vertex and
// its neighbours. Direction does not matter: every listed pair is one entry.
Section SectionOf(std::string_view token) {
    if (token.empty() || token[0] != '*') return Section::kNone;
    if (EqualsIgnoringCase(token, "*edges") || EqualsIgnoringCase(token, "*arcs")) return Section::kPairs;
    if (EqualsIgnoringCase(token, "*edgeslist") || EqualsIgnoringCase(token, "*arcslist")) return Section::kLists;
    return Section::kNone;
}

// Walks the text in place, line by line and token by token. Lines end at a
// line feed or a carriage return; tokens on a line are separated by blanks and
// tabs. Blank lines and comment lines (first non-blank byte "%") are skipped.
class Cursor {
public:
    explicit Cursor(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    // Leaves the current line (the first call starts at the text's first
    // line) and stops at the first token of the next line that has one.
    // False at the end of the text.
    bool NextLine() {
        if (started_) {
            while (p_ != end_ && !IsLineEnd(*p_)) ++p_;
        }
        started_ = true;
        for (;;) {
            while (p_ != end_ && (IsBlank(*p_) || IsLineEnd(*p_))) ++p_;
            if (p_ == end_) return false;
            if (*p_ != '%') return true;
            while (p_ != end_ && !IsLineEnd(*p_)) ++p_;
        }
    }

    // The next token on the current line; false at the line's end.
    bool Token(std::string_view& token) {
        while (p_ != end_ && IsBlank(*p_)) ++p_;
        if (p_ == end_ || IsLineEnd(*p_)) return false;
        const char* start = p_;
        while (p_ != end_ && !IsSeparator(*p_)) ++p_;
        token = std::string_view(start, static_cast<std::size_t>(p_ - start));
        return true;
    }

    const char* Position() const { return p_; }
    void Rewind(const char* position) { p_ = position; }

private:
    const char* p_;
    const char* end_;
    bool started_ = false;
};

// The label at the start of [from, to): quoted text up to the next quote (or
// to), or a bare word up to a blank, tab or quote. A label therefore never
// holds a quote, so what the writer writes reads back unchanged.
std::string_view LabelIn(const char* from, const char* to) {
    while (from != to && IsBlank(*from)) ++from;
    if (from == to) return {};
    const char* end = from;
    if (*from == '"') {
        ++from;
        end = from;
        while (end != to && *end != '"') ++end;
    } else {
        while (end != to && !IsBlank(*end) && *end != '"') ++end;
    }
    return std::string_view(from, static_cast<std::size_t>(end - from));
}

std::int32_t WholeNumberOrFail(std::string_view token) {
    std::int32_t value = 0;
    if (!ParseWholeNumber(token, value)) throw Error(messages::kAlphaToInteger);
    return value;
}

// The edge sections: everything from the first section keyword on.
class EdgeReader {
public:
    EdgeReader(Cursor& cursor, EndpointList& numbers) : cursor_(cursor), numbers_(numbers) {}

    // Reads from just after a section keyword to the end of the text.
    void Read(Section section) {
        ReadKeywordLine(section);
        CancellationPoll poll;
        while (cursor_.NextLine()) {
            poll.Step();
            const char* lineStart = cursor_.Position();
            if (*lineStart == '*') {
                std::string_view first;
                cursor_.Token(first);
                const Section next = SectionOf(first);
                if (next != Section::kNone) {
                    ReadKeywordLine(next);
                    continue;
                }
                cursor_.Rewind(lineStart);
            }
            if (section_ == Section::kLists) {
                ReadListLine();
            } else {
                ReadPairLine();
            }
        }
        if (Odd()) throw Error(messages::kOddEdgeCount);
    }

private:
    bool Odd() const { return numbers_.size() % 2 != 0; }

    // The rest of a keyword's line: whole numbers only, so that a network
    // written on one line reads as before.
    void ReadKeywordLine(Section section) {
        if (Odd()) throw Error(messages::kOddEdgeCount);
        section_ = section;
        if (section_ == Section::kLists) {
            ReadListLine();
        } else {
            ReadWholeNumbers();
        }
    }

    void ReadWholeNumbers() {
        std::string_view token;
        while (cursor_.Token(token)) numbers_.push_back(WholeNumberOrFail(token));
    }

    // Whole numbers that pair up, across lines if need be; or, for a line
    // that starts a new pair, one edge followed by its value and attributes.
    void ReadPairLine() {
        if (Odd()) {
            ReadWholeNumbers();
            return;
        }
        std::string_view token;
        cursor_.Token(token);
        const std::int32_t a = WholeNumberOrFail(token);
        numbers_.push_back(a);
        if (!cursor_.Token(token)) return;  // the pair goes on on a later line
        numbers_.push_back(WholeNumberOrFail(token));

        const char* rest = cursor_.Position();
        std::size_t count = 0;
        bool allWhole = true;
        bool sectionLike = false;
        while (cursor_.Token(token)) {
            ++count;
            std::int32_t value = 0;
            if (allWhole && !ParseWholeNumber(token, value)) allWhole = false;
            if (token[0] == '*') sectionLike = true;
        }
        if (count == 0) return;
        if (allWhole && count % 2 == 0) {
            cursor_.Rewind(rest);
            ReadWholeNumbers();
        } else if (sectionLike) {
            throw Error(messages::kAlphaToInteger);  // a keyword must start its line
        }
    }

    // A vertex and its neighbours: one pair per neighbour.
    void ReadListLine() {
        std::string_view token;
        if (!cursor_.Token(token)) return;
        const std::int32_t from = WholeNumberOrFail(token);
        while (cursor_.Token(token)) {
            const std::int32_t to = WholeNumberOrFail(token);
            numbers_.push_back(from);
            numbers_.push_back(to);
        }
    }

    Cursor& cursor_;
    EndpointList& numbers_;
    Section section_ = Section::kNone;
};

}  // namespace

bool NextToken(std::string_view text, std::size_t& at, std::string_view& token) {
    const std::size_t n = text.size();
    while (at < n && IsSeparator(text[at])) ++at;
    if (at >= n) return false;
    const std::size_t start = at;
    while (at < n && !IsSeparator(text[at])) ++at;
    token = text.substr(start, at - start);
    return true;
}

void SplitTokens(std::string_view text, TokenList& list) {
    list.clear();
    std::size_t at = 0;
    std::string_view token;
    while (NextToken(text, at, token)) list.push_back(token);
}

bool ParseWholeNumber(std::string_view token, std::int32_t& value) {
    if (token.empty()) return false;

    std::size_t hexStart = 0;
    if (token[0] == '$' || token[0] == 'x' || token[0] == 'X') {
        hexStart = 1;
    } else if (token.size() >= 2 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X')) {
        hexStart = 2;
    }
    if (hexStart > 0) {
        if (hexStart == token.size()) return false;
        std::uint64_t v = 0;
        for (std::size_t i = hexStart; i < token.size(); ++i) {
            const int d = HexDigit(token[i]);
            if (d < 0) return false;
            v = v * 16 + static_cast<std::uint64_t>(d);
            if (v > 0xFFFFFFFFull) return false;
        }
        value = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
        return true;
    }

    std::size_t i = 0;
    bool negative = false;
    if (token[0] == '+' || token[0] == '-') {
        negative = token[0] == '-';
        i = 1;
    }
    if (i == token.size()) return false;
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
                                        : std::numeric_limits<std::int32_t>::max();
    std::int64_t v = 0;
    for (; i < token.size(); ++i) {
        const char c = token[i];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
        if (v > limit) return false;
    }
    value = static_cast<std::int32_t>(negative ? -v : v);
    return true;
}

void ReadPajekInput(std::string_view text, std::int32_t& vertexCount, std::int32_t& edgeCount, EndpointList& endpoints,
                    std::vector<VertexLabel>* labels) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    Cursor cursor(text);
    std::string_view token;

    // Everything before "*vertices" is dropped unread (a "*Network" line, say).
    bool found = false;
    while (!found && cursor.NextLine()) {
        while (cursor.Token(token)) {
            if (EqualsIgnoringCase(token, "*vertices")) {
                found = true;
                break;
            }
        }
    }
    if (!found) throw Error(messages::kInputProblem);
    if (!cursor.Token(token) && !(cursor.NextLine() && cursor.Token(token))) throw Error(messages::kInputProblem);
    std::int32_t count = 0;
    if (!ParseWholeNumber(token, count)) count = 0;

    // The rest of the count's line, then the vertex lines, up to the first
    // section keyword wherever it stands.
    std::vector<VertexLabel> readLabels;
    bool vertexLines = labels != nullptr;
    Section section = Section::kNone;
    while (cursor.Token(token)) {
        section = SectionOf(token);
        if (section != Section::kNone) break;
    }
    CancellationPoll poll;
    while (section == Section::kNone) {
        poll.Step();
        if (!cursor.NextLine()) throw Error(messages::kInputProblem);
        std::string_view first;
        cursor.Token(first);
        section = SectionOf(first);
        if (section != Section::kNone) break;
        const char* afterFirst = cursor.Position();
        const char* labelEnd = afterFirst;
        while (cursor.Token(token)) {
            section = SectionOf(token);
            if (section != Section::kNone) break;
            labelEnd = cursor.Position();
        }
        if (!vertexLines) continue;
        std::int32_t vertex = 0;
        if (first[0] == '*') {
            vertexLines = false;  // another section: its lines are no vertex lines
        } else if (ParseWholeNumber(first, vertex)) {
            readLabels.push_back({vertex, LabelIn(afterFirst, labelEnd)});
        }
    }

    // Every endpoint takes a digit and a separator at least, so this bounds
    // the list; pages of it that stay unused are never touched. Without the
    // room the list simply grows as it goes.
    EndpointList numbers;
    try {
        numbers.reserve((static_cast<std::size_t>(text.data() + text.size() - cursor.Position()) + 1) / 2);
    } catch (const std::exception&) {
        // No room reserved: the list grows as it goes.
    }
    EdgeReader(cursor, numbers).Read(section);

    vertexCount = count;
    edgeCount = static_cast<std::int32_t>(numbers.size() / 2);
    endpoints = std::move(numbers);
    if (labels != nullptr) *labels = std::move(readLabels);
}

}  // namespace nexorin
