// The band panel at the window's usual sizes: every control whole inside the
// visible part, the scroll bar beside the bands. The degree chart's title:
// drawn whole at any width, on two lines or smaller when it must be.

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QChart>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <memory>

#include "app/chart_image.h"
#include "app/chart_title_wrap.h"
#include "app/chart_view.h"
#include "app/collapse_splitter.h"
#include "app/fonts.h"
#include "svg_reading.h"
#include "window_test_support.h"

namespace {
constexpr int kContentWidth = 277;
const QString kBiologicalTitle =
    "Biological Graph (500 nodes, m = 6, 2D Euclid, cutoff method = Uniform, radius = 1.00)";

// The window at its restored size (or another), shown and laid out.
std::unique_ptr<TFMain> ShownWindow(QSize size) {
    auto window = std::make_unique<TFMain>();
    window->setWindowState(Qt::WindowNoState);
    window->resize(size);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) qWarning("window not exposed");
    QApplication::processEvents();
    return window;
}

// Pictures for a person to look at, when NEXORIN_SCREENSHOTS names a directory.
void Screenshot(QWidget& widget, const QString& name) {
    const QString dir = qEnvironmentVariable("NEXORIN_SCREENSHOTS");
    if (!dir.isEmpty()) widget.grab().save(dir + "/" + name + ".png");
}

bool DrawsWholeTitle(ChartView& chart, const QString& title) {
    return SvgDrawsText(nexorin::RenderChartImage(chart, nexorin::ChartImageFormat::Svg), title);
}
}  // namespace

class TestWindowPanel : public QObject {
    Q_OBJECT

private slots:
    // A second run rejects the Liberation faces through its font
    // configuration, so Arial comes out in a wider substitute.
    void armedWithTheFaceAsked() {
        const QString rejected = qEnvironmentVariable("NEXORIN_TEST_REJECTED_FACE");
        const QString face = QFontInfo(ArialFont(16, true)).family();
        qInfo("Arial is drawn as %s", qPrintable(face));
        if (!rejected.isEmpty()) QVERIFY2(!face.startsWith(rejected), qPrintable(face));
    }

