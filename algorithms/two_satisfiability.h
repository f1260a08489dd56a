#pragma once
// 2-satisfiability of a clause list in the input console: tokens are
// literals, two per clause; literal k is variable k, -k its negation.

#include <cstddef>
#include <string_view>

#include "network/console_text.h"

namespace nexorin {

// text: the input console's text with CR LF line breaks; lineCount: its line
// count as the console counts lines (CountInputLines). Appends the detection
// line, the path line of the first contradictory vertex (if any), the echoed
// input lines and the verdict. Throws Error with "There is a problem with the
// input given!" or "Alpha to Integer Conversion Problem in the input file!".
void SolveTwoSatisfiability(std::string_view text, std::size_t lineCount, const AppendLine& appendLine);

}  // namespace nexorin
