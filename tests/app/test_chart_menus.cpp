// The right-click menus of the charts and the degree table: Save Chart As in
// four formats, each read back; Save Table As; Export Chart and Pajek File
// To... (Fit Power Law: test_chart_fit).

#include <QApplication>
#include <QChart>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineSeries>
#include <QMenu>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <memory>
#include "app/console_edit.h"

#include "app/chart_image.h"
#include "app/chart_view.h"
#include "app/spin_edit.h"
#include "stats/degree_table.h"
#include "stats/power_law_fit.h"
#include "svg_reading.h"
#include "window_test_support.h"

namespace {
// Drives the real main window through its context menus and checks the files that result. Each
// test gets a fresh TFMain, an error recorder and a temporary folder from init. Answer installs a
// runner that replies to the file dialog in place of a user, so it has to be called before the
// menu item is triggered; MenuOf and Item then find that item. Saved pictures are checked against
// DrawnPositions, which reads the points off the live chart. The title here depends on the
// window's starting values for the network, which no test in this class changes.
const QString kScaleFreeTitle = "Scale-Free Graph (500 nodes, m = 6)";

// Thresholds rather than equality, so slightly blended pixels still count. Pure red (255, 0, 0)
// passes and white fails on green; an even blend of red and white, about (255, 128, 128), fails
// too, so the faint rim of an antialiased line is not taken for the line.
bool IsRed(QRgb pixel) { return qRed(pixel) > 180 && qGreen(pixel) < 110 && qBlue(pixel) < 110; }

// Whether some pixel within radius of (x, y) is red.
bool RedNear(const QImage& image, QPointF at, int radius) {
    // The search covers a square, not a circle: radius 2 looks at 5 x 5 pixels around the rounded
    // centre.
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p(qRound(at.x()) + dx, qRound(at.y()) + dy);
            // The bounds test has to come first, because a point near the border has neighbours
            // outside the image, where pixel() has nothing to return.
            if (image.valid(p) && IsRed(image.pixel(p))) return true;
        }
    }
    return false;
}

// Where each drawn point of the chart's data series lies in the view.
std::vector<QPointF> DrawnPositions(ChartView& chart) {
    // Positions keep the order of the series, one for each point, which lets the SVG test compare
    // vertex i with position i.
    std::vector<QPointF> positions;
    for (const QPointF& p : chart.DrawnSeries()->points()) {
        // The series is passed along because its axes decide the scaling. mapFromScene returns
        // whole pixels, so a position can be half a pixel off on either axis; the tolerances in
        // the tests allow for that.
        const QPointF inScene = chart.chart()->mapToPosition(p, chart.DrawnSeries());
        // Scene to viewport, then to the view itself, whose frame surrounds the viewport.
        positions.push_back(chart.viewport()->mapTo(&chart, chart.mapFromScene(inScene)));
    }
    return positions;
}

int CountRed(const QImage& image) {
    int red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) red += IsRed(image.pixel(x, y)) ? 1 : 0;
    }
    return red;
}

}  // namespace

