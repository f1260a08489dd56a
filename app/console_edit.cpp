/*
 * Shows and edits a console's text, which lives in buffer_ as bytes with "\r\n" breaks; the caret,
 * the selection and the undo records are byte positions into it. Edits from keys, paste and the
 * menu go through InsertBytes, which replaces the selection, and then through TryApply and Apply,
 * which change the buffer, tell accessibility and refresh the scroll bars. SetBytes and
 * AppendBytes change the buffer without recording an undo step. Positions coming from the mouse or
 * from outside are snapped so that none falls inside a break. Painting reads the visible lines and
 * columns straight from the buffer.
 */
#include "app/console_edit.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QUrl>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>

#include "app/console_accessible.h"
#include "app/console_text_codec.h"
#include "app/dropped_file.h"

namespace {
// Blank pixels left of the first column, as a text editor keeps.
constexpr int kMargin = 4;

// Bytes from 0xC0 up count as letters, which takes in the accented Latin-1 letters and the two
// signs × and ÷ among them. The cast matters: isalnum is undefined for a negative char.
bool IsWordByte(char c) {
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) != 0 || u == '_' || u >= 0xC0;
}

// How a byte shows: control characters as a middle dot, so every column
// holds one glyph of the fixed-pitch face.
QChar Shown(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || (u >= 0x7F && u < 0xA0)) return QChar(0xB7);
    // The byte value serves as the code point, so bytes from 0xA0 up show as Latin-1.
    return QChar(u);
}
}  // namespace

ConsoleEdit::ConsoleEdit(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    viewport()->setCursor(Qt::IBeamCursor);
    // The console paints its own background, in its own Base colour.
    viewport()->setAutoFillBackground(false);
    // VisibleRows and PositionAt divide by these measures, so they are taken before the console is
    // laid out or clicked.
    UpdateMetrics();
    InstallConsoleAccessibility();
}

// --- Whole text ------------------------------------------------------------

void ConsoleEdit::SetBytes(std::string crlfText) {
    // The old text must be converted before Assign frees it. Converting costs a pass over the
    // whole text, so it is done just when accessibility is in use.
    const bool listened = QAccessible::isActive();
    const QString before = listened ? toPlainText() : QString();
    buffer_.Assign(std::move(crlfText));
    ++revision_;
    // Caret, anchor and undo records are byte positions in the old text and mean nothing in the
    // new one, so they are reset together.
    cursor_ = anchor_ = 0;
    keepColumn_ = false;
    undo_.clear();
    redo_.clear();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    UpdateScrollBars();
    viewport()->update();
    if (listened) {
        QAccessibleTextUpdateEvent changed(this, 0, before, toPlainText());
        QAccessible::updateAccessibility(&changed);
    }
}

// Adds the text as a new line: "b" after "a" gives "a\r\nb", while an empty console gets no
// leading break. It bypasses InsertBytes, so it works on a read-only console too. Bytes go in
// behind the existing text, so caret, selection and undo positions stay valid. A text over the
// capacity throws to the caller.
void ConsoleEdit::AppendBytes(std::string_view crlfText) {
    // Read before the text grows, because the maximum changes with it. A view that stood at the
    // bottom follows the new text; one scrolled up stays where it is.
    const bool atBottom = verticalScrollBar()->value() == verticalScrollBar()->maximum();
    std::string added;
    added.reserve(crlfText.size() + 2);
    if (buffer_.Size() > 0) added = "\r\n";
    added.append(crlfText);
    const std::size_t end = buffer_.Size();
    buffer_.Replace(end, 0, added);
    NotifyReplaced(end, {}, added);
    ++revision_;
    UpdateScrollBars();
    if (atBottom) verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    viewport()->update();
}

void ConsoleEdit::setPlainText(const QString& text) { SetBytes(ConsoleBytesFromText(text)); }

QString ConsoleEdit::toPlainText() const { return ConsoleTextFromBytes(Bytes()); }

void ConsoleEdit::appendPlainText(const QString& text) { AppendBytes(ConsoleBytesFromText(text)); }

void ConsoleEdit::clear() { SetBytes({}); }

// --- Metrics and scrolling -------------------------------------------------

