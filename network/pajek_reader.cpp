#include "network/pajek_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>
#include <system_error>
#include <vector>

#include "network/cancellation.h"
#include "network/errors.h"
#include "network/messages.h"
#include "network/ordered_pieces.h"
#include "network/parallel_work.h"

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

enum class Layout { kNone, kPairs, kLists, kMatrix };

struct SectionKind {
    Layout layout = Layout::kNone;
    bool directed = false;
};

// "*edges" and "*arcs" list pairs, "*edgeslist" and "*arcslist" a vertex and
// its neighbours, "*matrix" the rows of an adjacency matrix.
SectionKind SectionOf(std::string_view token) {
    if (token.empty() || token[0] != '*') return {};
    if (EqualsIgnoringCase(token, "*edges")) return {Layout::kPairs, false};
    if (EqualsIgnoringCase(token, "*arcs")) return {Layout::kPairs, true};
    if (EqualsIgnoringCase(token, "*edgeslist")) return {Layout::kLists, false};
    if (EqualsIgnoringCase(token, "*arcslist")) return {Layout::kLists, true};
    if (EqualsIgnoringCase(token, "*matrix")) return {Layout::kMatrix, true};
    return {};
}

// Walks the text in place, line by line and token by token. Lines end at a
// line feed, a carriage return or both (CR LF counts as one break, so line
// numbers are those an editor shows); tokens on a line are separated by
// blanks and tabs. Blank lines and comment lines (first non-blank byte "%")
// are skipped.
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
            SkipBlanksAndBreaks();
            if (p_ == end_) return false;
            if (*p_ != '%') {
                contentLine_ = line_;
                return true;
            }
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

    // Skips what is left of the current line's tokens.
    void SkipLine() {
        while (p_ != end_ && !IsLineEnd(*p_)) ++p_;
    }

    const char* Position() const { return p_; }
    // Back to a position on the current line.
    void Rewind(const char* position) { p_ = position; }

    // Where reading stops, and the line number at the position reached.
    const char* End() const { return end_; }
    // Stops reading at end (not past the text's end).
    void Limit(const char* end) { end_ = end; }
    std::int64_t LineHere() const { return line_; }
    // Reads on from the start of a line, at `position`, whose number is
    // line, up to end (not past the text's end).
    void ResumeAt(const char* position, std::int64_t line, const char* end) {
        p_ = position;
        line_ = line;
        end_ = end;
        started_ = false;
    }
    // The line the last NextLine stopped at, 1-based; 0 before the first.
    std::int64_t Line() const { return contentLine_; }

private:
    void SkipBlanksAndBreaks() {
        for (; p_ != end_; ++p_) {
            const char c = *p_;
            if (c == '\n') {
                ++line_;
            } else if (c == '\r') {
                if (p_ + 1 == end_ || p_[1] != '\n') ++line_;
            } else if (!IsBlank(c)) {
                return;
            }
        }
    }

    const char* p_;
    const char* end_;
    bool started_ = false;
    std::int64_t line_ = 1;
    std::int64_t contentLine_ = 0;
};

// The label at the start of [from, to): quoted text up to the next quote
// that \ does not escape (or to), or a bare word up to a blank, tab or quote.
VertexLabel LabelIn(std::int32_t vertex, const char* from, const char* to) {
    while (from != to && IsBlank(*from)) ++from;
    if (from == to) return {vertex, {}, false};
    const char* end = from;
    bool escaped = false;
    if (*from == '"') {
        ++from;
        end = from;
        while (end != to && *end != '"') {
            if (*end == '\\' && end + 1 != to && (end[1] == '"' || end[1] == '\\')) {
                escaped = true;
                ++end;
            }
            ++end;
        }
    } else {
        while (end != to && !IsBlank(*end) && *end != '"') ++end;
    }
    return {vertex, std::string_view(from, static_cast<std::size_t>(end - from)), escaped};
}

