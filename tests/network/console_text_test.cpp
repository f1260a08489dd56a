/*
 * Checks how console text is split at CR LF pairs. Appended text keeps the piece after a final
 * break, even when empty, while input lines drop it, so "a\r\nb\r\n" gives three lines one way and
 * two the other. A lone CR or LF splits nothing until NormalizeLineBreaks has turned it into a
 * pair.
 */
#include <gtest/gtest.h>

#include "network/console_text.h"

#include <algorithm>

namespace nexorin {
namespace {

using Lines = std::vector<std::string>;

TEST(ConsoleText, AppendedTextLines) {
    EXPECT_EQ(ConsoleLinesOf("Done."), Lines{"Done."});
    EXPECT_EQ(ConsoleLinesOf(""), Lines{""});
    EXPECT_EQ(ConsoleLinesOf("\r\n"), (Lines{"", ""}));
    EXPECT_EQ(ConsoleLinesOf("a\r\nb"), (Lines{"a", "b"}));
    EXPECT_EQ(ConsoleLinesOf("a\r\nb\r\n"), (Lines{"a", "b", ""}));
    EXPECT_EQ(ConsoleLinesOf("a\nb"), Lines{"a\nb"});
}

TEST(ConsoleText, NormalizeLineBreaks) {
    // LF followed by CR is two breaks, not a pair, hence the empty line between d and e.
    EXPECT_EQ(NormalizeLineBreaks("a\nb\rc\r\nd\n\re"), "a\r\nb\r\nc\r\nd\r\n\r\ne");
    // The explicit length keeps the leading NUL, which would otherwise end the literal at once.
    EXPECT_EQ(NormalizeLineBreaks(std::string("\0\xff\x80", 3)), std::string("\0\xff\x80", 3));
}

TEST(ConsoleText, InputLineCount) {
    EXPECT_EQ(CountInputLines(""), 0u);
    EXPECT_EQ(CountInputLines("1 2"), 1u);
    EXPECT_EQ(CountInputLines("1 2\r\n"), 1u);
    EXPECT_EQ(CountInputLines("1 2\r\n\r\n3 4"), 3u);
    EXPECT_EQ(CountInputLines("\r\n"), 1u);
    EXPECT_EQ(InputLinesOf("a\r\n\r\nb\r\n"), (Lines{"a", "", "b"}));
}

TEST(ConsoleText, LinesVisitedOneByOneAgreeWithTheLineList) {
    for (const std::string text : {"", "a", "\r\n", "a\r\n", "a\r\nb", "\r\n\r\nb\r\n\r\n", "a\nb\r\r\n", "\r\r\n\n"}) {
        const Lines all = InputLinesOf(text);
        EXPECT_EQ(CountInputLines(text), all.size()) << text;
        // The limit starts at 0, where nothing is visited, and goes one past the line count, where
        // the visit must stop at the last line.
        for (std::size_t limit = 0; limit <= all.size() + 1; ++limit) {
            Lines visited;
            ForEachInputLine(text, limit, [&visited](std::string_view line) { visited.emplace_back(line); });
            EXPECT_EQ(visited,
                      Lines(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(limit, all.size()))))
                << text << " limit " << limit;
        }
    }
}

TEST(ConsoleText, NormalizeLineBreaksAtTheEdges) {
    EXPECT_EQ(NormalizeLineBreaks(""), "");
    EXPECT_EQ(NormalizeLineBreaks("\n"), "\r\n");
    EXPECT_EQ(NormalizeLineBreaks("\r"), "\r\n");
    EXPECT_EQ(NormalizeLineBreaks("\r\n"), "\r\n");
    EXPECT_EQ(NormalizeLineBreaks("\n\r"), "\r\n\r\n");
    EXPECT_EQ(NormalizeLineBreaks("x\r\r\n\n"), "x\r\n\r\n\r\n");
}

}  // namespace
}  // namespace nexorin
