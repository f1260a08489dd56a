#pragma once
// The text of a console as bytes with "\r\n" between lines, kept so that a
// text of hundreds of megabytes loads, shows and edits without delay:
// - the bytes live in a gap buffer, so an edit moves only the bytes between
//   the previous edit and this one;
// - the start of every line is indexed, also with a gap; starts behind the
//   gap are kept as distances from the end of the text, so an edit in front
//   of them leaves them as they are.
// Every line break is "\r\n": callers insert only text whose breaks are
// already "\r\n", and never edit between the two bytes of a break.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Shown when a text is too large for a console.
inline constexpr const char* kTextExceedsCapacity = "Text exceeds memo capacity";

class ConsoleBuffer {
public:
    // The most bytes a console holds; positions are kept in 32 bits.
    static constexpr std::size_t kCapacity = 0xFFFFFFF0u;

    ConsoleBuffer() { Assign({}); }

    // Takes the text over without copying it.
    void Assign(std::string text);

    std::size_t Size() const { return bytes_.size() - (gapEnd_ - gapStart_); }
    // The bytes the text and its line index hold, gaps included.
    std::size_t StoreBytes() const { return bytes_.size() + starts_.size() * sizeof(std::uint32_t); }
    // The whole text in one piece (closes the gap, which costs one move of
    // the bytes behind it).
    std::string_view Text() const;
    std::string Slice(std::size_t position, std::size_t length) const;
    char At(std::size_t position) const {
        return bytes_[position < gapStart_ ? position : position + (gapEnd_ - gapStart_)];
    }

    std::size_t LineCount() const { return starts_.size() - (lineGapEnd_ - lineGapStart_); }
    std::size_t LineStart(std::size_t line) const;
    // Where the line's text ends, before its "\r\n".
    std::size_t LineEnd(std::size_t line) const;
    std::size_t LineOf(std::size_t position) const;

    // Replaces length bytes at position with text ("\r\n" breaks only).
    void Replace(std::size_t position, std::size_t length, std::string_view text);

    // The widest line in columns, tabs stopping every kTabColumns. Grows with
    // edits and is measured afresh by Assign.
    std::size_t WidestLine() const { return widest_; }
    std::size_t LineColumns(std::size_t line) const;
    static constexpr std::size_t kTabColumns = 8;

private:
    void MoveGapTo(std::size_t position) const;
    void MoveLineGapTo(std::size_t line) const;
    void ReserveGap(std::size_t length);
    void ReserveLineGap(std::size_t count);

    // Byte storage: the text is bytes_[0, gapStart_) then bytes_[gapEnd_, end).
    mutable std::string bytes_;
    mutable std::size_t gapStart_ = 0;
    mutable std::size_t gapEnd_ = 0;

    // Line starts: starts_[0, lineGapStart_) hold positions, the entries from
    // lineGapEnd_ on hold Size() minus the position.
    mutable std::vector<std::uint32_t> starts_;
    mutable std::size_t lineGapStart_ = 0;
    mutable std::size_t lineGapEnd_ = 0;

    std::size_t widest_ = 0;
};