// A matrix entry: a whole number by the whole-number rule, or a finite
// decimal number ("0.5", "-1e-3"). False for anything else.
bool MatrixEntryIsNonZero(std::string_view token, bool& nonZero) {
    std::int32_t whole = 0;
    if (ParseWholeNumber(token, whole)) {
        nonZero = whole != 0;
        return true;
    }
    std::string_view digits = token;
    if (digits.size() > 1 && digits[0] == '+' && digits[1] != '-') digits.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) return false;
    nonZero = value != 0.0;
    return true;
}

// Edge lines are read on several threads in pieces of about this size.
constexpr std::size_t kPieceBytes = std::size_t{1} << 17;

// A piece of the text read as nothing but lines of two plain numbers (one
// or more decimal digits each, blanks around them), blank lines and comment
// lines: the form nearly every edge line has, whose reading does not depend
// on what came before beyond being in a pair section with no pair left open.
// plain is false when the piece holds any other line.
struct PlainPairs {
    std::vector<std::int32_t> numbers;
    std::int64_t breaks = 0;            // line breaks in the piece, counted as Cursor counts them
    std::int64_t lastNumberLine = 0;    // breaks before the last number's line
    std::int64_t firstOutside = -1;     // the first number outside 1 .. n, an index into numbers
    std::int64_t firstOutsideLine = 0;  // breaks before its line
    bool plain = false;

    void Read(const char* p, const char* end, std::int32_t vertexCount) {
        numbers.clear();
        breaks = 0;
        firstOutside = -1;
        plain = false;
        auto blanks = [&p, end] {
            while (p != end && IsBlank(*p)) ++p;
        };
        // A run of digits: false for none, or for a value beyond 32 bits.
        auto number = [&p, end](std::int32_t& value) {
            const char* first = p;
            std::int64_t v = 0;
            while (p != end && *p >= '0' && *p <= '9' && p - first < 11) v = v * 10 + (*p++ - '0');
            if (p == first || p - first > 10 || v > std::numeric_limits<std::int32_t>::max()) return false;
            value = static_cast<std::int32_t>(v);
            return true;
        };
        auto push = [&](std::int32_t value) {
            if ((value < 1 || value > vertexCount) && firstOutside < 0) {
                firstOutside = static_cast<std::int64_t>(numbers.size());
                firstOutsideLine = breaks;
            }
            numbers.push_back(value);
        };
        while (p != end) {
            blanks();
            if (p == end) break;
            if (*p == '\n' || *p == '\r') {
                // CR LF is one break.
                if (*p == '\r' && p + 1 != end && p[1] == '\n') ++p;
                ++p;
                ++breaks;
                continue;
            }
            if (*p == '%') {
                while (p != end && !IsLineEnd(*p)) ++p;
                continue;
            }
            std::int32_t a = 0;
            std::int32_t b = 0;
            if (!number(a) || p == end || !IsBlank(*p)) return;
            blanks();
            if (!number(b)) return;
            blanks();
            if (p != end && !IsLineEnd(*p)) return;
            push(a);
            push(b);
            lastNumberLine = breaks;
        }
        plain = true;
    }
};

// The edge sections: everything from the first section keyword on.
class EdgeReader {
public:
    EdgeReader(Cursor& cursor, EndpointList& numbers, std::int32_t vertexCount, std::int32_t firstMode)
        : cursor_(cursor), numbers_(numbers), vertexCount_(vertexCount), firstMode_(firstMode) {}

