// Fit Power Law on the degree chart: it lives as long as the network it fits,
// a network it cannot fit says why in the output console, its legend carries
// the fit's figures, and the fitted line stays inside the plot area in every
// picture format, read back from the files (the metafile through libwmf's
// wmf2svg and wmf2gd). Save Chart As... draws at the size asked for.

#include <QApplication>
#include <QChart>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

#include "app/chart_view.h"
#include "app/figure_size_widget.h"
#include "app/spin_edit.h"
#include "stats/degree_table.h"
#include "stats/power_law_fit.h"
#include "svg_drawing.h"
#include "svg_reading.h"
#include "window_test_support.h"

namespace {
const QColor kFitColour(0, 0, 160);

// The fit's dark blue, not the title's pure blue.
bool IsFitBlue(QRgb pixel) {
    return qBlue(pixel) >= 110 && qBlue(pixel) <= 210 && qRed(pixel) < 70 && qGreen(pixel) < 70;
}

// Fit-coloured pixels inside and outside a rectangle.
std::pair<int, int> FitPixels(const QImage& image, const QRectF& inside) {
    int in = 0;
    int out = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!IsFitBlue(image.pixel(x, y))) continue;
            (inside.contains(QPointF(x + 0.5, y + 0.5)) ? in : out) += 1;
        }
    }
    return {in, out};
}

QStringList LegendFor(const nexorin::PowerLawFit& fit) {
    QStringList lines;
    for (const std::string& line : nexorin::PowerLawFitLegendLines(fit)) lines.append(QString::fromLatin1(line));
    return lines;
}

// Runs a program and tells whether it ended well.
bool Run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000)) return false;
    if (output != nullptr) *output = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
}  // namespace

class TestChartFit : public WindowTestCase {
    Q_OBJECT
private:
    ChartView* Chart() { return Find<ChartView>(*window, "DEGREE"); }
    ConsoleEdit* Output() { return Find<ConsoleEdit>(*window, "OUTPUT"); }

    QAction* FitItem() {
        emit Chart()->customContextMenuRequested(QPoint(10, 10));
        auto* menu = Find<QMenu>(*window, "popupDegreeChart");
        menu->hide();
        for (QAction* action : menu->actions()) {
            if (action->text() == "Fit Power Law") return action;
        }
        QTest::qFail("no Fit Power Law item", __FILE__, __LINE__);
        return new QAction(window.get());
    }

    void ShowScaleFreeChart() {
        window->setWindowState(Qt::WindowNoState);
        window->resize(1022, 713);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        Trigger("acCreateScaleFreeGraph");
        QApplication::processEvents();
    }

    nexorin::PowerLawFit FitOfNetwork() {
        std::vector<std::int32_t> degrees;
        for (const auto& row : nexorin::DegreeTableRows(window->NetworkInMemory())) degrees.push_back(row.degree);
        return nexorin::FitPowerLaw(degrees);
    }

    // Answers the next Save Chart As... with a file and a figure size (no
    // sides: as on screen).
    void SaveChart(const QString& path, const nexorin::FigureSize& size = {}) {
        window->Dialogs().SetRunner([path, size](QFileDialog& dialog) -> std::optional<QString> {
            auto* figure = dialog.findChild<FigureSizeWidget*>("figureSize");
            if (figure == nullptr) return std::nullopt;
            figure->SetSize(size);
            return path;
        });
        emit Chart()->customContextMenuRequested(QPoint(10, 10));
        auto* menu = Find<QMenu>(*window, "popupDegreeChart");
        menu->hide();
        Find<QAction>(*window, "popupDegreeChartSaveChartAs")->trigger();
        QVERIFY(errors->shown.empty());
        QVERIFY(QFile::exists(path));
    }

    // The plot area in the view's pixels.
    QRectF PlotArea() {
        ChartView* view = Chart();
        const QRectF inScene = view->chart()->mapRectToScene(view->chart()->plotArea());
        const QRectF inViewport = view->viewportTransform().mapRect(inScene);
        return inViewport.translated(view->viewport()->mapTo(view, QPoint(0, 0)));
    }

