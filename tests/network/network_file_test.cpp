// Reading and writing network files: how the format is chosen, the edge
// list's rule for vertices, each writer read back by its reader, compressed
// and not, and malformed files reported by file and line with nothing lost.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "network/byte_stream.h"
#include "network/cancellation.h"
#include "network/compressing_sink.h"
#include "network/errors.h"
#include "network/gml_reader.h"
#include "network/network_file.h"
#include "network/network_format.h"
#include "network/network_writers.h"
#include "stats/meant_degrees.h"
#include "tests/network/format_test_support.h"

namespace nexorin {
namespace {

using test::Labels;
using test::Pairs;
using test::PairSet;

// Each row checks the format and the compression on their own, since a path can settle one without
// the other: "a.txt.gz" is known to be gzip but has no known format. The compression suffix comes
// off first, so "a.csv.bz2" is judged by ".csv". The upper-case row shows that case does not
// matter, and its "dir.gml" that a directory's extension is not taken for the file's. In ".gml"
// the dot starts the name, so there is no extension.
TEST(NetworkFormat, ChosenByExtensionAfterTheCompressionSuffix) {
    const struct {
        const char* path;
        // Empty when the extension does not settle the format, which differs from a default of
        // Pajek.
        std::optional<NetworkFormat> format;
        Compression compression;
    } cases[] = {
        {"a.net", NetworkFormat::kPajek, Compression::kNone},
        {"dir.gml/a.NET.GZ", NetworkFormat::kPajek, Compression::kGzip},
        {"a.edges", NetworkFormat::kEdgeList, Compression::kNone},
        {"a.csv.bz2", NetworkFormat::kEdgeList, Compression::kBzip2},
        {"a.tsv.xz", NetworkFormat::kEdgeList, Compression::kXz},
        {"a.mtx.zst", NetworkFormat::kMatrixMarket, Compression::kZstd},
        {"a.graphml", NetworkFormat::kGraphML, Compression::kNone},
        {"a.gml.gz", NetworkFormat::kGML, Compression::kGzip},
        {"a.txt", std::nullopt, Compression::kNone},
        {"a.txt.gz", std::nullopt, Compression::kGzip},
        {"a.gz", std::nullopt, Compression::kGzip},
        {".gml", std::nullopt, Compression::kNone},
        {"noextension", std::nullopt, Compression::kNone},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatOfPath(c.path), c.format) << c.path;
        EXPECT_EQ(CompressionOfPath(c.path), c.compression) << c.path;
    }
    // For writing there is an answer even where FormatOfPath has none: ".txt" gives an edge list
    // and an unknown ".dat" gives Pajek. The case of the name and a compression suffix are ignored
    // here too.
    EXPECT_EQ(WrittenFormatOfPath("a.TXT.gz"), NetworkFormat::kEdgeList);
    EXPECT_EQ(WrittenFormatOfPath("a.dat.gz"), NetworkFormat::kPajek);
    EXPECT_EQ(WrittenFormatOfPath("a.GraphML.zst"), NetworkFormat::kGraphML);
}

// The rows near the border matter most. "graphs,bob" starts with the letters of GML's keyword but
// is a pair of names, so the whole word must match. Comment lines are skipped before judging, so
// "% asym" is decided by the "1 2" after it. A first line with a single unknown word, a head with
// only comments and an empty head all fall back to Pajek.
TEST(NetworkFormat, ChosenByContentAndByName) {
    const struct {
        const char* head;
        NetworkFormat format;
    } cases[] = {
        {"%%MatrixMarket matrix coordinate pattern general\n", NetworkFormat::kMatrixMarket},
        {"\xef\xbb\xbf<?xml version=\"1.0\"?><graphml>", NetworkFormat::kGraphML},
        {"  <graphml xmlns=\"x\">", NetworkFormat::kGraphML},
        {"Creator \"igraph\"\nVersion 1\ngraph\n[\n", NetworkFormat::kGML},
        {"# comment\ngraph [ node [ id 0 ] ]", NetworkFormat::kGML},
        {"% a comment\n*Vertices 3\n", NetworkFormat::kPajek},
        {"*Network x\r\n*Vertices 3\r\n", NetworkFormat::kPajek},
        {"% asym\n1 2\n", NetworkFormat::kEdgeList},
        {"graphs,bob\n", NetworkFormat::kEdgeList},
        {"% only comments\n\n", NetworkFormat::kPajek},
        {"hello\n1 2\n", NetworkFormat::kPajek},
        {"", NetworkFormat::kPajek},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatOfContent(c.head), c.format) << c.head;
    EXPECT_EQ(FormatNamed("GraphML"), NetworkFormat::kGraphML);
    EXPECT_EQ(FormatNamed("edges"), NetworkFormat::kEdgeList);
    EXPECT_EQ(FormatNamed("mtx"), NetworkFormat::kMatrixMarket);
    // An unknown name gives no format, unlike unknown content, which falls back to Pajek. The line
    // after it ties the two directions together: what FormatName returns must be accepted by
    // FormatNamed.
    EXPECT_EQ(FormatNamed("xml"), std::nullopt);
    EXPECT_EQ(FormatNamed(FormatName(NetworkFormat::kGML)), NetworkFormat::kGML);
}

struct EdgeListCase {
    const char* text;
    // The expected vertex count includes vertices that no line names: "0 1" and "1 3" give 4,
    // because 2 lies in the gap.
    std::int32_t vertices;
    std::vector<std::string> labels;
    std::vector<std::int32_t> pairs;  // 0-based, as listed
    // The defaults let a row stop after its pairs when it expects undirected edges and no notes,
    // so a row that expects notes has to spell out the meaning as well.
    PairMeaning meaning = PairMeaning::kEdges;
    std::vector<std::string> notes = {};
};

NetworkFileRead ReadText(const std::string& text, NetworkFormat format, Graph& graph) {
    return ReadNetworkBytes(text, format, graph);
}

// Flattens the rows to from, to, from, to. Unlike Pairs it does not put the smaller end first, so
// the line "2,1" must come back as 1, 0 and not as 0, 1, even though the network is undirected.
std::vector<std::int32_t> ListedPairs(const Graph& graph) {
    std::vector<std::int32_t> pairs;
    for (std::int32_t v = 0; v < graph.vertexCount; ++v) {
        for (const std::int32_t w : graph.Row(v)) {
            pairs.push_back(v);
            pairs.push_back(w);
        }
    }
    return pairs;
}

// The smallest number in a file decides the base. "3 5" contains no 0, so numbering starts at 1:
// five vertices labelled 1 to 5, and the pair becomes 2, 4. With a 0 anywhere the numbers are used
// as they stand. A single token that is not a plain number turns all tokens into names, numbered
// by first appearance, so "5 7" and "7 x" give three vertices and not seven.
TEST(EdgeListReader, VerticesAsTheFileNamesThem) {
    const EdgeListCase cases[] = {
        // From 0, as igraph writes: n = largest + 1, gaps are isolated vertices.
        {"0 1\n1 3\n", 4, {"0", "1", "2", "3"}, {0, 1, 1, 3}},
        // From 1 (no 0 anywhere), as Pajek and KONECT number them.
        {"1 2\n2 4\n", 4, {"1", "2", "3", "4"}, {0, 1, 1, 3}},
        {"3\t5\t0.5\n", 5, {"1", "2", "3", "4", "5"}, {2, 4}},
        // Separators, quotes, a third column, comments, CR LF, a BOM.
        {"\xef\xbb\xbf# c\r\n% c\r\n 2,1,7\r\n\r\n\"3\" ,  2 x y\r\n", 3, {"1", "2", "3"}, {1, 0, 2, 1}},
        // Names in order of first appearance, as NetworkX reads them.
        {"b a\na c\nZoë 東京\n", 5, {"b", "a", "c", "Zoë", "東京"}, {0, 1, 1, 2, 3, 4}},
        // Numbers first, a name later: every token is a name.
        {"5 7\n7 x\n", 3, {"5", "7", "x"}, {0, 1, 1, 2}},
        // A leading zero or a sign makes a name.
        {"007 1\n", 2, {"007", "1"}, {0, 1}},
        {"-1 2\n", 2, {"-1", "2"}, {0, 1}},
        // Header rows.
        {"from to\n0 1\n", 2, {"0", "1"}, {0, 1}, PairMeaning::kEdges, {"line 1 read as a header row"}},
        {"Source,Target,Weight\nalice,bob,2\n",
         2,
         {"alice", "bob"},
         {0, 1},
         PairMeaning::kEdges,
         {"line 1 read as a header row"}},
        {"alice bob\ncarol alice\n", 3, {"alice", "bob", "carol"}, {0, 1, 2, 0}},
        {"alice bob\n", 2, {"alice", "bob"}, {0, 1}},
        // The kind, from a comment before the first pair.
        {"# Directed graph (each unordered pair of nodes is saved once)\n0 1\n1 0\n",
         2,
         {"0", "1"},
         {0, 1, 1, 0},
         PairMeaning::kArcs},
        {"% asym unweighted\n1 2\n", 2, {"1", "2"}, {0, 1}, PairMeaning::kArcs},
        {"% sym unweighted\n1 2\n# Directed\n", 2, {"1", "2"}, {0, 1}},
        {"# just a comment\n", 0, {}, {}},
        {"", 0, {}, {}},
    };
    for (const EdgeListCase& c : cases) {
        Graph graph;
        const NetworkFileRead read = ReadText(c.text, NetworkFormat::kEdgeList, graph);
        EXPECT_EQ(graph.vertexCount, c.vertices) << c.text;
        EXPECT_EQ(Labels(graph), c.labels) << c.text;
        EXPECT_EQ(graph.pairMeaning, c.meaning) << c.text;
        EXPECT_EQ(read.notes, c.notes) << c.text;
        // Each case lists its pairs in row order, so the rows give them back.
        EXPECT_EQ(ListedPairs(graph), c.pairs) << c.text;
    }
}

// "0 1" and "1 0" are two different entries but the same undirected edge, which makes the one
// repeated pair, and "2 2" is the one loop. The reader's own note about the header has to come
// before the line about pairs.
TEST(EdgeListReader, NotesOfTheReaderAndOfRepeatedPairs) {
    Graph graph;
    const NetworkFileRead read = ReadText("from to\n0 1\n1 0\n2 2\n", NetworkFormat::kEdgeList, graph);
    EXPECT_EQ(ReadNotes(read, graph),
              (std::vector<std::string>{"line 1 read as a header row",
                                        "1 repeated pair merged; 1 self-loop not counted in degrees"}));
}

// The reader takes numbers optimistically and turns them into names when a
// name appears; the straightforward rule decides once over all tokens.
struct ReferenceEdgeList {
    std::vector<std::string> labels;
    // Two indexes into labels for each line read, in file order and with repeats kept.
    std::vector<std::int32_t> pairs;
};

// Decides in one pass whether the file is numeric, then builds the result by one of two rules.
// Example: the lines "x y" and "2 4" make the first a header, the smallest number is 2, so the
// base is 1, the labels run from 1 to 4 and the pair is 1, 3. The lines "x y" and "2 z" hold a
// name after the first line, so all four tokens become labels.
ReferenceEdgeList ReferenceRead(const std::vector<std::pair<std::string, std::string>>& lines) {
    // Fewer than ten digits keeps std::stoi below in range, as 999999999 fits in an int. "0" is a
    // number, but "07" is a name because of its leading zero.
    const auto isNumber = [](const std::string& t) {
        return !t.empty() && t.size() < 10 && (t == "0" || t[0] != '0') &&
               std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    std::size_t first = 0;
    bool allNumbers = true;
    // The first line is left out because it may be a header and is judged separately. With no line
    // or just one, the loop does not run and allNumbers stays true, so the conditions below also
    // have to look at the number of lines.
    for (std::size_t k = 1; k < lines.size(); ++k) {
        allNumbers = allNumbers && isNumber(lines[k].first) && isNumber(lines[k].second);
    }
    const bool firstNumbers = !lines.empty() && isNumber(lines[0].first) && isNumber(lines[0].second);
    // A header needs at least one line after it. Without that condition the single line "x y"
    // would be dropped as a header, although it is an edge between two names.
    if (!lines.empty() && !firstNumbers && allNumbers && lines.size() > 1) first = 1;  // a header row
    ReferenceEdgeList out;
    // An empty file fails this test, as it has neither a numeric first line nor a header. It then
    // runs through the names loop without a step and gives no vertices, so smallest and largest
    // are not used with their starting values.
    if (allNumbers && (firstNumbers || first == 1)) {
        int smallest = INT32_MAX;
        int largest = -1;
        for (std::size_t k = first; k < lines.size(); ++k) {
            for (const std::string& t : {lines[k].first, lines[k].second}) {
                smallest = std::min(smallest, std::stoi(t));
                largest = std::max(largest, std::stoi(t));
            }
        }
        const int base = smallest == 0 ? 0 : 1;
        // Labels are made for the whole range, so numbers that no line mentions become isolated
        // vertices. The label of index k is k + base, which is why the pairs below subtract the
        // base.
        for (int v = base; v <= largest; ++v) out.labels.push_back(std::to_string(v));
        for (std::size_t k = first; k < lines.size(); ++k) {
            out.pairs.push_back(std::stoi(lines[k].first) - base);
            out.pairs.push_back(std::stoi(lines[k].second) - base);
        }
        return out;
    }
    for (const auto& [a, b] : lines) {
        for (const std::string& t : {a, b}) {
            const auto at = std::find(out.labels.begin(), out.labels.end(), t);
            // The index is taken before the label is added. For a new name the search ends at
            // labels.end(), whose distance from the start is exactly the index the name is about
            // to get. After push_back the iterator could no longer be used.
            out.pairs.push_back(static_cast<std::int32_t>(at - out.labels.begin()));
            if (at == out.labels.end()) out.labels.push_back(t);
        }
    }
    return out;
}

// The fixed seed repeats the same sequence of draws on each run. Files have 0 to 5 lines, so empty
// files and single lines, where the header rule changes, come up often. The small word list makes
// repeated vertices, gaps and files with or without a 0 likely.
TEST(EdgeListReader, AgreesWithTheStraightforwardRuleOnRandomFiles) {
    std::mt19937 random(23);
    const std::vector<std::string> words = {"0", "1", "2", "3", "9", "10", "x", "y", "07", "Zoë"};
    for (int round = 0; round < 2000; ++round) {
        const int count = static_cast<int>(random() % 6);
        const bool wordy = random() % 3 == 0;
        std::vector<std::pair<std::string, std::string>> lines;
        std::string text;
        for (int k = 0; k < count; ++k) {
            // The first six words are all plain numbers, so about two rounds in three test the
            // numeric rule. The wordy rounds add names and "07", which can give header rows or a
            // name that appears late.
            const auto pick = [&] { return words[random() % (wordy ? words.size() : 6)]; };
            lines.emplace_back(pick(), pick());
            // The text is built from the stored pair and not from new picks, so the reader and the
            // reference see the same tokens. The separator alone is random.
            text += lines.back().first + (random() % 2 ? "\t" : " ") + lines.back().second + "\n";
        }
        const ReferenceEdgeList expected = ReferenceRead(lines);
        Graph graph;
        ReadText(text, NetworkFormat::kEdgeList, graph);
        EXPECT_EQ(Labels(graph), expected.labels) << text;
        std::vector<std::int32_t> listed;
        PairSet expectedPairs;
        for (std::size_t k = 0; k + 1 < expected.pairs.size(); k += 2) {
            expectedPairs.insert({expected.pairs[k], expected.pairs[k + 1]});
        }
        // Sets are compared because the graph merges repeated entries while the reference keeps
        // them. The ends are not put in order, so an edge stored the wrong way round would fail.
        PairSet got;
        for (std::int32_t v = 0; v < graph.vertexCount; ++v) {
            for (const std::int32_t w : graph.Row(v)) got.insert({v, w});
        }
        EXPECT_EQ(got, expectedPairs) << text;
    }
}

// Node ids of one form (a prefix and a number) are looked up by number,
// others by name; an id keeps its vertex whichever way it was first filed.
TEST(GraphMLReader, EveryIdKeepsItsVertex) {
    // Each element tests one rule. "n05" must not be looked up as n5. The node n2 has both keys
    // and keeps the text of d1, although d0 comes later. The id n7 occurs only in edges and
    // becomes a vertex at the first of them, after the declared nodes. The second graph adds
    // nothing, so "other" is in no result.
    const std::string text =
        "<?xml version=\"1.0\"?><graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">"
        "<key id=\"d0\" for=\"node\" attr.name=\"name\"/><key id=\"d1\" for=\"all\" attr.name=\"label\"/>"
        "<graph edgedefault=\"directed\"><node id=\"n0\"/><node id=\"n5000\"/><node id=\"n05\"/>"
        "<node id=\"x\"><data key=\"d0\">named</data></node>"
        "<node id=\"n2\"><data key=\"d1\">Zo&#235; &amp; &lt;b&gt;</data><data key=\"d0\">lost</data></node>"
        "<edge source=\"n5000\" target=\"n0\"/><edge source=\"n2\" target=\"n05\" directed=\"false\"/>"
        "<edge source=\"n7\" target=\"n5000\"/><edge source=\"x\" target=\"n7\"/></graph>"
        "<graph><node id=\"other\"/></graph></graphml>";
    Graph graph;
    const NetworkFileRead read = ReadText(text, NetworkFormat::kGraphML, graph);
    EXPECT_EQ(Labels(graph), (std::vector<std::string>{"n0", "n5000", "n05", "named", "Zoë & <b>", "n7"}));
    EXPECT_EQ(graph.pairMeaning, PairMeaning::kArcs);
    // By index: n5000 is 1, n0 is 0, n2 is 4, n05 is 2, n7 is 5 and x is 3. The edge marked as
    // undirected is stored once, from 4 to 2, like the arcs around it.
    EXPECT_EQ(Pairs(graph), (PairSet{{1, 0}, {4, 2}, {5, 1}, {3, 5}}));
    EXPECT_EQ(read.notes,
              (std::vector<std::string>{
                  "1 edge says it is undirected: every pair read as an arc, as the graph's edgedefault says"}));
}

// The same against a straightforward map of names, in order of first sight,
// on ids whose numbers come in any order and size.
TEST(GraphMLReader, IdsAgreeWithAPlainMapOnRandomFiles) {
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        std::string text = "<graphml><graph edgedefault=\"directed\">";
        std::map<std::string, std::int32_t> index;
        std::vector<std::string> order;
        PairSet expected;
        // The four kinds are meant to collide: "n" with numbers up to 99999, "v" with small ones,
        // "n0" before a number, and plain "n" with small ones. So n7, n07 and v7 can all occur in
        // one file and must stay three vertices.
        const auto id = [&] {
            const int kind = static_cast<int>(random() % 4);
            const std::uint32_t number = random() % (kind == 0 ? 100000 : 3000);
            return std::string(kind == 1 ? "v" : "n") + (kind == 2 ? "0" : "") + std::to_string(number);
        };
        const auto vertex = [&](const std::string& name) {
            // The current size of order is offered as the new index. When the name is known
            // already, emplace leaves the map alone and the old index is returned, so an index
            // always equals the name's place in order.
            const auto [at, added] = index.emplace(name, static_cast<std::int32_t>(order.size()));
            if (added) order.push_back(name);
            return at->second;
        };
        for (int k = 0; k < 4000; ++k) {
            const std::string a = id();
            const std::string b = id();
            text += "<edge source=\"" + a + "\" target=\"" + b + "\"/>";
            // The source gets its index before the target, which is the order of first sight in
            // the text. No node elements are written, so edges alone create the vertices and the
            // ids serve as labels.
            const std::int32_t x = vertex(a);
            expected.insert({x, vertex(b)});
        }
        text += "</graph></graphml>";
        Graph graph;
        ReadText(text, NetworkFormat::kGraphML, graph);
        EXPECT_EQ(Labels(graph), order);
        EXPECT_EQ(Pairs(graph), expected);
    }
}

// Networks every writer must carry: undirected with labels beyond ASCII and a
// loop, arcs both ways with a loop, and a generated one stored both ways.
std::vector<std::pair<std::string, Graph>> SampleNetworks() {
    // Later tests pick these networks by position, 0 undirected, 1 arcs and 2 generated, so a new
    // one belongs at the end.
    std::vector<std::pair<std::string, Graph>> networks;
    {
        Graph g;
        g.Initialize(6);
        const char* labels[] = {"Zoë", "東京", "a \"q\" & <b>", "back\\slash", "😀", "plain"};
        for (int v = 0; v < 6; ++v) g.nodes[static_cast<std::size_t>(v)].label = labels[v];
        // Each edge is stored in one direction, and 2, 1 and 5, 0 have the larger end first, so a
        // writer must not rely on the smaller end coming first.
        for (const auto& [a, b] : std::vector<std::pair<int, int>>{{0, 1}, {2, 1}, {3, 3}, {4, 5}, {5, 0}}) g.Set(a, b);
        g.pairMeaning = PairMeaning::kEdges;
        networks.emplace_back("undirected", std::move(g));
    }
    {
        Graph g;
        g.Initialize(5);
        for (int v = 0; v < 5; ++v) g.nodes[static_cast<std::size_t>(v)].label = "v" + std::to_string(v + 1);
        // 0 to 1 and 1 to 0 are two separate arcs here, and a format that keeps direction has to
        // return both.
        for (const auto& [a, b] : std::vector<std::pair<int, int>>{{0, 1}, {1, 0}, {1, 2}, {2, 2}, {4, 3}, {3, 0}})
            g.Set(a, b);
        g.pairMeaning = PairMeaning::kArcs;
        networks.emplace_back("arcs", std::move(g));
    }
    {
        Graph g;
        g.Initialize(7);
        for (int v = 0; v < 7; ++v) g.nodes[static_cast<std::size_t>(v)].label = "v" + std::to_string(v + 1);
        // Both entries of each edge are stored and pairMeaning keeps the value a new Graph has.
        // Writers must list such an edge once, so these twelve entries make six lines.
        for (const auto& [a, b] : std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 0}, {3, 6}, {5, 6}, {0, 6}}) {
            g.Set(a, b);
            g.Set(b, a);
        }
        networks.emplace_back("generated", std::move(g));
    }
    return networks;
}

