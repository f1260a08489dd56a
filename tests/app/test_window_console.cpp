// The consoles as a user edits them (typing, selection, clipboard, undo,
// Tab), their store checked against a plain string on random edits, Load and
// Save Data File at the byte level, and Show Degree Statistics.

#include <QApplication>
#include <QChart>
#include <QClipboard>
#include <QLineSeries>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "app/chart_envelope.h"
#include "app/chart_image.h"
#include "app/chart_view.h"
#include "app/console_buffer.h"
#include "app/console_edit.h"
#include "app/console_file.h"
#include "app/degree_table_model.h"
#include "network/console_text.h"
#include "stats/degree_table.h"
#include "svg_reading.h"
#include "window_test_support.h"

namespace {
// Line starts found the plain way: after every "\n".
std::vector<std::size_t> PlainLineStarts(const std::string& text) {
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') starts.push_back(i + 1);
    }
    return starts;
}

// The widest line of a text, counted the plain way: a tab moves to the next
// multiple of eight columns.
std::size_t PlainWidest(const std::string& text) {
    std::size_t widest = 0;
    std::size_t column = 0;
    for (const char c : text) {
        // A CR takes no column, so "ab\r\n" is two columns wide, not three.
        if (c == '\r') continue;
        if (c == '\n') {
            column = 0;
            continue;
        }
        // A tab moves on even when the column is already a multiple of eight: from column 1 it
        // goes to 8, from column 8 to 16. So "a\tb" counts 1, 8, 9.
        column = c == '\t' ? (column / 8 + 1) * 8 : column + 1;
        widest = std::max(widest, column);
    }
    return widest;
}

// A random piece of console text: letters, tabs and "\r\n" breaks.
std::string RandomPiece(QRandomGenerator& random, int longest) {
    std::string piece;
    // The length counts draws, not bytes. It may be 0, which gives an empty piece, and as a break
    // adds two bytes a piece can be up to twice as long as asked.
    const int length = static_cast<int>(random.bounded(longest + 1));
    for (int i = 0; i < length; ++i) {
        const int kind = static_cast<int>(random.bounded(10));
        // One draw in ten is a break and one in ten a tab. The break goes in as a whole, so a
        // piece never holds a lone CR or LF.
        if (kind == 0) {
            piece += "\r\n";
        } else if (kind == 1) {
            piece += '\t';
        } else {
            piece += static_cast<char>('a' + random.bounded(26));
        }
    }
    return piece;
}

// A random position between characters, never inside a "\r\n".
std::size_t RandomPosition(QRandomGenerator& random, const std::string& text) {
    // The bound is the size plus one because the end of the text is a position too; an empty text
    // gives 0.
    std::size_t p = static_cast<std::size_t>(random.bounded(static_cast<quint64>(text.size() + 1)));
    // A CR in these texts is followed by its LF, so a position right behind a CR lies inside a
    // break. Stepping back one puts it before the break. Without this an edit could split a break,
    // and the plain string would hold a lone CR or LF.
    if (p > 0 && p < text.size() && text[p - 1] == '\r') --p;
    return p;
}
}  // namespace

// Qt Test calls the private void slots one by one, each on a window of its own. The tests reach
// the window through the base class: Input() and Find() give its widgets, Trigger() fires an
// action by name, dialogs->answers holds the paths the file dialogs return, in order, and
// errors->shown collects the messages that came up.
class TestWindowConsole : public WindowTestCase {
    Q_OBJECT
private:
    // The bytes keep their "\r\n" breaks, where toPlainText() gives "\n". The copy stays as it was
    // when the console is edited afterwards.
    std::string InputBytes() { return std::string(Input()->Bytes()); }

    // Shows the input page and gives its console the keyboard.
    ConsoleEdit* FocusedInput() {
        // A widget takes the keyboard only while it is visible in an active window, so the page is
        // chosen and the window shown before setFocus(). The window system may activate the window
        // later; a test that depends on the focus itself waits for hasFocus().
        Find<QTabWidget>(*window, "PC")->setCurrentIndex(0);
        window->show();
        window->activateWindow();
        ConsoleEdit* input = Input();
        input->setFocus();
        return input;
    }

    // A point just right of the gap before the byte at position.
    QPoint PointOf(ConsoleEdit* console, std::size_t position) {
        // The rectangle is in viewport coordinates, so the point is meant for events sent to the
        // viewport. One pixel to the right keeps it on the near side of the following character,
        // and the centre keeps it inside the line's height.
        const QRect cursor = console->CursorRect(position);
        return QPoint(cursor.left() + 1, cursor.center().y());
    }

private slots:
    // Qt Test calls init() before and cleanup() after each test function and each data row, also
    // when a check failed, so no text, selection or undo step passes from one test to the next.
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    // --- The store -------------------------------------------------------

    // A cleared or replaced console lets go of the large text it held.
    void storeFreesALargeTextWhenReplaced() {
        // Two lines of 1 MiB and a break, 2097154 bytes in all, far above the 64 KiB allowed after
        // the replacement.
        const std::string large = std::string(1 << 20, 'x') + "\r\n" + std::string(1 << 20, 'y');
        for (const std::string& next : {std::string(), std::string("1 2\r\n"), std::string(1000, 'z')}) {
            ConsoleBuffer buffer;
            buffer.Assign(large);
            QVERIFY(buffer.StoreBytes() >= large.size());
            // The second Assign() goes to the same buffer. Keeping the old capacity would still
            // give the right text, so the size of the store is checked as well.
            buffer.Assign(next);
            QCOMPARE(std::string(buffer.Text()), next);
            QVERIFY2(buffer.StoreBytes() < 64 * 1024, qPrintable(QString::number(buffer.StoreBytes())));
        }
    }