    // Whether the whole fitted curve would leave the plot area: what makes the
    // cut worth checking.
    bool CurveLeavesTheAxes() {
        const auto* x = qobject_cast<QLogValueAxis*>(Chart()->chart()->axes(Qt::Horizontal).front());
        const auto* y = qobject_cast<QLogValueAxis*>(Chart()->chart()->axes(Qt::Vertical).front());
        if (x == nullptr || y == nullptr) return false;
        return std::any_of(Chart()->OverlayPoints().begin(), Chart()->OverlayPoints().end(), [&](const auto& p) {
            return p.x < x->min() || p.x > x->max() || p.y < y->min() || p.y > y->max();
        });
    }

private slots:
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    // Drawn with its legend and one console line; kept through smoothing and
    // axis changes; gone with the next network.
    void fitLivesWithTheNetworkItFits() {
        Trigger("acCreateScaleFreeGraph");
        QAction* fit = FitItem();
        QVERIFY(Chart()->OverlaySeries() == nullptr);
        QVERIFY(Chart()->OverlayLegend().isEmpty());
        fit->trigger();
        QVERIFY(errors->shown.empty());
        QVERIFY(fit->isChecked());
        const nexorin::PowerLawFit fitted = FitOfNetwork();
        QCOMPARE(Chart()->OverlayLegend(), LegendFor(fitted));
        QVERIFY(Chart()->OverlaySeries() != nullptr);
        QCOMPARE(Chart()->OverlaySeries()->pen().style(), Qt::DashLine);
        QCOMPARE(Chart()->OverlaySeries()->pen().color(), kFitColour);
        const QString line = QString::fromStdString(nexorin::PowerLawFitConsoleLine(fitted));
        QVERIFY(Output()->toPlainText().endsWith(line));
        const QString logged = Output()->toPlainText();

        Find<SpinEdit>(*window, "seSmooth")->setValue(5);
        Find<QCheckBox>(*window, "cbLogarithmicGraph")->click();
        Find<QCheckBox>(*window, "cbLogarithmicGraph")->click();
        QVERIFY(fit->isChecked());
        QCOMPARE(Chart()->OverlayLegend(), LegendFor(fitted));
        QVERIFY(Chart()->OverlaySeries() != nullptr && Chart()->OverlaySeries()->count() >= 2);
        QCOMPARE(Output()->toPlainText(), logged);

        // A new network starts without a fit, whatever fits it.
        Find<SpinEdit>(*window, "seSeed")->setValue(7);
        Trigger("acCreateScaleFreeGraph");
        QVERIFY(!fit->isChecked());
        QVERIFY(Chart()->OverlaySeries() == nullptr);
        QVERIFY(Chart()->OverlayLegend().isEmpty());
        QVERIFY(!Output()->toPlainText().mid(logged.size()).contains("Power-law fit"));
        QVERIFY(errors->shown.empty());
    }

    // No error box: the reason goes to the output console, and the fit stays off.
    void unfittableNetworkSaysWhyInTheConsole() {
        Find<SpinEdit>(*window, "seVertexCount")->setValue(2);
        Trigger("acCreateRandomGraph");
        QAction* fit = FitItem();
        fit->trigger();
        QVERIFY(errors->shown.empty());
        QVERIFY(!fit->isChecked());
        QVERIFY(Chart()->OverlaySeries() == nullptr);
        QVERIFY(Chart()->OverlayLegend().isEmpty());
        QVERIFY(Output()->toPlainText().endsWith("Cannot fit a power law: fewer than 2 distinct positive degrees"));
    }

    // Show Degree Statistics of a small network while a fit is shown: the
    // fit goes with the old table, and no box interrupts the command.
    void degreeStatisticsOfASmallNetworkWhileFitted() {
        Trigger("acCreateScaleFreeGraph");
        QAction* fit = FitItem();
        fit->trigger();
        QVERIFY(fit->isChecked());
        Input()->setPlainText("*Vertices 3\n*Edges\n1 2\n2 3\n");
        Trigger("acCreateNetworkFromInput");
        Trigger("acShowDegreeStatistics");
        QVERIFY(errors->shown.empty());
        QVERIFY(!fit->isChecked());
        QVERIFY(Chart()->OverlaySeries() == nullptr);
    }

    void fitLineStaysInsideThePlotArea_data() {
        QTest::addColumn<QString>("file");
        for (const char* file : {"fit.svg", "fit.pdf", "fit.png", "fit.wmf"}) QTest::newRow(file) << file;
    }

