// Long Pajek texts read on several threads, piece by piece, against the same
// texts read on one thread, line by line: the same numbers, sections, notes
// and errors with their lines, whatever the lines between the plain ones.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "network/errors.h"
#include "network/pajek_reader.h"
#include "network/parallel_work.h"

namespace nexorin {
namespace {

struct Reading {
    std::int32_t vertices = 0;
    std::int32_t edges = 0;
    std::vector<std::int32_t> endpoints;
    PajekSections sections;
    std::size_t labels = 0;
    std::string error;
    std::int64_t errorLine = 0;

    bool operator==(const Reading& other) const {
        return vertices == other.vertices && edges == other.edges && endpoints == other.endpoints &&
               sections.meaning == other.sections.meaning && sections.mixed == other.sections.mixed &&
               sections.firstOutsideIndex == other.sections.firstOutsideIndex &&
               sections.firstOutsideLine == other.sections.firstOutsideLine && labels == other.labels &&
               error == other.error && errorLine == other.errorLine;
    }
};

Reading Read(const std::string& text) {
    Reading r;
    EndpointList list;
    std::vector<VertexLabel> labels;
    try {
        ReadPajekInput(text, r.vertices, r.edges, list, &labels, &r.sections);
    } catch (const InputError& e) {
        r.error = e.what();
        r.errorLine = e.Line();
    }
    const auto view = list.View();
    r.endpoints.assign(view.begin(), view.end());
    r.labels = labels.size();
    return r;
}

// A text of some megabytes: plain edge lines with blanks and tabs around
// the numbers and any line ends, and now and then a line of another kind.
std::string LongText(std::mt19937& rng, int variant) {
    const std::int32_t n = 5000;
    const std::string ends[] = {"\r\n", "\n", "\r"};
    const std::string& end = ends[variant % 3];
    std::string text = "*Vertices " + std::to_string(n) + end;
    for (std::int32_t i = 1; i <= 50; ++i) text += std::to_string(i) + " \"v" + std::to_string(i) + "\"" + end;
    text += variant % 2 == 0 ? "*Edges" + end : "*Arcs :1 \"links\"" + end;
    auto vertex = [&] { return std::to_string(1 + rng() % n); };
    const int special = 1 + variant % 5;  // one line in 2^k is not plain
    for (int line = 0; line < 150000; ++line) {
        if (rng() % (1u << (6 + 2 * special)) != 0) {
            const char* blanks[] = {" ", "  ", "\t", " \t "};
            // Now and then a plain line names a vertex that is not there.
            const std::string first = rng() % 50000 == 0 ? std::to_string(rng() % 2 ? 0 : n + 7) : vertex();
            text += (rng() % 8 == 0 ? " " : "") + first + blanks[rng() % 4] + vertex() + (rng() % 8 == 0 ? "\t" : "") +
                    (rng() % 16 == 0 ? ends[rng() % 3] : end);
            continue;
        }
        // Lines that end the reading with an error only in some texts.
        const bool failing = variant % 4 == 0;
        switch (rng() % (failing ? 13 : 10)) {
            case 0: text += end; break;                                              // blank
            case 1: text += "  % a comment 1 2" + end; break;                        // comment
            case 2: text += vertex() + " " + vertex() + " 1.5 c Blue" + end; break;  // a value and attributes
            case 3: text += vertex() + " " + vertex() + " " + vertex() + " " + vertex() + end; break;
            case 4: text += vertex() + end + vertex() + end; break;  // a pair over two lines
            case 5: text += "0x1F +3" + end; break;                  // other whole numbers
            case 6: text += "0 " + vertex() + end; break;            // outside the vertices
            case 7:
                text += "*Edgeslist" + end + vertex() + " " + vertex() + " " + vertex() + end + "*Edges" + end;
                break;
            case 8: text += "*Matrix" + end + "0 1 0 1" + end + "1 0" + end + "*Arcs" + end; break;
            case 9: text += "*Edges 12" + end; break;       // a count on a keyword's line
            case 10: text += vertex() + end; break;         // half a pair, left open: odd at a keyword or the end
            case 11: text += "99999999999 1" + end; break;  // beyond 32 bits
            default: text += vertex() + " " + vertex() + " *x" + end; break;  // a keyword inside
        }
    }
    return text;
}

TEST(ReadPajekInput, PiecesOnSeveralThreadsReadAsOneThreadReads) {
    struct Restore {
        ~Restore() { SetWorkerThreads(0); }
    } restore;
    std::mt19937 rng(13);
    int errors = 0;
    for (int variant = 0; variant < 15; ++variant) {
        const std::string text = LongText(rng, variant);
        SetWorkerThreads(1);
        const Reading reference = Read(text);
        errors += reference.error.empty() ? 0 : 1;
        for (const int threads : {2, 3, 5}) {
            SetWorkerThreads(threads);
            const Reading pieces = Read(text);
            ASSERT_TRUE(pieces == reference)
                << "variant " << variant << " threads " << threads << ": " << pieces.endpoints.size()
                << " numbers against " << reference.endpoints.size() << ", error '" << pieces.error << "' line "
                << pieces.errorLine << " against '" << reference.error << "' line " << reference.errorLine;
        }
    }
    // Both outcomes are well represented.
    EXPECT_GE(errors, 3);
    EXPECT_LE(errors, 5);
}

}  // namespace
}  // namespace nexorin
