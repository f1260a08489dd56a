#pragma once
// The lines of a byte stream, one at a time, with their numbers. A line ends
// at LF; a CR before the LF is not part of it. A line may span any number of
// the stream's pieces.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "network/byte_stream.h"

namespace nexorin {

class LineReader {
public:
    explicit LineReader(ByteStream& stream) : stream_(stream) {}

    // The next line (valid until the next call) and its 1-based number;
    // false at the end.
    bool Next(std::string_view& line) {
        for (;;) {
            if (!piece_.empty()) {
                const void* found = std::memchr(piece_.data(), '\n', piece_.size());
                if (found != nullptr) {
                    const std::size_t length =
                        static_cast<std::size_t>(static_cast<const char*>(found) - piece_.data());
                    if (carry_.empty()) {
                        line = piece_.substr(0, length);
                    } else {
                        carry_.append(piece_.data(), length);
                        held_ = std::move(carry_);
                        carry_.clear();
                        line = held_;
                    }
                    piece_.remove_prefix(length + 1);
                    return Finish(line);
                }
                carry_.append(piece_);
                piece_ = {};
            }
            if (!stream_.Next(piece_)) {
                if (carry_.empty()) return false;
                held_ = std::move(carry_);
                carry_.clear();
                line = held_;
                return Finish(line);
            }
        }
    }

    std::int64_t LineNumber() const { return number_; }

private:
    bool Finish(std::string_view& line) {
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ++number_;
        return true;
    }

    ByteStream& stream_;
    std::string_view piece_;
    std::string carry_;  // the start of a line the last piece did not end
    std::string held_;   // a line put together from pieces
    std::int64_t number_ = 0;
};

}  // namespace nexorin