    void fitLineStaysInsideThePlotArea() {
        QFETCH(QString, file);
        ShowScaleFreeChart();
        FitItem()->trigger();
        QVERIFY(Chart()->OverlaySeries() != nullptr);
        QVERIFY2(CurveLeavesTheAxes(), "the fitted curve lies inside the axes: nothing to cut");
        // Every drawn point of the fit lies within the axes' ranges.
        const QRectF plot = PlotArea();
        for (const QPointF& p : Chart()->OverlaySeries()->points()) {
            const QPointF at = Chart()->chart()->mapToPosition(p, Chart()->OverlaySeries());
            QVERIFY(Chart()->chart()->plotArea().adjusted(-0.5, -0.5, 0.5, 0.5).contains(at));
        }
        const QString path = Path(file.toLatin1().constData());
        SaveChart(path);
        const QSize view = Chart()->size();

        if (file.endsWith(".svg")) {
            const QByteArray svg = ReadFile(path);
            int vertices = 0;
            for (const SvgLine& line : SvgLines(svg)) {
                if (line.stroke != kFitColour) continue;
                for (const QPointF& p : line.vertices) {
                    QVERIFY2(plot.adjusted(-1, -1, 1, 1).contains(p),
                             qPrintable(QString("%1,%2 outside").arg(p.x()).arg(p.y())));
                    ++vertices;
                }
            }
            QVERIFY(vertices >= 3);  // the sample in the legend and the curve
            for (const QString& line : Chart()->OverlayLegend()) QVERIFY2(SvgDrawsText(svg, line), qPrintable(line));
            return;
        }
        QImage image;
        QRectF inside = plot;
        if (file.endsWith(".png")) {
            image.load(path);
            inside = QRectF(plot.topLeft() * 2, plot.size() * 2);
        } else if (file.endsWith(".pdf")) {
            QVERIFY(Run("pdftoppm",
                        {"-r", QString::number(Chart()->logicalDpiX()), "-png", "-singlefile", path, Path("page")}));
            image.load(Path("page.png"));
        } else {
            // wmf2svg: every line drawn as a line, never filled, inside the plot area.
            const nexorin::test::SvgDrawing drawing = nexorin::test::DrawWithWmf2Svg(path.toStdString());
            QVERIFY2(drawing.converted, drawing.problem.c_str());
            const double toViewX = view.width() / drawing.width;
            const double toViewY = view.height() / drawing.height;
            int fitVertices = 0;
            for (const nexorin::test::SvgStroke& stroke : drawing.strokes) {
                QVERIFY2(!stroke.polyline || stroke.style.find("fill:none") != std::string::npos, stroke.style.c_str());
                // libwmf names the nearest colour it knows.
                if (stroke.style.find("stroke:darkblue") == std::string::npos) continue;
                for (const nexorin::test::SvgPoint& p : stroke.points) {
                    const QPointF at(p.x * toViewX, p.y * toViewY);
                    QVERIFY2(plot.adjusted(-1, -1, 1, 1).contains(at),
                             qPrintable(QString("%1,%2 outside").arg(at.x()).arg(at.y())));
                    ++fitVertices;
                }
            }
            QVERIFY(fitVertices >= 4);
            // wmf2gd: the chart's picture, sized by its own rule, without a
            // margin: the chart's shape, the plot area where it is.
            QVERIFY(Run("wmf2gd", {"-t", "png", "-o", Path("gd.png"), path}));
            image.load(Path("gd.png"));
            QVERIFY2(qAbs(static_cast<double>(image.width()) / image.height() -
                          static_cast<double>(view.width()) / view.height()) < 0.01,
                     qPrintable(QString("%1x%2").arg(image.width()).arg(image.height())));
            const double scale = static_cast<double>(image.width()) / view.width();
            inside = QRectF(plot.topLeft() * scale, plot.size() * scale);
        }
        QVERIFY(!image.isNull());
        const auto [in, out] = FitPixels(image, inside.adjusted(-3, -3, 3, 3));
        QVERIFY2(in > 30, qPrintable(QString::number(in)));
        QCOMPARE(out, 0);
    }

