#include "app/console_buffer.h"

#include <algorithm>
#include <cstring>

#include "network/errors.h"

namespace {
std::size_t CountBreaks(const char* data, std::size_t length) {
    return static_cast<std::size_t>(std::count(data, data + length, '\n'));
}

// A small text needs no room to grow; a large one gets room for a good deal
// of typing before the bytes move to a larger store.
std::size_t GapFor(std::size_t needed, std::size_t size) { return needed + std::max<std::size_t>(4096, size / 32); }
}  // namespace

void ConsoleBuffer::Assign(std::string text) {
    if (text.size() > kCapacity) throw nexorin::Error(kTextExceedsCapacity);
    // Free the old text and index before the new index is built. Moving a
    // short text into bytes_ would keep bytes_'s old store (and so a cleared
    // console would hold on to all of a large text), so the old store is
    // moved out and freed first.
    starts_ = std::vector<std::uint32_t>();
    { const std::string old = std::move(bytes_); }
    bytes_ = std::move(text);
    // Room the text already has behind it becomes the gap.
    gapStart_ = bytes_.size();
    bytes_.resize(bytes_.capacity());
    gapEnd_ = bytes_.size();

    const std::size_t lines = CountBreaks(bytes_.data(), gapStart_) + 1;
    starts_.reserve(GapFor(lines, lines));
    starts_.push_back(0);
    const char* data = bytes_.data();
    const char* end = data + gapStart_;
    for (const char* p = data; (p = static_cast<const char*>(std::memchr(p, '\n', end - p))) != nullptr;) {
        ++p;
        starts_.push_back(static_cast<std::uint32_t>(p - data));
    }
    lineGapStart_ = starts_.size();
    starts_.resize(starts_.capacity());
    lineGapEnd_ = starts_.size();

    widest_ = 0;
    if (std::memchr(data, '\t', gapStart_) == nullptr) {
        // Each line but the last ends two bytes before the next one starts.
        for (std::size_t line = 1; line < lines; ++line)
            widest_ = std::max<std::size_t>(widest_, std::max<std::uint32_t>(starts_[line] - starts_[line - 1], 2) - 2);
        widest_ = std::max<std::size_t>(widest_, gapStart_ - starts_[lines - 1]);
    } else {
        for (std::size_t line = 0; line < lines; ++line) widest_ = std::max(widest_, LineColumns(line));
    }
}

std::string_view ConsoleBuffer::Text() const {
    MoveGapTo(Size());
    return {bytes_.data(), gapStart_};
}

std::string ConsoleBuffer::Slice(std::size_t position, std::size_t length) const {
    std::string out;
    out.reserve(length);
    const std::size_t end = position + length;
    if (position < gapStart_) out.append(bytes_, position, std::min(end, gapStart_) - position);
    if (end > gapStart_) {
        const std::size_t from = std::max(position, gapStart_);
        out.append(bytes_, from + (gapEnd_ - gapStart_), end - from);
    }
    return out;
}

std::size_t ConsoleBuffer::LineStart(std::size_t line) const {
    if (line < lineGapStart_) return starts_[line];
    return Size() - starts_[line + (lineGapEnd_ - lineGapStart_)];
}

std::size_t ConsoleBuffer::LineEnd(std::size_t line) const {
    return line + 1 < LineCount() ? LineStart(line + 1) - 2 : Size();
}

