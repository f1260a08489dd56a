/*
 * Runs the tokenizer, the whole-number parser and the Pajek reader on short texts and compares the
 * outcome with results written by hand. Many tests are tables: a loop feeds each row's text to
 * ReadPajekInput and checks the row's answer, with ReadText gathering pairs, LabelsOf gathering
 * labels and ExpectErrors checking failures. The helpers that gather output start from lists that
 * already hold something, so a result that was appended instead of replaced shows up. One test
 * compares random edge sections with a plain token reading, and another reads files from disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "network/errors.h"
#include "network/messages.h"
#include "network/pajek_reader.h"

namespace nexorin {
namespace {

// The list starts with one leftover token, so a SplitTokens that failed to clear it would make
// even the empty text return "stale". Popping until the list is empty gives the tokens in text
// order.
std::vector<std::string> Tokens(std::string_view text) {
    TokenList list;
    list.push_back("stale");
    SplitTokens(text, list);
    std::vector<std::string> out;
    while (!list.empty()) out.emplace_back(list.PopToken());
    return out;
}

TEST(SplitTokens, SeparatorsAndNoQuoting) {
    EXPECT_TRUE(Tokens("").empty());
    EXPECT_TRUE(Tokens(" \t\r\n ").empty());
    // Quotes do not group: "x y" becomes two tokens, each keeping its own quote mark, and the case
    // of letters is left alone.
    EXPECT_EQ(Tokens("  a\tB\r\n\"x y\"\n"), (std::vector<std::string>{"a", "B", "\"x", "y\""}));
    EXPECT_EQ(Tokens("a\vb\fc"), (std::vector<std::string>{"a\vb\fc"}));  // only four separators
}

// The value counts only when ok is true; the 0 in the failing rows is a filler that is not
// compared.
struct NumberCase {
    const char* token;
    bool ok;
    std::int32_t value;
};

// Decimal numbers may carry a sign and must fit in 32 signed bits. Hexadecimal ones start with $,
// x or 0x in either case, take no sign, and may use all 32 bits, so $FFFFFFFF wraps to -1 and
// $80000000 to INT32_MIN. The limit is on the value and not on the digits: $000000001 has nine
// digits and reads as 1, while $100000000 needs a 33rd bit and fails. A prefix or a sign without
// digits is no number.
TEST(ParseWholeNumber, Rule) {
    const NumberCase cases[] = {
        {"0", true, 0},
        {"42", true, 42},
        {"+7", true, 7},
        {"-7", true, -7},
        {"007", true, 7},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999", false, 0},
        {"$FF", true, 255},
        {"xff", true, 255},
        {"X10", true, 16},
        {"0x10", true, 16},
        {"0XaB", true, 171},
        {"$FFFFFFFF", true, -1},
        {"$80000000", true, INT32_MIN},
        {"$000000001", true, 1},
        {"$100000000", false, 0},
        {"$", false, 0},
        {"0x", false, 0},
        {"-$1", false, 0},
        {"+0x1", false, 0},
        {"$G", false, 0},
        {"1.5", false, 0},
        {"1e3", false, 0},
        {"+", false, 0},
        {"-", false, 0},
        {"four", false, 0},
        {"12a", false, 0},
        {"*edges", false, 0},
    };
    for (const auto& c : cases) {
        // No row expects 12345, so a parse that reports success without storing its result is
        // caught. What a failed parse leaves in v is not checked.
        std::int32_t v = 12345;
        EXPECT_EQ(ParseWholeNumber(c.token, v), c.ok) << c.token;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.token;
        }
    }
}

// The counts start at -99, which no test expects, so a count the reader did not set cannot pass
// for a real one. The endpoints are flat, two entries to a pair.
struct Read {
    std::int32_t vertices = -99;
    std::int32_t edges = -99;
    std::vector<std::int32_t> endpoints;
};

Read ReadText(std::string_view text) {
    Read r;
    EndpointList list{5, 6, 7};  // emptied by the reader
    ReadPajekInput(text, r.vertices, r.edges, list);
    while (!list.empty()) r.endpoints.push_back(list.PopEndpoint());
    return r;
}

// The edge count is in pairs and the endpoint list in single numbers, so two edge lines give 2 and
// four entries.
TEST(ReadPajekInput, TypicalFile) {
    const Read r =
        ReadText("*Network test\r\n*Vertices 3\r\n1 \"a\"\r\n2 \"b\"\r\n3 \"c\"\r\n*Edges\r\n1 2\r\n2 3\r\n");
    EXPECT_EQ(r.vertices, 3);
    EXPECT_EQ(r.edges, 2);
    EXPECT_EQ(r.endpoints, (std::vector<std::int32_t>{1, 2, 2, 3}));
}

TEST(ReadPajekInput, CaseAndLineBreaksDoNotMatter) {
    const Read r = ReadText("*VERTICES 4 *EDGES 1 2");
    EXPECT_EQ(r.vertices, 4);
    EXPECT_EQ(r.edges, 1);
    EXPECT_EQ(r.endpoints, (std::vector<std::int32_t>{1, 2}));
}

// A count that is present but not a number reads as 0 without an error, unlike a missing count,
// which fails. An edge section with nothing in it is valid too.
TEST(ReadPajekInput, NonNumericCountIsZeroAndEmptyEdgeSection) {
    const Read r = ReadText("*vertices four *edges");
    EXPECT_EQ(r.vertices, 0);
    EXPECT_EQ(r.edges, 0);
    EXPECT_TRUE(r.endpoints.empty());
}

struct ErrorCase {
    const char* text;
    const char* message;
};

// Each text must fail with its message.
template <std::size_t N>
void ExpectErrors(const ErrorCase (&cases)[N]) {
    // ADD_FAILURE records a text that was wrongly accepted and does not throw under gtest's
    // default settings, so the loop goes on and one run reports every bad row. An exception of a
    // type other than Error is not caught here and ends the test.
    for (const ErrorCase& c : cases) {
        std::int32_t v = 0, e = 0;
        EndpointList list;
        try {
            ReadPajekInput(c.text, v, e, list);
            ADD_FAILURE() << "no error for: " << c.text;
        } catch (const Error& error) {
            EXPECT_STREQ(error.what(), c.message) << c.text;
        }
    }
}

// Endpoints must be whole numbers, so 2.0 is refused although its value is whole. After "*Edges 1
// 2" a keyword on the same line is taken as an endpoint and fails as one. In the last row *EDGES
// opens the section in any case of letters, which makes the 2 an endpoint and "b" the token that
// cannot be converted.
TEST(ReadPajekInput, Errors) {
    const ErrorCase cases[] = {
        {"", messages::kInputProblem},
        {"  \r\n\t ", messages::kInputProblem},
        {"*Network x 1 2", messages::kInputProblem},       // no vertex keyword
        {"*Vertices", messages::kInputProblem},            // no count
        {"*Vertices 3 1 \"a\"", messages::kInputProblem},  // no edge keyword
        {"*Vertices 3 *Edges 1 2 3", messages::kOddEdgeCount},
        {"*Vertices 3 *Edges 1 2.0", messages::kAlphaToInteger},
        {"*Vertices 3 *Edges 1 2 *Arcs", messages::kAlphaToInteger},
        {"*Vertices 3 *Edges 1 x", messages::kAlphaToInteger},
        // a label token "*edges" starts the edge section early
        {"*Vertices 2 1 *EDGES 2 \"b\" *Edges 1 2", messages::kAlphaToInteger},
    };
    ExpectErrors(cases);
}

// The edge count has no field of its own, because it must be half the number of endpoints.
struct ReadCase {
    const char* text;
    std::int32_t vertices;
    std::vector<std::int32_t> endpoints;
};

// How a line reads depends on how many numbers it holds and on whether a pair is still open. "1 2
// 3 4" is all numbers and even, so it is two pairs; "1 2 3 4 5" is odd, so only (1, 2) is kept and
// the rest is its value. After a lone "1" the line "2 3 4" first closes (1, 2) and then gives (3,
// 4). In a list section "1 2 3" means (1, 2) and (1, 3), and a lone "4" gives no pair.
TEST(ReadPajekInput, EdgeValuesSectionsAndComments) {
    const ReadCase cases[] = {
        // the first two numbers of an edge line are its ends; the rest is its value
        {"*Vertices 3\n*Edges\n1 2 1\n2 3 1\n", 3, {1, 2, 2, 3}},
        {"*Vertices 3\n*Edges\n1 2 1 c Blue\n2 3 2 c \"Red\" p Dashed\n", 3, {1, 2, 2, 3}},
        {"*vertices 3\n*edges\n1 2 1.0\n3 1 0.5\n", 3, {1, 2, 3, 1}},
        {"*Vertices 3\n*Edges\n1 2 3 4 5\n", 3, {1, 2}},
        // lines of whole pairs, and pairs that go on across lines, read as always
        {"*Vertices 4\n*Edges\n1 2 3 4\n2 3\n", 4, {1, 2, 3, 4, 2, 3}},
        {"*Vertices 4\n*Edges\n1\n2 3 4\n", 4, {1, 2, 3, 4}},
        {"*Vertices 4\n*Edges\n1\n2\n", 4, {1, 2}},
        {"*vertices 4 *edges 1 2", 4, {1, 2}},
        {"*Vertices 4 *Edges 1 2 3 4 \n 1 1 9\n", 4, {1, 2, 3, 4, 1, 1}},
        // arcs read as edges, one entry per listed pair, in any order of sections
        {"*Vertices 3\n*Arcs\n1 2\n*Edges\n2 3\n", 3, {1, 2, 2, 3}},
        {"*Vertices 3\n*Edges\n2 3\n*Arcs\n1 2 1\n*arcs\n3 3\n", 3, {2, 3, 1, 2, 3, 3}},
        {"*Vertices 3\n*Arcs\n1 2 2.5\n", 3, {1, 2}},
        {"*Vertices 3 *Arcs 1 2", 3, {1, 2}},
        {"*Vertices 3\n*Arcs\n", 3, {}},
        // lists: a vertex and its neighbours
        {"*Vertices 4\n*Edgeslist\n1 2 3\n4\n*Arcslist\n2 4\n*Edges\n3 4\n", 4, {1, 2, 1, 3, 2, 4, 3, 4}},
        // comments and a byte-order mark
        {"\xEF\xBB\xBF*Vertices 2\n*Edges\n1 2\n", 2, {1, 2}},
        {"% *Vertices 9\n*Vertices 2\n% *Edges\n1 \"a\"\n%\n*Edges\n  % 1 1\n1 2\n% x\n", 2, {1, 2}},
        {"*Vertices\n% 9\n2 *Edges 1 2", 2, {1, 2}},
        {"*Vertices 3\n*Edges\n1\n% the pair goes on\n2\n", 3, {1, 2}},
        {"*Vertices 2\r*Edges\r1 2 5\r\n2 1 5\r\n", 2, {1, 2, 2, 1}},
        // other sections before the first edge keyword are still skipped
        {"*Network n\n*Vertices 4 2\n1 \"a\"\n*Partition\n1 2\n*Edges\n1 3\n", 4, {1, 3}},
    };
    for (const ReadCase& c : cases) {
        const Read r = ReadText(c.text);
        EXPECT_EQ(r.vertices, c.vertices) << c.text;
        EXPECT_EQ(r.edges, static_cast<std::int32_t>(c.endpoints.size() / 2)) << c.text;
        EXPECT_EQ(r.endpoints, c.endpoints) << c.text;
    }
}

// An open pair cannot cross into another section: "1", then *Arcs, then "2" fails although the
// numbers add up to two. For "1 2 3" followed by "4", the 3 is dropped as a value and the 4 is
// left without a partner. On the keyword's own line there are no values, so the third number of
// "*Edges 1 2 3" stays open and fails when nothing follows. Matrix entries must be finite numbers
// with at most one sign.
TEST(ReadPajekInput, ErrorsOfTheNewForms) {
    const ErrorCase cases[] = {
        {"*Vertices 3\n*Edges\n1 c Blue\n", messages::kAlphaToInteger},
        {"*Vertices 3\n*Edges\nc 1 2\n", messages::kAlphaToInteger},
        {"*Vertices 3\n*Edges\n1 2.0 3\n", messages::kAlphaToInteger},
        {"*Vertices 3\n*Edges\n1\n2 c\n", messages::kAlphaToInteger},         // a pair that goes on takes numbers only
        {"*Vertices 3\n*Edges\n1 2 *Arcs 2 3\n", messages::kAlphaToInteger},  // a keyword starts its line
        {"*Vertices 3\n*Matrix 0 1 0\n", messages::kAlphaToInteger},          // rows start on the next line
        {"*Vertices 2\n*Matrix\n0 x\n", messages::kAlphaToInteger},
        {"*Vertices 2\n*Matrix\n0 nan\n", messages::kAlphaToInteger},
        {"*Vertices 2\n*Matrix\n0 1e999\n", messages::kAlphaToInteger},
        {"*Vertices 2\n*Matrix\n0 +-1\n", messages::kAlphaToInteger},
        {"*Vertices 3\n*Edges\n1\n*Matrix\n0 1 0\n", messages::kOddEdgeCount},
        {"*Vertices 3\n*Edges \"friends\"\n1 2\n", messages::kAlphaToInteger},  // a name needs its number
        {"*Vertices 3\n*Edges\n1 2\n*Vertices 3\n", messages::kAlphaToInteger},
        {"*Vertices 3\n*Edgeslist\n1 2 x\n", messages::kAlphaToInteger},
        {"*Vertices 3 *Edges 1 2 3\n", messages::kOddEdgeCount},  // the keyword's line takes numbers only
        {"*Vertices 3\n*Edges\n1 2 3\n4\n", messages::kOddEdgeCount},
        {"*Vertices 3\n*Edges\n1\n*Arcs\n2\n", messages::kOddEdgeCount},
        {"% *Vertices 3 *Edges 1 2\n", messages::kInputProblem},
        {"*Vertices 3\n% *Edges\n", messages::kInputProblem},
        {"*Vertices 3\n*Edges\n1 2\n*Network second\n", messages::kAlphaToInteger},
    };
    ExpectErrors(cases);
}

// The vector starts with a leftover label that the reader must remove. Labels come back in file
// order with the vertex number as written, and Text() is compared, which the tests below expect to
// have its escapes resolved.
std::vector<std::pair<std::int32_t, std::string>> LabelsOf(std::string_view text) {
    std::int32_t v = 0, e = 0;
    EndpointList list;
    std::vector<VertexLabel> labels{{7, "stale"}};
    ReadPajekInput(text, v, e, list, &labels);
    std::vector<std::pair<std::int32_t, std::string>> out;
    for (const VertexLabel& l : labels) out.emplace_back(l.vertex, l.Text());
    return out;
}

using Labels = std::vector<std::pair<std::int32_t, std::string>>;

// The label is the first field after the vertex number; coordinates and shape words behind it are
// ignored. A line with a number alone gives an empty label, the same as "", and a quote that is
// never closed runs to the end of its line. The number is not checked against the count, so vertex
// 9 is reported in a network of 2.
TEST(ReadPajekInput, VertexLabels) {
    EXPECT_EQ(LabelsOf("*Vertices 5\r\n1 \"a b\" 0.1 0.2\r\n2 word 1 2 ellipse\r\n3\r\n4 \"\"\r\n"
                       "5 \"open\r\n*Edges\r\n"),
              (Labels{{1, "a b"}, {2, "word"}, {3, ""}, {4, ""}, {5, "open"}}));
    // a bare word ends at a quote, so no label ever holds one
    EXPECT_EQ(LabelsOf("*Vertices 2\n1 a\"b\" c\n2\t\"x\ty\"\"z\"\n*Edges"), (Labels{{1, "a"}, {2, "x\ty"}}));
    // only lines after the count's line, before the first other "*" line; any number
    EXPECT_EQ(LabelsOf("*Vertices 2 1 \"no\"\n% 1 \"no\"\n9 \"nine\"\n2 \"b\"\n*Partition\n1 \"no\"\n*Edges\n"),
              (Labels{{9, "nine"}, {2, "b"}}));
    // Before the first edge section a keyword may stand in the middle of a line. It ends the
    // vertex line here and opens the section; without that, the text would fail for having no
    // edges.
    EXPECT_EQ(LabelsOf("*Vertices 2\n1 \"a\" *Edges 1 2\n"), (Labels{{1, "a"}}));
    // With no vertex lines at all the result must be empty, so the leftover entry has to go even
    // when nothing replaces it.
    EXPECT_EQ(LabelsOf("*Vertices 2 *Edges 1 2"), Labels{});
}

// Vertex 3 ends in an escaped backslash, so the quote after it closes the label and box is
// dropped. In vertex 6 the final quote is escaped, which leaves the label open, and it runs to the
// end of the line as open ". Vertex 7 is a bare word: its backslash is kept and the quote still
// ends it.
TEST(ReadPajekInput, EscapesInQuotedLabels) {
    // \" and \\ inside quotes, as python3-igraph writes them; any other
    // backslash, and every backslash of a bare word, is itself.
    EXPECT_EQ(LabelsOf("*Vertices 8\n"
                       "1 \"David \\\"Sniper\\\" X\" 0.5 0.5\n"
                       "2 \"a\\\\b\"\n"
                       "3 \"end\\\\\" box\n"
                       "4 \"\\\"\"\n"
                       "5 \"tab\\tnot\\n\"\n"
                       "6 \"open \\\"\n"
                       "7 bare\\\"word\n"
                       "8 \"\xE6\x9D\xB1\xE4\xBA\xAC\"\n"
                       "*Edges\n"),
              (Labels{{1, "David \"Sniper\" X"},
                      {2, "a\\b"},
                      {3, "end\\"},
                      {4, "\""},
                      {5, "tab\\tnot\\n"},
                      {6, "open \""},
                      {7, "bare\\"},
                      {8, "\xE6\x9D\xB1\xE4\xBA\xAC"}}));
}

// One number on the keyword's line is a count, and it binds nothing: "*Edges 9" is followed by two
// pairs without an error. From two numbers on they are pairs, and the last may stay open, so
// "*Edges 1 2 3" with "4" on the next line gives (1, 2) and (3, 4). A matrix row may be short, and
// missing rows or entries give no pairs. In a two-mode matrix, column j is vertex (first mode
// size) + j: with "*Vertices 5 2" the row "1 0 1" gives (1, 3) and (1, 5).
TEST(ReadPajekInput, SectionHeadersMatricesAndTwoModes) {
    const ReadCase cases[] = {
        // a lone number on a keyword's line is the section's count
        {"*Vertices 3\n*Edges 2\n1 2\n2 3\n", 3, {1, 2, 2, 3}},
        {"*Vertices 3\n*Edges 9\n1 2 1\n2 3 1\n", 3, {1, 2, 2, 3}},
        {"*Vertices 3\n*Arcs 9\n1 2 5\n", 3, {1, 2}},
        {"*Vertices 3\n*Edgeslist 2\n1 2 3\n", 3, {1, 2, 1, 3}},
        {"*vertices 4 *edges 3\n", 4, {}},
        // a relation's number and name
        {"*Vertices 3\n*Arcs :2 \"friends\"\n1 2\n", 3, {1, 2}},
        {"*Vertices 3\n*Arcs :1\n1 2\n*Edges :2 \"b c\" 7\n2 3\n", 3, {1, 2, 2, 3}},
        {"*Vertices 3\n*Arcslist :1 \"x\"\n1 2 3\n", 3, {1, 2, 1, 3}},
        // two numbers or more there are pairs: a network on one line
        {"*vertices 4 *edges 1 2", 4, {1, 2}},
        {"*Vertices 4\n*Edges 1 2 3\n4\n", 4, {1, 2, 3, 4}},
        // the first mode's size after the vertex count
        {"*Vertices 15 10\n1 \"a\"\n*Edges\n1 11\n", 15, {1, 11}},
        // matrix rows: a non-zero entry in row i, column j is the pair (i, j)
        {"*Vertices 4\n*Matrix\n0 1 0 2.5\n1 0 0 0\n0 0.5 1 0\n", 4, {1, 2, 1, 4, 2, 1, 3, 2, 3, 3}},
        {"*Vertices 3\n*Matrix :1 \"r\"\n-0 0.0 $0\n+1 1e-3 -2\n0 0\n", 3, {2, 1, 2, 2, 2, 3}},
        {"*Vertices 2\n*Matrix\n% a comment\n0 1\n\n1 0\n*Edges\n2 2\n", 2, {1, 2, 2, 1, 2, 2}},
        {"*Vertices 3\n*Matrix\n0 1\n", 3, {1, 2}},
        // a two-mode matrix: rows are the first mode, columns the second
        {"*Vertices 5 2\n*Matrix\n1 0 1\n0 2 1\n", 5, {1, 3, 1, 5, 2, 4, 2, 5}},
    };
    for (const ReadCase& c : cases) {
        const Read r = ReadText(c.text);
        EXPECT_EQ(r.vertices, c.vertices) << c.text;
        EXPECT_EQ(r.endpoints, c.endpoints) << c.text;
    }
}

TEST(ReadPajekInput, WhatTheSectionsSay) {
    const struct {
        const char* text;
        PairMeaning meaning;
        bool mixed;
        std::int64_t outsideIndex;
        std::int64_t outsideLine;
    } cases[] = {
        {"*Vertices 2 *Edges 1 2", PairMeaning::kEdges, false, -1, 0},
        {"*Vertices 2\n*Arcs\n", PairMeaning::kArcs, false, -1, 0},
        {"*Vertices 2\n*Arcslist\n1 2\n", PairMeaning::kArcs, false, -1, 0},
        {"*Vertices 2\n*Edgeslist\n1 2\n", PairMeaning::kEdges, false, -1, 0},
        {"*Vertices 2\n*Matrix\n0 1\n", PairMeaning::kArcs, false, -1, 0},
        {"*Vertices 2 1\n*Matrix\n1\n", PairMeaning::kEdges, false, -1, 0},
        // the last section's kind holds, as python3-igraph reads it
        {"*Vertices 3\n*Edges\n1 2\n*Arcs\n2 3\n", PairMeaning::kArcs, true, -1, 0},
        {"*Vertices 3\n*Arcs\n1 2\n*Edges\n2 3\n", PairMeaning::kEdges, true, -1, 0},
        {"*Vertices 3\n*Arcs\n1 2\n*Arcslist\n2 3\n*Matrix\n", PairMeaning::kArcs, false, -1, 0},
        // the first endpoint outside 1 .. n, and its line
        {"*Vertices 3\n*Edges\n1 2\n\n3 4\n0 1\n", PairMeaning::kEdges, false, 3, 5},
        {"*Vertices 3 *Edges -1 2", PairMeaning::kEdges, false, 0, 1},
    };
    for (const auto& c : cases) {
        std::int32_t v = 0, e = 0;
        EndpointList list;
        PajekSections sections;
        // The label argument is null because labels are not wanted; it only has to be passed to
        // reach the sections behind it.
        ReadPajekInput(c.text, v, e, list, nullptr, &sections);
        EXPECT_EQ(sections.meaning, c.meaning) << c.text;
        EXPECT_EQ(sections.mixed, c.mixed) << c.text;
        EXPECT_EQ(sections.firstOutsideIndex, c.outsideIndex) << c.text;
        EXPECT_EQ(sections.firstOutsideLine, c.outsideLine) << c.text;
    }
}

TEST(ReadPajekInput, ErrorsNameTheirLine) {
    const struct {
        const char* text;
        const char* message;
        std::int64_t line;
        const char* reason;  // the message when empty
    } cases[] = {
        {"", messages::kInputProblem, 1, ""},
        {" \r\n\t", messages::kInputProblem, 1, ""},
        {"graph [\n  node [ id 1 ]\n]\n", messages::kInputProblem, 1, "not a Pajek network: no *Vertices line"},
        {"% made by hand\n\n<graphml>\n", messages::kInputProblem, 3, "not a Pajek network: no *Vertices line"},
        {"% only a comment", messages::kInputProblem, 1, "not a Pajek network: no *Vertices line"},
        {"\n*Vertices\n", messages::kInputProblem, 2, "no vertex count after *Vertices"},
        {"*Vertices 3\n1 a\n2 b\n\n", messages::kInputProblem, 3,
         "no *Edges, *Arcs, *Edgeslist, *Arcslist or *Matrix section"},
        {"*Vertices 3\n*Edges\n1 2\n\n2 x\n", messages::kAlphaToInteger, 5, ""},
        {"*Vertices 3\r\n*Edges\r\n1 2\r\n2\r\n% end\r\n", messages::kOddEdgeCount, 4, ""},
        {"*Vertices 3\r*Edges\r1 2\r1 x\r", messages::kAlphaToInteger, 4, ""},
        {"*Vertices 3\r\n\r\n*Edges\r\n1 2\r\n3\r\n*Arcs\r\n", messages::kOddEdgeCount, 5, ""},
        {"*Vertices 3\n*Matrix\n0 1 0\n0 y 0\n", messages::kAlphaToInteger, 4, ""},
        {"*Vertices 3\n*Edges\n1 2\n*Vertices 3\n", messages::kAlphaToInteger, 4, ""},
    };
    for (const auto& c : cases) {
        std::int32_t v = 0, e = 0;
        EndpointList list;
        try {
            ReadPajekInput(c.text, v, e, list);
            ADD_FAILURE() << "no error for: " << c.text;
        } catch (const InputError& error) {
            // The message stays one of the fixed texts, while Reason() may say more about the same
            // failure; both are checked so that neither replaces the other.
            EXPECT_STREQ(error.what(), c.message) << c.text;
            EXPECT_EQ(error.Line(), c.line) << c.text;
            EXPECT_EQ(error.Reason(), *c.reason == '\0' ? c.message : c.reason) << c.text;
            EXPECT_EQ(error.Located(), std::to_string(c.line) + ": " + error.Reason()) << c.text;
        }
    }
    InputError named(messages::kAlphaToInteger, 12);
    named.SetFile("web.net");
    EXPECT_EQ(named.Located(), "web.net:12: Alpha to Integer Conversion Problem in the input file!");
    EXPECT_EQ(InputError("x", 0).Located(), "x");
}

// The rule the reader kept for every line of whole pairs: all tokens after the
// first "*edges" are whole numbers, read two by two across line breaks.
std::vector<std::int32_t> PairsAsTokens(std::string_view text) {
    TokenList tokens;
    SplitTokens(text, tokens);
    // Drops everything up to and including the keyword, which must be spelled exactly "*Edges".
    // The test for empty comes first, so text without the keyword gives no pairs instead of a pop
    // from an empty list.
    while (!tokens.empty() && tokens.PopToken() != "*Edges") {}
    std::vector<std::int32_t> out;
    while (!tokens.empty()) out.push_back(std::stoi(std::string(tokens.PopToken())));
    return out;
}

TEST(ReadPajekInput, LinesOfWholePairsReadAsTokens) {
    // Random edge sections whose lines never start a pair with an odd count of
    // numbers above one: such text reads exactly as a plain list of tokens.
    std::mt19937 rng(5);
    // The three line endings, a blank line, and blanks before the break, none of which may change
    // the pairs.
    const char* breaks[] = {"\n", "\r\n", "\r", "\n\n", " \t\n"};
    for (int round = 0; round < 500; ++round) {
        std::string text = "*Network r\r\n*Vertices 9\r\n1 \"v 1\" 0.5 0.5\r\n2 w\r\n*Edges";
        text += breaks[rng() % 5];
        // True while the numbers so far are odd in count, so that the next number closes a pair
        // instead of starting one.
        bool open = false;
        const int lines = static_cast<int>(rng() % 12);
        // Runs past the drawn number of lines while a pair is open, so the text never ends on half
        // a pair, which the reader would refuse.
        for (int line = 0; line < lines || open; ++line) {
            // With no pair open, the only odd count is 1. A line of 3 or 5 there would be read as
            // a pair with a value, and the plain token reading would no longer agree. While a pair
            // is open any count from 0 to 5 will do.
            const int even[] = {0, 1, 2, 2, 4, 6};
            const int count = open ? static_cast<int>(rng() % 6) : even[rng() % 6];
            // Past the drawn lines only an odd count helps, since an even one leaves the pair
            // open. If one line held a single number, a draw of 2 is skipped and a draw of 3 ends
            // the text with four numbers.
            if (line >= lines && count % 2 == 0) continue;
            for (int k = 0; k < count; ++k) {
                text += (rng() % 4 == 0 ? "\t" : " ");
                text += std::to_string(rng() % 9 + 1);
            }
            if (count % 2 == 1) open = !open;
            text += breaks[rng() % 5];
        }
        const Read r = ReadText(text);
        EXPECT_EQ(r.endpoints, PairsAsTokens(text)) << text;
        EXPECT_EQ(r.vertices, 9);
    }
}

using Pairs = std::vector<std::pair<std::int32_t, std::int32_t>>;

// Files written by igraph and NetworkX (see pajek/make_fixtures.py) read as
// those libraries read them back.
TEST(ReadPajekInput, FilesOfOtherTools) {
    struct Fixture {
        const char* file;
        std::int32_t vertices;
        Pairs pairs;
        std::vector<std::string> labels;
    } fixtures[] = {
        {"igraph_weighted.net", 4, {{1, 2}, {1, 2}, {1, 3}, {2, 3}, {3, 4}, {4, 4}}, {"alpha", "beta gamma", "c", "d"}},
        {"igraph_directed.net", 5, {{1, 2}, {2, 1}, {3, 2}, {4, 4}, {5, 1}}, {"a", "b", "c", "d", "e"}},
        {"networkx_weighted.net", 4, {{1, 2}, {1, 3}, {2, 3}}, {"a", "b", "c d", "e"}},
        {"networkx_directed.net", 4, {{1, 2}, {2, 1}, {3, 1}, {3, 4}}, {"1", "2", "3", "4"}},
    };
    for (const Fixture& f : fixtures) {
        std::ifstream in(std::string(NEXORIN_TEST_DATA_DIR) + "/pajek/" + f.file, std::ios::binary);
        // Stops at a fixture that cannot be opened, which would otherwise be read as empty text
        // and fail with a misleading input error.
        ASSERT_TRUE(in) << f.file;
        std::stringstream content;
        content << in.rdbuf();
        const std::string text = content.str();

        std::int32_t vertices = 0, edges = 0;
        EndpointList endpoints;
        std::vector<VertexLabel> labels;
        ReadPajekInput(text, vertices, edges, endpoints, &labels);
        EXPECT_EQ(vertices, f.vertices) << f.file;
        Pairs pairs;
        while (!endpoints.empty()) {
            // The first end is popped in a statement of its own. C++ does not fix the order in
            // which function arguments are evaluated, so two pops in one call could swap the ends.
            const std::int32_t a = endpoints.PopEndpoint();
            pairs.emplace_back(a, endpoints.PopEndpoint());
        }
        // The order of the edge lines does not matter here, so the expected pairs are listed
        // sorted. Sorting keeps repeats, such as (1, 2) twice, and leaves each pair's direction as
        // it was.
        std::sort(pairs.begin(), pairs.end());
        EXPECT_EQ(pairs, f.pairs) << f.file;
        std::vector<std::string> read;
        for (const VertexLabel& l : labels) {
            // Vertices must come as 1, 2, 3 without gaps: the labels gathered so far plus one is
            // the number due next.
            EXPECT_EQ(l.vertex, static_cast<std::int32_t>(read.size()) + 1) << f.file;
            read.emplace_back(l.label);
        }
        EXPECT_EQ(read, f.labels) << f.file;
    }
}

TEST(ReadPajekInput, LargeInputReadsCompletely) {
    // 2 million endpoints after a 100000-line vertex section.
    std::string text = "*Vertices 100000\r\n";
    for (int i = 1; i <= 100000; ++i) text += std::to_string(i) + " \"v" + std::to_string(i) + "\"\r\n";
    text += "*Edges\r\n";
    for (int i = 0; i < 1000000; ++i) text += std::to_string(i % 100000 + 1) + " 7\r\n";
    const Read r = ReadText(text);
    EXPECT_EQ(r.vertices, 100000);
    EXPECT_EQ(r.edges, 1000000);
    // This is the first end of the last pair: i is 999999 there, and 999999 % 100000 + 1 is
    // 100000.
    EXPECT_EQ(r.endpoints[1999998], 100000);
}

}  // namespace
}  // namespace nexorin