// What a format keeps of a network: labels, direction, or only the pairs.
struct Keeps {
    bool labels;
    // The two flags are independent: .mtx keeps the direction of arcs but not the labels, while
    // the edge lists keep neither.
    bool direction;
};

// Each network goes through each extension and compression: written, read into a new graph,
// compared, written again. What is compared depends on what the format can keep, so a new format
// needs a row that says so truthfully.
TEST(NetworkWriters, EachFormatReadsBackAsWritten) {
    test::ScratchDir dir;
    const struct {
        const char* extension;
        Keeps keeps;
    } formats[] = {
        {".net", {true, true}},     {".graphml", {true, true}}, {".gml", {true, true}},   {".mtx", {false, true}},
        {".edges", {false, false}}, {".tsv", {false, false}},   {".csv", {false, false}},
    };
    for (auto& [name, original] : SampleNetworks()) {
        const bool arcs = original.pairMeaning == PairMeaning::kArcs;
        // Degrees are taken by what the pairs mean and not by counting entries, so a network
        // stored in both directions can be compared with one that may come back stored once.
        const std::vector<std::int32_t> degrees = MeantDegrees(original, DegreeKind::kAll);
        for (const auto& format : formats) {
            for (const char* compression : {"", ".gz", ".bz2", ".xz", ".zst"}) {
                const std::string path = dir.File(name + format.extension + compression);
                WriteNetworkFile(original, path);
                Graph again;
                ReadNetworkFile(path, again);
                const std::string what = name + " " + path;
                EXPECT_EQ(again.vertexCount, original.vertexCount) << what;
                if (format.keeps.labels) {
                    EXPECT_EQ(Labels(again), Labels(original)) << what;
                }
                const bool readAsArcs = arcs && format.keeps.direction;
                EXPECT_EQ(again.pairMeaning == PairMeaning::kArcs, readAsArcs) << what;
                // Degrees are compared only when the meaning survived. Without direction the arcs
                // 0 to 1 and 1 to 0 become one edge, so the six arcs of the sample come back as
                // five pairs and the degrees differ.
                if (readAsArcs || !arcs) {
                    EXPECT_EQ(MeantDegrees(again, DegreeKind::kAll), degrees) << what;
                    EXPECT_EQ(Pairs(again), Pairs(original)) << what;
                } else {
                    // Direction lost: the same pairs, read as undirected edges.
                    PairSet unordered;
                    for (const auto& [a, b] : Pairs(original)) unordered.insert(test::Oriented(a, b, true));
                    EXPECT_EQ(Pairs(again), unordered) << what;
                }
                // Written again, the file is the same: nothing depends on
                // the time or the order of a hash.
                const std::string copy = dir.File("copy" + std::string(format.extension) + compression);
                // The name of the copy has no network in it, so each network overwrites the copy
                // of the one before. It is compared straight away, before that happens.
                WriteNetworkFile(again, copy);
                // Bytes can match only if nothing was lost on the way, which leaves .net, .graphml
                // and .gml. The .bz2 files and the generated network are written a second time
                // too, but their bytes are not compared.
                if (format.keeps.labels && (readAsArcs || !arcs) && std::string(compression) != ".bz2") {
                    if (name != "generated") {
                        EXPECT_EQ(test::ReadBytes(copy), test::ReadBytes(path)) << what;
                    }
                }
            }
        }
    }
}

