#pragma once
// 2-satisfiability of a clause list in the input console: tokens are
// literals, two per clause; literal k is variable k, -k its negation.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "network/console_text.h"

namespace nexorin {

// text: the input console's text with CR LF line breaks; lineCount: its line
// count as the console counts lines (CountInputLines). Appends the detection
// line, the path line of the first contradictory vertex (if any), the echoed
// input lines and the verdict. Throws Error with "There is a problem with the
// input given!" or "Alpha to Integer Conversion Problem in the input file!".
void SolveTwoSatisfiability(std::string_view text, std::size_t lineCount, const AppendLine& appendLine);

// The highest-numbered variable whose literal and negation imply each other
// in the implication graph of the clauses (values 2c and 2c+1 form clause c),
// or 0 when there is none. Linear in the number of clauses, whatever the
// magnitude of the literals. Literals must be non-zero and above INT32_MIN.
std::int32_t HighestContradictoryVariable(const std::vector<std::int32_t>& literals);

}  // namespace nexorin