void ConsoleEdit::UpdateMetrics() {
    const QFontMetricsF metrics(font());
    // One width serves for every glyph, which relies on a fixed-pitch font. The lower bound of 1
    // here and for the height keeps later divisions away from zero.
    columnWidth_ = std::max<qreal>(1, metrics.horizontalAdvance(QLatin1Char('M')));
    lineHeight_ = std::max(1, static_cast<int>(std::ceil(metrics.height())));
    ascent_ = static_cast<int>(std::ceil(metrics.ascent()));
}

// Counts whole rows: a viewport 100 pixels high with 16-pixel lines gives 6. The result is at
// least 1, so paging moves even in a tiny window.
int ConsoleEdit::VisibleRows() const { return std::max(1, viewport()->height() / lineHeight_); }

int ConsoleEdit::FirstVisibleLine() const { return verticalScrollBar()->value(); }

// The vertical bar counts lines and the horizontal one counts pixels. With 100 lines and 30 rows
// the vertical range is 0 to 70, so the last page is a full one. This has to run after an edit and
// before EnsureCursorVisible, since a scroll bar cuts values to its current range.
void ConsoleEdit::UpdateScrollBars() {
    const int rows = VisibleRows();
    const auto lines = static_cast<long long>(buffer_.LineCount());
    QScrollBar* vertical = verticalScrollBar();
    vertical->setRange(0, static_cast<int>(std::min<long long>(std::max<long long>(0, lines - rows), INT32_MAX)));
    vertical->setPageStep(rows);
    vertical->setSingleStep(1);

    // The extra column leaves room for the caret behind the widest line.
    const double textWidth = static_cast<double>(buffer_.WidestLine() + 1) * columnWidth_ + 2 * kMargin;
    QScrollBar* horizontal = horizontalScrollBar();
    const int width = viewport()->width();
    // Limited while still a double, because converting a value outside int's range is undefined.
    horizontal->setRange(0, static_cast<int>(std::clamp(textWidth - width, 0.0, double{INT32_MAX})));
    horizontal->setPageStep(width);
    horizontal->setSingleStep(static_cast<int>(std::ceil(columnWidth_ * 2)));
}

void ConsoleEdit::EnsureCursorVisible() {
    const auto line = static_cast<long long>(buffer_.LineOf(cursor_));
    QScrollBar* vertical = verticalScrollBar();
    const int rows = VisibleRows();
    if (line < vertical->value()) vertical->setValue(static_cast<int>(line));
    if (line >= vertical->value() + rows) vertical->setValue(static_cast<int>(line - rows + 1));

    const double x = static_cast<double>(ColumnOf(cursor_)) * columnWidth_;
    QScrollBar* horizontal = horizontalScrollBar();
    const int width = viewport()->width();
    if (x < horizontal->value()) horizontal->setValue(static_cast<int>(x));
    if (x + columnWidth_ > horizontal->value() + width) {
        // Goes eight columns further than needed, so typing at the right edge does not scroll on
        // each key.
        horizontal->setValue(static_cast<int>(x + columnWidth_ - width + columnWidth_ * 8));
    }
}

// Repaints the whole viewport instead of shifting its pixels; paintEvent reads the new scroll
// values itself.
void ConsoleEdit::scrollContentsBy(int /*dx*/, int /*dy*/) { viewport()->update(); }

void ConsoleEdit::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void ConsoleEdit::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        UpdateMetrics();
        UpdateScrollBars();
        viewport()->update();
    }
}

// --- Positions -------------------------------------------------------------

std::size_t ConsoleEdit::Snapped(std::size_t position) const {
    // Limits the position to the text and moves one between the two bytes of a break back in front
    // of the break: in "a\r\nb", 2 becomes 1. The buffer relies on edits keeping out of that spot.
    position = std::min(position, buffer_.Size());
    if (position > 0 && position < buffer_.Size() && buffer_.At(position - 1) == '\r' && buffer_.At(position) == '\n') {
        return position - 1;
    }
    return position;
}