// The window, the recorder and the folder are pointers so that init can rebuild them for each test
// and cleanup can choose the order in which they go.
class TestChartMenus : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TFMain> window;
    std::unique_ptr<ErrorBoxRecorder> errors;
    std::unique_ptr<QTemporaryDir> dir;

    ChartView* Chart(const char* name) { return Find<ChartView>(*window, name); }
    ConsoleEdit* Output() { return Find<ConsoleEdit>(*window, "OUTPUT"); }
    void Trigger(const char* action) { FindAction(*window, action)->trigger(); }
    QString PathOf(const QString& name) const { return dir->filePath(name); }

    // Answers the next file dialog with path under the given filter.
    void Answer(const QString& path, const QString& filter = {}) {
        // The runner outlives this call, so path and filter are captured by value. Returning a
        // path stands for accepting the dialog; the cancel tests return nullopt instead.
        window->Dialogs().SetRunner([this, path, filter](QFileDialog& dialog) -> std::optional<QString> {
            asked.push_back(dialog.objectName());
            // An empty filter leaves the dialog's own selection alone. Otherwise the text must
            // match one of the dialog's name filters exactly, as in "PDF (*.pdf)".
            if (!filter.isEmpty()) dialog.selectNameFilter(filter);
            return path;
        });
    }
    // Object names of the dialogs answered so far, in order. init clears it, so a test can compare
    // the whole list and also notice a dialog too many.
    std::vector<QString> asked;

    // The menu of a chart or the table, as its context menu request shows it.
    QMenu* MenuOf(QWidget* widget, const char* menuName) {
        // Emitting the signal reaches the menu code without a real right click. The popup is
        // hidden at once so that it does not stay open over the window and take its input; its
        // actions can still be triggered.
        emit widget->customContextMenuRequested(QPoint(10, 10));
        auto* menu = Find<QMenu>(*window, menuName);
        if (menu != nullptr) menu->hide();
        return menu;
    }
    QAction* Item(QMenu* menu, const QString& text) {
        for (QAction* action : menu->actions()) {
            if (action->text() == text) return action;
        }
        qWarning("no item %s", qPrintable(text));
        return nullptr;
    }

    // The scale-free network on the degree page, shown at 1022 x 713.
    void ShowScaleFreeChart() {
        // The state is set to normal first because a maximized window would not keep the requested
        // size. A fixed size makes the chart, and so the pixel checks, comparable from run to run.
        window->setWindowState(Qt::WindowNoState);
        window->resize(1022, 713);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        Trigger("acCreateScaleFreeGraph");
        // Lets pending layout and paint events run, so that positions read afterwards are those of
        // the finished chart.
        QApplication::processEvents();
    }

    void SaveDegreeChart(const QString& path, const QString& filter = {}) {
        Answer(path, filter);
        // Callers read the file as soon as this returns, so the whole save has to happen inside
        // trigger().
        Item(MenuOf(Chart("DEGREE"), "popupDegreeChart"), "Save Chart As\u2026")->trigger();
    }

