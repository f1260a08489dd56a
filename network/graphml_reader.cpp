#include "network/graphml_reader.h"

#include <expat.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "network/cancellation.h"
#include "network/errors.h"

namespace nexorin {
namespace {

struct TransparentHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

// The local name of an element or attribute, without a prefix ("g:node"):
// namespaces are not resolved, which costs expat a good part of its time,
// and GraphML's names are its own whatever the prefix.
std::string_view Local(const XML_Char* name) {
    const std::string_view full(name);
    const std::size_t colon = full.find(':');
    return colon == std::string_view::npos ? full : full.substr(colon + 1);
}

// The number after the prefix when the id is the prefix and decimal digits
// without a leading zero ("n17" after "n", "17" after ""), as igraph, NetworkX
// and Nexorin write ids; -1 otherwise.
std::int64_t NumberAfter(std::string_view id, std::string_view prefix) {
    if (id.size() <= prefix.size() || id.size() > prefix.size() + 9 || !id.starts_with(prefix)) return -1;
    const std::string_view digits = id.substr(prefix.size());
    if (digits.size() > 1 && digits[0] == '0') return -1;
    std::int64_t number = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return -1;
        number = number * 10 + (c - '0');
    }
    return number;
}

const XML_Char* Attribute(const XML_Char** attributes, std::string_view name) {
    for (const XML_Char** a = attributes; *a != nullptr; a += 2) {
        if (Local(a[0]) == name) return a[1];
    }
    return nullptr;
}

enum class LabelKind { kNone, kName, kLabel };

class GraphMLParser {
public:
    explicit GraphMLParser(NetworkData& data) : data_(data) {
        parser_.reset(XML_ParserCreate(nullptr));
        if (!parser_) throw OutOfMemoryError();
        XML_SetUserData(parser_.get(), this);
        XML_SetElementHandler(parser_.get(), &GraphMLParser::StartThunk, &GraphMLParser::EndThunk);
        // Text is wanted inside a label's <data> only; elsewhere expat need
        // not hand it over (Start and End switch the handler).
    }

    void Feed(std::string_view piece, bool last) {
        poll_.Step();
        if (!piece.empty()) endsWithBreak_ = piece.back() == '\n';
        if (XML_Parse(parser_.get(), piece.data(), static_cast<int>(piece.size()), last ? 1 : 0) != XML_STATUS_OK) {
            if (failure_) std::rethrow_exception(failure_);
            throw InputError(std::string("not well-formed XML: ") + XML_ErrorString(XML_GetErrorCode(parser_.get())),
                             static_cast<std::int64_t>(XML_GetCurrentLineNumber(parser_.get())));
        }
    }

    void Finish() {
        if (!sawGraph_) throw InputError("not a GraphML network: no <graph> element", LastLine());
        data_.vertexCount = static_cast<std::int32_t>(ids_.size());
        data_.labels.resize(ids_.size());
        for (std::size_t v = 0; v < ids_.size(); ++v) {
            if (labels_[v].empty() && labelKinds_[v] == LabelKind::kNone) {
                data_.labels[v] = std::move(ids_[v]);
            } else {
                data_.labels[v] = std::move(labels_[v]);
            }
        }
        if (otherDirection_ > 0) {
            data_.notes.push_back(
                std::to_string(otherDirection_) + (otherDirection_ == 1 ? " edge says" : " edges say") + " it is " +
                (data_.meaning == PairMeaning::kArcs ? "undirected" : "directed") + ": every pair read as " +
                (data_.meaning == PairMeaning::kArcs ? "an arc" : "an undirected edge") +
                ", as the graph's edgedefault says");
        }
    }

private:
    struct ParserFree {
        void operator()(XML_Parser p) const { XML_ParserFree(p); }
    };

    std::int64_t Line() const { return static_cast<std::int64_t>(XML_GetCurrentLineNumber(parser_.get())); }
    // At the end of the text, the last line rather than the one after it.
    std::int64_t LastLine() const { return endsWithBreak_ && Line() > 1 ? Line() - 1 : Line(); }