// Steps over a break as one unit: in "a\r\nb", position 1 leads to 3. PreviousPosition goes from 3
// back to 1.
std::size_t ConsoleEdit::NextPosition(std::size_t position) const {
    if (position >= buffer_.Size()) return buffer_.Size();
    return buffer_.At(position) == '\r' && position + 1 < buffer_.Size() ? position + 2 : position + 1;
}

std::size_t ConsoleEdit::PreviousPosition(std::size_t position) const {
    if (position == 0) return 0;
    return position >= 2 && buffer_.At(position - 1) == '\n' && buffer_.At(position - 2) == '\r' ? position - 2
                                                                                                 : position - 1;
}

// Skips what is not a word first, crossing line breaks if need be, and then the word itself. In
// "ab  cd", 0 leads to 2, and 2 leads to 6.
std::size_t ConsoleEdit::WordEnd(std::size_t position) const {
    const std::size_t size = buffer_.Size();
    while (position < size && !IsWordByte(buffer_.At(position))) position = NextPosition(position);
    while (position < size && IsWordByte(buffer_.At(position))) ++position;
    return position;
}

// The mirror of WordEnd, looking at the byte in front of the position: in "ab  cd", 4 leads to 0.
std::size_t ConsoleEdit::WordStart(std::size_t position) const {
    while (position > 0 && !IsWordByte(buffer_.At(position - 1))) position = PreviousPosition(position);
    while (position > 0 && IsWordByte(buffer_.At(position - 1))) --position;
    return position;
}

// Walks from the start of the line, because a tab's width depends on the columns before it. In
// "a\tb" the position of "b" is 2 and its column 8. The cost grows with the distance from the
// line's start.
std::size_t ConsoleEdit::ColumnOf(std::size_t position) const {
    std::size_t column = 0;
    for (std::size_t p = buffer_.LineStart(buffer_.LineOf(position)); p < position; ++p) {
        column =
            buffer_.At(p) == '\t' ? (column / ConsoleBuffer::kTabColumns + 1) * ConsoleBuffer::kTabColumns : column + 1;
    }
    return column;
}

// The inverse of ColumnOf. For a tab reaching from column 1 to 8, column 4 gives the position
// before it (3 against 4 columns away) and column 5 the one after it. A column past the text gives
// the line's end, in front of the break.
std::size_t ConsoleEdit::PositionAtColumn(std::size_t line, std::size_t column) const {
    const std::size_t end = buffer_.LineEnd(line);
    std::size_t at = 0;
    std::size_t p = buffer_.LineStart(line);
    for (; p < end; ++p) {
        const std::size_t next =
            buffer_.At(p) == '\t' ? (at / ConsoleBuffer::kTabColumns + 1) * ConsoleBuffer::kTabColumns : at + 1;
        // The nearer edge of the character wins.
        if (column < next) return column - at <= next - column ? p : p + 1;
        at = next;
    }
    return p;
}

std::size_t ConsoleEdit::PositionAt(const QPoint& point) const {
    // Division rounds toward zero, so a point just above the viewport would land on row 0. With -1
    // a drag above the top reaches the line before the first visible one, and MoveCursor scrolls
    // to it.
    const long long row = point.y() < 0 ? -1 : point.y() / lineHeight_;
    const long long line =
        std::clamp<long long>(FirstVisibleLine() + row, 0, static_cast<long long>(buffer_.LineCount()) - 1);
    const double x = std::max(0.0, point.x() - kMargin + static_cast<double>(horizontalScrollBar()->value()));
    // Rounds to the nearest column edge: with columns 10 pixels wide, x = 14 gives column 1 and x
    // = 16 gives column 2.
    return PositionAtColumn(static_cast<std::size_t>(line), static_cast<std::size_t>(std::lround(x / columnWidth_)));
}

// Puts the caret at the snapped position; without select the anchor follows and the selection is
// gone.
void ConsoleEdit::MoveCursor(std::size_t position, bool select) {
    cursor_ = Snapped(position);
    if (!select) anchor_ = cursor_;
    // Up, Down and paging set keepColumn_ for one call, so that passing through a short line does
    // not lose the column the caret came from. Other moves set a new preferred column.
    if (!keepColumn_) preferredColumn_ = ColumnOf(cursor_);
    keepColumn_ = false;
    // Moving the caret ends a run of typing, so what is typed next starts its own undo step.
    // InsertBytes sets the flag again after its own call.
    if (!undo_.empty()) undo_.back().typing = false;
    EnsureCursorVisible();
    viewport()->update();
    NotifyCursorMoved();
}