TEST(NetworkWriters, UndirectedEdgesOnceArcsAsStored) {
    const auto networks = SampleNetworks();
    std::string text;
    WriteEdgeList(networks[2].second, [&](std::string_view bytes) { text += bytes; });
    EXPECT_EQ(text, "0 1\n0 2\n0 6\n1 2\n3 6\n5 6\n");
    text.clear();
    // Matrix Market counts from 1, and a symmetric matrix lists one triangle, with the row not
    // smaller than the column. The stored entry 0, 1 therefore becomes "2 1", while 5, 0 becomes
    // "6 1". The lines follow the stored rows, and the size line counts edges, five here.
    WriteMatrixMarket(networks[0].second, [&](std::string_view bytes) { text += bytes; });
    EXPECT_EQ(text, "%%MatrixMarket matrix coordinate pattern symmetric\n6 6 5\n2 1\n3 2\n4 4\n6 5\n6 1\n");
    text.clear();
    // The options are the separator and whether to write a header row. Arcs come out in row order,
    // so 3, 0 precedes 4, 3 although it was set after it.
    WriteEdgeList(networks[1].second, [&](std::string_view bytes) { text += bytes; }, {',', true});
    EXPECT_EQ(text, "source,target\n0,1\n1,0\n1,2\n2,2\n3,0\n4,3\n");
    // Encoding leaves pure ASCII, with other characters as decimal references. Decoding accepts
    // hexadecimal as well: &#x6771; and &#26481; are the same character. What is not a usable
    // reference, such as an unknown name, a lone & or &#0;, stays as it is written.
    EXPECT_EQ(EncodeGmlString("Zoë & \"東\" 😀"), "Zo&#235; &amp; &quot;&#26481;&quot; &#128512;");
    EXPECT_EQ(DecodeGmlString("Zo&#235; &amp; &#x6771;&quot; &#128512; &bogus; & &#0;"), "Zoë & 東\" 😀 &bogus; & &#0;");
}