    void storeFollowsAPlainStringThroughRandomEdits() {
        // The fixed seed gives the same edits on each run, so a failure can be repeated.
        QRandomGenerator random(20261216);
        for (int round = 0; round < 200; ++round) {
            std::string plain = RandomPiece(random, 40);
            ConsoleBuffer buffer;
            buffer.Assign(plain);
            // The widest line only grows with edits: the widest of every text so far.
            std::size_t widest = PlainWidest(plain);
            QCOMPARE(buffer.WidestLine(), widest);
            for (int step = 0; step < 30; ++step) {
                const std::size_t from = RandomPosition(random, plain);
                std::size_t to = RandomPosition(random, plain);
                // Positions drawn in the wrong order become an empty range at from, a plain
                // insertion. The next line turns a further third of the edits into insertions, so
                // that the text does not shrink away.
                if (to < from) to = from;
                if (random.bounded(3) == 0) to = from;
                const std::string inserted = RandomPiece(random, 12);
                // Both ends of the range lie outside breaks and the inserted piece holds whole
                // ones, so the plain string keeps pure "\r\n" breaks after each step, as the line
                // starts and widths counted here expect.
                buffer.Replace(from, to - from, inserted);
                plain.replace(from, to - from, inserted);
                widest = std::max(widest, PlainWidest(plain));
                QCOMPARE(buffer.WidestLine(), widest);

                // Reading a line start or a byte is what moves nothing; read
                // before and after closing the gap.
                const std::vector<std::size_t> starts = PlainLineStarts(plain);
                QCOMPARE(buffer.Size(), plain.size());
                QCOMPARE(buffer.LineCount(), starts.size());
                for (std::size_t line = 0; line < starts.size(); ++line) {
                    QCOMPARE(buffer.LineStart(line), starts[line]);
                    // A line start is the edge case of LineOf(): the byte right behind a break
                    // belongs to the new line, not to the one before it. For an empty last line
                    // this asks for the position at the very end of the text.
                    QCOMPARE(buffer.LineOf(starts[line]), line);
                }
                for (std::size_t p = 0; p < plain.size(); ++p) QCOMPARE(buffer.At(p), plain[p]);
                // Text() hands out the whole text in one piece, so it is read on steps 0, 7, 14,
                // 21 and 28 only. On the steps between, the next edit meets the store as the last
                // one left it.
                if (step % 7 == 0) QCOMPARE(std::string(buffer.Text()), plain);
                const std::size_t slice = RandomPosition(random, plain);
                // The slice runs from a random position to the end, across the gap if it lies
                // behind that position. At the end of the text both sides give an empty string.
                QCOMPARE(buffer.Slice(slice, plain.size() - slice), plain.substr(slice));
            }
        }
    }

    // The widest line after one edit: text typed into a line, lines added
    // behind it, a break removed. The horizontal scroll range is this width.
    void storeMeasuresTheLinesAnEditMakes_data() {
        // Each row is a text, one Replace() on it (position, bytes removed, bytes inserted) and
        // the widest line expected afterwards. Positions count bytes, with a break as two.
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("removed");
        QTest::addColumn<QByteArray>("inserted");
        QTest::addColumn<int>("widest");
        QTest::newRow("typed at the end") << QByteArray("ab") << 2 << 0 << QByteArray("cdefgh") << 8;
        // The line becomes "a123456789bc", 12 columns: the parts on both sides of the insertion
        // count, not just the typed text.
        QTest::newRow("typed inside a line") << QByteArray("abc\r\nd") << 1 << 0 << QByteArray("123456789") << 12;
        QTest::newRow("a tab typed") << QByteArray("a") << 1 << 0 << QByteArray("\tb") << 9;
        QTest::newRow("a long line appended") << QByteArray("ab") << 2 << 0 << QByteArray("\r\nlong line") << 9;
        QTest::newRow("long lines appended")
            << QByteArray("ab") << 2 << 0 << QByteArray("\r\nabcdef\r\nabcdefghijkl") << 12;
        QTest::newRow("a line put in front") << QByteArray("ab") << 0 << 0 << QByteArray("12345\r\n") << 5;
        // The break cuts the old line, so the text becomes "abxyz" and "uvwxyzcd". The widest, 8,
        // is the last inserted line together with the old tail "cd".
        QTest::newRow("a break inside a line") << QByteArray("abcd") << 2 << 0 << QByteArray("xyz\r\nuvwxyz") << 8;
        // Removing the two bytes of the break joins two lines of four columns into "abcdefgh".
        // Nothing was inserted, yet the width grows to 8.
        QTest::newRow("a break removed") << QByteArray("abcd\r\nefgh") << 4 << 2 << QByteArray() << 8;
        QTest::newRow("a line replaced by two")
            << QByteArray("x\r\nabc") << 3 << 3 << QByteArray("123\r\n1234567") << 7;
        // The text is now one column wide, but the width stays at 10 because edits never lower it.
        QTest::newRow("a shorter text keeps the width") << QByteArray("abcdefghij") << 0 << 10 << QByteArray("x") << 10;
    }
    void storeMeasuresTheLinesAnEditMakes() {
        QFETCH(QByteArray, before);
        QFETCH(int, position);
        QFETCH(int, removed);
        QFETCH(QByteArray, inserted);
        ConsoleBuffer buffer;
        buffer.Assign(before.toStdString());
        buffer.Replace(static_cast<std::size_t>(position), static_cast<std::size_t>(removed), inserted.toStdString());
        // QTEST compares with the "widest" column of the current row.
        QTEST(static_cast<int>(buffer.WidestLine()), "widest");
    }