void ConsoleEdit::SetSelection(std::size_t anchor, std::size_t cursor) {
    anchor_ = Snapped(anchor);
    MoveCursor(cursor, true);
}

QRect ConsoleEdit::CursorRect(std::size_t position) const {
    position = Snapped(position);
    const double x = static_cast<double>(ColumnOf(position)) * columnWidth_ + kMargin - horizontalScrollBar()->value();
    // The row is negative for a position above the view, so the rectangle may lie outside the
    // viewport.
    const auto row = static_cast<long long>(buffer_.LineOf(position)) - FirstVisibleLine();
    return QRect(static_cast<int>(std::floor(x)), static_cast<int>(row * lineHeight_), 1, lineHeight_);
}

QString ConsoleEdit::SelectedText() const {
    const std::size_t from = std::min(anchor_, cursor_);
    return ConsoleTextFromBytes(buffer_.Slice(from, std::max(anchor_, cursor_) - from));
}

// --- Character offsets -----------------------------------------------------
// Every break is the two bytes "\r\n" and one character "\n", so a position
// on line L is L characters further on than its offset.

std::size_t ConsoleEdit::CharacterOffset(std::size_t position) const {
    position = Snapped(std::min(position, buffer_.Size()));
    return position - buffer_.LineOf(position);
}