    void everyControlWholeInsideTheViewport_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("restored 1022x713") << QSize(1022, 713);
        QTest::newRow("1280x800") << QSize(1280, 800);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }

    void everyControlWholeInsideTheViewport() {
        QFETCH(QSize, size);
        const std::unique_ptr<TFMain> window = ShownWindow(size);
        Screenshot(*window, QString("panel_%1x%2").arg(size.width()).arg(size.height()));
        auto* panel = Find<QScrollArea>(*window, "SCROLLMAX");
        QWidget* viewport = panel->viewport();
        QWidget* content = panel->widget();
        // The designed width, or the width the controls need in a wider face.
        const int contentWidth = std::max(kContentWidth, content->minimumSizeHint().width());
        if (qEnvironmentVariableIsEmpty("NEXORIN_TEST_REJECTED_FACE")) QCOMPARE(contentWidth, kContentWidth);
        QCOMPARE(viewport->width(), contentWidth);
        QVERIFY(content->width() <= viewport->width());

        int checked = 0;
        for (QWidget* control : content->findChildren<QWidget*>()) {
            const bool isControl = qobject_cast<QAbstractSpinBox*>(control) || qobject_cast<QComboBox*>(control) ||
                                   qobject_cast<QAbstractButton*>(control) || qobject_cast<QLabel*>(control);
            if (!isControl || !control->isVisibleTo(window.get())) continue;
            const QRect shown(control->mapTo(viewport, QPoint(0, 0)), control->size());
            const QByteArray name = control->objectName().toUtf8();
            QVERIFY2(shown.left() >= 0 && shown.right() < viewport->width(), name.constData());
            QVERIFY2(control->width() >= control->minimumSizeHint().width(), name.constData());
            ++checked;
        }
        // 4 + 4 buttons, 2 captions, 7 labels, 5 spin edits, 2 lists, 3 check boxes.
        QVERIFY2(checked >= 27, qPrintable(QString::number(checked)));

        // A scroll bar, when the bands need one, stands beside the content.
        const QScrollBar* bar = panel->verticalScrollBar();
        QCOMPARE(bar->isVisible(), content->height() > viewport->height());
        if (bar->isVisible()) {
            QVERIFY(bar->geometry().left() >= viewport->geometry().right() + 1);
            QCOMPARE(panel->width(), contentWidth + bar->width());
        } else {
            QCOMPARE(panel->width(), contentWidth);
        }
        // The collapsing bar's button covers nothing of the panel.
        auto* splitter = Find<CollapseSplitter>(*window, "Splitter");
        const QRect button(splitter->Button()->mapTo(window.get(), QPoint(0, 0)), splitter->Button()->size());
        const QRect panelRect(panel->mapTo(window.get(), QPoint(0, 0)), panel->size());
        QVERIFY(!button.intersects(panelRect));
    }

    void bandsTallerThanTheWindowScroll() {
        const std::unique_ptr<TFMain> window = ShownWindow(QSize(1022, 500));
        Screenshot(*window, "panel_1022x500");
        auto* panel = Find<QScrollArea>(*window, "SCROLLMAX");
        const int contentWidth = std::max(kContentWidth, panel->widget()->minimumSizeHint().width());
        QVERIFY(panel->verticalScrollBar()->isVisible());
        QVERIFY(panel->verticalScrollBar()->maximum() > 0);
        QCOMPARE(panel->viewport()->width(), contentWidth);
        QCOMPARE(panel->width(), contentWidth + panel->verticalScrollBar()->width());
        // Collapsing every band leaves nothing to scroll; the panel narrows back.
        for (const char* band : {"bandInputCaption", "bandQuorvelCaption"})
            Find<QAbstractButton>(*window, band)->click();
        QTRY_VERIFY(!panel->verticalScrollBar()->isVisible());
        Screenshot(*window, "panel_collapsed");
        QCOMPARE(panel->width(), std::max(kContentWidth, panel->widget()->minimumSizeHint().width()));
    }

    // The pages' frame is drawn whole at the restored size: its right border
    // is a line darker than the window beside it, clear of the window's edge.
    void pageFrameWholeAtTheRestoredSize() {
        const std::unique_ptr<TFMain> window = ShownWindow(QSize(1022, 713));
        auto* pages = Find<QTabWidget>(*window, "PC");
        const QRect frame(pages->mapTo(window.get(), QPoint(0, 0)), pages->size());
        QVERIFY2(frame.right() <= window->width() - 2, qPrintable(QString::number(frame.right())));
        const QImage shot = window->grab().toImage();
        for (const int y : {frame.center().y(), frame.bottom() - 40}) {
            const QColor border = shot.pixelColor(frame.right(), y);
            const QColor beside = shot.pixelColor(frame.right() + 1, y);
            QVERIFY2(border.lightness() + 20 < beside.lightness(),
                     qPrintable(QString("%1 next to %2").arg(border.name(), beside.name())));
        }
    }

    // Break choice, with every character as wide as ten pixels.
    void wrapBreaksAtABlankAfterANearbyComma_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("pixelSize");
        QTest::newRow("fits") << "ab cd" << 50 << QStringList{"ab cd"} << 16;
        QTest::newRow("longest first line") << "aaa bbb ccc" << 70 << QStringList{"aaa bbb", "ccc"} << 16;
        QTest::newRow("comma nearby") << "aaaaaaaa, bb cc" << 120 << QStringList{"aaaaaaaa,", "bb cc"} << 16;
        QTest::newRow("comma too far back") << "a, bbbbbbbbbb c d" << 150 << QStringList{"a, bbbbbbbbbb c", "d"} << 16;
        QTest::newRow("second line must fit") << "aaaa bbbbbbbb" << 90 << QStringList{"aaaa", "bbbbbbbb"} << 16;
    }

    void wrapBreaksAtABlankAfterANearbyComma() {
        QFETCH(QString, title);
        QFETCH(int, width);
        QFETCH(QStringList, lines);
        QFETCH(int, pixelSize);
        const auto tenPixels = [](const QString& line, const QFont&) { return 10.0 * line.size(); };
        const WrappedTitle wrapped = WrapChartTitle(title, ArialFont(16, true), width, 11, tenPixels);
        QCOMPARE(wrapped.lines, lines);
        QCOMPARE(wrapped.pixelSize, pixelSize);
    }

    // Narrower fonts before more lines; more lines only at the smallest size.
    void wrapShrinksOnlyWhenTwoLinesCannotHold() {
        const auto pixelWide = [](const QString& line, const QFont& font) {
            return static_cast<qreal>(line.size() * font.pixelSize());
        };
        const QString title = "aaaaaaaaaa bbbbbbbbbb";  // 10 + 1 + 10 characters
        WrappedTitle wrapped = WrapChartTitle(title, ArialFont(16, true), 130, 11, pixelWide);
        QCOMPARE(wrapped.lines, (QStringList{"aaaaaaaaaa", "bbbbbbbbbb"}));
        QCOMPARE(wrapped.pixelSize, 13);
        wrapped = WrapChartTitle("aaaaa bbbbb ccccc", ArialFont(16, true), 60, 11, pixelWide);
        QCOMPARE(wrapped.lines, (QStringList{"aaaaa", "bbbbb", "ccccc"}));
        QCOMPARE(wrapped.pixelSize, 11);
    }

    // The default biological title is drawn whole at the restored size (on
    // one line or two at its own size) and at 800 x 600 on two lines, broken
    // after a comma; the plot gives up the room.
    void biologicalTitleWholeInTheWindow() {
        const std::unique_ptr<TFMain> window = ShownWindow(QSize(1022, 713));
        auto* chart = Find<ChartView>(*window, "DEGREE");
        chart->chart()->setAnimationOptions(QChart::NoAnimation);
        FindAction(*window, "acCreateBiologicalGraph")->trigger();
        QApplication::processEvents();
        Screenshot(*window, "title_1022x713");
        QCOMPARE(chart->TitleLine(), kBiologicalTitle);
        QCOMPARE(chart->chart()->title(), kBiologicalTitle);
        QVERIFY(chart->DrawnTitleLines().size() <= 2);
        QCOMPARE(chart->DrawnTitleLines().join(' '), kBiologicalTitle);
        QCOMPARE(chart->DrawnTitlePixelSize(), 16);
        QVERIFY(DrawsWholeTitle(*chart, kBiologicalTitle));
        const bool wasOneLine = chart->DrawnTitleLines().size() == 1;
        const qreal oneLinePlotTop = chart->chart()->plotArea().top();

        window->resize(800, 600);
        QApplication::processEvents();
        Screenshot(*window, "title_800x600");
        QCOMPARE(chart->TitleLine(), kBiologicalTitle);
        QCOMPARE(chart->chart()->title(), kBiologicalTitle);
        QCOMPARE(chart->DrawnTitleLines().size(), 2);
        QCOMPARE(chart->DrawnTitleLines().join(' '), kBiologicalTitle);
        QVERIFY(chart->DrawnTitleLines().front().endsWith(u','));
        QCOMPARE(chart->DrawnTitlePixelSize(), 16);
        QVERIFY(DrawsWholeTitle(*chart, kBiologicalTitle));
        if (wasOneLine) QVERIFY(chart->chart()->plotArea().top() >= oneLinePlotTop + 12);
    }

    void titleWholeAtAnyWidth_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("lines");
        QTest::newRow("wide: one line") << 1000 << 1;
        QTest::newRow("two lines") << 600 << 2;
        QTest::newRow("narrow: smaller") << 420 << 2;
        QTest::newRow("very narrow: more lines") << 220 << 4;
    }

    void titleWholeAtAnyWidth() {
        QFETCH(int, width);
        QFETCH(int, lines);
        ChartView chart("DEGREE", "Series1");
        chart.SetTitle(kBiologicalTitle);
        chart.resize(width, 500);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        Screenshot(chart, QString("title_chart_%1").arg(width));
        QCOMPARE(chart.TitleLine(), kBiologicalTitle);
        QVERIFY(chart.DrawnTitleLines().size() >= std::min(lines, 3));
        if (lines <= 2) QCOMPARE(chart.DrawnTitleLines().size(), lines);
        const int size = chart.DrawnTitlePixelSize();
        QVERIFY(size >= 11 && size <= 16);
        if (chart.DrawnTitleLines().size() > 2) QCOMPARE(size, 11);
        QCOMPARE(chart.DrawnTitleLines().join(' '), kBiologicalTitle);
        const QFontMetricsF metrics(ArialFont(size, true));
        for (const QString& line : chart.DrawnTitleLines()) QVERIFY(metrics.horizontalAdvance(line) < width - 40);
        QVERIFY(DrawsWholeTitle(chart, kBiologicalTitle));
    }

    // A chart never shown (the command line draws such charts) is laid out
    // for its picture without an event loop: the title is set first, the
    // size afterwards.
    void hiddenChartDrawsWholeTitle() {
        for (const int width : {1000, 420}) {
            ChartView chart("DEGREE", "Series1");
            chart.SetTitle(kBiologicalTitle);
            chart.resize(width, 700);
            QVERIFY2(DrawsWholeTitle(chart, kBiologicalTitle), qPrintable(QString::number(width)));
        }
    }
};

QTEST_MAIN(TestWindowPanel)
#include "test_window_panel.moc"