// Every format's save is the safe save: a link is followed, the mode kept,
// and a save that fails (here cancelled half way) leaves the old file whole.
TEST(NetworkWriters, SavesSafely) {
    test::ScratchDir dir;
    const auto networks = SampleNetworks();
    const Graph& graph = networks[0].second;
    for (const char* name : {"net.graphml", "net.gml.gz", "net.mtx.xz", "net.csv.zst", "net.net.bz2"}) {
        const std::string target = dir.File(std::string("target-") + name);
        const std::string link = dir.File(name);
        test::WriteBytes(target, "old");
        ::chmod(target.c_str(), 0640);
        std::filesystem::remove(link);
        std::filesystem::create_symlink(target, link);
        {
            // The flag is already set when the write begins, so the save has to notice it before
            // it replaces the target. The inner block ends the scope, otherwise the normal save
            // further down would be cancelled too.
            std::atomic<bool> cancelled{true};
            const CancellationScope scope(cancelled);
            EXPECT_THROW(WriteNetworkFile(graph, link), CommandCancelled) << name;
        }
        EXPECT_EQ(test::ReadBytes(target), "old") << name;
        WriteNetworkFile(graph, link);
        EXPECT_TRUE(std::filesystem::is_symlink(link)) << name;
        // The mode 0640 was set explicitly because the mode of a newly created file depends on the
        // umask. The mask leaves the permission bits alone for the comparison.
        EXPECT_EQ((std::filesystem::status(target).permissions() & std::filesystem::perms::all),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                      std::filesystem::perms::group_read)
            << name;
        // Read through the target and not the link, to show that the new bytes went into the file
        // the link points to.
        Graph again;
        ReadNetworkFile(target, again);
        EXPECT_EQ(Pairs(again), Pairs(graph)) << name;
    }
    // Only the files and links themselves: no temporary file is left.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.File(""))) ++entries;
    // Five targets and five links. The loop above counts whatever is in the directory, so a
    // temporary file left by the cancelled or the finished saves would raise the number.
    EXPECT_EQ(entries, 10u);
    EXPECT_THROW(WriteNetworkFile(graph, dir.File("missing/net.graphml")), Error);
}