    // Reads from just after a section keyword to the end of the text. A
    // long text is cut at line starts into pieces that threads read at the
    // same time as lines of two plain numbers, the form nearly every edge
    // line has; a piece is taken as they read it where the reading on this
    // thread has come to its start in a pair section with no pair left
    // open, and is otherwise read here, as any piece is that holds another
    // line. Either way the numbers, the lines named in errors and the notes
    // are those of reading line by line.
    void Read(SectionKind first) {
        StartSection(first);
        const char* const end = cursor_.End();
        const char* const from = cursor_.Position();
        const std::size_t threads = ThreadsFor(static_cast<std::size_t>(end - from) / kPieceBytes);
        if (threads <= 1) {
            ReadLines();
        } else {
            ReadInPieces(from, end, threads);
        }
        if (Odd()) throw InputError(messages::kOddEdgeCount, lastNumberLine_);
    }

    const PajekSections& Sections() const { return sections_; }

private:
    bool Odd() const { return numbers_.size() % 2 != 0; }

    // Line by line up to the cursor's end.
    void ReadLines() {
        CancellationPoll poll;
        while (cursor_.NextLine()) {
            poll.Step();
            const char* lineStart = cursor_.Position();
            if (*lineStart == '*') {
                std::string_view keyword;
                cursor_.Token(keyword);
                const SectionKind next = SectionOf(keyword);
                if (next.layout != Layout::kNone) {
                    StartSection(next);
                    continue;
                }
                cursor_.Rewind(lineStart);
            }
            switch (section_.layout) {
                case Layout::kLists: ReadListLine(); break;
                case Layout::kMatrix: ReadMatrixLine(); break;
                default: ReadPairLine(); break;
            }
        }
    }

    void ReadInPieces(const char* from, const char* end, std::size_t threads) {
        // Pieces start right after a line feed, about kPieceBytes apart; the
        // last entry is the text's end.
        std::vector<const char*> starts;
        for (const char* at = from;;) {
            const void* feed = std::memchr(at, '\n', static_cast<std::size_t>(end - at));
            if (feed == nullptr) break;
            const char* start = static_cast<const char*>(feed) + 1;
            if (start >= end) break;
            starts.push_back(start);
            if (end - start <= static_cast<std::ptrdiff_t>(kPieceBytes)) break;
            at = start + kPieceBytes;
        }
        starts.push_back(end);
        // The rest of the keyword's line, and any lines up to the first piece.
        cursor_.Limit(starts.front());
        ReadLines();
        // A few pieces ahead are enough to keep this thread busy taking them.
        const std::size_t slots = std::min<std::size_t>(2 * threads, 6);
        MakeOnThreadsUseInOrder<PlainPairs>(
            starts.size() - 1, std::min(threads, slots), slots,
            [&](std::size_t k, PlainPairs& piece) { piece.Read(starts[k], starts[k + 1], vertexCount_); },
            [&](std::size_t k, PlainPairs& piece) {
                ThrowIfCancelled();
                const std::int64_t line = cursor_.LineHere();
                if (piece.plain && section_.layout == Layout::kPairs && !Odd()) {
                    Take(piece, line);
                    cursor_.ResumeAt(starts[k + 1], line + piece.breaks, end);
                } else {
                    cursor_.ResumeAt(starts[k], line, starts[k + 1]);
                    ReadLines();
                }
            });
        cursor_.Limit(end);
    }

    // A piece's numbers, as if pushed one by one from its first line on.
    void Take(const PlainPairs& piece, std::int64_t firstLine) {
        if (piece.numbers.empty()) return;
        if (sections_.firstOutsideIndex < 0 && piece.firstOutside >= 0) {
            sections_.firstOutsideIndex = static_cast<std::int64_t>(numbers_.size()) + piece.firstOutside;
            sections_.firstOutsideLine = firstLine + piece.firstOutsideLine;
        }
        for (const std::int32_t value : piece.numbers) numbers_.push_back(value);
        lastNumberLine_ = firstLine + piece.lastNumberLine;
    }

    void Push(std::int32_t value) {
        if ((value < 1 || value > vertexCount_) && sections_.firstOutsideIndex < 0) {
            sections_.firstOutsideIndex = static_cast<std::int64_t>(numbers_.size());
            sections_.firstOutsideLine = cursor_.Line();
        }
        numbers_.push_back(value);
        lastNumberLine_ = cursor_.Line();
    }