    void loadedBreaksMatchTheSharedRule() {
        QRandomGenerator random(7);
        // Two of the five characters are break bytes, so short texts are full of lone CRs, lone
        // LFs, "\r\n" pairs, "\n\r" and runs of them.
        const char alphabet[] = {'a', '\r', '\n', '\t', 'b'};
        for (int round = 0; round < 500; ++round) {
            std::string text;
            const int length = static_cast<int>(random.bounded(30));
            for (int i = 0; i < length; ++i) text += alphabet[random.bounded(5)];
            // One function changes its argument and the other returns a new string, so the first
            // works on a copy and both start from the same text.
            std::string inPlace = text;
            NormalizeLineBreaksInPlace(inPlace);
            QCOMPARE(inPlace, nexorin::NormalizeLineBreaks(text));
        }
    }

    // Every column keeps its first, last, lowest and highest point, at most
    // four, in their order; the columns are found here by a plain scan.
    void envelopeKeepsTheShapeOfEveryColumn() {
        QRandomGenerator random(99);
        for (int round = 0; round < 200; ++round) {
            const bool logarithmic = random.bounded(2) == 1;
            QList<QPointF> points;
            // A logarithmic axis needs x above zero, so those points start at 1. Linear ones start
            // between -5 and 5, so that some begin left of the range.
            double x = logarithmic ? 1 : random.bounded(10.0) - 5;
            const int count = static_cast<int>(random.bounded(400));
            for (int i = 0; i < count; ++i) {
                // x never decreases, and a third of the steps repeat it, which stacks points at
                // one x. The checks below need this order: it makes the points of one column a
                // single unbroken run.
                x += random.bounded(3) == 0 ? 0 : random.bounded(2.0);
                points.append(QPointF(x, random.bounded(100.0)));
            }
            // Both ranges are narrower than the longest runs of points, so points can lie before,
            // inside and behind the range. On the logarithmic axis 2 to 64 spans five doublings.
            const double from = logarithmic ? 2 : 0;
            const double to = logarithmic ? 64 : 50;
            const int columns = 1 + static_cast<int>(random.bounded(40));
            const QList<QPointF> kept = VisibleEnvelope(points, from, to, columns, logarithmic);

            // Plain columns: -1 left of the range, columns right of it.
            std::vector<long long> columnOf;
            for (const QPointF& p : points) {
                // The position as a fraction of the range, 0 at the left edge and 1 at the right.
                // With x = 8 on the logarithmic range this is (3 - 1) / (6 - 1) = 0.4, which is
                // column 4 of 10.
                const double t = logarithmic ? (std::log2(p.x()) - std::log2(from)) / (std::log2(to) - std::log2(from))
                                             : (p.x() - from) / (to - from);
                // A point exactly on the right edge has t = 1 and so counts as right of the range.
                // The points outside form one run on each side and are held to the same rule as a
                // column.
                columnOf.push_back(t < 0 ? -1
                                         : (t * columns >= columns ? columns : static_cast<long long>(t * columns)));
            }
            // kept is a subsequence of points; note which indices it took.
            std::vector<bool> taken(points.size(), false);
            // This index only moves forward. A kept point that is out of order, changed or used
            // twice finds no match ahead, runs off the end and fails the check.
            qsizetype at = 0;
            for (const QPointF& p : kept) {
                while (at < points.size() && points[at] != p) ++at;
                QVERIFY(at < points.size());
                taken[static_cast<std::size_t>(at++)] = true;
            }
            // Each pass takes one column, the run of points with equal column numbers from i up to
            // end. The run holds at least point i, so end - 1 is valid and the loop moves on. With
            // no points there is nothing to check.
            for (qsizetype i = 0; i < points.size();) {
                qsizetype end = i;
                double low = points[i].y(), high = low;
                bool lowKept = false, highKept = false;
                int keptHere = 0;
                while (end < points.size() && columnOf[end] == columnOf[i]) {
                    low = std::min(low, points[end].y());
                    high = std::max(high, points[end].y());
                    ++end;
                }
                for (qsizetype k = i; k < end; ++k) {
                    if (!taken[k]) continue;
                    ++keptHere;
                    // Compared by value: when several points share the lowest or highest y,
                    // keeping one of them is enough.
                    lowKept = lowKept || points[k].y() == low;
                    highKept = highKept || points[k].y() == high;
                }
                // A run of one point is its own first, last, lowest and highest, so that point
                // must be kept.
                QVERIFY(taken[i] && taken[end - 1]);
                QVERIFY(lowKept && highKept);
                QVERIFY(keptHere <= 4);
                i = end;
            }
        }
    }

