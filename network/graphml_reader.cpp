#include "network/graphml_reader.h"

#include <expat.h>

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

// The local name of an element or attribute: GraphML files may or may not
// bind the GraphML namespace, and expat reports "uri|name" where they do.
std::string_view Local(const XML_Char* name) {
    const std::string_view full(name);
    const std::size_t bar = full.rfind('|');
    return bar == std::string_view::npos ? full : full.substr(bar + 1);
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
        parser_.reset(XML_ParserCreateNS(nullptr, '|'));
        if (!parser_) throw OutOfMemoryError();
        XML_SetUserData(parser_.get(), this);
        XML_SetElementHandler(parser_.get(), &GraphMLParser::StartThunk, &GraphMLParser::EndThunk);
        XML_SetCharacterDataHandler(parser_.get(), &GraphMLParser::TextThunk);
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

    std::int32_t Vertex(std::string_view id) {
        const auto found = index_.find(id);
        if (found != index_.end()) return found->second;
        if (ids_.size() >= static_cast<std::size_t>(INT32_MAX - 1)) Fail("too many nodes");
        const auto v = static_cast<std::int32_t>(ids_.size());
        ids_.emplace_back(id);
        labels_.emplace_back();
        labelKinds_.push_back(LabelKind::kNone);
        index_.emplace(std::string(id), v);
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
        }
    }

    void End(const XML_Char* name) {
        const std::string_view element = Local(name);
        if (dataKind_ != LabelKind::kNone && element == "data") {
            labels_[static_cast<std::size_t>(node_)] = std::move(text_);
            text_.clear();
            labelKinds_[static_cast<std::size_t>(node_)] = dataKind_;
            dataKind_ = LabelKind::kNone;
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
