#pragma once
// Console text to a network description: vertex count, edge count and the
// flat list of 1-based endpoints, two per edge. Tokens are the runs of bytes
// between blanks, tabs, line feeds and carriage returns; there is no quoting
// and no comment syntax. Reading is linear in the size of the text.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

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
    std::size_t size() const { return values_.size() - front_; }
    bool empty() const { return size() == 0; }
    std::int32_t operator[](std::size_t i) const { return values_[front_ + i]; }
    // Removes and returns the first number; the list must not be empty.
    std::int32_t PopEndpoint() { return values_[front_++]; }

private:
    std::vector<std::int32_t> values_;
    std::size_t front_ = 0;
};

// Empties the list, then fills it with the text's tokens.
void SplitTokens(std::string_view text, TokenList& list);

// The whole-number rule: an optional sign and decimal digits within the
// signed 32-bit range; or, unsigned, hexadecimal digits after "$", "x", "X",
// "0x" or "0X" whose value fits in 32 bits, taken as a 32-bit pattern
// ($FFFFFFFF is -1). Returns false for anything else.
bool ParseWholeNumber(std::string_view token, std::int32_t& value);

// Reads "*vertices" (any case), the vertex count (0 when not a whole number),
// then everything after "*edges" (any case) as whole numbers.
// Throws Error with "There is a problem with the input given!" when the
// tokens run out before the edge section, "Alpha to Integer Conversion
// Problem in the input file!" for a non-number after "*edges", and "Number of
// edges must be even." for an odd count. edgeCount counts pairs.
void ReadPajekInput(std::string_view text, std::int32_t& vertexCount, std::int32_t& edgeCount,
                    EndpointList& endpoints);

}  // namespace nexorin