    // Right after a new network, with no event handled in between, every
    // label of the left axis sits at the height of its value: only a zoom
    // animates the axes, and a new network ends a zoom's animation at once.
    void labelsMatchTheLineAtOnce() {
        ShowScaleFreeChart();
        auto labelsInPlace = [this] {
            QChart* chart = Chart()->chart();
            const QRectF plot = chart->plotArea();
            int checked = 0;
            for (QGraphicsItem* item : chart->scene()->items()) {
                auto* label = qgraphicsitem_cast<QGraphicsTextItem*>(item);
                bool number = false;
                const double value = label != nullptr ? label->toPlainText().toDouble(&number) : 0;
                if (!number || !label->isVisible()) continue;
                const QRectF box = label->mapRectToScene(label->boundingRect());
                if (box.right() > plot.left() || box.bottom() < plot.top() - 20) continue;  // not a left label
                const QPointF at = chart->mapToPosition(QPointF(2, value), Chart()->DrawnSeries());
                if (qAbs(box.center().y() - chart->mapToScene(at).y()) > 3) return false;
                ++checked;
            }
            return checked >= 3;
        };
        QCOMPARE(Chart()->chart()->animationOptions(), QChart::NoAnimation);
        QVERIFY(labelsInPlace());
        Find<SpinEdit>(*window, "seVertexCount")->setValue(10000);
        Trigger("acCreateScaleFreeGraph");
        QVERIFY(labelsInPlace());
        Find<SpinEdit>(*window, "seSmooth")->setValue(0);
        QVERIFY(labelsInPlace());
        // A zoom animates; a new network in the meantime ends it.
        Chart()->ResetZoom();
        QCOMPARE(Chart()->chart()->animationOptions(), QChart::GridAxisAnimations);
        Find<SpinEdit>(*window, "seVertexCount")->setValue(500);
        Trigger("acCreateScaleFreeGraph");
        QCOMPARE(Chart()->chart()->animationOptions(), QChart::NoAnimation);
        QVERIFY(labelsInPlace());
        QTest::qWait(1200);
        QVERIFY(labelsInPlace());
    }

    // 85 x 60 mm at 300 dpi, as a journal's column asks; the chart on screen
    // keeps its size.
    void figureSizeAsAsked() {
        ShowScaleFreeChart();
        const QSize onScreen = Chart()->size();
        nexorin::FigureSize column;
        column.width = 85;
        column.height = 60;
        column.unit = nexorin::FigureUnit::Millimetres;
        column.pngDpi = 300;
        SaveChart(Path("column.png"), column);
        const QImage png(Path("column.png"));
        QCOMPARE(png.size(), QSize(1004, 709));
        QCOMPARE(png.dotsPerMeterX(), 11811);
        QCOMPARE(Chart()->size(), onScreen);

        SaveChart(Path("column.svg"), column);
        const QByteArray svg = ReadFile(Path("column.svg"));
        QVERIFY(svg.contains(" width=\"85mm\" height=\"60mm\""));
        QVERIFY(SvgDrawsText(svg, "Scale-Free Graph (500 nodes, m = 6)"));
        // The text keeps its size: the tick labels are as large as on screen.
        QVERIFY(svg.contains("font-size=\"12\"") || svg.contains("font-size=\"9\""));

        SaveChart(Path("column.pdf"), column);
        // The page is 85 x 60 mm, 240.94 x 170.08 points, which Qt's PDF
        // writer states in whole points.
        QByteArray info;
        QVERIFY(Run("pdfinfo", {"-box", Path("column.pdf")}, &info));
        const QRegularExpressionMatch box =
            QRegularExpression(R"(MediaBox:\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+))").match(info);
        QVERIFY2(box.hasMatch(), info.constData());
        QVERIFY(qAbs(box.captured(3).toDouble() - box.captured(1).toDouble() - 240.94) <= 0.5);
        QVERIFY(qAbs(box.captured(4).toDouble() - box.captured(2).toDouble() - 170.08) <= 0.5);

        // As on screen, the default, is what the chart shows.
        SaveChart(Path("screen.png"));
        QCOMPARE(QImage(Path("screen.png")).size(), onScreen * 2);
        QCOMPARE(Chart()->size(), onScreen);
    }
};

QTEST_MAIN(TestChartFit)
#include "test_chart_fit.moc"
