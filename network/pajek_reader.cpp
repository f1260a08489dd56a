#include "network/pajek_reader.h"

#include <limits>

#include "network/errors.h"
#include "network/messages.h"

namespace nexorin {
namespace {

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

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

// Pops tokens until one equals the keyword; false when the tokens run out.
bool SkipPast(TokenList& tokens, std::string_view lowerKeyword) {
    while (!tokens.empty()) {
        if (EqualsIgnoringCase(tokens.PopToken(), lowerKeyword)) return true;
    }
    return false;
}

}  // namespace

void SplitTokens(std::string_view text, TokenList& list) {
    list.clear();
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        while (i < n && IsSeparator(text[i])) ++i;
        if (i == n) break;
        const std::size_t start = i;
        while (i < n && !IsSeparator(text[i])) ++i;
        list.push_back(text.substr(start, i - start));
    }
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

void ReadPajekInput(std::string_view text, std::int32_t& vertexCount, std::int32_t& edgeCount,
                    EndpointList& endpoints) {
    TokenList tokens;
    SplitTokens(text, tokens);
    if (tokens.empty()) throw Error(messages::kInputProblem);

    if (!SkipPast(tokens, "*vertices") || tokens.empty()) throw Error(messages::kInputProblem);
    std::int32_t count = 0;
    if (!ParseWholeNumber(tokens.PopToken(), count)) count = 0;
    if (!SkipPast(tokens, "*edges")) throw Error(messages::kInputProblem);

    EndpointList numbers;
    std::size_t read = 0;
    while (!tokens.empty()) {
        std::int32_t v = 0;
        if (!ParseWholeNumber(tokens.PopToken(), v)) throw Error(messages::kAlphaToInteger);
        numbers.push_back(v);
        ++read;
    }
    if (read % 2 != 0) throw Error(messages::kOddEdgeCount);

    vertexCount = count;
    edgeCount = static_cast<std::int32_t>(read / 2);
    endpoints = std::move(numbers);
}

}  // namespace nexorin