std::size_t ConsoleEdit::BytePosition(std::size_t offset) const {
    // The last line whose start is at or before the offset.
    std::size_t low = 0;
    std::size_t high = buffer_.LineCount() - 1;
    while (low < high) {
        // Rounded up, because low = middle would otherwise repeat without end once high is low +
        // 1. LineStart(middle) - middle is the offset of that line's start and grows with the
        // line, which is what makes the search valid.
        const std::size_t middle = low + (high - low + 1) / 2;
        if (buffer_.LineStart(middle) - middle <= offset) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return std::min(offset + low, buffer_.LineEnd(low));
}

QString ConsoleEdit::TextBetween(std::size_t from, std::size_t to) const {
    from = Snapped(std::min(from, buffer_.Size()));
    to = Snapped(std::min(to, buffer_.Size()));
    if (to <= from) return {};
    return ConsoleTextFromBytes(buffer_.Slice(from, to - from));
}

void ConsoleEdit::ShowPosition(std::size_t position) {
    // EnsureCursorVisible scrolls to cursor_, so the caret is lent to the wanted position and then
    // put back. Going through MoveCursor instead would change the selection and report a caret
    // move. Scrolling merely schedules a repaint, so the borrowed caret is not drawn.
    const std::size_t cursor = cursor_;
    cursor_ = Snapped(std::min(position, buffer_.Size()));
    EnsureCursorVisible();
    cursor_ = cursor;
    viewport()->update();
}

void ConsoleEdit::NotifyCursorMoved() {
    if (!QAccessible::isActive()) return;
    QAccessibleTextCursorEvent moved(this, static_cast<int>(CharacterOffset(cursor_)));
    QAccessible::updateAccessibility(&moved);
}

// Runs after the buffer has changed. The text in front of position is the same as before, so one
// offset holds for both events; the removed bytes must have been copied beforehand.
void ConsoleEdit::NotifyReplaced(std::size_t position, const std::string& removed, std::string_view inserted) {
    if (!QAccessible::isActive()) return;
    const int offset = static_cast<int>(CharacterOffset(position));
    if (!removed.empty()) {
        QAccessibleTextRemoveEvent gone(this, offset, ConsoleTextFromBytes(removed));
        QAccessible::updateAccessibility(&gone);
    }
    if (!inserted.empty()) {
        QAccessibleTextInsertEvent added(this, offset, ConsoleTextFromBytes(inserted));
        QAccessible::updateAccessibility(&added);
    }
}

// --- Dropped files ---------------------------------------------------------

void ConsoleEdit::SetAcceptsFileDrops(bool accepts) {
    acceptsFileDrops_ = accepts;
    setAcceptDrops(accepts);
    viewport()->setAcceptDrops(accepts);
}

void ConsoleEdit::dragEnterEvent(QDragEnterEvent* event) {
    if (acceptsFileDrops_ && !DroppedLocalFile(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
        return;
    }
    event->ignore();
}

void ConsoleEdit::dragMoveEvent(QDragMoveEvent* event) {
    if (acceptsFileDrops_ && !DroppedLocalFile(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
        return;
    }
    event->ignore();
}

void ConsoleEdit::dropEvent(QDropEvent* event) {
    const QString file = acceptsFileDrops_ ? DroppedLocalFile(event->mimeData()) : QString();
    if (file.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The console leaves its own text alone here; what happens with the file is up to the receiver
    // of the signal.
    emit FileDropped(file);
}

// --- Editing ---------------------------------------------------------------

void ConsoleEdit::Apply(std::size_t position, std::size_t length, std::string_view text) {
    // Copied before Replace drops the bytes. Caret and anchor are not adjusted in this method and
    // may lie past the new end until the caller moves them. If Replace throws, the revision and
    // the scroll bars keep their values.
    const std::string removed = QAccessible::isActive() ? buffer_.Slice(position, length) : std::string();
    buffer_.Replace(position, length, text);
    NotifyReplaced(position, removed, text);
    ++revision_;
    UpdateScrollBars();
    viewport()->update();
}

// On false, callers return before touching the caret or the undo lists, so those still match the
// text.
bool ConsoleEdit::TryApply(std::size_t position, std::size_t length, std::string_view text) {
    try {
        Apply(position, length, text);
        return true;
    } catch (const std::exception&) {
        // Too large for the console, or no memory: the text stays as it was
        // (an exception must not leave a key or paste handler).
        QApplication::beep();
        return false;
    }
}

// Replaces the selection, or inserts at the caret when there is none. The read-only test here
// covers typing, cut, paste and the range methods alike.
void ConsoleEdit::InsertBytes(std::string_view bytes, bool typing) {
    if (readOnly_) return;
    const std::size_t from = std::min(anchor_, cursor_);
    const std::size_t to = std::max(anchor_, cursor_);
    // Backspace at the start and Delete at the end arrive here with nothing to do, and must not
    // leave an empty undo step.
    if (from == to && bytes.empty()) return;
    std::string removed = buffer_.Slice(from, to - from);
    if (!TryApply(from, to - from, bytes)) return;
    redo_.clear();
    // Typing that continues right where the last typed step ended joins it. "a" typed at 5 makes a
    // step with position 5 and length 1, so "b" typed at 6 is appended, and one undo removes both.
    if (typing && from == to && !undo_.empty() && undo_.back().typing &&
        undo_.back().position + undo_.back().inserted.size() == from) {
        undo_.back().inserted.append(bytes);
    } else {
        Edit edit;
        edit.position = from;
        edit.removed = std::move(removed);
        edit.inserted = std::string(bytes);
        edit.anchorBefore = anchor_;
        edit.cursorBefore = cursor_;
        undo_.push_back(std::move(edit));
    }
    MoveCursor(from + bytes.size(), false);
    // Set after MoveCursor, which clears the flag. The list cannot be empty here, since a step was
    // either extended or added.
    undo_.back().typing = typing;
}

// The ends may come in either order, as InsertBytes sorts them.
void ConsoleEdit::ReplaceRange(std::size_t from, std::size_t to, std::string_view crlfBytes) {
    anchor_ = Snapped(std::min(from, buffer_.Size()));
    cursor_ = Snapped(std::min(to, buffer_.Size()));
    InsertBytes(crlfBytes);
}

// Takes the positions as they are, so they must not lie inside a break; the callers get them from
// PreviousPosition and NextPosition. Undoing the step brings the range back selected.
void ConsoleEdit::RemoveRange(std::size_t from, std::size_t to) {
    anchor_ = from;
    cursor_ = to;
    InsertBytes({});
}

void ConsoleEdit::undo() {
    if (undo_.empty()) return;
    Edit& last = undo_.back();
    // The step stays on the list until the buffer has changed, so an undo that fails for lack of
    // room can be tried again.
    if (!TryApply(last.position, last.inserted.size(), last.removed)) return;
    Edit edit = std::move(last);
    undo_.pop_back();
    anchor_ = edit.anchorBefore;
    // Called after pop_back, so it ends the typing run of the step that is now last, and later
    // typing does not join that one.
    MoveCursor(edit.cursorBefore, true);
    edit.typing = false;
    redo_.push_back(std::move(edit));
}

void ConsoleEdit::redo() {
    if (redo_.empty()) return;
    Edit& next = redo_.back();
    if (!TryApply(next.position, next.removed.size(), next.inserted)) return;
    Edit edit = std::move(next);
    redo_.pop_back();
    // Moved before the step is put back: the caret ends up behind the inserted text, and the step
    // keeps the cleared typing flag that undo gave it.
    MoveCursor(edit.position + edit.inserted.size(), false);
    undo_.push_back(std::move(edit));
}

void ConsoleEdit::copy() {
    if (HasSelection()) QApplication::clipboard()->setText(SelectedText());
}

void ConsoleEdit::cut() {
    // Tested before copying, so a cut on a read-only console leaves the clipboard as it was.
    if (!HasSelection() || readOnly_) return;
    copy();
    InsertBytes({});
}

void ConsoleEdit::paste() { InsertBytes(ConsoleBytesFromText(QApplication::clipboard()->text())); }

void ConsoleEdit::selectAll() {
    // Set directly rather than through MoveCursor, so the view does not jump to the end of the
    // text.
    anchor_ = 0;
    cursor_ = buffer_.Size();
    viewport()->update();
}

// --- Keys ------------------------------------------------------------------

bool ConsoleEdit::event(QEvent* event) {
    // The Tab key types a tab unless it moves the focus.
    if (event->type() == QEvent::KeyPress && !tabChangesFocus_) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // Called directly because QWidget's own event handling would use Tab to move the focus
            // before keyPressEvent saw it.
            keyPressEvent(key);
            return true;
        }
    }
    // Editing keys are the console's even where a shortcut would take them.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key == QKeySequence::Copy || key == QKeySequence::Paste || key == QKeySequence::Cut ||
            key == QKeySequence::Undo || key == QKeySequence::Redo || key == QKeySequence::SelectAll ||
            (!key->text().isEmpty() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))) {
            // Accepting the override makes Qt deliver the key as an ordinary key press instead of
            // triggering the shortcut.
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void ConsoleEdit::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Copy) return copy();
    if (event == QKeySequence::Cut) return cut();
    if (event == QKeySequence::Paste) return paste();
    if (event == QKeySequence::Undo) return undo();
    if (event == QKeySequence::Redo) return redo();
    if (event == QKeySequence::SelectAll) return selectAll();

    const bool shift = (event->modifiers() & Qt::ShiftModifier) != 0;
    const bool control = (event->modifiers() & Qt::ControlModifier) != 0;
    const std::size_t line = buffer_.LineOf(cursor_);
    // Moves to the target line at the preferred column, held within the first and last line. From
    // column 40 through a line of 10 characters, the caret stands at 10 and returns to 40 on the
    // next long line.
    auto toLine = [&](long long target) {
        target = std::clamp<long long>(target, 0, static_cast<long long>(buffer_.LineCount()) - 1);
        keepColumn_ = true;
        MoveCursor(PositionAtColumn(static_cast<std::size_t>(target), preferredColumn_), shift);
    };
    switch (event->key()) {
        case Qt::Key_Left:
            // With a selection and no Shift, Left goes to its start and Right to its end, without
            // a further step.
            return MoveCursor(control
                                  ? WordStart(cursor_)
                                  : (!shift && HasSelection() ? std::min(anchor_, cursor_) : PreviousPosition(cursor_)),
                              shift);
        case Qt::Key_Right:
            return MoveCursor(control ? WordEnd(cursor_)
                                      : (!shift && HasSelection() ? std::max(anchor_, cursor_) : NextPosition(cursor_)),
                              shift);
        case Qt::Key_Up: return toLine(static_cast<long long>(line) - 1);
        case Qt::Key_Down: return toLine(static_cast<long long>(line) + 1);
        case Qt::Key_PageUp:
            // The view moves a page before the caret does, so the caret keeps its row on the
            // screen where the text is long enough.
            verticalScrollBar()->setValue(verticalScrollBar()->value() - VisibleRows());
            return toLine(static_cast<long long>(line) - VisibleRows());
        case Qt::Key_PageDown:
            verticalScrollBar()->setValue(verticalScrollBar()->value() + VisibleRows());
            return toLine(static_cast<long long>(line) + VisibleRows());
        case Qt::Key_Home: return MoveCursor(control ? 0 : buffer_.LineStart(line), shift);
        case Qt::Key_End: return MoveCursor(control ? buffer_.Size() : buffer_.LineEnd(line), shift);
        default: break;
    }
    // Copying, selecting and moving the caret work on a read-only console; the keys below would
    // edit, so they are passed on.
    if (readOnly_) return event->ignore();
    switch (event->key()) {
        case Qt::Key_Backspace:
            if (HasSelection()) return InsertBytes({});
            // Takes both bytes of a break at once, which joins the two lines.
            return RemoveRange(PreviousPosition(cursor_), cursor_);
        case Qt::Key_Delete:
            if (HasSelection()) return InsertBytes({});
            return RemoveRange(cursor_, NextPosition(cursor_));
        case Qt::Key_Return:
        case Qt::Key_Enter: return InsertBytes("\r\n");
        case Qt::Key_Tab: return InsertBytes("\t", true);
        case Qt::Key_Backtab: return event->ignore();
        default: break;
    }
    const QString text = event->text();
    // The isPrint test keeps out keys whose text is a control character, such as Escape.
    if (!text.isEmpty() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && text.front().isPrint()) {
        return InsertBytes(ConsoleBytesFromText(text), true);
    }
    event->ignore();
}

