#pragma once
// How text moves through the two consoles: the one operation that appends to
// the output console, how an appended text splits into console lines, and the
// input console's line breaks and line count.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace nexorin {

// Appends one text to the output console. A "\r\n" inside or at the end of
// the text starts a further line, so a trailing "\r\n" leaves an empty line.
using AppendLine = std::function<void(const std::string&)>;

// The console lines one appended text shows as: split at every "\r\n"; a text
// ending in "\r\n" yields a final empty line; an empty text is one empty line.
std::vector<std::string> ConsoleLinesOf(std::string_view text);

// Every line break (CR LF, lone CR, lone LF) becomes CR LF, as the input
// console stores loaded text. Other bytes are kept unchanged.
std::string NormalizeLineBreaks(std::string_view bytes);

// The console's lines of a text whose breaks are CR LF: a break at the very
// end starts no further line, an empty text has none.
std::vector<std::string> InputLinesOf(std::string_view text);
std::size_t CountInputLines(std::string_view text);
// Calls visit with each of the first `limit` lines InputLinesOf(text) holds,
// in order, without building them all.
void ForEachInputLine(std::string_view text, std::size_t limit, const std::function<void(std::string_view)>& visit);

}  // namespace nexorin
