#include "network/console_text.h"

namespace nexorin {

std::vector<std::string> ConsoleLinesOf(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t pos = text.find("\r\n", start);
        if (pos == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            return lines;
        }
        lines.emplace_back(text.substr(start, pos - start));
        start = pos + 2;
    }
}

std::string NormalizeLineBreaks(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 16);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r') {
            out += "\r\n";
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

std::vector<std::string> InputLinesOf(std::string_view text) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    lines = ConsoleLinesOf(text);
    // A break at the very end starts no further line.
    if (text.size() >= 2 && text.substr(text.size() - 2) == "\r\n") lines.pop_back();
    return lines;
}

std::size_t CountInputLines(std::string_view text) { return InputLinesOf(text).size(); }

}  // namespace nexorin
