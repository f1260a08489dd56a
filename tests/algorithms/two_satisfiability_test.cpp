/*
 * Checks the 2-satisfiability command, which reads two literals per clause, echoes the input lines
 * and ends with a verdict. A text goes in together with its line count, and the appended entries
 * are compared in full. A reference path search has to agree on fixed and random formulas, while
 * HighestContradictoryVariable is called directly to show that the size of the variable numbers
 * does not matter. The failure tests also look at what had been written when the exception
 * arrived.
 */
#include "algorithms/two_satisfiability.h"

#include <gtest/gtest.h>

#include <new>
#include <random>

#include "network/errors.h"
#include "reference_algorithms.h"
#include "test_support.h"

namespace nexorin {
namespace {

using test::Transcript;
using Entries = std::vector<std::string>;

// The satisfiable verdict has no full stop and the other one has; both carry their own line break,
// unlike the echoed lines.
const std::string kDetecting = "Detecting if the graph is 2 Satisfiable.";
const std::string kSat = "The Graph is SATISFIABLE\r\n";
const std::string kUnsat = "The Graph is UNSATISFIABLE.\r\n";

// The line count travels separately because the solver expects two literals for each line,
// wherever the line breaks fall.
Entries Solve(const std::string& text) {
    Transcript out;
    SolveTwoSatisfiability(text, CountInputLines(text), out.Append());
    return out.entries;
}

// A clause "a b" means that -a leads to b and -b leads to a. In the four-clause case, -2 leads to
// 1 by "1 2" and 1 to 2 by "-1 2", while 2 leads to 1 by "1 -2" and 1 to -2 by "-1 -2". Variable 2
// thus contradicts itself, and the path line is written ahead of the echo.
TEST(TwoSatisfiability, VerdictPathLineAndEcho) {
    const struct {
        std::string text;
        Entries expected;
    } cases[] = {
        {"", {kDetecting, kSat}},
        {"1 1", {kDetecting, "1 1", kSat}},
        {"1 2\r\n-1 2\r\n1 -2\r\n-1 -2",
         {kDetecting, "A Path from -2 to 2 found", "1 2", "-1 2", "1 -2", "-1 -2", kUnsat}},
        {"1 2\r\n-1 2\r\n1 -2", {kDetecting, "1 2", "-1 2", "1 -2", kSat}},
        {"3 -5\r\n5 5\r\n-5 -5", {kDetecting, "A Path from -5 to 5 found", "3 -5", "5 5", "-5 -5", kUnsat}},
        {"5 -5", {kDetecting, "5 -5", kSat}},
        {"1 2\r\n", {kDetecting, "1 2", kSat}},
        {"1 2 3\r\n4", {kDetecting, "1 2 3", "4", kSat}},
        // Variables 1 and 3 both contradict themselves; the higher one is named.
        {"1 1\r\n-1 -1\r\n3 3\r\n-3 -3",
         {kDetecting, "A Path from -3 to 3 found", "1 1", "-1 -1", "3 3", "-3 -3", kUnsat}},
        // Whole-number forms: hexadecimal and a plus sign.
        {"$2 +2\r\n-2 -2", {kDetecting, "A Path from -2 to 2 found", "$2 +2", "-2 -2", kUnsat}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Solve(c.text), c.expected) << c.text;
        Transcript literal;
        reference::SolveTwoSatisfiability(c.text, CountInputLines(c.text), literal.Append());
        EXPECT_EQ(literal.entries, c.expected) << c.text;
    }
}

// The first two texts have a number of literals other than twice their lines: four on three lines
// and three on one. The rest fail as numbers: zero has no opposite literal, and -2147483648 has
// none that fits in 32 bits.
TEST(TwoSatisfiability, RejectsBadInputBeforeWritingAnything) {
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"1 2\r\n\r\n3 4", "There is a problem with the input given!"},
        {"1 2 3", "There is a problem with the input given!"},
        {"a b", "Alpha to Integer Conversion Problem in the input file!"},
        {"1 2.0", "Alpha to Integer Conversion Problem in the input file!"},
        {"1 0", "Alpha to Integer Conversion Problem in the input file!"},
        {"-2147483648 1", "Alpha to Integer Conversion Problem in the input file!"},
        {"$80000000 1", "Alpha to Integer Conversion Problem in the input file!"},
        {"2147483648 1", "Alpha to Integer Conversion Problem in the input file!"},
    };
    for (const auto& c : cases) {
        Transcript out;
        try {
            SolveTwoSatisfiability(c.text, CountInputLines(c.text), out.Append());
            // Without this, a text accepted by mistake would skip the catch block and its message
            // check unnoticed.
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.text;
        }
        EXPECT_TRUE(out.entries.empty()) << c.text;
    }
}

