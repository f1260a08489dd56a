// What a desktop user expects of the window: the usual shortcuts, menus that
// open with Alt and a letter, a file dropped on the input console loaded into
// it, and what a screen reader gets through Qt's accessibility: the consoles'
// text, caret and selection, editing of the input console, and every control
// named after its label.

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QUrl>

#include "app/chart_view.h"
#include "window_test_support.h"

namespace {
QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// Drags a file over a console and drops it there; whether the drop was taken.
bool DropFile(ConsoleEdit& console, const QString& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at = console.viewport()->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(console.viewport(), &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(console.viewport(), &drop);
    return drop.isAccepted();
}
}  // namespace

class TestWindowAccess : public WindowTestCase {
    Q_OBJECT
private slots:
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    void shortcutsRunTheirCommands() {
        ShowActive();
        QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
        QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(dialogs->asked, (std::vector<QString>{"dlgOpen", "dlgSave"}));
        QVERIFY(errors->shown.empty());
        QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!window->isVisible());
    }

    void altAndALetterOpenTheMenus_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("key");
        QTest::newRow("File") << "piFile" << int(Qt::Key_F);
        QTest::newRow("Graph") << "piGraph" << int(Qt::Key_G);
        QTest::newRow("Help") << "piHelp" << int(Qt::Key_H);
    }

    void altAndALetterOpenTheMenus() {
        QFETCH(QString, menu);
        QFETCH(int, key);
        ShowActive();
        auto* shown = Find<QMenu>(*window, menu);
        QCOMPARE(QKeySequence::mnemonic(shown->title()), QKeySequence(Qt::ALT | Qt::Key(key)));
        QTest::keyClick(window.get(), Qt::Key(key), Qt::AltModifier);
        QTRY_VERIFY(shown->isVisible());
        shown->hide();
    }

    // The commands the layout hides get neither a key nor a letter.
    void hiddenCommandsHaveNoTrigger() {
        auto* algorithms = Find<QMenu>(*window, "piAlgorithms");
        QVERIFY(!algorithms->menuAction()->isVisible());
        QVERIFY(QKeySequence::mnemonic(algorithms->title()).isEmpty());
        for (QAction* item : algorithms->actions()) QVERIFY(item->shortcut().isEmpty());
        for (const char* name : {"ac2Satisfiability", "acStronglyConnectedComponents", "acBiconnectedComponents",
                                 "acMaximalIndependentSet"})
            QVERIFY(FindAction(*window, name)->shortcut().isEmpty());
    }

    // As Load Data File does; the output console takes no drop.
    void droppedFileLoadsIntoTheInputConsole() {
        const QString path = Path("dropped.net");
        WriteFile(path, "*Vertices 2\n*Edges\n1 2\n");
        QVERIFY(DropFile(*Input(), path));
        QCOMPARE(Input()->Bytes(), std::string_view("*Vertices 2\r\n*Edges\r\n1 2\r\n"));
        QVERIFY(errors->shown.empty());
        QVERIFY(dialogs->asked.empty());
        // The network from that text is titled after the file, as after Load Data File.
        Trigger("acCreateNetworkFromInput");
        Trigger("acShowDegreeStatistics");
        QCOMPARE(Find<ChartView>(*window, "DEGREE")->TitleLine(), QString("dropped"));

        // The output console is the window's: a file dropped there opens as
        // a network, the input console keeping its text.
        auto* output = Find<ConsoleEdit>(*window, "OUTPUT");
        QVERIFY(DropFile(*output, path));
        QCOMPARE(Input()->Bytes(), std::string_view("*Vertices 2\r\n*Edges\r\n1 2\r\n"));
        QCOMPARE(Find<ChartView>(*window, "DEGREE")->TitleLine(), QString("dropped.net"));

        // A file that cannot be read says so, as Load Data File does.
        QVERIFY(DropFile(*Input(), Path("missing.net")));
        QCOMPARE(errors->shown.size(), std::size_t{1});
        QVERIFY(errors->shown.front().text.startsWith("Cannot open file "));
    }

    void consolesReadByAScreenReader() {
        Input()->setPlainText("*Vertices 3\nab\n\ncd");
        QAccessibleInterface* input = Accessible(Input());
        QVERIFY(input != nullptr);
        QCOMPARE(input->role(), QAccessible::EditableText);
        QCOMPARE(input->text(QAccessible::Name), QString("INPUT CONSOLE"));
        QAccessibleTextInterface* text = input->textInterface();
        QVERIFY(text != nullptr);
        QCOMPARE(text->characterCount(), 18);
        QCOMPARE(text->text(0, text->characterCount()), QString("*Vertices 3\nab\n\ncd"));
        QCOMPARE(text->text(12, 16), QString("ab\n\n"));

        // Caret and selection by character offset, "\n" counting one.
        text->setCursorPosition(16);
        QCOMPARE(text->cursorPosition(), 16);
        QCOMPARE(Input()->CursorPosition(), std::size_t{16 + 3});  // three "\r\n" before it
        text->setSelection(0, 12, 14);
        int start = 0;
        int end = 0;
        QCOMPARE(text->selectionCount(), 1);
        text->selection(0, &start, &end);
        QCOMPARE(std::make_pair(start, end), std::make_pair(12, 14));
        QCOMPARE(Input()->SelectedText(), QString("ab"));

        // Editing, as one undo step each.
        QAccessibleEditableTextInterface* editing = input->editableTextInterface();
        QVERIFY(editing != nullptr);
        editing->insertText(15, "x\ny");
        QCOMPARE(Input()->toPlainText(), QString("*Vertices 3\nab\nx\ny\ncd"));
        editing->deleteText(0, 1);
        QCOMPARE(Input()->toPlainText(), QString("Vertices 3\nab\nx\ny\ncd"));
        editing->replaceText(0, 8, "Edges");
        QCOMPARE(Input()->toPlainText(), QString("Edges 3\nab\nx\ny\ncd"));
        Input()->undo();
        QCOMPARE(Input()->toPlainText(), QString("Vertices 3\nab\nx\ny\ncd"));

        // The output console is read, not edited, this way.
        auto* outputConsole = Find<ConsoleEdit>(*window, "OUTPUT");
        outputConsole->appendPlainText("Done.");
        QAccessibleInterface* output = Accessible(outputConsole);
        QCOMPARE(output->text(QAccessible::Name), QString("OUTPUT CONSOLE"));
        QCOMPARE(output->textInterface()->text(0, output->textInterface()->characterCount()), QString("Done."));
        QVERIFY(output->editableTextInterface() == nullptr);
        QVERIFY(output->state().readOnly);
    }

    // Spin edits and drop-down lists by their labels; buttons and check boxes
    // by their captions.
    void controlsNamedAfterTheirLabels() {
        int named = 0;
        for (QLabel* label : Find<QWidget>(*window, "SCROLLMAX")->findChildren<QLabel*>()) {
            if (label->buddy() == nullptr) continue;
            QAccessibleInterface* control = Accessible(label->buddy());
            // The label relation, which screen readers on Linux read out for
            // every control; a drop-down list's name there is its current item.
            bool labelled = false;
            for (const auto& [other, relation] : control->relations(QAccessible::Label)) {
                labelled = labelled || other->text(QAccessible::Name) == label->text();
            }
            QVERIFY2(labelled, qPrintable(label->text()));
            if (qobject_cast<QComboBox*>(label->buddy()) == nullptr) {
                QCOMPARE(control->text(QAccessible::Name), label->text());
            }
            ++named;
        }
        QCOMPARE(named, 7);
        for (QWidget* control : window->findChildren<QWidget*>()) {
            const bool needsName = qobject_cast<QAbstractSpinBox*>(control) != nullptr ||
                                   qobject_cast<QComboBox*>(control) != nullptr ||
                                   qobject_cast<QAbstractButton*>(control) != nullptr;
            if (!needsName || !control->isVisibleTo(window.get())) continue;
            QVERIFY2(!Accessible(control)->text(QAccessible::Name).isEmpty(), qPrintable(control->objectName()));
        }
        for (const char* page : {"sgDegreeTable", "DEGREE", "AGE"})
            QVERIFY(!Accessible(Find<QWidget>(*window, page))->text(QAccessible::Name).isEmpty());
    }
};

QTEST_MAIN(TestWindowAccess)
#include "test_window_access.moc"