    [[noreturn]] void Fail(const std::string& reason) { throw InputError(reason, Line()); }

    // The vertex of an id, added when new. Ids of the first id's form, a
    // prefix and a number, are looked up by their number in an array; any
    // other in a hash table.
    std::int32_t Vertex(std::string_view id) {
        if (ids_.empty()) {
            const std::size_t digits = id.find_last_not_of("0123456789");
            prefix_ = std::string(id.substr(0, digits == std::string_view::npos ? 0 : digits + 1));
        }
        const std::int64_t number = NumberAfter(id, prefix_);
        // An array of at most a few entries per node, so sparse numbers go
        // to the table.
        const bool numbered = number >= 0 && number < 4 * static_cast<std::int64_t>(ids_.size()) + 1024;
        if (numbered && static_cast<std::size_t>(number) < numbered_.size() &&
            numbered_[static_cast<std::size_t>(number)] >= 0) {
            return numbered_[static_cast<std::size_t>(number)];
        }
        // Also for a numbered id: it went to the table while the array's
        // bound was lower.
        if (const auto found = index_.find(id); found != index_.end()) return found->second;
        if (ids_.size() >= static_cast<std::size_t>(INT32_MAX - 1)) Fail("too many nodes");
        const auto v = static_cast<std::int32_t>(ids_.size());
        ids_.emplace_back(id);
        labels_.emplace_back();
        labelKinds_.push_back(LabelKind::kNone);
        if (numbered) {
            if (static_cast<std::size_t>(number) >= numbered_.size()) {
                numbered_.resize(std::max(static_cast<std::size_t>(number) + 1, numbered_.size() * 2), -1);
            }
            numbered_[static_cast<std::size_t>(number)] = v;
        } else {
            index_.emplace(std::string(id), v);
        }
        return v;
    }

    void Start(const XML_Char* name, const XML_Char** attributes) {
        const std::string_view element = Local(name);
        ++depth_;
        if (element == "graph") {
            if (sawGraph_) {
                if (graphDepth_ > 0) Fail("nested graphs are not read");
                return;  // later graphs are not read
            }
            sawGraph_ = true;
            graphDepth_ = depth_;
            const XML_Char* direction = Attribute(attributes, "edgedefault");
            data_.meaning = direction != nullptr && std::strcmp(direction, "directed") == 0 ? PairMeaning::kArcs
                                                                                            : PairMeaning::kEdges;
            return;
        }
        if (element == "key") {
            const XML_Char* id = Attribute(attributes, "id");
            const XML_Char* attrName = Attribute(attributes, "attr.name");
            const XML_Char* domain = Attribute(attributes, "for");
            if (id == nullptr || attrName == nullptr) return;
            if (domain != nullptr && std::strcmp(domain, "node") != 0 && std::strcmp(domain, "all") != 0) return;
            if (std::strcmp(attrName, "label") == 0) keyKinds_[id] = LabelKind::kLabel;
            if (std::strcmp(attrName, "name") == 0 && keyKinds_.find(id) == keyKinds_.end()) {
                keyKinds_[id] = LabelKind::kName;
            }
            return;
        }
        if (graphDepth_ == 0 || finishedGraph_) return;
        if (element == "node" && depth_ == graphDepth_ + 1) {
            const XML_Char* id = Attribute(attributes, "id");
            if (id == nullptr) Fail("a node without an id");
            node_ = Vertex(id);
            return;
        }
        if (element == "edge" && depth_ == graphDepth_ + 1) {
            const XML_Char* source = Attribute(attributes, "source");
            const XML_Char* target = Attribute(attributes, "target");
            if (source == nullptr || target == nullptr) Fail("an edge without a source or a target");
            data_.pairs.push_back(Vertex(source));
            data_.pairs.push_back(Vertex(target));
            if (const XML_Char* directed = Attribute(attributes, "directed")) {
                const bool arc = std::strcmp(directed, "true") == 0;
                if (arc != (data_.meaning == PairMeaning::kArcs)) ++otherDirection_;
            }
            return;
        }
        if (element == "hyperedge") Fail("hyperedges are not read");
        if (element == "data" && node_ >= 0 && depth_ == graphDepth_ + 2) {
            const XML_Char* key = Attribute(attributes, "key");
            if (key == nullptr) return;
            const auto kind = keyKinds_.find(key);
            if (kind == keyKinds_.end()) return;
            // A label wins over a name, whichever comes first.
            if (kind->second == LabelKind::kName && labelKinds_[static_cast<std::size_t>(node_)] == LabelKind::kLabel) {
                return;
            }
            dataKind_ = kind->second;
            text_.clear();
            XML_SetCharacterDataHandler(parser_.get(), &GraphMLParser::TextThunk);
        }
    }

