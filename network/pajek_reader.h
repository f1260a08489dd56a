#pragma once
// Console text to a network description: vertex count, edge count, the
// flat list of 1-based endpoints, two per edge, the vertex labels and what
// the pairs mean. SplitTokens knows no quoting and no comments; the reader
// also knows lines, comment lines, quoted labels, section headers, edge
// values and matrices (see ReadPajekInput).
// Reading is linear in the size of the text.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "network/graph.h"
#include "network/huge_pages.h"

namespace nexorin {

// Tokens in text order, viewed in place: the text must outlive the list.
// PopToken takes from the front in constant time.
class TokenList {
public:
    void clear() {
        tokens_.clear();
        front_ = 0;
    }
    void push_back(std::string_view token) { tokens_.push_back(token); }
    std::size_t size() const { return tokens_.size() - front_; }
    bool empty() const { return size() == 0; }
    std::string_view operator[](std::size_t i) const { return tokens_[front_ + i]; }
    // Removes and returns the first token; the list must not be empty.
    std::string_view PopToken() { return tokens_[front_++]; }

private:
    std::vector<std::string_view> tokens_;
    std::size_t front_ = 0;
};

// The reader's endpoints, 1-based, two per edge, in input order.
// PopEndpoint takes from the front in constant time.
class EndpointList {
public:
    EndpointList() = default;
    EndpointList(std::initializer_list<std::int32_t> values) : values_(values) {}
    void clear() {
        values_.clear();
        front_ = 0;
    }
    void push_back(std::int32_t v) { values_.push_back(v); }
    void reserve(std::size_t count) { values_.reserve(front_ + count); }
    std::size_t size() const { return values_.size() - front_; }
    bool empty() const { return size() == 0; }
    std::int32_t operator[](std::size_t i) const { return values_[front_ + i]; }
    // Removes and returns the first number; the list must not be empty.
    std::int32_t PopEndpoint() { return values_[front_++]; }
    // The numbers in the list, front first; valid until the list changes.
    std::span<const std::int32_t> View() const { return {values_.data() + front_, size()}; }
    // Removes the first count numbers; there must be as many.
    void Drop(std::size_t count) { front_ += count; }

private:
    std::vector<std::int32_t, HugePageAllocator<std::int32_t>> values_;
    std::size_t front_ = 0;
};

// Empties the list, then fills it with the text's tokens.
void SplitTokens(std::string_view text, TokenList& list);

// The token at or after `at`, which then moves past it; false at the end.
// Walks the same tokens as SplitTokens without holding them.
bool NextToken(std::string_view text, std::size_t& at, std::string_view& token);

// The whole-number rule: an optional sign and decimal digits within the
// signed 32-bit range; or, unsigned, hexadecimal digits after "$", "x", "X",
// "0x" or "0X" whose value fits in 32 bits, taken as a 32-bit pattern
// ($FFFFFFFF is -1). Returns false for anything else.
bool ParseWholeNumber(std::string_view token, std::int32_t& value);

// The label of one vertex line, viewed in the text read.
struct VertexLabel {
    std::int32_t vertex;     // 1-based, as written; not checked against the count
    std::string_view label;  // as written: between the quotes, or the bare word
    bool escaped = false;    // the quoted label holds \" or \\, which Text() undoes

    // The label itself: inside quotes \" stands for a quote and \\ for a
    // backslash (as python3-igraph writes them); any other backslash is itself.
    std::string Text() const;
};

// What a Pajek text says about its pairs beyond listing them.
struct PajekSections {
    // The kind of the last edge section, which holds for every pair, as
    // python3-igraph reads a file: *Edges, *Edgeslist and a two-mode *Matrix
    // list undirected edges; *Arcs, *Arcslist and a one-mode *Matrix list arcs.
    PairMeaning meaning = PairMeaning::kEdges;
    // Sections of both kinds were given.
    bool mixed = false;
    // The first endpoint outside 1 .. vertex count: its position in the
    // endpoints and its line; position -1 when there is none.
    std::int64_t firstOutsideIndex = -1;
    std::int64_t firstOutsideLine = 0;
};

// Reads a Pajek network:
// - A UTF-8 byte-order mark at the start is skipped; lines whose first
//   non-blank byte is "%" are comments and are skipped everywhere.
// - The first token "*vertices" (any case) is followed by the vertex count
//   (0 when not a whole number); a second number on its line is the size of
//   the first mode of a two-mode network.
// - The first later token "*edges" or "*arcs" starts the pair sections,
//   "*edgeslist" or "*arcslist" a list section, "*matrix" a matrix. A further
//   section starts with its keyword as the first token of a line.
// - The rest of a keyword's line is its header when it is empty, a lone whole
//   number (the section's count, as in "*Edges 9") or starts with ":" (a
//   relation's number and name: *Arcs :2 "friends"). Otherwise it holds whole
//   numbers read in pairs, so that a network written on one line
//   ("*Vertices 4 *Edges 1 2 3 4") reads as two pairs; a list keyword's line
//   is then a list line.
// - Numbers that continue a pair left open by an earlier line are whole
//   numbers read in pairs. A pair line that starts a new pair and holds
//   anything but an even count of whole numbers is one pair: its first two
//   tokens are the endpoints and the rest (a weight, attributes) is ignored;
//   a word starting with "*" there is an error.
// - A list line is a vertex followed by its neighbours.
// - A matrix line is one row: a non-zero entry (a whole or decimal number) in
//   row i and column j is the pair (i, j); in a two-mode network of k first-mode
//   vertices the rows are those vertices and column j is vertex k + j.
// - When labels is given, each vertex line after the "*vertices" line (up to
//   the next line starting with "*") adds its label: the quoted text after the
//   vertex number (up to the next quote that is not escaped, or the end of
//   the line), or the bare word there (up to a blank, tab or quote). Anything
//   after it is ignored.
// Throws InputError, with the line, with "There is a problem with the input
// given!" when the tokens run out before an edge section, "Alpha to Integer
// Conversion Problem in the input file!" for a non-number where an endpoint
// or a matrix entry must stand, and "Number of edges must be even." when a
// section ends with an odd count. edgeCount counts pairs. Fills sections when
// given.
void ReadPajekInput(std::string_view text, std::int32_t& vertexCount, std::int32_t& edgeCount, EndpointList& endpoints,
                    std::vector<VertexLabel>* labels = nullptr, PajekSections* sections = nullptr);

}  // namespace nexorin