// Lines that cross the stream's one-megabyte pieces, compressed and not.
TEST(ByteStream, LongFilesAcrossPiecesAndCompressions) {
    test::ScratchDir dir;
    Graph g;
    const std::int32_t n = 200000;
    g.Initialize(n);
    // A multiplier that shares no factor with n gives each row a different column, so no arc is
    // merged and the columns jump about: row 0 goes to 13 and row 26 to 5907. The largest product,
    // 199998 * 7919, is about 1.58 billion and still fits in 32 bits; a much larger n would
    // overflow.
    for (std::int32_t v = 0; v + 1 < n; ++v) g.Set(v, (v * 7919 + 13) % n);
    g.pairMeaning = PairMeaning::kArcs;
    for (const char* compression : {"", ".gz", ".bz2", ".xz", ".zst"}) {
        const std::string path = dir.File(std::string("long.mtx") + compression);
        WriteNetworkFile(g, path);
        Graph again;
        ReadNetworkFile(path, again);
        EXPECT_EQ(Pairs(again), Pairs(g)) << compression;
        // The uncompressed file exists by now because the empty suffix comes first in the list.
        // That order has to stay.
        EXPECT_EQ(ReadDecompressedFile(path).size(), ReadDecompressedFile(dir.File("long.mtx")).size());
    }
}

