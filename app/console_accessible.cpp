/*
 * Answers accessibility queries about a console by turning character offsets into the console's
 * byte positions and back. Qt asks the registered factory for an interface, and the factory wraps
 * the console in an adapter that keeps no text, caret or selection of its own, so answers come
 * from the widget's present state. Incoming offsets pass through Position(), outgoing ones through
 * Offset(), and edits of every kind end in replaceText().
 */
#include "app/console_accessible.h"

#include <QAccessibleWidget>
#include <algorithm>

#include "app/console_edit.h"
#include "app/console_text_codec.h"

namespace {

class ConsoleAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit ConsoleAccessible(ConsoleEdit* console) : QAccessibleWidget(console, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The caller gets a bare void*, so each cast must pick the matching base subobject; a
        // plain `this` could point at the wrong one. The editing interface is withheld while the
        // console does not offer editing, in step with state().
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface && Console()->OffersAccessibleEditing()) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.multiLine = true;
        s.selectableText = true;
        s.editable = Console()->OffersAccessibleEditing();
        s.readOnly = !s.editable;
        return s;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return Console()->toPlainText();
        return QAccessibleWidget::text(kind);
    }

    // --- QAccessibleTextInterface; offsets count characters of the "\n" text.

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || selectionCount() == 0) return;
        // The anchor lies behind the caret after a backward selection, so the two are put in order
        // before they are reported.
        const std::size_t a = Console()->AnchorPosition();
        const std::size_t c = Console()->CursorPosition();
        *startOffset = Offset(std::min(a, c));
        *endOffset = Offset(std::max(a, c));
    }
    int selectionCount() const override { return Console()->AnchorPosition() != Console()->CursorPosition() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override {
        // Collapsing both ends onto the caret drops the selection and leaves the caret where it
        // is.
        if (selectionIndex == 0) Console()->SetSelection(Console()->CursorPosition(), Console()->CursorPosition());
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex != 0) return;
        Console()->SetSelection(Position(startOffset), Position(endOffset));
    }
    int cursorPosition() const override { return Offset(Console()->CursorPosition()); }
    void setCursorPosition(int position) override {
        const std::size_t at = Position(position);
        Console()->SetSelection(at, at);
    }
    QString text(int startOffset, int endOffset) const override {
        return Console()->TextBetween(Position(startOffset), Position(endOffset));
    }
    int characterCount() const override { return static_cast<int>(Console()->CharacterCount()); }
    QRect characterRect(int offset) const override {
        const QRect caret = Console()->CursorRect(Position(offset));
        // The width is that of an M whatever the character is, so the end of the text, where no
        // character stands, still gets a box.
        const int width = Console()->fontMetrics().horizontalAdvance(QLatin1Char('M'));
        const QRect inViewport(caret.topLeft(), QSize(width, caret.height()));
        return QRect(Console()->viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = Console()->viewport()->mapFromGlobal(point);
        if (!Console()->viewport()->rect().contains(local)) return -1;
        return Offset(Console()->PositionAt(local));
    }
    void scrollToSubstring(int startIndex, int /*endIndex*/) override { Console()->ShowPosition(Position(startIndex)); }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

    // --- QAccessibleEditableTextInterface

    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        // Checked again here because a client may still hold the interface from a time when
        // editing was offered.
        if (!Console()->OffersAccessibleEditing()) return;
        Console()->ReplaceRange(Position(startOffset), Position(endOffset), ConsoleBytesFromText(text));
    }

private:
    ConsoleEdit* Console() const { return static_cast<ConsoleEdit*>(widget()); }
    int Offset(std::size_t position) const { return static_cast<int>(Console()->CharacterOffset(position)); }
    std::size_t Position(int offset) const {
        // Clamping comes before the cast, since a negative int would turn into a huge size_t. With
        // 12 characters, -1 gives 0 and 40 gives 12.
        return Console()->BytePosition(static_cast<std::size_t>(std::clamp(offset, 0, characterCount())));
    }
};

QAccessibleInterface* ConsoleFactory(const QString& className, QObject* object) {
    // Qt also tries the names of base classes, so a class derived from ConsoleEdit is served too.
    // The null returned for other objects lets Qt go on looking; a returned adapter belongs to Qt.
    if (className == QLatin1String("ConsoleEdit") && object != nullptr && object->isWidgetType()) {
        return new ConsoleAccessible(static_cast<ConsoleEdit*>(object));
    }
    return nullptr;
}

}  // namespace

void InstallConsoleAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&ConsoleFactory);
        return true;
    }();
    (void)installed;
}