private slots:
    void init() {
        window = std::make_unique<TFMain>();
        errors = std::make_unique<ErrorBoxRecorder>(*window);
        dir = std::make_unique<QTemporaryDir>();
        asked.clear();
        // With animation on, the points would still be travelling to their places when a test
        // saves the chart or reads its positions.
        Chart("DEGREE")->chart()->setAnimationOptions(QChart::NoAnimation);
    }
    void cleanup() {
        // The window goes first, so the recorder and the folder are still there for whatever its
        // destructor does.
        window.reset();
        errors.reset();
        dir.reset();
    }

    void menusOfferTheirItems() {
        QMenu* degree = MenuOf(Chart("DEGREE"), "popupDegreeChart");
        QVERIFY(Item(degree, "Save Chart As\u2026") != nullptr);
        QVERIFY(Item(degree, "Fit Power Law")->isCheckable());
        QVERIFY(!Item(degree, "Fit Power Law")->isChecked());
        QMenu* age = MenuOf(Chart("AGE"), "popupAgeChart");
        QVERIFY(Item(age, "Save Chart As\u2026") != nullptr);
        for (QMenu* menu : {degree, age}) QVERIFY(Item(menu, "Export Chart and Pajek File To\u2026") != nullptr);
        QMenu* table = MenuOf(Find<QWidget>(*window, "sgDegreeTable"), "popupDegreeTable");
        QVERIFY(Item(table, "Save Table As\u2026") != nullptr);
        // No save has been triggered yet, so this also requires the dialog to exist before its
        // first use. The list is compared whole: order and wording of the filters both count.
        auto* dialog = Find<QFileDialog>(*window, "dlgSaveChart");
        QCOMPARE(dialog->nameFilters(),
                 (QStringList{"SVG (*.svg)", "PDF (*.pdf)", "PNG (*.png)", "Windows Metafile (*.wmf)"}));
    }

    // The SVG keeps one vertex per drawn point, where the chart draws it,
    // and the title as text.
    void svgHoldsEveryPointAndTheTitle() {
        ShowScaleFreeChart();
        SaveDegreeChart(PathOf("degree.svg"));
        QVERIFY(errors->shown.empty());
        QCOMPARE(asked, std::vector<QString>{"dlgSaveChart"});
        const QByteArray svg = ReadFile(PathOf("degree.svg"));
        // The temporary folder is deleted after the test; setting this variable to an existing
        // folder keeps a copy of the SVG to look at.
        if (const QString keep = qEnvironmentVariable("NEXORIN_SCREENSHOTS"); !keep.isEmpty()) {
            WriteFile(keep + "/degree.svg", svg);
        }
        QVERIFY(svg.startsWith("<?xml"));
        QVERIFY(SvgDrawsText(svg, kScaleFreeTitle));

        const std::vector<QPointF> expected = DrawnPositions(*Chart("DEGREE"));
        // Guards the loop below: with no expected points it would pass without comparing anything.
        QVERIFY(expected.size() >= 10);
        const std::vector<SvgLine> lines = SvgLines(svg);
        const SvgLine* curve = nullptr;
        for (const SvgLine& line : lines) {
            // The size condition skips red strokes that are not a line through several points. If
            // several lines qualify, the last one is taken. curve points into lines, which
            // therefore has to stay unchanged until the end of the test.
            if (line.stroke == QColor(Qt::red) && line.vertices.size() > 1) curve = &line;
        }
        QVERIFY(curve != nullptr);
        QCOMPARE(curve->vertices.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            // One pixel covers the rounding in DrawnPositions: a point drawn at (10.4, 20.4) is
            // expected at (10, 20), about 0.57 away. The message prints both places, since the
            // index alone would not show the direction of an error.
            QVERIFY2(QLineF(curve->vertices[i], expected[i]).length() <= 1.0,
                     qPrintable(QString("%1: %2,%3 drawn at %4,%5")
                                    .arg(i)
                                    .arg(expected[i].x())
                                    .arg(expected[i].y())
                                    .arg(curve->vertices[i].x())
                                    .arg(curve->vertices[i].y())));
        }
    }

    // The PDF, rendered by poppler at the screen's resolution, shows the red
    // curve through every point, with its fonts embedded.
    void pdfShowsTheCurveWithEmbeddedFonts() {
        ShowScaleFreeChart();
        SaveDegreeChart(PathOf("degree"), "PDF (*.pdf)");  // the filter adds the extension
        QVERIFY(errors->shown.empty());
        QVERIFY(ReadFile(PathOf("degree.pdf")).startsWith("%PDF"));

        // A PDF page is measured in physical units, so rendering at the widget's own resolution
        // should give its pixel size back: 960 pixels at 96 dpi are 10 inches, and 10 inches at 96
        // dpi are 960 pixels.
        const int dpi = Chart("DEGREE")->logicalDpiX();
        QProcess render;
        // With -singlefile pdftoppm adds no page number to the name, only the extension, so the
        // argument "page" becomes page.png.
        render.start("pdftoppm",
                     {"-r", QString::number(dpi), "-png", "-singlefile", PathOf("degree.pdf"), PathOf("page")});
        QVERIFY(render.waitForFinished(60000));
        QCOMPARE(render.exitCode(), 0);
        const QImage page(PathOf("page.png"));
        QVERIFY(qAbs(page.width() - Chart("DEGREE")->width()) <= 1);
        QVERIFY(qAbs(page.height() - Chart("DEGREE")->height()) <= 1);
        for (const QPointF& at : DrawnPositions(*Chart("DEGREE"))) QVERIFY(RedNear(page, at, 2));

        QProcess fonts;
        fonts.start("pdffonts", {PathOf("degree.pdf")});
        QVERIFY(fonts.waitForFinished(60000));
        // pdffonts prints two heading lines before the fonts; mid(2) drops them. The check that
        // follows keeps an empty list from passing the loop.
        const QStringList rows = QString(fonts.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY(!rows.isEmpty());
        for (const QString& row : rows) {
            const QStringList columns = row.split(' ', Qt::SkipEmptyParts);
            // Columns are counted from the end because a font type may contain spaces. A row ends
            // in emb, sub, uni and the two numbers of the object ID, so "Sans CID TrueType
            // Identity-H yes yes yes 12 0" has 9 parts and the fifth from the end, index 4, is
            // emb.
            QVERIFY2(columns.size() >= 5 && columns[columns.size() - 5] == "yes", qPrintable(row));
        }
    }

    // A typed extension wins over the chosen filter.
    void pngAtTwiceTheScreenResolution() {
        ShowScaleFreeChart();
        SaveDegreeChart(PathOf("degree.png"), "SVG (*.svg)");
        QVERIFY(errors->shown.empty());
        const QImage image(PathOf("degree.png"), "png");
        QCOMPARE(image.size(), Chart("DEGREE")->size() * 2);
        // A floor on the red area asks for a curve of visible length, not just a few red dots.
        QVERIFY(CountRed(image) > 1000);
        // Positions double with the image, and so does their rounding error: a point at 100.4 is
        // recorded as 100 and looked for at 200, but drawn near 200.8. Hence radius 3 here against
        // 2 for the PDF.
        for (const QPointF& at : DrawnPositions(*Chart("DEGREE"))) QVERIFY(RedNear(image, at * 2, 3));
    }

    void metafileAsTheExportWritesIt() {
        ShowScaleFreeChart();
        SaveDegreeChart(PathOf("degree"), "Windows Metafile (*.wmf)");
        QVERIFY(errors->shown.empty());
        const QByteArray bytes = ReadFile(PathOf("degree.wmf"));
        // Without this floor, two empty results would compare equal on the next line.
        QVERIFY(bytes.size() > 100);
        // The comparison is byte for byte, so rendering has to be repeatable and the chart must
        // not change between the save and this call.
        QCOMPARE(bytes, nexorin::RenderChartImage(*Chart("DEGREE"), nexorin::ChartImageFormat::Wmf));
    }

    void ageChartSavedToo() {
        ShowScaleFreeChart();
        Find<QTabWidget>(*window, "PC")->setCurrentIndex(4);
        QApplication::processEvents();
        Answer(PathOf("age.svg"));
        Item(MenuOf(Chart("AGE"), "popupAgeChart"), "Save Chart As\u2026")->trigger();
        QVERIFY(errors->shown.empty());
        const QByteArray svg = ReadFile(PathOf("age.svg"));
        bool found = false;
        for (const SvgLine& line : SvgLines(svg)) {
            // Only the number of vertices is compared, not their places: one red line with as many
            // vertices as the age series has points is enough.
            found = found || (line.stroke == QColor(Qt::red) &&
                              line.vertices.size() == static_cast<std::size_t>(Chart("AGE")->DrawnSeries()->count()));
        }
        QVERIFY(found);
    }

    void unwritableFileShowsTheErrorAndLeavesNothing_data() {
        // The test runs once per row, with init and cleanup around each. The row's name doubles as
        // the file name, whose extension picks the format.
        QTest::addColumn<QString>("name");
        for (const char* name : {"chart.svg", "chart.pdf", "chart.png", "chart.wmf"}) QTest::newRow(name) << name;
    }

    void unwritableFileShowsTheErrorAndLeavesNothing() {
        QFETCH(QString, name);
        ShowScaleFreeChart();
        // The folder "missing" is never created, so opening the file fails in whichever format is
        // asked for.
        const QString path = PathOf("missing/" + name);
        SaveDegreeChart(path);
        QCOMPARE(errors->shown.size(), std::size_t{1});
        QCOMPARE(errors->shown.front().text, "Cannot create file " + path + ": No such file or directory.");
        // An empty listing shows both that no partial file was left and that the save did not
        // create the missing folder itself.
        QCOMPARE(QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    void cancelWritesNothing() {
        ShowScaleFreeChart();
        window->Dialogs().SetRunner([](QFileDialog&) { return std::nullopt; });
        Item(MenuOf(Chart("DEGREE"), "popupDegreeChart"), "Save Chart As\u2026")->trigger();
        QVERIFY(errors->shown.empty());
        QVERIFY(QDir(dir->path()).isEmpty());
    }

    void tableSavedAsCsv() {
        Trigger("acCreateRandomGraph");
        // The name has no extension, yet the file is read back as table.csv: the save has to add
        // it.
        Answer(PathOf("table"));
        Item(MenuOf(Find<QWidget>(*window, "sgDegreeTable"), "popupDegreeTable"), "Save Table As\u2026")->trigger();
        QVERIFY(errors->shown.empty());
        QCOMPARE(asked, std::vector<QString>{"dlgSaveTable"});
        // Lines end in CR LF, the last one included. Rows come from DegreeTableRows, so this
        // checks the file's format and order against that function, not the degrees themselves.
        QByteArray expected = "Vertex,Val,Label\r\n";
        for (const nexorin::DegreeTableRow& row : nexorin::DegreeTableRows(window->NetworkInMemory())) {
            expected += QByteArray::number(row.vertex) + ',' + QByteArray::number(row.degree) + ',' +
                        QByteArray::fromStdString(row.label) + "\r\n";
        }
        QCOMPARE(ReadFile(PathOf("table.csv")), expected);
    }

    void tableSaveErrorShown() {
        Trigger("acCreateRandomGraph");
        const QString path = PathOf("missing/table.csv");
        Answer(path);
        Item(MenuOf(Find<QWidget>(*window, "sgDegreeTable"), "popupDegreeTable"), "Save Table As\u2026")->trigger();
        QCOMPARE(errors->shown.size(), std::size_t{1});
        QCOMPARE(errors->shown.front().text, "Cannot create file " + path + ": No such file or directory.");
    }

    // The export into a folder the user picks, from either chart's menu: the
    // three files of Export Chart and Pajek File, named as it names them.
    void exportToAChosenFolder() {
        ShowScaleFreeChart();
        QVERIFY(QDir(dir->path()).mkdir("picked"));
        const QString folder = PathOf("picked");
        // Both passes export into the same folder. The second finds the three files already there,
        // and the unchanged listing shows that it adds no renamed copies.
        for (const auto& [chart, menu] : {std::pair{"DEGREE", "popupDegreeChart"}, std::pair{"AGE", "popupAgeChart"}}) {
            Answer(folder);
            Item(MenuOf(Chart(chart), menu), "Export Chart and Pajek File To\u2026")->trigger();
            QVERIFY(errors->shown.empty());
            QCOMPARE(asked.back(), QString("dlgExportFolder"));
            QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name),
                     (QStringList{kScaleFreeTitle + ".net", kScaleFreeTitle + ".wmf", kScaleFreeTitle + "_age.wmf"}));
            QVERIFY(QFileInfo(folder + "/" + kScaleFreeTitle + ".wmf").size() > 100);
        }
        // Cancelled: nothing is written.
        window->Dialogs().SetRunner([](QFileDialog&) { return std::nullopt; });
        // The file is removed first because the earlier exports wrote it; only then does its
        // absence after the cancelled command mean anything.
        QVERIFY(QFile::remove(folder + "/" + kScaleFreeTitle + ".net"));
        Item(MenuOf(Chart("DEGREE"), "popupDegreeChart"), "Export Chart and Pajek File To\u2026")->trigger();
        QVERIFY(!QFile::exists(folder + "/" + kScaleFreeTitle + ".net"));
        QVERIFY(errors->shown.empty());
    }
};

QTEST_MAIN(TestChartMenus)
#include "test_chart_menus.moc"
