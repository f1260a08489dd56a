#include "app/console_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>

#include "app/console_buffer.h"
#include "network/errors.h"

namespace {
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Lone CRs and LFs in a piece of text; whole-buffer scans run far faster than
// a byte loop. previousCr tells whether the byte before the piece was a CR,
// and is left telling it for the next piece.
std::size_t LoneBreaks(const char* data, std::size_t size, bool& previousCr) {
    const char* end = data + size;
    const auto feeds = static_cast<std::size_t>(std::count(data, end, '\n'));
    const auto returns = static_cast<std::size_t>(std::count(data, end, '\r'));
    std::size_t pairs = 0;
    if (returns > 0 || previousCr) {
        for (const char* p = data; (p = static_cast<const char*>(std::memchr(p, '\n', end - p))) != nullptr; ++p) {
            if (p > data ? p[-1] == '\r' : previousCr) ++pairs;
        }
    }
    // A CR just before the piece that pairs with its first LF was counted lone.
    const std::size_t carried = previousCr ? 1 : 0;
    if (size > 0) previousCr = end[-1] == '\r';
    return (feeds - pairs) + (returns + carried - pairs) - carried;
}

// A store for a text of size bytes, with room for editing so the first
// keystrokes need no larger store.
std::size_t WithRoom(std::size_t size) { return size + std::min<std::size_t>(size / 64, 16 << 20) + 4096; }

File Open(const std::string& path) {
    std::error_code ec;
    if (path.empty() || std::filesystem::is_directory(path, ec))
        throw nexorin::Error(nexorin::CannotOpenFileMessage(path));
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) throw nexorin::Error(nexorin::CannotOpenFileMessage(path));
    return file;
}

// The size of the file's text once its breaks are CR LF, and its raw size.
std::pair<std::size_t, std::size_t> MeasuredSize(std::FILE* file, const std::string& path) {
    char chunk[1 << 16];
    std::size_t size = 0;
    std::size_t raw = 0;
    bool previousCr = false;
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        raw += got;
        size += got + LoneBreaks(chunk, got, previousCr);
    }
    if (std::ferror(file) != 0) throw nexorin::Error(nexorin::CannotOpenFileMessage(path));
    return {size, raw};
}
}  // namespace

void NormalizeLineBreaksInPlace(std::string& text) {
    bool previousCr = false;
    const std::size_t added = LoneBreaks(text.data(), text.size(), previousCr);
    if (added == 0) return;
    std::size_t from = text.size();
    text.resize(text.size() + added);
    // Backwards, so nothing is overwritten before it is read.
    std::size_t to = text.size();
    while (from > 0) {
        const char c = text[--from];
        if (c == '\n') {
            if (from > 0 && text[from - 1] == '\r') --from;
            text[--to] = '\n';
            text[--to] = '\r';
        } else if (c == '\r') {
            text[--to] = '\n';
            text[--to] = '\r';
        } else {
            text[--to] = c;
        }
    }
}

std::optional<std::string> ReadConsoleFile(const std::string& path, std::string_view current) {
    File file = Open(path);
    try {
        // One pass reads the file into a store of its size and counts its
        // lone breaks on the way. A text whose breaks are all CR LF already
        // (what the Pajek writer writes) is then complete; other texts grow
        // in place when the room behind them holds the added bytes.
        std::error_code ec;
        const std::uintmax_t fileSize = std::filesystem::file_size(path, ec);
        if (!ec && fileSize > ConsoleBuffer::kCapacity) throw nexorin::Error(kTextExceedsCapacity);
        std::string text;
        text.reserve(WithRoom(ec ? 0 : static_cast<std::size_t>(fileSize)));
        char chunk[1 << 16];
        bool previousCr = false;
        std::size_t lone = 0;
        std::size_t got;
        while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
            lone += LoneBreaks(chunk, got, previousCr);
            text.append(chunk, got);
            if (text.size() + lone > ConsoleBuffer::kCapacity) throw nexorin::Error(kTextExceedsCapacity);
        }
        if (std::ferror(file.get()) != 0) throw nexorin::Error(nexorin::CannotOpenFileMessage(path));
        if (lone > text.capacity() - text.size()) {
            // Too little room: a second pass reads the text straight into a
            // store of its final size, so it is never held twice.
            std::string().swap(text);
            std::rewind(file.get());
            const auto [size, raw] = MeasuredSize(file.get(), path);
            if (size > ConsoleBuffer::kCapacity) throw nexorin::Error(kTextExceedsCapacity);
            std::rewind(file.get());
            text.reserve(WithRoom(size));
            while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) text.append(chunk, got);
            if (std::ferror(file.get()) != 0) throw nexorin::Error(nexorin::CannotOpenFileMessage(path));
        }
        if (lone > 0) NormalizeLineBreaksInPlace(text);
        if (text.size() > ConsoleBuffer::kCapacity) throw nexorin::Error(kTextExceedsCapacity);
        if (text == current) return std::nullopt;
        return text;
    } catch (const std::bad_alloc&) {
        throw nexorin::Error(kTextExceedsCapacity);
    } catch (const std::length_error&) {
        throw nexorin::Error(kTextExceedsCapacity);
    }
}
