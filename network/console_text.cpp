#include "network/console_text.h"

#include <cstring>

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
    // Sized exactly first: every lone CR or LF grows by one byte. Then runs
    // without a break are copied whole; files reach hundreds of megabytes.
    const char* const begin = bytes.data();
    const char* const end = begin + bytes.size();
    std::size_t grow = 0;
    for (const char* p = begin; p != end; ++p) {
        if (*p == '\n') grow += p == begin || p[-1] != '\r' ? 1 : 0;
        if (*p == '\r') grow += p + 1 == end || p[1] != '\n' ? 1 : 0;
    }
    std::string out(bytes.size() + grow, '\0');
    char* to = out.data();
    const char* p = begin;
    while (p != end) {
        const char* run = p;
        while (p != end && *p != '\r' && *p != '\n') ++p;
        std::memcpy(to, run, static_cast<std::size_t>(p - run));
        to += p - run;
        if (p == end) break;
        // CR LF, a lone CR and a lone LF all become CR LF.
        if (*p == '\r' && p + 1 != end && p[1] == '\n') ++p;
        ++p;
        *to++ = '\r';
        *to++ = '\n';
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

void ForEachInputLine(std::string_view text, std::size_t limit, const std::function<void(std::string_view)>& visit) {
    std::size_t start = 0;
    for (std::size_t count = 0; count < limit && start < text.size(); ++count) {
        const std::size_t pos = text.find("\r\n", start);
        if (pos == std::string_view::npos) {
            visit(text.substr(start));
            return;
        }
        visit(text.substr(start, pos - start));
        start = pos + 2;
    }
}

std::size_t CountInputLines(std::string_view text) {
    if (text.empty()) return 0;
    std::size_t breaks = 0;
    for (std::size_t pos = text.find("\r\n"); pos != std::string_view::npos; pos = text.find("\r\n", pos + 2)) ++breaks;
    // Every break ends a line; text after the last break is one more.
    const bool endsInBreak = text.size() >= 2 && text.substr(text.size() - 2) == "\r\n";
    return breaks + (endsInBreak ? 0 : 1);
}

}  // namespace nexorin