struct MalformedCase {
    const char* name;
    std::string bytes;
    // Compared as a prefix, so the message may go on after it. It starts with the line number,
    // except where no line can be named: there it starts with the space after the colon.
    std::string located;  // after "<path>:"
};

// The compressed bytes arrive through the callback, and out is complete only after Finish, which
// writes what is still held back and the end of the gzip stream.
std::string Gzipped(const std::string& text) {
    std::string out;
    CompressingSink sink(Compression::kGzip, [&](std::string_view bytes) { out += bytes; });
    sink.Write(text);
    sink.Finish();
    return out;
}

TEST(NetworkFileErrors, NameTheFileAndLineAndLoseNothing) {
    test::ScratchDir dir;
    const MalformedCase cases[] = {
        {"one.edges", "1 2\n3\n", "2: an edge list line needs two vertices, this one has one"},
        {"big.tsv", "1 2\n2 99999999999\n", "2: vertex number 99999999999 is too large (the largest is 2147483646)"},
        {"banner.mtx", "%MatrixMarket matrix coordinate pattern general\n",
         "1: not a Matrix Market file: the first line must be %%MatrixMarket matrix coordinate ..."},
        {"array.mtx", "%%MatrixMarket matrix array real general\n2 2\n1\n2\n3\n4\n",
         "1: only coordinate matrices are read, not \"array\""},
        {"square.mtx", "%%MatrixMarket matrix coordinate pattern general\n% c\n2 3 1\n1 1\n",
         "3: the matrix is 2 x 3: only a square matrix is a network"},
        {"outside.mtx", "%%MatrixMarket matrix coordinate pattern symmetric\n3 3 2\n1 1\n4 1\n",
         "4: entry 4 1 is outside the 3 x 3 matrix"},
        {"short.mtx", "%%MatrixMarket matrix coordinate real general\n3 3 3\n1 1 0.5\n2 1 1\n",
         "4: only 2 of the 3 entries the size line gives"},
        {"size.mtx", "%%MatrixMarket matrix coordinate pattern general\n3 3\n",
         "2: the size line must be three whole numbers: rows columns entries"},
        {"xml.graphml", "<graphml>\n<graph>\n<node id=\"a\">\n</graph>\n</graphml>\n",
         "4: not well-formed XML: mismatched tag"},
        {"none.graphml", "<?xml version=\"1.0\"?>\n<graphml>\n</graphml>\n",
         "3: not a GraphML network: no <graph> element"},
        {"edge.graphml", "<graphml><graph>\n\n<edge source=\"a\"/></graph></graphml>",
         "3: an edge without a source or a target"},
        {"string.gml", "graph [\n node [ id 1 label \"open ]\n]\n", "2: a string without its closing quote"},
        {"id.gml", "graph [\n node [ id 1 ]\n node [ id 1 ]\n]\n", "3: a second node with the id 1"},
        {"target.gml", "graph [\n node [ id 1 ]\n edge [ source 1\n target 2 ]\n]\n",
         "3: an edge to 2, which no node has as its id"},
        {"nograph.gml", "Creator \"x\"\n", "1: not a GML network: no graph [ ... ] list"},
        {"open.gml", "graph [\n node [ id 1 ]\n", "2: the graph's '[' has no ']'"},
        {"pajek.net", "*Vertices 2\n*Edges\n1 x\n", "3: Alpha to Integer Conversion Problem in the input file!"},
        {"pajek.net.gz", Gzipped("*Vertices 2\n*Edges\n1 5\n"),
         "3: Edge endpoint 5 is outside the vertex range 1 to 2"},
        {"cut.edges.gz", Gzipped("0 1\n1 2\n").substr(0, 12), " cannot decompress"},
    };
    for (const MalformedCase& c : cases) {
        const std::string path = dir.File(c.name);
        test::WriteBytes(path, c.bytes);
        Graph graph;
        // Loads a small network first, so that the checks after the failed read can tell an
        // untouched graph from one that was emptied or half filled.
        ReadNetworkBytes("alpha beta\n", NetworkFormat::kEdgeList, graph);
        try {
            ReadNetworkFile(path, graph);
            ADD_FAILURE() << c.name << " was read";
        } catch (const InputError& e) {
            EXPECT_EQ(e.File(), path) << c.name;
            // The 1 stands for the colon between the path and the rest. Cutting the message to the
            // expected length makes this a comparison of prefixes.
            EXPECT_EQ(e.Located().substr(0, path.size() + 1 + c.located.size()), path + ":" + c.located) << c.name;
        }
        // The network in memory is the one read before.
        EXPECT_EQ(Labels(graph), (std::vector<std::string>{"alpha", "beta"})) << c.name;
        EXPECT_EQ(graph.EntryCount(), 1) << c.name;
    }
    Graph graph;
    // A file that does not exist is checked only for throwing Error, as there is no line to name.
    EXPECT_THROW(ReadNetworkFile(dir.File("missing.gml"), graph), Error);
}

}  // namespace
}  // namespace nexorin