    std::int32_t WholeNumberOrFail(std::string_view token) const {
        std::int32_t value = 0;
        if (!ParseWholeNumber(token, value)) throw InputError(messages::kAlphaToInteger, cursor_.Line());
        return value;
    }

    void StartSection(SectionKind kind) {
        if (Odd()) throw InputError(messages::kOddEdgeCount, lastNumberLine_);
        // A two-mode matrix joins the two modes: its pairs are edges.
        if (kind.layout == Layout::kMatrix && firstMode_ > 0) kind.directed = false;
        const PairMeaning meaning = kind.directed ? PairMeaning::kArcs : PairMeaning::kEdges;
        if (started_ && meaning != sections_.meaning) sections_.mixed = true;
        sections_.meaning = meaning;
        started_ = true;
        section_ = kind;
        matrixRow_ = 0;
        ReadKeywordLine();
    }

    // The rest of a keyword's line: a header, or the section's first numbers.
    void ReadKeywordLine() {
        const char* rest = cursor_.Position();
        std::string_view first;
        std::string_view second;
        if (!cursor_.Token(first)) return;
        if (first[0] == ':') {  // a relation's number and name
            cursor_.SkipLine();
            return;
        }
        std::int32_t count = 0;
        if (!cursor_.Token(second) && ParseWholeNumber(first, count)) return;  // the section's count
        cursor_.Rewind(rest);
        switch (section_.layout) {
            case Layout::kLists: ReadListLine(); break;
            case Layout::kMatrix:
                throw InputError(messages::kAlphaToInteger, cursor_.Line());  // rows start on the next line
            default: ReadWholeNumbers(); break;
        }
    }

    void ReadWholeNumbers() {
        std::string_view token;
        while (cursor_.Token(token)) Push(WholeNumberOrFail(token));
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
        Push(WholeNumberOrFail(token));
        if (!cursor_.Token(token)) return;  // the pair goes on on a later line
        Push(WholeNumberOrFail(token));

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
            throw InputError(messages::kAlphaToInteger, cursor_.Line());  // a keyword must start its line
        }
    }

    // A vertex and its neighbours: one pair per neighbour.
    void ReadListLine() {
        std::string_view token;
        if (!cursor_.Token(token)) return;
        const std::int32_t from = WholeNumberOrFail(token);
        while (cursor_.Token(token)) {
            const std::int32_t to = WholeNumberOrFail(token);
            Push(from);
            Push(to);
        }
    }

    // One row of the matrix.
    void ReadMatrixLine() {
        const std::int64_t row = matrixRow_++;
        std::int64_t column = 0;
        std::string_view token;
        while (cursor_.Token(token)) {
            bool nonZero = false;
            if (!MatrixEntryIsNonZero(token, nonZero)) throw InputError(messages::kAlphaToInteger, cursor_.Line());
            if (nonZero) {
                Push(Clamped(row + 1));
                Push(Clamped(firstMode_ + column + 1));
            }
            ++column;
        }
    }

    // A row or column number beyond the 32-bit range is beyond every vertex.
    static std::int32_t Clamped(std::int64_t number) {
        return number > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                                 : static_cast<std::int32_t>(number);
    }

    Cursor& cursor_;
    EndpointList& numbers_;
    const std::int32_t vertexCount_;
    const std::int32_t firstMode_;  // 0 for a one-mode network
    SectionKind section_;
    bool started_ = false;
    std::int64_t matrixRow_ = 0;
    std::int64_t lastNumberLine_ = 0;
    PajekSections sections_;
};