// --- Mouse -----------------------------------------------------------------

void ConsoleEdit::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(event);
    if (focusPolicy() & Qt::ClickFocus) setFocus(Qt::MouseFocusReason);
    // Moves extend the selection just for a press that began in this console.
    selecting_ = true;
    MoveCursor(PositionAt(event->position().toPoint()), (event->modifiers() & Qt::ShiftModifier) != 0);
}

void ConsoleEdit::mouseMoveEvent(QMouseEvent* event) {
    if (!selecting_ || !(event->buttons() & Qt::LeftButton)) return;
    MoveCursor(PositionAt(event->position().toPoint()), true);
}

void ConsoleEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) selecting_ = false;
}

void ConsoleEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // Selects the run of word bytes around the click. Break bytes are not word bytes, so the run
    // stays on its line; where there is no word, the caret is placed and nothing is selected.
    const std::size_t at = PositionAt(event->position().toPoint());
    std::size_t from = at;
    std::size_t to = at;
    while (from > 0 && IsWordByte(buffer_.At(from - 1))) --from;
    while (to < buffer_.Size() && IsWordByte(buffer_.At(to))) ++to;
    anchor_ = from;
    MoveCursor(to, true);
}

void ConsoleEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    const bool selected = HasSelection();
    menu.addAction(tr("&Undo"), this, &ConsoleEdit::undo)->setEnabled(!readOnly_ && IsUndoAvailable());
    menu.addAction(tr("&Redo"), this, &ConsoleEdit::redo)->setEnabled(!readOnly_ && IsRedoAvailable());
    menu.addSeparator();
    menu.addAction(tr("Cu&t"), this, &ConsoleEdit::cut)->setEnabled(!readOnly_ && selected);
    menu.addAction(tr("&Copy"), this, &ConsoleEdit::copy)->setEnabled(selected);
    menu.addAction(tr("&Paste"), this, &ConsoleEdit::paste)->setEnabled(!readOnly_);
    menu.addAction(tr("Delete"), this, [this] { InsertBytes({}); })->setEnabled(!readOnly_ && selected);
    menu.addSeparator();
    menu.addAction(tr("Select All"), this, &ConsoleEdit::selectAll);
    // exec returns once the menu is closed, so the menu can live on the stack and its entries keep
    // the states worked out when it opened.
    menu.exec(event->globalPos());
}