    void End(const XML_Char* name) {
        const std::string_view element = Local(name);
        if (dataKind_ != LabelKind::kNone && element == "data") {
            labels_[static_cast<std::size_t>(node_)] = std::move(text_);
            text_.clear();
            labelKinds_[static_cast<std::size_t>(node_)] = dataKind_;
            dataKind_ = LabelKind::kNone;
            XML_SetCharacterDataHandler(parser_.get(), nullptr);
        } else if (element == "node" && depth_ == graphDepth_ + 1) {
            node_ = -1;
        } else if (element == "graph" && depth_ == graphDepth_) {
            finishedGraph_ = true;
            graphDepth_ = -1;
        }
        --depth_;
    }

    void Text(const XML_Char* text, int length) {
        if (dataKind_ != LabelKind::kNone) text_.append(text, static_cast<std::size_t>(length));
    }

    // expat's callbacks must not throw through its C frames: the first
    // failure stops the parser and is thrown again once XML_Parse returns.
    template <class F>
    static void Guarded(void* self, const F& f) {
        auto* parser = static_cast<GraphMLParser*>(self);
        try {
            f(*parser);
        } catch (...) {
            parser->failure_ = std::current_exception();
            XML_StopParser(parser->parser_.get(), XML_FALSE);
        }
    }
    static void StartThunk(void* self, const XML_Char* name, const XML_Char** attributes) {
        Guarded(self, [&](GraphMLParser& p) { p.Start(name, attributes); });
    }
    static void EndThunk(void* self, const XML_Char* name) {
        Guarded(self, [&](GraphMLParser& p) { p.End(name); });
    }
    static void TextThunk(void* self, const XML_Char* text, int length) {
        Guarded(self, [&](GraphMLParser& p) { p.Text(text, length); });
    }

    NetworkData& data_;
    std::unique_ptr<std::remove_pointer_t<XML_Parser>, ParserFree> parser_;
    std::exception_ptr failure_;
    CancellationPoll poll_;
    std::unordered_map<std::string, std::int32_t, TransparentHash, std::equal_to<>> index_;
    std::string prefix_;
    std::vector<std::int32_t> numbered_;  // vertex by the number after prefix_, -1 for none
    std::vector<std::string> ids_;
    std::vector<std::string> labels_;
    std::vector<LabelKind> labelKinds_;
    std::unordered_map<std::string, LabelKind> keyKinds_;
    bool sawGraph_ = false;
    bool finishedGraph_ = false;
    int depth_ = 0;
    int graphDepth_ = 0;  // of the graph being read; -1 once it ended
    std::int32_t node_ = -1;
    LabelKind dataKind_ = LabelKind::kNone;
    std::string text_;
    std::int64_t otherDirection_ = 0;
    bool endsWithBreak_ = false;
};

}  // namespace

void ReadGraphML(ByteStream& stream, NetworkData& data) {
    GraphMLParser parser(data);
    std::string_view piece;
    while (stream.Next(piece)) {
        // expat takes at most INT_MAX bytes a call; pieces are far smaller.
        parser.Feed(piece, false);
    }
    parser.Feed({}, true);
    parser.Finish();
}

}  // namespace nexorin