    // More points than pixel columns: the chart draws their envelope, its
    // series keeps every point; few points are drawn as they are.
    void chartDrawsManyPointsByTheirEnvelope() {
        ChartView view("AGE", "Series2");
        view.resize(600, 400);
        view.show();
        // The plot area gets its real width once the window is laid out, and the number of columns
        // checked below comes from it.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        for (bool logarithmic : {true, false}) {
            view.SetLogarithmic(logarithmic);
            std::vector<nexorin::ChartPoint> points;
            // The heights run through 1 to 100 in steps of 19, wrapping round (1, 20, 39, 58, 77,
            // 96, 15), so neighbours differ widely and a column with many points has a clear low
            // and high. The largest product, 19999 * 7919, still fits an int.
            for (int i = 0; i < 20000; ++i) points.push_back({static_cast<double>(i), 1.0 + (i * 7919) % 100});
            view.SetPoints(points);
            QCOMPARE(view.Series()->count(), 20000);
            // The chart can hold series that are hidden, so what is drawn is found by visibility.
            // Exactly one may be visible, or the full series would be painted along with its
            // envelope.
            QList<QAbstractSeries*> drawn;
            for (QAbstractSeries* series : view.chart()->series()) {
                if (series->isVisible()) drawn << series;
            }
            QCOMPARE(drawn.size(), 1);
            const int columns = static_cast<int>(view.chart()->plotArea().width());
            const int count = static_cast<QLineSeries*>(drawn.front())->count();
            // At most four points for each column, with two columns to spare for the points
            // outside the range and the rounding of the width. The lower bound catches an envelope
            // that drops too much of the curve.
            QVERIFY2(count <= 4 * (columns + 2) && count >= columns, qPrintable(QString::number(count)));

            // The same view goes from many points to few, so the switch back from the envelope is
            // covered too.
            points.resize(50);
            view.SetPoints(points);
            QVERIFY(view.chart()->series().contains(view.DrawnSeries()));
            QVERIFY(view.DrawnSeries()->isVisible());
            // The first point has x = 0, which has no place on a logarithmic axis, so 49 of the 50
            // are drawn there.
            QCOMPARE(view.DrawnSeries()->count(), logarithmic ? 49 : 50);
        }
    }

    // Ten thousand and a million vertices on the base-2 axis: each label drawn
    // in full (Qt Charts cuts labels that do not fit side by side to "1...").
    void chartLabelsOfManyVerticesStayWhole_data() {
        // lastLabel is the first power of two at or above the number of vertices, where the axis
        // is to end: 2^14 = 16384 for 10000 and 2^20 = 1048576 for a million.
        QTest::addColumn<double>("vertices");
        QTest::addColumn<double>("lastLabel");
        QTest::newRow("10^4") << 10000.0 << 16384.0;
        QTest::newRow("10^6") << 1000000.0 << 1048576.0;
    }
    void chartLabelsOfManyVerticesStayWhole() {
        QFETCH(double, vertices);
        QFETCH(double, lastLabel);
        ChartView view("AGE", "Series2");
        view.resize(735, 650);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Two points are enough, as the labels follow from the range of x and not from the number
        // of points.
        view.SetPoints({{1, 4}, {vertices, 16}});
        QApplication::processEvents();
        const QStringList texts = SvgTexts(nexorin::RenderChartImage(view, nexorin::ChartImageFormat::Svg));
        // Walks the powers of two from 1, so 15 labels must be there for 10^4 and 21 for 10^6.
        for (double power = 1; power <= lastLabel; power *= 2) {
            // Format 'f' without decimals writes the number out. The default format would turn
            // 1048576 into "1.04858e+06" and match no label.
            QVERIFY2(texts.contains(QString::number(power, 'f', 0)), qPrintable(texts.join(' ')));
        }
        // A cut label may end in the single ellipsis character or in three dots, so both are
        // looked for.
        for (const QString& text : texts)
            QVERIFY2(!text.contains(QChar(0x2026)) && !text.contains("..."), qPrintable(text));
    }

    void degreeColumnReadsTheCellTexts() {
        DegreeTableModel model;
        std::vector<nexorin::DegreeTableRow> rows;
        // The degrees jump about (4, 8, 1, 5 for vertices 1 to 4), so a column read one row off
        // does not pass.
        for (int v = 1; v <= 50; ++v) rows.push_back({v, (v * 37) % 11, "v"});
        model.SetRows(rows);
        // No rows, one, all 50, and ten more than the model has. Past the last row the column must
        // still agree with what the cell texts give there.
        for (std::int32_t n : {0, 1, 50, 60}) {
            std::vector<std::int32_t> plain;
            // CellText() counts rows from 1, and column 1 holds the degree.
            for (std::int32_t r = 1; r <= n; ++r) plain.push_back(nexorin::DegreeCellValue(model.CellText(r, 1)));
            QCOMPARE(model.DegreeColumn(n), plain);
        }
    }

    // --- Editing ----------------------------------------------------------

    void typingReturnAndTab() {
        ConsoleEdit* input = FocusedInput();
        // The focus may arrive some time after the call, so this waits for it. Otherwise the check
        // after Tab could not tell a lost focus from one that never came.
        QTRY_VERIFY(input->hasFocus());
        QTest::keyClicks(input, "*Vertices 2");
        QTest::keyClick(input, Qt::Key_Return);
        QTest::keyClick(input, Qt::Key_Tab);
        QTest::keyClicks(input, "x");
        // One Return is two bytes in the store and a single "\n" in the plain text.
        QCOMPARE(InputBytes(), std::string("*Vertices 2\r\n\tx"));
        QCOMPARE(input->toPlainText(), QString("*Vertices 2\n\tx"));
        QTRY_VERIFY(input->hasFocus());  // Tab typed a tab, focus stayed
        // Three key presses remove "x", the tab and the break, four bytes in all.
        QTest::keyClick(input, Qt::Key_Backspace);
        QTest::keyClick(input, Qt::Key_Backspace);
        QTest::keyClick(input, Qt::Key_Backspace);  // removes the whole "\r\n"
        QCOMPARE(InputBytes(), std::string("*Vertices 2"));
    }

    void shiftKeysSelectAndClipboardCopiesAndPastes() {
        ConsoleEdit* input = FocusedInput();
        input->setPlainText("alpha beta\ngamma");
        QTest::keyClick(input, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(input, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(input->SelectedText(), QString("al"));
        // Down keeps the column: from column 2 of the first line the caret goes to column 2 of
        // "gamma", which selects the rest of the line, the break and "ga".
        QTest::keyClick(input, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(input->SelectedText(), QString("alpha beta\nga"));
        QTest::keySequence(input, QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), QString("alpha beta\nga"));
        QTest::keyClick(input, Qt::Key_End, Qt::ControlModifier);
        QTest::keySequence(input, QKeySequence::Paste);
        // The clipboard carries "\n" breaks. Pasting turns them back into "\r\n", so the store
        // never gets a lone LF from it.
        QCOMPARE(InputBytes(), std::string("alpha beta\r\ngammaalpha beta\r\nga"));
        QTest::keySequence(input, QKeySequence::SelectAll);
        QTest::keySequence(input, QKeySequence::Cut);
        QCOMPARE(InputBytes(), std::string());
        QCOMPARE(QApplication::clipboard()->text(), QString("alpha beta\ngammaalpha beta\nga"));
    }

    void mouseSelects() {
        ConsoleEdit* input = FocusedInput();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        input->setPlainText("first line\nsecond line");
        QWidget* view = input->viewport();
        // Positions count the break as two bytes: "first line" is 0 to 9, CR and LF are 10 and 11,
        // "second" is 12 to 17. So 6 is the start of "line" and 18 the end of "second".
        QTest::mouseClick(view, Qt::LeftButton, {}, PointOf(input, 6));
        QCOMPARE(input->CursorPosition(), std::size_t{6});
        QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, PointOf(input, 18));
        QCOMPARE(input->SelectedText(), QString("line\nsecond"));
        // Dragging with the button held.
        QTest::mousePress(view, Qt::LeftButton, {}, PointOf(input, 12));
        // A move is caused by no button but carries the ones held down. The event is built by hand
        // to state both: NoButton as the cause, LeftButton as held.
        QMouseEvent drag(QEvent::MouseMove, PointOf(input, 15), view->mapToGlobal(PointOf(input, 15)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &drag);
        QTest::mouseRelease(view, Qt::LeftButton, {}, PointOf(input, 15));
        QCOMPARE(input->SelectedText(), QString("sec"));
        QTest::mouseDClick(view, Qt::LeftButton, {}, PointOf(input, 2));
        QCOMPARE(input->SelectedText(), QString("first"));
        // A selection never ends between the CR and the LF of a break.
        input->SetSelection(0, 11);
        QCOMPARE(input->CursorPosition(), std::size_t{10});
    }

    void undoAndRedo() {
        ConsoleEdit* input = FocusedInput();
        QTest::keyClicks(input, "abc");
        QTest::keyClick(input, Qt::Key_Return);
        QTest::keyClicks(input, "de");
        QTest::keyClick(input, Qt::Key_Left);
        // The caret stands before "e" after the Left key, so Delete takes the "e" and leaves
        // "abc\r\nd".
        QTest::keyClick(input, Qt::Key_Delete);
        QCOMPARE(InputBytes(), std::string("abc\r\nd"));
        QTest::keySequence(input, QKeySequence::Undo);
        QCOMPARE(InputBytes(), std::string("abc\r\nde"));
        QTest::keySequence(input, QKeySequence::Undo);  // typed letters are one step
        QCOMPARE(InputBytes(), std::string("abc\r\n"));
        // Return was a step of its own, so these two undo the break and then "abc". With the
        // deletion and "de" that makes four steps, and none is left.
        QTest::keySequence(input, QKeySequence::Undo);
        QTest::keySequence(input, QKeySequence::Undo);
        QCOMPARE(InputBytes(), std::string());
        QVERIFY(!input->IsUndoAvailable());
        // Two redos bring back "abc" and then the break. "de" and the deletion stay waiting, which
        // the next edit has to discard.
        QTest::keySequence(input, QKeySequence::Redo);
        QTest::keySequence(input, QKeySequence::Redo);
        QCOMPARE(InputBytes(), std::string("abc\r\n"));
        QTest::keyClicks(input, "x");  // a new edit ends the redo history
        QVERIFY(!input->IsRedoAvailable());
        QCOMPARE(InputBytes(), std::string("abc\r\nx"));
    }

    void scrollsToTheCursor() {
        ConsoleEdit* input = FocusedInput();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        std::string text;
        for (int i = 0; i < 5000; ++i) text += std::to_string(i) + "\r\n";
        input->SetBytes(text);
        // 5000 lines with a break each, and the empty line behind the last one.
        QCOMPARE(input->LineCount(), std::size_t{5001});
        QTest::keyClick(input, Qt::Key_End, Qt::ControlModifier);
        // The scroll bar counts in lines. At the end its value is the number of lines less those
        // in view, so the bound leaves room for about a hundred visible lines.
        QVERIFY(input->verticalScrollBar()->value() > 4900);
        QTest::keyClick(input, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(input->verticalScrollBar()->value(), 0);
    }

    // A long line typed: the scroll range grows with it and the view follows
    // the caret to its end; scrolled to the far right, the line's end shows.
    void typingALongLineScrollsWithTheCaret() {
        ConsoleEdit* input = FocusedInput();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTRY_VERIFY(input->hasFocus());
        QTest::keyClicks(input, "1 2");
        QTest::keyClick(input, Qt::Key_Return);
        const int width = input->viewport()->width();
        // 240 characters, meant to be wider than the viewport; a check below makes sure of it.
        const QString line = QString("3 4 ").repeated(60);
        QTest::keyClicks(input, line);
        // The long line stays one line: it is scrolled, not wrapped.
        QCOMPARE(input->LineCount(), std::size_t{2});
        const std::size_t end = input->Bytes().size();
        QCOMPARE(input->CursorPosition(), end);
        const int caret = input->CursorRect(end).left();
        QVERIFY2(caret >= 0 && caret < width, qPrintable(QString("caret at %1 of %2").arg(caret).arg(width)));
        QScrollBar* horizontal = input->horizontalScrollBar();
        // At the far left the caret must lie beyond the right edge. Otherwise the line fits the
        // console and the other checks would pass without any scrolling.
        horizontal->setValue(0);
        QVERIFY2(input->CursorRect(end).left() > width, "the typed line is not wider than the console");
        horizontal->setValue(horizontal->maximum());
        const int shown = input->CursorRect(end).left();
        QVERIFY2(shown >= 0 && shown < width, qPrintable(QString("line ends at %1 of %2").arg(shown).arg(width)));
    }

    // Long lines appended to the output console: the component list of a
    // long cycle (the command closes with an empty line), then a longer line
    // appended last, as every command appends its texts. Scrolled to the far
    // right, the console shows the end of each.
    void outputScrollsToTheEndOfAppendedLines() {
        std::string network = "*Vertices 300\r\n*Edges\r\n";
        // Vertex v points to v + 1 and 300 back to 1, as 300 % 300 + 1 = 1. The ring makes all 300
        // vertices one component, whose list is a single long line.
        for (int v = 1; v <= 300; ++v) network += std::to_string(v) + " " + std::to_string(v % 300 + 1) + "\r\n";
        Input()->SetBytes(network);
        auto* pages = Find<QTabWidget>(*window, "PC");
        // The output page is made current first, so that its console is laid out and the viewport
        // width read below is the real one.
        pages->setCurrentWidget(Find<QWidget>(*window, "tabOutput"));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        ConsoleEdit* output = Find<ConsoleEdit>(*window, "OUTPUT");
        const int width = output->viewport()->width();
        QScrollBar* horizontal = output->horizontalScrollBar();
        // Takes a byte position at the end of a line. It first makes sure that the line needs
        // scrolling, then that the full scroll range brings its end into view. A range still
        // measured from older, shorter lines would leave the end outside.
        auto endShowsAtTheFarRight = [&](std::size_t end) {
            horizontal->setValue(0);
            QVERIFY2(output->CursorRect(end).left() > width, "the line is not wider than the console");
            horizontal->setValue(horizontal->maximum());
            const int shown = output->CursorRect(end).left();
            QVERIFY2(shown >= 0 && shown < width, qPrintable(QString("line ends at %1 of %2").arg(shown).arg(width)));
        };

        Trigger("acStronglyConnectedComponents");
        QVERIFY(errors->shown.empty());
        const std::string_view ending = " is a strongly connected component";
        const std::size_t listEnd = output->Bytes().find(ending) + ending.size();
        // The numbers 1 to 300 have 792 digits, and with separators and the ending the list passes
        // 1000. If the ending were not found, npos plus its length would wrap round to 33 and fail
        // here. The upper bound holds because an empty line follows the list.
        QVERIFY(listEnd > 1000 && listEnd < output->Bytes().size());
        endShowsAtTheFarRight(listEnd);

        // 1800 characters, longer than the component list, so the scroll range has to grow again.
        // The text is appended without a break behind it, so the end of the bytes is the end of
        // this line.
        output->appendPlainText(QString("12345 ").repeated(300));
        endShowsAtTheFarRight(output->Bytes().size());
    }

    // --- Load and Save Data File ----------------------------------------

    void loadMakesCrLfAndSaveWritesTheTextUnchanged() {
        // One lone LF, one lone CR and one CR LF, then bytes that are not valid UTF-8 text. The
        // breaks must all become "\r\n", while the last three bytes must pass through load and
        // save unchanged.
        WriteFile(Path("mixed.net"), QByteArray("*Vertices 2\n*Edges\r1 2\r\n\xe9\t\x01"));
        // The first answer goes to the load dialog, the second to the save dialog.
        dialogs->answers = {Path("mixed.net"), Path("saved.net")};
        Trigger("acLoadDataFile");
        QCOMPARE(InputBytes(), std::string("*Vertices 2\r\n*Edges\r\n1 2\r\n\xe9\t\x01"));
        Trigger("acSaveDataFile");
        QVERIFY(errors->shown.empty());
        QCOMPARE(ReadFile(Path("saved.net")), QByteArray("*Vertices 2\r\n*Edges\r\n1 2\r\n\xe9\t\x01"));
    }

    // Files read in one pass and, when their lone breaks outgrow the room
    // behind the text, in two: short and long lines, breaks of every kind,
    // pieces that straddle the reader's 64 KiB chunks.
    void loadedFilesMatchTheSharedRule_data() {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("longest");
        QTest::addColumn<QString>("breaks");
        QTest::newRow("CR LF only") << 30000 << 12 << "\r\n";
        // Three of the four choices are CR LF, so about one break in four grows by a byte, in
        // lines of 100 characters on average.
        QTest::newRow("a few LF in long lines") << 2000 << 200 << "\r\n|\r\n|\r\n|\n";
        // Lines average three digits, so about four bytes become five: some 120000 bytes grow to
        // 150000, which also spans several chunks.
        QTest::newRow("LF only, short lines") << 30000 << 6 << "\n";
        QTest::newRow("CR only, short lines") << 30000 << 6 << "\r";
        QTest::newRow("mixed") << 30000 << 10 << "\r\n|\n|\r";
    }
    void loadedFilesMatchTheSharedRule() {
        QFETCH(int, lines);
        QFETCH(int, longest);
        QFETCH(QString, breaks);
        // The seed comes from the row, so each run of a row builds the same file. The LF and the
        // CR row share a seed and differ in their breaks alone.
        QRandomGenerator random(static_cast<quint32>(lines + longest));
        const QStringList kinds = breaks.split(u'|');
        std::string raw;
        for (int line = 0; line < lines; ++line) {
            const int length = static_cast<int>(random.bounded(longest + 1));
            for (int i = 0; i < length; ++i) raw += static_cast<char>('0' + random.bounded(10));
            // The lines hold digits only, so break bytes come from here. In the mixed row an empty
            // line between a CR and an LF joins them into one CR LF, which must count as a single
            // break.
            raw += kinds.at(random.bounded(static_cast<int>(kinds.size()))).toStdString();
        }
        WriteFile(Path("read.net"), QByteArray::fromStdString(raw));
        const std::optional<std::string> text = ReadConsoleFile(Path("read.net").toStdString(), "");
        QVERIFY(text.has_value());
        QVERIFY(*text == nexorin::NormalizeLineBreaks(raw));
    }

    void editedTextIsSavedAsShown() {
        ConsoleEdit* input = FocusedInput();
        QTest::keyClicks(input, "a");
        QTest::keyClick(input, Qt::Key_Return);
        QTest::keyClick(input, Qt::Key_Return);
        dialogs->answers = {Path("typed.txt")};
        Trigger("acSaveDataFile");
        // The second Return made an empty line, so the file ends in two breaks, and saving adds
        // none of its own.
        QCOMPARE(ReadFile(Path("typed.txt")), QByteArray("a\r\n\r\n"));
    }

    void loadingTheSameTextLeavesTheConsoleAsItIs() {
        // The file has LF breaks while the console holds CR LF, so whether the text is the same
        // can only be told after the breaks are converted.
        WriteFile(Path("same.net"), QByteArray("*Vertices 3\n*Edges\n1 2\n"));
        dialogs->answers = {Path("same.net"), Path("same.net")};
        Trigger("acLoadDataFile");
        ConsoleEdit* input = Input();
        input->SetSelection(2, 5);
        // Read after the selection is set, so that a change in the number can only come from the
        // second load.
        const std::uint64_t revision = input->Revision();
        Trigger("acLoadDataFile");
        QCOMPARE(input->Revision(), revision);
        QCOMPARE(input->AnchorPosition(), std::size_t{2});
        QCOMPARE(input->CursorPosition(), std::size_t{5});
        // A different text replaces it.
        WriteFile(Path("other.net"), QByteArray("*Vertices 1\n"));
        dialogs->answers = {Path("other.net")};
        Trigger("acLoadDataFile");
        QVERIFY(input->Revision() != revision);
        QCOMPARE(InputBytes(), std::string("*Vertices 1\r\n"));
    }

    // --- Show Degree Statistics -----------------------------------------

    void showDegreeStatisticsOfTypedInput() {
        Trigger("acCreateRandomGraph");
        const QString generated = Find<ChartView>(*window, "DEGREE")->TitleLine();
        // The path 1-2-3 with each edge listed in both directions. A pair counts once, so vertex 2
        // has degree 2 and not 4.
        Input()->setPlainText("*Vertices 3\n*Edges\n1 2\n2 1\n2 3\n3 2\n");
        Trigger("acCreateNetworkFromInput");
        // Create Network From Input alone leaves the views.
        QTableView* table = Find<QTableView>(*window, "sgDegreeTable");
        // The 500 rows are still those of the random graph, though the network made from the input
        // has 3 vertices.
        QCOMPARE(table->model()->rowCount(), 500);
        QCOMPARE(Find<ChartView>(*window, "DEGREE")->TitleLine(), generated);

        auto* pages = Find<QTabWidget>(*window, "PC");
        // Starting from the input page makes the check on the current page meaningful: the action
        // itself has to switch to the degree graph.
        pages->setCurrentIndex(0);
        Trigger("acShowDegreeStatistics");
        QVERIFY(errors->shown.empty());
        QCOMPARE(Find<ChartView>(*window, "DEGREE")->TitleLine(), QString("Network from Input (3 nodes)"));
        QCOMPARE(pages->currentWidget()->objectName(), QString("tabDegreeGraph"));
        QCOMPARE(table->model()->rowCount(), 3);
        // Row and column count from 0 here: row 1, column 1 is the degree of vertex 2, and row 2,
        // column 0 the number of vertex 3.
        QCOMPARE(table->model()->index(1, 1).data().toString(), QString("2"));
        QCOMPARE(table->model()->index(2, 0).data().toString(), QString("3"));
        QCOMPARE(Find<ChartView>(*window, "AGE")->Series()->count(), 3);
    }

    void showDegreeStatisticsNamesALoadedFile() {
        WriteFile(Path("karate club.net"), QByteArray("*Vertices 2\n*Edges\n1 2\n2 1\n"));
        dialogs->answers = {Path("karate club.net")};
        Trigger("acLoadDataFile");
        Trigger("acCreateNetworkFromInput");
        Trigger("acShowDegreeStatistics");
        // The title is the file name without its folder and ending; the space in it stays.
        QCOMPARE(Find<ChartView>(*window, "DEGREE")->TitleLine(), QString("karate club"));

        // Once edited, the text is no longer the file.
        ConsoleEdit* input = FocusedInput();
        QTest::keyClick(input, Qt::Key_End, Qt::ControlModifier);
        // The added empty line changes no vertex or edge, yet it is an edit, so the title falls
        // back to the count of vertices.
        QTest::keyClick(input, Qt::Key_Return);
        Trigger("acCreateNetworkFromInput");
        Trigger("acShowDegreeStatistics");
        QCOMPARE(Find<ChartView>(*window, "DEGREE")->TitleLine(), QString("Network from Input (2 nodes)"));
    }

    // The degree column of the table, top to bottom.
    QStringList DegreeColumn() {
        QAbstractItemModel* model = Find<QTableView>(*window, "sgDegreeTable")->model();
        QStringList degrees;
        for (int row = 0; row < model->rowCount(); ++row) degrees << model->index(row, 1).data().toString();
        return degrees;
    }
    // This and DegreeColumn() stand among the slots but are not run as tests: Qt Test calls only
    // private slots that return void and take no arguments.
    std::string OutputBytes() { return std::string(Find<ConsoleEdit>(*window, "OUTPUT")->Bytes()); }

    void showDegreeStatisticsCountsWhatTheFileMeans() {
        // Each edge listed once, as igraph and NetworkX write them, one of
        // them twice and a self-loop: an edge counts at both ends.
        Input()->setPlainText("*Vertices 4\n*Edges\n1 2\n1 3\n2 1\n3 3\n");
        Trigger("acCreateNetworkFromInput");
        Trigger("acShowDegreeStatistics");
        QVERIFY(errors->shown.empty());
        // Vertex 1 has 2 and 3 as neighbours. "2 1" repeats "1 2" and is merged, the loop at 3
        // adds nothing, and vertex 4 has no edge but still gets its row.
        QCOMPARE(DegreeColumn(), (QStringList{"2", "1", "1", "0"}));
        QVERIFY(OutputBytes().ends_with("Done.\r\n1 repeated pair merged; 1 self-loop not counted in degrees"));

        // Arcs: in + out unless chosen otherwise; the title names the kind.
        Input()->setPlainText("*Vertices 3\n*Edges\n1 2\n*Arcs\n1 2\n1 3\n3 1\n");
        Trigger("acCreateNetworkFromInput");
        Trigger("acShowDegreeStatistics");
        // Merged, the arcs are 1 to 2, 1 to 3 and 3 to 1. Vertex 1 has two out and one in, vertex
        // 2 one in, vertex 3 one of each.
        QCOMPARE(DegreeColumn(), (QStringList{"3", "1", "2"}));
        QCOMPARE(Find<ChartView>(*window, "DEGREE")->TitleLine(), QString("Network from Input (3 nodes)"));
        QVERIFY(
            OutputBytes().ends_with("both undirected and directed sections: every pair read as an arc, the kind "
                                    "of the last section\r\n1 repeated pair merged"));
        Trigger("acDegreeOut");  // refills the statistics shown
        // The out-degrees 2, 0, 1 and the in-degrees 1, 1, 1 below add up, row by row, to the 3,
        // 1, 2 above.
        QCOMPARE(DegreeColumn(), (QStringList{"2", "0", "1"}));
        QCOMPARE(Find<ChartView>(*window, "DEGREE")->TitleLine(), QString("Network from Input (3 nodes) (out-degree)"));
        Trigger("acDegreeIn");
        QCOMPARE(DegreeColumn(), (QStringList{"1", "1", "1"}));
        QCOMPARE(Find<ChartView>(*window, "DEGREE")->TitleLine(), QString("Network from Input (3 nodes) (in-degree)"));
        QVERIFY(FindAction(*window, "acDegreeIn")->isChecked());
        // The kinds exclude each other: choosing one takes the mark off the one before.
        QVERIFY(!FindAction(*window, "acDegreeAll")->isChecked());

        // A generated network keeps its numbers and title whatever the kind.
        Trigger("acCreateRandomGraph");
        const QString generated = Find<ChartView>(*window, "DEGREE")->TitleLine();
        const QStringList degrees = DegreeColumn();
        const std::string output = OutputBytes();
        Trigger("acShowDegreeStatistics");
        QCOMPARE(DegreeColumn(), degrees);
        QCOMPARE(Find<ChartView>(*window, "DEGREE")->TitleLine(), generated);
        // Showing a generated network again adds no line to the output console.
        QCOMPARE(OutputBytes(), output);
        Trigger("acDegreeAll");
        QCOMPARE(DegreeColumn(), degrees);
    }

    void showDegreeStatisticsKeepsAGeneratorsTitle() {
        Input()->setPlainText("*Vertices 3\n*Edges\n1 2\n");
        Trigger("acCreateNetworkFromInput");
        // The generated graph replaces the network made from the input, though that text still
        // stands in the console. The statistics must describe the graph created last, with its 500
        // vertices.
        Trigger("acCreateRandomGraph");
        const QString generated = Find<ChartView>(*window, "DEGREE")->TitleLine();
        Trigger("acShowDegreeStatistics");
        QCOMPARE(Find<ChartView>(*window, "DEGREE")->TitleLine(), generated);
        QCOMPARE(Find<QTableView>(*window, "sgDegreeTable")->model()->rowCount(), 500);
    }
};

// Expands to a main() that creates the QApplication and runs the class. The .moc file has to be
// included below because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestWindowConsole)
#include "test_window_console.moc"