std::size_t ConsoleBuffer::LineOf(std::size_t position) const {
    std::size_t low = 0;
    std::size_t high = LineCount() - 1;
    while (low < high) {
        const std::size_t middle = low + (high - low + 1) / 2;
        if (LineStart(middle) <= position) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

std::size_t ConsoleBuffer::LineColumns(std::size_t line) const {
    std::size_t columns = 0;
    const std::size_t end = LineEnd(line);
    for (std::size_t p = LineStart(line); p < end; ++p) {
        columns = At(p) == '\t' ? (columns / kTabColumns + 1) * kTabColumns : columns + 1;
    }
    return columns;
}

void ConsoleBuffer::MoveGapTo(std::size_t position) const {
    const std::size_t gap = gapEnd_ - gapStart_;
    if (position < gapStart_) {
        const std::size_t count = gapStart_ - position;
        std::memmove(&bytes_[position + gap], &bytes_[position], count);
    } else if (position > gapStart_) {
        const std::size_t count = position - gapStart_;
        std::memmove(&bytes_[gapStart_], &bytes_[gapEnd_], count);
    }
    gapStart_ = position;
    gapEnd_ = position + gap;
}

void ConsoleBuffer::MoveLineGapTo(std::size_t line) const {
    const auto size = static_cast<std::uint32_t>(Size());
    while (lineGapStart_ > line) {
        --lineGapStart_;
        --lineGapEnd_;
        starts_[lineGapEnd_] = size - starts_[lineGapStart_];
    }
    while (lineGapStart_ < line) {
        starts_[lineGapStart_] = size - starts_[lineGapEnd_];
        ++lineGapStart_;
        ++lineGapEnd_;
    }
}

void ConsoleBuffer::ReserveGap(std::size_t length) {
    if (gapEnd_ - gapStart_ >= length) return;
    const std::size_t size = Size();
    const std::size_t gap = GapFor(length, size);
    std::string grown(size + gap, '\0');
    std::memcpy(grown.data(), bytes_.data(), gapStart_);
    std::memcpy(grown.data() + gapStart_ + gap, bytes_.data() + gapEnd_, bytes_.size() - gapEnd_);
    bytes_ = std::move(grown);
    gapEnd_ = gapStart_ + gap;
}

void ConsoleBuffer::ReserveLineGap(std::size_t count) {
    if (lineGapEnd_ - lineGapStart_ >= count) return;
    const std::size_t lines = LineCount();
    const std::size_t gap = GapFor(count, lines);
    std::vector<std::uint32_t> grown(lines + gap);
    std::copy(starts_.begin(), starts_.begin() + static_cast<std::ptrdiff_t>(lineGapStart_), grown.begin());
    std::copy(starts_.begin() + static_cast<std::ptrdiff_t>(lineGapEnd_), starts_.end(),
              grown.begin() + static_cast<std::ptrdiff_t>(lineGapStart_ + gap));
    starts_ = std::move(grown);
    lineGapEnd_ = lineGapStart_ + gap;
}

void ConsoleBuffer::Replace(std::size_t position, std::size_t length, std::string_view text) {
    if (Size() - length + text.size() > kCapacity) throw nexorin::Error(kTextExceedsCapacity);
    MoveGapTo(position);
    const std::size_t firstLine = LineOf(position);
    MoveLineGapTo(firstLine + 1);
    // Growing is all that can fail; it comes before any change.
    const std::size_t added = CountBreaks(text.data(), text.size());
    ReserveGap(text.size());
    ReserveLineGap(added);

    // The starts of the lines whose breaks go are the first entries behind the gap.
    lineGapEnd_ += CountBreaks(bytes_.data() + gapEnd_, length);
    gapEnd_ += length;

    // An empty view may carry a null pointer, which memcpy must not see.
    if (!text.empty()) std::memcpy(bytes_.data() + gapStart_, text.data(), text.size());
    gapStart_ += text.size();

    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') starts_[lineGapStart_++] = static_cast<std::uint32_t>(position + i + 1);
    }

    // Measuring a line costs its length; a giant line counts by its bytes.
    constexpr std::size_t kMeasuredLine = 1 << 16;
    for (std::size_t line = firstLine; line <= firstLine + added; ++line) {
        const std::size_t bytes = LineEnd(line) - LineStart(line);
        widest_ = std::max(widest_, bytes <= kMeasuredLine ? LineColumns(line) : bytes);
    }
}
