#pragma once
// A console of the main window: a plain text editor over a ConsoleBuffer that
// paints only the lines in view, so a text of any size loads at the speed of
// reading it and scrolls and types without delay. Text is 8-bit (Latin-1)
// with "\r\n" between lines; the QPlainTextEdit-like calls take and give
// "\n" between lines.
//
// Editing: typing, Return, Tab (a tab character unless tabChangesFocus),
// Backspace and Delete; the cursor keys, Home/End, Page Up/Down, with Shift
// to select and Ctrl for words and the whole text; mouse selection (drag,
// shift+click, double click for a word); copy, cut, paste, undo, redo and
// select all by their standard keys and by the right-click menu.

#include <QAbstractScrollArea>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/console_buffer.h"

class ConsoleEdit : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum LineWrapMode { NoWrap };

    explicit ConsoleEdit(QWidget* parent = nullptr);

    // The text as bytes, "\r\n" between lines; valid until the next edit.
    std::string_view Bytes() const { return buffer_.Text(); }
    // Replaces the whole text (its breaks must be "\r\n"); clears the undo
    // history and puts the cursor at the start.
    void SetBytes(std::string crlfText);
    // Adds a text as a new last line ("\r\n" inside makes further lines).
    void AppendBytes(std::string_view crlfText);
    std::size_t LineCount() const { return buffer_.LineCount(); }
    // Counts every change of the text, so a caller can tell whether it is
    // still the text it saw.
    std::uint64_t Revision() const { return revision_; }

    void setPlainText(const QString& text);
    QString toPlainText() const;
    void appendPlainText(const QString& text);
    void clear();

    bool tabChangesFocus() const { return tabChangesFocus_; }
    void setTabChangesFocus(bool changes) { tabChangesFocus_ = changes; }
    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
    LineWrapMode lineWrapMode() const { return NoWrap; }

    // Cursor and selection as byte positions; the selection runs between
    // the anchor and the cursor.
    std::size_t CursorPosition() const { return cursor_; }
    std::size_t AnchorPosition() const { return anchor_; }
    void SetSelection(std::size_t anchor, std::size_t cursor);
    QString SelectedText() const;
    // Where the cursor shows when at position, in viewport coordinates.
    QRect CursorRect(std::size_t position) const;
    bool IsUndoAvailable() const { return !undo_.empty(); }
    bool IsRedoAvailable() const { return !redo_.empty(); }
    int FirstVisibleLine() const;

public slots:
    void undo();
    void redo();
    void copy();
    void cut();
    void paste();
    void selectAll();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // One edit as undo and redo replay it.
    struct Edit {
        std::size_t position = 0;
        std::string removed;
        std::string inserted;
        std::size_t anchorBefore = 0;
        std::size_t cursorBefore = 0;
        bool typing = false;  // a typed character, merged with the next one
    };

    void UpdateMetrics();
    void UpdateScrollBars();
    void EnsureCursorVisible();
    void MoveCursor(std::size_t position, bool select);
    // Replaces the selection with bytes ("\r\n" breaks), as one undo step.
    void InsertBytes(std::string_view bytes, bool typing = false);
    void RemoveRange(std::size_t from, std::size_t to);
    void Apply(std::size_t position, std::size_t length, std::string_view text);
    // Apply from a user's edit: a text that cannot grow so far beeps instead.
    bool TryApply(std::size_t position, std::size_t length, std::string_view text);

    // A position between the CR and LF of a break moves before the break.
    std::size_t Snapped(std::size_t position) const;
    std::size_t NextPosition(std::size_t position) const;
    std::size_t PreviousPosition(std::size_t position) const;
    std::size_t WordEnd(std::size_t position) const;
    std::size_t WordStart(std::size_t position) const;
    std::size_t ColumnOf(std::size_t position) const;
    std::size_t PositionAtColumn(std::size_t line, std::size_t column) const;
    std::size_t PositionAt(const QPoint& point) const;
    int VisibleRows() const;
    bool HasSelection() const { return anchor_ != cursor_; }

    ConsoleBuffer buffer_;
    std::uint64_t revision_ = 0;
    std::size_t cursor_ = 0;
    std::size_t anchor_ = 0;
    std::size_t preferredColumn_ = 0;
    bool keepColumn_ = false;
    std::vector<Edit> undo_;
    std::vector<Edit> redo_;
    bool tabChangesFocus_ = true;
    bool readOnly_ = false;
    bool selecting_ = false;
    qreal columnWidth_ = 8;
    int lineHeight_ = 14;
    int ascent_ = 11;
};
