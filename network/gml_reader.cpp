#include "network/gml_reader.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "network/cancellation.h"
#include "network/errors.h"

namespace nexorin {
namespace {

void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// One reference at the start of text ("&...;"): its characters and length.
bool DecodeReference(std::string_view text, std::string& out, std::size_t& length) {
    const std::size_t end = text.find(';');
    if (end == std::string_view::npos || end > 12) return false;
    const std::string_view name = text.substr(1, end - 1);
    length = end + 1;
    static constexpr struct {
        std::string_view name;
        char c;
    } kNamed[] = {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
    for (const auto& named : kNamed) {
        if (name == named.name) {
            out += named.c;
            return true;
        }
    }
    if (name.size() < 2 || name[0] != '#') return false;
    std::uint32_t code = 0;
    const bool hex = name[1] == 'x' || name[1] == 'X';
    const std::string_view digits = name.substr(hex ? 2 : 1);
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
    if (digits.empty() || result.ec != std::errc() || result.ptr != digits.data() + digits.size()) return false;
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    AppendUtf8(out, code);
    return true;
}

enum class TokenKind { kEnd, kKey, kNumber, kString, kOpen, kClose };

struct Token {
    TokenKind kind = TokenKind::kEnd;
    std::string_view text;  // a string's without its quotes
    std::int64_t line = 0;
};

bool IsKeyStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsKeyChar(char c) { return IsKeyStart(c) || (c >= '0' && c <= '9'); }

class Lexer {
public:
    explicit Lexer(std::string_view text) : text_(text) {
        if (text_.starts_with("\xef\xbb\xbf")) at_ = 3;
    }

    Token Next() {
        poll_.Step();
        for (;;) {
            while (at_ < text_.size() && IsSpace(text_[at_])) {
                if (text_[at_] == '\n') ++line_;
                ++at_;
            }
            if (at_ < text_.size() && text_[at_] == '#') {
                while (at_ < text_.size() && text_[at_] != '\n') ++at_;
                continue;
            }
            break;
        }
        Token token;
        token.line = line_;
        if (at_ >= text_.size()) {
            // The end is on the last line, not after it.
            if (line_ > 1 && text_.ends_with('\n')) token.line = line_ - 1;
            return token;
        }
        const char c = text_[at_];
        const std::size_t start = at_;
        if (c == '[' || c == ']') {
            ++at_;
            token.kind = c == '[' ? TokenKind::kOpen : TokenKind::kClose;
        } else if (c == '"') {
            const std::size_t close = text_.find('"', at_ + 1);
            if (close == std::string_view::npos) throw InputError("a string without its closing quote", line_);
            for (std::size_t i = at_ + 1; i < close; ++i) line_ += text_[i] == '\n' ? 1 : 0;
            token.kind = TokenKind::kString;
            token.text = text_.substr(at_ + 1, close - at_ - 1);
            at_ = close + 1;
            return token;
        } else if (IsKeyStart(c)) {
            while (at_ < text_.size() && IsKeyChar(text_[at_])) ++at_;
            token.kind = TokenKind::kKey;
        } else if (c == '-' || c == '+' || c == '.' || (c >= '0' && c <= '9')) {
            while (at_ < text_.size() && !IsSpace(text_[at_]) && text_[at_] != '[' && text_[at_] != ']') ++at_;
            token.kind = TokenKind::kNumber;
        } else {
            throw InputError(std::string("unexpected character '") + c + "'", line_);
        }
        token.text = text_.substr(start, at_ - start);
        return token;
    }

private:
    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

    std::string_view text_;
    std::size_t at_ = 0;
    std::int64_t line_ = 1;
    CancellationPoll poll_;
};

bool WholeNumber(std::string_view text, std::int64_t& value) {
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

class GmlParser {
public:
    explicit GmlParser(std::string_view text, NetworkData& data) : lexer_(text), data_(data) {}

    void Parse() {
        bool found = false;
        for (;;) {
            const Token key = lexer_.Next();
            if (key.kind == TokenKind::kEnd) break;
            if (key.kind == TokenKind::kClose) throw InputError("a ']' without its '['", key.line);
            if (key.kind != TokenKind::kKey) throw InputError("a key must come here", key.line);
            if (key.text == "graph" && !found) {
                const Token open = lexer_.Next();
                if (open.kind != TokenKind::kOpen) throw InputError("graph must be followed by '['", open.line);
                Graph();
                found = true;
            } else {
                SkipValue(key);
            }
        }
        if (!found) throw InputError("not a GML network: no graph [ ... ] list", 1);
        Resolve();
    }

private:
    // The value after key, whatever it is; a list is skipped whole.
    Token Value(const Token& key) {
        const Token value = lexer_.Next();
        if (value.kind == TokenKind::kEnd || value.kind == TokenKind::kClose || value.kind == TokenKind::kKey) {
            throw InputError("the key " + std::string(key.text) + " has no value", value.line);
        }
        return value;
    }

    void SkipValue(const Token& key) {
        if (Value(key).kind == TokenKind::kOpen) SkipList();
    }

    void SkipList() {
        for (int depth = 1; depth > 0;) {
            const Token t = lexer_.Next();
            if (t.kind == TokenKind::kEnd) throw InputError("a '[' without its ']'", t.line);
            if (t.kind == TokenKind::kOpen) ++depth;
            if (t.kind == TokenKind::kClose) --depth;
        }
    }

    void Graph() {
        for (;;) {
            const Token key = lexer_.Next();
            if (key.kind == TokenKind::kClose) return;
            if (key.kind == TokenKind::kEnd) throw InputError("the graph's '[' has no ']'", key.line);
            if (key.kind != TokenKind::kKey) throw InputError("a key must come here", key.line);
            if (key.text == "node" || key.text == "edge") {
                const Token open = lexer_.Next();
                if (open.kind != TokenKind::kOpen) {
                    throw InputError(std::string(key.text) + " must be followed by '['", open.line);
                }
                if (key.text == "node") {
                    Node(key.line);
                } else {
                    Edge(key.line);
                }
            } else if (key.text == "directed") {
                const Token value = Value(key);
                std::int64_t directed = 0;
                if (value.kind == TokenKind::kOpen) SkipList();
                if (value.kind == TokenKind::kNumber && WholeNumber(value.text, directed)) {
                    data_.meaning = directed != 0 ? PairMeaning::kArcs : PairMeaning::kEdges;
                }
            } else {
                SkipValue(key);
            }
        }
    }

    // The attributes of a node or edge list that matter; the rest is skipped.
    struct Fields {
        bool hasId = false;
        std::int64_t id = 0;
        std::string_view idText;
        bool hasSource = false;
        bool hasTarget = false;
        std::int64_t source = 0;
        std::int64_t target = 0;
        bool hasLabel = false;
        bool hasName = false;
        std::string_view label;
        std::string_view name;
    };

    Fields ListFields(std::int64_t line) {
        Fields fields;
        for (;;) {
            const Token key = lexer_.Next();
            if (key.kind == TokenKind::kClose) return fields;
            if (key.kind == TokenKind::kEnd) throw InputError("a '[' without its ']'", line);
            if (key.kind != TokenKind::kKey) throw InputError("a key must come here", key.line);
            const Token value = Value(key);
            if (value.kind == TokenKind::kOpen) {
                SkipList();
                continue;
            }
            const bool number = value.kind == TokenKind::kNumber;
            std::int64_t whole = 0;
            const bool isWhole = number && WholeNumber(value.text, whole);
            if (key.text == "id" || key.text == "source" || key.text == "target") {
                if (!isWhole) throw InputError("the " + std::string(key.text) + " must be a whole number", key.line);
                if (key.text == "id") {
                    fields.hasId = true;
                    fields.id = whole;
                    fields.idText = value.text;
                } else if (key.text == "source") {
                    fields.hasSource = true;
                    fields.source = whole;
                } else {
                    fields.hasTarget = true;
                    fields.target = whole;
                }
            } else if (key.text == "label") {
                fields.hasLabel = true;
                fields.label = value.text;
            } else if (key.text == "name") {
                fields.hasName = true;
                fields.name = value.text;
            }
        }
    }

    void Node(std::int64_t line) {
        const Fields fields = ListFields(line);
        if (!fields.hasId) throw InputError("a node without an id", line);
        if (data_.labels.size() >= static_cast<std::size_t>(INT32_MAX - 1)) throw InputError("too many nodes", line);
        const auto v = static_cast<std::int32_t>(data_.labels.size());
        if (!index_.emplace(fields.id, v).second) {
            throw InputError("a second node with the id " + std::to_string(fields.id), line);
        }
        if (fields.hasLabel) {
            data_.labels.push_back(DecodeGmlString(fields.label));
        } else if (fields.hasName) {
            data_.labels.push_back(DecodeGmlString(fields.name));
        } else {
            data_.labels.emplace_back(fields.idText.starts_with('+') ? fields.idText.substr(1) : fields.idText);
        }
    }

    void Edge(std::int64_t line) {
        const Fields fields = ListFields(line);
        if (!fields.hasSource || !fields.hasTarget) throw InputError("an edge without a source or a target", line);
        edges_.push_back(fields.source);
        edges_.push_back(fields.target);
        edgeLines_.push_back(line);
    }

    void Resolve() {
        data_.vertexCount = static_cast<std::int32_t>(data_.labels.size());
        data_.pairs.reserve(edges_.size());
        for (std::size_t k = 0; k < edges_.size(); ++k) {
            const auto found = index_.find(edges_[k]);
            if (found == index_.end()) {
                throw InputError("an edge to " + std::to_string(edges_[k]) + ", which no node has as its id",
                                 edgeLines_[k / 2]);
            }
            data_.pairs.push_back(found->second);
        }
    }

    Lexer lexer_;
    NetworkData& data_;
    std::unordered_map<std::int64_t, std::int32_t> index_;
    std::vector<std::int64_t> edges_;
    std::vector<std::int64_t> edgeLines_;
};

}  // namespace

std::string DecodeGmlString(std::string_view text) {
    if (text.find('&') == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 0;
        if (text[i] == '&' && DecodeReference(text.substr(i), out, length)) {
            i += length;
        } else {
            out += text[i++];
        }
    }
    return out;
}

void ReadGml(std::string_view text, NetworkData& data) { GmlParser(text, data).Parse(); }

}  // namespace nexorin
