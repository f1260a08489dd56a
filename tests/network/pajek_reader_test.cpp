#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "network/errors.h"
#include "network/messages.h"
#include "network/pajek_reader.h"

namespace nexorin {
namespace {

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
    EXPECT_EQ(Tokens("  a\tB\r\n\"x y\"\n"), (std::vector<std::string>{"a", "B", "\"x", "y\""}));
    EXPECT_EQ(Tokens("a\vb\fc"), (std::vector<std::string>{"a\vb\fc"}));  // only four separators
}

struct NumberCase {
    const char* token;
    bool ok;
    std::int32_t value;
};

TEST(ParseWholeNumber, Rule) {
    const NumberCase cases[] = {
        {"0", true, 0},           {"42", true, 42},
        {"+7", true, 7},          {"-7", true, -7},
        {"007", true, 7},         {"2147483647", true, 2147483647},
        {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 0}, {"-2147483649", false, 0},
        {"99999999999999999999", false, 0},
        {"$FF", true, 255},       {"xff", true, 255},
        {"X10", true, 16},        {"0x10", true, 16},
        {"0XaB", true, 171},      {"$FFFFFFFF", true, -1},
        {"$80000000", true, INT32_MIN},
        {"$000000001", true, 1},  {"$100000000", false, 0},
        {"$", false, 0},          {"0x", false, 0},
        {"-$1", false, 0},        {"+0x1", false, 0},
        {"$G", false, 0},         {"1.5", false, 0},
        {"1e3", false, 0},        {"+", false, 0},
        {"-", false, 0},          {"four", false, 0},
        {"12a", false, 0},        {"*edges", false, 0},
    };
    for (const auto& c : cases) {
        std::int32_t v = 12345;
        EXPECT_EQ(ParseWholeNumber(c.token, v), c.ok) << c.token;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.token;
        }
    }
}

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

TEST(ReadPajekInput, TypicalFile) {
    const Read r = ReadText("*Network test\r\n*Vertices 3\r\n1 \"a\"\r\n2 \"b\"\r\n3 \"c\"\r\n*Edges\r\n1 2\r\n2 3\r\n");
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

TEST(ReadPajekInput, Errors) {
    const ErrorCase cases[] = {
        {"", messages::kInputProblem},
        {"  \r\n\t ", messages::kInputProblem},
        {"*Network x 1 2", messages::kInputProblem},         // no vertex keyword
        {"*Vertices", messages::kInputProblem},              // no count
        {"*Vertices 3 1 \"a\"", messages::kInputProblem},    // no edge keyword
        {"*Vertices 3 *Edges 1 2 3", messages::kOddEdgeCount},
        {"*Vertices 3 *Edges 1 2.0", messages::kAlphaToInteger},
        {"*Vertices 3 *Edges 1 2 *Arcs", messages::kAlphaToInteger},
        {"*Vertices 3 *Edges 1 x", messages::kAlphaToInteger},
        // a label token "*edges" starts the edge section early
        {"*Vertices 2 1 *EDGES 2 \"b\" *Edges 1 2", messages::kAlphaToInteger},
    };
    for (const auto& c : cases) {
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

TEST(ReadPajekInput, LargeInputReadsCompletely) {
    // 2 million endpoints after a 100000-line vertex section.
    std::string text = "*Vertices 100000\r\n";
    for (int i = 1; i <= 100000; ++i) text += std::to_string(i) + " \"v" + std::to_string(i) + "\"\r\n";
    text += "*Edges\r\n";
    for (int i = 0; i < 1000000; ++i) text += std::to_string(i % 100000 + 1) + " 7\r\n";
    const Read r = ReadText(text);
    EXPECT_EQ(r.vertices, 100000);
    EXPECT_EQ(r.edges, 1000000);
    EXPECT_EQ(r.endpoints[1999998], 100000);
}

}  // namespace
}  // namespace nexorin
