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
//
// Screen readers read it through Qt's accessible text interfaces
// (console_accessible.cpp), with "\n" between lines; a console that offers
// editing takes edits that way too.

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

    // Whether assistive tools may edit the text (the input console).
    bool OffersAccessibleEditing() const { return accessibleEditing_ && !readOnly_; }
    void SetOffersAccessibleEditing(bool offers) { accessibleEditing_ = offers; }

    // A file dragged onto the console is taken (FileDropped) instead of text.
    void SetAcceptsFileDrops(bool accepts);

    // Cursor and selection as byte positions; the selection runs between
    // the anchor and the cursor.
    std::size_t CursorPosition() const { return cursor_; }
    std::size_t AnchorPosition() const { return anchor_; }
    void SetSelection(std::size_t anchor, std::size_t cursor);
    QString SelectedText() const;
    // Where the cursor shows when at position, in viewport coordinates.
    QRect CursorRect(std::size_t position) const;
    // Replaces the bytes between two positions, as one undo step, as typing
    // over a selection does; the cursor ends after the new bytes.
    void ReplaceRange(std::size_t from, std::size_t to, std::string_view crlfBytes);
    // Where a byte position falls in the text with "\n" breaks, and back.
    std::size_t CharacterOffset(std::size_t position) const;
    std::size_t BytePosition(std::size_t offset) const;
    std::size_t CharacterCount() const { return CharacterOffset(buffer_.Size()); }
    // The bytes between two positions, as text with "\n" breaks.
    QString TextBetween(std::size_t from, std::size_t to) const;
    // The caret position nearest to a point of the viewport.
    std::size_t PositionAt(const QPoint& point) const;
    // Scrolls so that the position shows.
    void ShowPosition(std::size_t position);
    bool IsUndoAvailable() const { return !undo_.empty(); }
    bool IsRedoAvailable() const { return !redo_.empty(); }
    int FirstVisibleLine() const;

signals:
    void FileDropped(const QString& file);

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
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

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

    // Tells assistive tools about a change, only while one listens.
    void NotifyCursorMoved();
    void NotifyReplaced(std::size_t position, const std::string& removed, std::string_view inserted);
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
    bool accessibleEditing_ = false;
    bool acceptsFileDrops_ = false;
    bool selecting_ = false;
    qreal columnWidth_ = 8;
    int lineHeight_ = 14;
    int ascent_ = 11;
};
