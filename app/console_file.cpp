#include "app/console_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <filesystem>
#include <new>
#include <stdexcept>

#include "app/console_buffer.h"
#include "network/errors.h"

namespace {
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Counts with whole-buffer scans, which run far faster than a byte loop.
std::size_t LoneBreaks(const std::string& text) {
    const char* data = text.data();
    const char* end = data + text.size();
    const auto feeds = static_cast<std::size_t>(std::count(data, end, '\n'));
    const auto returns = static_cast<std::size_t>(std::count(data, end, '\r'));
    if (returns == 0) return feeds;
    std::size_t pairs = 0;
    for (const char* p = data; (p = static_cast<const char*>(std::memchr(p, '\n', end - p))) != nullptr; ++p) {
        if (p > data && p[-1] == '\r') ++pairs;
    }
    return (feeds - pairs) + (returns - pairs);
}
}  // namespace

void NormalizeLineBreaksInPlace(std::string& text) {
    const std::size_t added = LoneBreaks(text);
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

std::string ReadConsoleFile(const std::string& path) {
    std::error_code ec;
    if (path.empty() || std::filesystem::is_directory(path, ec)) throw nexorin::Error(nexorin::CannotOpenFileMessage(path));
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) throw nexorin::Error(nexorin::CannotOpenFileMessage(path));
    const auto expected = std::filesystem::file_size(path, ec);
    try {
        std::string text;
        if (!ec) {
            if (expected > ConsoleBuffer::kCapacity) throw nexorin::Error(kTextExceedsCapacity);
            // Room for the breaks a text with lone ones gains, and for typing.
            text.reserve(static_cast<std::size_t>(expected) + static_cast<std::size_t>(expected) / 8 + 4096);
        }
        char chunk[1 << 16];
        std::size_t got;
        while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) text.append(chunk, got);
        if (std::ferror(file.get()) != 0) throw nexorin::Error(nexorin::CannotOpenFileMessage(path));
        NormalizeLineBreaksInPlace(text);
        if (text.size() > ConsoleBuffer::kCapacity) throw nexorin::Error(kTextExceedsCapacity);
        return text;
    } catch (const std::bad_alloc&) {
        throw nexorin::Error(kTextExceedsCapacity);
    } catch (const std::length_error&) {
        throw nexorin::Error(kTextExceedsCapacity);
    }
}