TEST(TwoSatisfiability, LargestLiteralsNeedNoDenseGraph) {
    // The implication graph over 2 x (2^31 - 1) vertices would not fit in
    // memory as a matrix; only the variables that occur are looked at.
    EXPECT_EQ(Solve("2147483647 2147483647\r\n-2147483647 -2147483647\r\n1 -2000000000"),
              (Entries{kDetecting, "A Path from -2147483647 to 2147483647 found", "2147483647 2147483647",
                       "-2147483647 -2147483647", "1 -2000000000", kUnsat}));
    // One clause over two different variables can be met by either, so large numbers alone bring
    // no path line.
    EXPECT_EQ(Solve("2000000000 -7"), (Entries{kDetecting, "2000000000 -7", kSat}));
}

TEST(TwoSatisfiability, LaterFailuresKeepEarlierLinesAndCarryTheConversionMessage) {
    std::vector<std::string> shown;
    const AppendLine failing = [&shown](const std::string& text) {
        // The size is tested before storing, so the detection line and "1 2" get through and the
        // third call, for "3 4", throws.
        if (shown.size() == 2) throw std::bad_alloc();
        shown.push_back(text);
    };
    try {
        SolveTwoSatisfiability("1 2\r\n3 4\r\n5 6", 3, failing);
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        // The appender's bad_alloc reaches the caller as an Error with the conversion text, not as
        // itself.
        EXPECT_STREQ(e.what(), "Alpha to Integer Conversion Problem in the input file!");
    }
    EXPECT_EQ(shown, (Entries{kDetecting, "1 2"}));
}

// Variables up to about four times the literals are numbered through a
// table, larger ones by a search; renaming them keeps the verdict.
TEST(TwoSatisfiability, ContradictionFoundWhateverTheVariableNumbers) {
    std::mt19937 rng(99);
    for (int round = 0; round < 200; ++round) {
        std::vector<std::int32_t> small;
        for (int k = 0; k < 2 * (1 + static_cast<int>(rng() % 12)); ++k) {
            const std::int32_t v = 1 + static_cast<std::int32_t>(rng() % 5);
            small.push_back(rng() % 2 ? v : -v);
        }
        std::vector<std::int32_t> large;
        // The largest product is 5 x 400000000 = 2000000000, which still fits in 32 bits; a wider
        // range of small variables would overflow.
        for (const std::int32_t literal : small) large.push_back(literal * 400000000);
        const std::int32_t k = HighestContradictoryVariable(small);
        // Multiplying by a positive factor keeps signs and order, so the same variable must win
        // under its new number.
        ASSERT_EQ(HighestContradictoryVariable(large), k * 400000000);
    }
}

TEST(TwoSatisfiability, MatchesThePathSearchOnRandomFormulas) {
    std::mt19937 rng(20240611);
    int unsatisfiable = 0;
    const int rounds = 3000;
    for (int round = 0; round < rounds; ++round) {
        // One to six variables against zero to nine clauses gives a mix of both verdicts; the
        // bounds at the end of the test depend on these ranges.
        const int variables = 1 + static_cast<int>(rng() % 6);
        const int clauses = static_cast<int>(rng() % 10);
        std::vector<std::string> tokens;
        for (int k = 0; k < 2 * clauses; ++k) {
            const int v = 1 + static_cast<int>(rng() % variables);
            tokens.push_back(std::to_string(rng() % 2 ? v : -v));
        }
        // Usually one clause per line; sometimes tokens move across lines
        // while the count still matches.
        std::string text;
        for (int c = 0; c < clauses; ++c) {
            if (rng() % 5 == 0 && c + 1 < clauses) {
                // Puts three literals on one line and the fourth on the next, so two clauses still
                // take two lines. The extra step of c then skips the clause already written.
                text += tokens[2 * c] + "\t" + tokens[2 * c + 1] + " " + tokens[2 * c + 2] + "\r\n" + tokens[2 * c + 3];
                ++c;
            } else {
                text += tokens[2 * c] + "  " + tokens[2 * c + 1];
            }
            // The last line ends with a break only half of the time, since a trailing break must
            // not count as another line.
            if (c + 1 < clauses || rng() % 2) text += "\r\n";
        }
        Transcript fast;
        Transcript literal;
        SolveTwoSatisfiability(text, CountInputLines(text), fast.Append());
        reference::SolveTwoSatisfiability(text, CountInputLines(text), literal.Append());
        ASSERT_EQ(fast.entries, literal.entries) << text;
        // The verdict is the last entry, after the echo, so looking at the back is enough.
        if (fast.entries.back() == kUnsat) ++unsatisfiable;
    }
    // Both verdicts are well represented.
    EXPECT_GT(unsatisfiable, rounds / 10);
    // With 3000 rounds the count has to lie strictly between 300 and 2700.
    EXPECT_LT(unsatisfiable, rounds * 9 / 10);
}

}  // namespace
}  // namespace nexorin
