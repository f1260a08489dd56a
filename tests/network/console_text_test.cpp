#include <gtest/gtest.h>

#include "network/console_text.h"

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
    EXPECT_EQ(NormalizeLineBreaks("a\nb\rc\r\nd\n\re"), "a\r\nb\r\nc\r\nd\r\n\r\ne");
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

}  // namespace
}  // namespace nexorin