bool HasToken(std::string_view text) {
    return std::ranges::any_of(text, [](char c) { return !IsSeparator(c); });
}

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
                    std::vector<VertexLabel>* labels, PajekSections* sections) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    Cursor cursor(text);
    std::string_view token;

    // Everything before "*vertices" is dropped unread (a "*Network" line, say).
    bool found = false;
    std::int64_t firstLine = 0;
    while (!found && cursor.NextLine()) {
        if (firstLine == 0) firstLine = cursor.Line();
        while (cursor.Token(token)) {
            if (EqualsIgnoringCase(token, "*vertices")) {
                found = true;
                break;
            }
        }
    }
    if (!found) {
        if (!HasToken(text)) throw InputError(messages::kInputProblem, 1);
        throw InputError(messages::kInputProblem, firstLine > 0 ? firstLine : 1,
                         "not a Pajek network: no *Vertices line");
    }
    const std::int64_t verticesLine = cursor.Line();
    if (!cursor.Token(token) && !(cursor.NextLine() && cursor.Token(token))) {
        throw InputError(messages::kInputProblem, verticesLine, "no vertex count after *Vertices");
    }
    std::int32_t count = 0;
    if (!ParseWholeNumber(token, count)) count = 0;

    // The rest of the count's line (a two-mode network's first count), then
    // the vertex lines, up to the first section keyword wherever it stands.
    std::vector<VertexLabel> readLabels;
    bool vertexLines = labels != nullptr;
    SectionKind section;
    std::int32_t firstMode = 0;
    bool afterCount = true;
    while (cursor.Token(token)) {
        section = SectionOf(token);
        if (section.layout != Layout::kNone) break;
        std::int32_t mode = 0;
        if (afterCount && ParseWholeNumber(token, mode) && mode >= 1 && mode <= count) firstMode = mode;
        afterCount = false;
    }
    CancellationPoll poll;
    while (section.layout == Layout::kNone) {
        poll.Step();
        if (!cursor.NextLine()) {
            throw InputError(messages::kInputProblem, cursor.Line(),
                             "no *Edges, *Arcs, *Edgeslist, *Arcslist or *Matrix section");
        }
        std::string_view first;
        cursor.Token(first);
        section = SectionOf(first);
        if (section.layout != Layout::kNone) break;
        const char* afterFirst = cursor.Position();
        const char* labelEnd = afterFirst;
        while (cursor.Token(token)) {
            section = SectionOf(token);
            if (section.layout != Layout::kNone) break;
            labelEnd = cursor.Position();
        }
        if (!vertexLines) continue;
        std::int32_t vertex = 0;
        if (first[0] == '*') {
            vertexLines = false;  // another section: its lines are no vertex lines
        } else if (ParseWholeNumber(first, vertex)) {
            readLabels.push_back(LabelIn(vertex, afterFirst, labelEnd));
        }
    }

    // Every endpoint takes a digit and a separator at least, so this bounds
    // the list; pages of it that stay unused are never touched. Without the
    // room the list simply grows as it goes. A matrix may hold more pairs
    // than bytes/2 only when most of its entries are non-zero, which the list
    // then grows for.
    EndpointList numbers;
    try {
        numbers.reserve((static_cast<std::size_t>(text.data() + text.size() - cursor.Position()) + 1) / 2);
    } catch (const std::exception&) {
        // No room reserved: the list grows as it goes.
    }
    EdgeReader reader(cursor, numbers, count, firstMode);
    reader.Read(section);

    vertexCount = count;
    edgeCount = static_cast<std::int32_t>(numbers.size() / 2);
    endpoints = std::move(numbers);
    if (labels != nullptr) *labels = std::move(readLabels);
    if (sections != nullptr) *sections = reader.Sections();
}

std::string VertexLabel::Text() const {
    if (!escaped) return std::string(label);
    std::string text;
    text.reserve(label.size());
    for (std::size_t i = 0; i < label.size(); ++i) {
        if (label[i] == '\\' && i + 1 < label.size() && (label[i + 1] == '"' || label[i + 1] == '\\')) ++i;
        text += label[i];
    }
    return text;
}

}  // namespace nexorin