void ConsoleEdit::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // The caret is drawn just while the console has the focus, so gaining or losing it needs a
    // repaint.
    viewport()->update();
}

void ConsoleEdit::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

// --- Painting --------------------------------------------------------------

void ConsoleEdit::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(viewport());
    painter.setFont(font());
    const QPalette& colours = palette();
    painter.fillRect(viewport()->rect(), colours.brush(QPalette::Base));
    // The text's x coordinate at the left edge of the viewport, -4 when not scrolled, which is why
    // firstColumn is held at 0. With 8-pixel columns, a scroll value of 100 and a width of 400, it
    // is 96 and the columns run from 12 up to, but not including, 63.
    const double xOffset = horizontalScrollBar()->value() - kMargin;
    const int width = viewport()->width();
    const auto firstColumn = static_cast<std::size_t>(std::max(0.0, xOffset / columnWidth_));
    const auto lastColumn = static_cast<std::size_t>((xOffset + width) / columnWidth_) + 1;
    const std::size_t selectionFrom = std::min(anchor_, cursor_);
    const std::size_t selectionTo = std::max(anchor_, cursor_);
    const std::size_t first = static_cast<std::size_t>(FirstVisibleLine());
    // One row more than VisibleRows, for the line cut off at the bottom.
    const std::size_t last = std::min(buffer_.LineCount(), first + static_cast<std::size_t>(VisibleRows()) + 1);

    for (std::size_t line = first; line < last; ++line) {
        const int top = static_cast<int>(line - first) * lineHeight_;
        const std::size_t start = buffer_.LineStart(line);
        const std::size_t end = buffer_.LineEnd(line);

        // The columns in view, tabs widened to their stop.
        QString shown;
        std::size_t column = 0;
        // Stops at the right edge, so the unseen rest of a very long line costs nothing here.
        for (std::size_t p = start; p < end && column < lastColumn; ++p) {
            const char c = buffer_.At(p);
            const std::size_t next =
                c == '\t' ? (column / ConsoleBuffer::kTabColumns + 1) * ConsoleBuffer::kTabColumns : column + 1;
            // Starts at firstColumn for a tab that begins left of the view, so just its visible
            // part becomes spaces.
            for (std::size_t k = std::max(column, firstColumn); k < next && k < lastColumn; ++k) {
                shown += c == '\t' ? QChar(u' ') : Shown(c);
            }
            column = next;
        }
        const QPointF origin(static_cast<double>(firstColumn) * columnWidth_ - xOffset, top + ascent_);
        painter.setPen(colours.color(QPalette::Text));
        // A selection that starts at the line's end still counts, because it covers the break. One
        // that ends at the line's start does not reach into the line.
        if (!(selectionFrom < selectionTo && selectionFrom <= end && selectionTo > start)) {
            painter.drawText(origin, shown);
            continue;
        }
        // A selection running through the line break marks one column past the text.
        const std::size_t from = selectionFrom <= start ? 0 : ColumnOf(selectionFrom);
        const std::size_t to = selectionTo > end ? ColumnOf(end) + 1 : ColumnOf(selectionTo);
        const QRectF band(static_cast<double>(from) * columnWidth_ - xOffset, top,
                          static_cast<double>(to - from) * columnWidth_, lineHeight_);
        painter.fillRect(band, colours.brush(QPalette::Highlight));
        // The text is drawn whole in the normal colour and then again in the highlight colour,
        // clipped to the band, so glyphs keep their places at the selection's edges.
        painter.drawText(origin, shown);
        painter.save();
        painter.setClipRect(band);
        painter.setPen(colours.color(QPalette::HighlightedText));
        painter.drawText(origin, shown);
        painter.restore();
    }

    if (hasFocus()) {
        const std::size_t line = buffer_.LineOf(cursor_);
        // Painted last so that it lies over text and selection, and skipped when its line is out
        // of view.
        if (line >= first && line < last) painter.fillRect(CursorRect(cursor_), colours.color(QPalette::Text));
    }
}
