// Export Chart and Pajek File driven through the real window: the three
// files in data/ of the working directory, read back by wmf2svg (an
// independent player) and by our strict metafile checker.

#include <QApplication>
#include <QChart>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QLineSeries>
#include <QTabWidget>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "app/chart_export.h"
#include "app/chart_view.h"
#include "app/console_edit.h"
#include "app/fonts.h"
#include "app/spin_edit.h"
#include "metafile_checker.h"
#include "metafile_red_line.h"
#include "network/pajek_writer.h"
#include "svg_drawing.h"
#include "window_test_support.h"

namespace {

const QString kRandomTitle = "Random Graph (500 nodes, m = 6)";

// The files of the working directory's data directory, hidden ones included.
QStringList DataEntries() {
    QStringList entries = QDir("data").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    entries.sort();
    return entries;
}

QStringList Names(const nexorin::ExportPaths& paths) {
    return {QFileInfo(paths.degreeChart).fileName(), QFileInfo(paths.ageChart).fileName(),
            QFileInfo(paths.network).fileName()};
}

QString PathAt(const nexorin::ExportPaths& paths, int index) {
    return index == 0 ? paths.degreeChart : index == 1 ? paths.ageChart : paths.network;
}

// Where a drawn point of the chart lands in the view, in view pixels.
QPointF ViewPosition(ChartView& view, const QPointF& point) {
    QChart* chart = view.chart();
    const QPointF inChart = chart->mapToPosition(point, view.DrawnSeries());
    const QPointF inViewport = view.viewportTransform().map(chart->mapToScene(inChart));
    return view.viewport()->mapTo(&view, inViewport);
}

// The error box's "Cannot create file <path>", followed by ": <reason>"
// where the writer gives one (the metafile writer always does).
bool NamesTheFileAndItsReason(const QString& shown, const QString& path, bool reasonRequired) {
    const QString message = "Cannot create file " + path;
    if (!reasonRequired && shown == ErrorBoxText(message)) return true;
    return shown.startsWith(message + ": ") && shown.size() > message.size() + 3;
}

}  // namespace

class TestExport : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TFMain> window;
    std::unique_ptr<ErrorBoxRecorder> errors;
    std::unique_ptr<QTemporaryDir> dir;
    QString previousDirectory;

    ChartView* Chart(const char* name) { return Find<ChartView>(*window, name); }
    void Trigger(const char* action) { FindAction(*window, action)->trigger(); }
    // The window names the data directory in full, so an error says which
    // folder it tried.
    nexorin::ExportPaths Paths() {
        return nexorin::ExportPathsFor(Chart("DEGREE")->TitleLine(), QDir::current().absoluteFilePath("data"));
    }

    // The file is a sound metafile of the whole chart that wmf2svg draws
    // with the chart's line, one vertex per drawn point in its place.
    void CheckChartFile(const QString& path, ChartView& view, const QString& title) {
        const QByteArray bytes = ReadFile(path);
        QVERIFY2(!bytes.isEmpty(), qPrintable(path));
        const auto checked = nexorin::wmf::test_support::CheckMetafile(bytes.toStdString());
        for (const std::string& problem : checked.problems) qWarning("%s: %s", qPrintable(path), problem.c_str());
        QVERIFY(checked.problems.empty());
        // The whole chart at its current size (the writer's 15 units per pixel).
        QCOMPARE(checked.right - checked.left, view.width() * 15);
        QCOMPARE(checked.bottom - checked.top, view.height() * 15);

        const auto drawing = Drawing(path);
        QVERIFY2(drawing.converted, drawing.problem.c_str());
        QVERIFY(drawing.width > 0 && drawing.height > 0);
        QVERIFY2(qAbs(drawing.width / drawing.height - double(view.width()) / view.height()) < 0.01,
                 qPrintable(QString("%1 x %2 drawn %3 x %4")
                                .arg(view.width())
                                .arg(view.height())
                                .arg(drawing.width)
                                .arg(drawing.height)));
        QString texts;
        for (const std::string& text : drawing.texts) texts += QString::fromStdString(text) + " | ";
        if (!title.isEmpty()) QVERIFY2(drawing.HasText(title.toStdString()), qPrintable(texts));

        const auto line = drawing.RedLine();
        const QList<QPointF> drawn = view.DrawnSeries()->points();
        QCOMPARE(qsizetype(line.size()), drawn.size());
        // wmf2svg cuts its picture to whole pixels on each axis on its own
        // (a 1309 x 833 view becomes 768 x 488, not 768 x 488.7), so each
        // axis maps back with its own ratio.
        const double toViewX = view.width() / drawing.width;
        const double toViewY = view.height() / drawing.height;
        // The file's own coordinates: 15 units per view pixel, rounded.
        const auto inFile = nexorin::test::RedLineInFile(checked);
        QCOMPARE(qsizetype(inFile.size()), drawn.size());
        for (qsizetype i : {qsizetype(0), drawn.size() / 2, drawn.size() - 1}) {
            if (drawn.isEmpty()) break;
            const QPointF expected = ViewPosition(view, drawn[i]);
            const auto where = [&](const char* reader, QPointF at) {
                return QString("%1 point %2: %3 at (%4, %5), chart at (%6, %7) (view %8 x %9)")
                    .arg(path)
                    .arg(i)
                    .arg(reader)
                    .arg(at.x())
                    .arg(at.y())
                    .arg(expected.x())
                    .arg(expected.y())
                    .arg(view.width())
                    .arg(view.height());
            };
            const QPointF recorded(inFile[i].x / 15.0, inFile[i].y / 15.0);
            QVERIFY2(qAbs(recorded.x() - expected.x()) <= 0.5 / 15 + 1e-9 &&
                         qAbs(recorded.y() - expected.y()) <= 0.5 / 15 + 1e-9,
                     qPrintable(where("recorded", recorded)));
            const QPointF played(line[i].x * toViewX, line[i].y * toViewY);
            QVERIFY2(qAbs(played.x() - expected.x()) < 0.75 && qAbs(played.y() - expected.y()) < 0.75,
                     qPrintable(where("drawn by wmf2svg", played)));
        }
    }

    static nexorin::test::SvgDrawing Drawing(const QString& path) {
        return nexorin::test::DrawWithWmf2Svg(QFile::encodeName(path).toStdString());
    }

    void CheckNetworkFile(const QString& path) {
        QCOMPARE(ReadFile(path), QByteArray::fromStdString(nexorin::PajekText(window->NetworkInMemory())));
    }

    // The charts' axis animation is off in these tests (see init), so a chart
    // holds still once the pending events have run.
    void Settle() { QCoreApplication::processEvents(); }

private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        previousDirectory = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir->path()));
        window = std::make_unique<TFMain>();
        errors = std::make_unique<ErrorBoxRecorder>(*window);
        for (ChartView* chart : window->findChildren<ChartView*>()) {
            chart->chart()->setAnimationOptions(QChart::NoAnimation);
        }
        window->resize(1000, 700);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() {
        window.reset();
        errors.reset();
        QDir::setCurrent(previousDirectory);
        dir.reset();
    }

    // The second run of this program rejects the Liberation faces through
    // its font configuration, so the charts' Arial comes out as another
    // face with other metrics; that run checks that it really does.
    void chartFontsAreTheFacesOfThisRun() {
        const QString rejected = qEnvironmentVariable("NEXORIN_TEST_REJECTED_FACE");
        const QString face = QFontInfo(ArialFont(16, true)).family();
        qInfo("Arial is drawn as %s", qPrintable(face));
        if (!rejected.isEmpty()) QVERIFY2(!face.startsWith(rejected), qPrintable(face));
    }

    void pathsUseTheDataDirectoryAndTheTitle() {
        const nexorin::ExportPaths paths = nexorin::ExportPathsFor(kRandomTitle);
        const QString stem = "data" + QString(QDir::separator()) + kRandomTitle;
        QCOMPARE(paths.degreeChart, stem + ".wmf");
        QCOMPARE(paths.ageChart, stem + "_age.wmf");
        QCOMPARE(paths.network, stem + ".net");
    }

    // Every generator, both axis kinds, several smoothing widths: the files
    // show the charts as the window shows them.
    void exportShowsTheChartsAsTheWindowDoes_data() {
        QTest::addColumn<QString>("generator");
        QTest::addColumn<bool>("logarithmic");
        QTest::addColumn<int>("smoothing");
        QTest::addColumn<QString>("title");
        QTest::newRow("random, log, w 3") << "acCreateRandomGraph" << true << 3 << kRandomTitle;
        QTest::newRow("random, linear, w 0") << "acCreateRandomGraph" << false << 0 << kRandomTitle;
        QTest::newRow("scale-free, log, w 0")
            << "acCreateScaleFreeGraph" << true << 0 << "Scale-Free Graph (500 nodes, m = 6)";
        QTest::newRow("scale-free, linear, w 5")
            << "acCreateScaleFreeGraph" << false << 5 << "Scale-Free Graph (500 nodes, m = 6)";
        QTest::newRow("biological, log, w 0") << "acCreateBiologicalGraph" << true << 0 << "";
        QTest::newRow("biological, linear, w 2") << "acCreateBiologicalGraph" << false << 2 << "";
    }
    void exportShowsTheChartsAsTheWindowDoes() {
        QFETCH(QString, generator);
        QFETCH(bool, logarithmic);
        QFETCH(int, smoothing);
        QFETCH(QString, title);
        QVERIFY(QDir().mkdir("data"));
        window->resize(1600, 900);  // room for the long biological title
        Find<SpinEdit>(*window, "seSmooth")->setValue(smoothing);
        if (!logarithmic) Find<QCheckBox>(*window, "cbLogarithmicGraph")->click();
        Trigger(generator.toLatin1().constData());
        if (title.isEmpty()) title = Chart("DEGREE")->TitleLine();  // the biological title names its settings
        QVERIFY(!title.isEmpty());
        QCOMPARE(Chart("DEGREE")->IsLogarithmic(), logarithmic);
        Settle();

        Trigger("acExport");
        QVERIFY(errors->shown.empty());
        const nexorin::ExportPaths paths = nexorin::ExportPathsFor(title);
        QCOMPARE(DataEntries(), (QStringList{title + ".net", title + ".wmf", title + "_age.wmf"}));
        CheckChartFile(paths.degreeChart, *Chart("DEGREE"), title);
        CheckChartFile(paths.ageChart, *Chart("AGE"), QString());
        QVERIFY(!Drawing(paths.ageChart).HasText(title.toStdString()));
        CheckNetworkFile(paths.network);
    }

    // The chart on the tab that is not showing is exported as its tab would
    // show it, even after the window changed size.
    void hiddenChartIsExportedAsItsTabShowsIt() {
        QVERIFY(QDir().mkdir("data"));
        Trigger("acCreateRandomGraph");
        window->resize(1400, 900);
        Settle();
        ChartView* degree = Chart("DEGREE");
        ChartView* age = Chart("AGE");
        QVERIFY(degree->isVisible() && !age->isVisible());
        Trigger("acExport");
        QVERIFY(errors->shown.empty());
        QCOMPARE(age->size(), degree->size());

        Find<QTabWidget>(*window, "PC")->setCurrentWidget(age->parentWidget());
        Settle();
        QCOMPARE(age->size(), degree->size());
        CheckChartFile(Paths().ageChart, *age, QString());
    }

    // The action and a double click on either chart write the same files.
    // A chart brought up from a hidden tab may gain a background fill that
    // nothing shows through, so the pictures are compared as drawn.
    void bothChartsDoubleClickedExportTheSameFiles() {
        QVERIFY(QDir().mkdir("data"));
        Trigger("acCreateScaleFreeGraph");
        Settle();
        const nexorin::ExportPaths paths = Paths();
        Trigger("acExport");
        QVERIFY(errors->shown.empty());
        std::vector<nexorin::test::SvgDrawing> expected;
        for (int i = 0; i < 2; ++i) expected.push_back(Drawing(PathAt(paths, i)));
        const QByteArray network = ReadFile(paths.network);

        for (const char* name : {"DEGREE", "AGE"}) {
            for (int i = 0; i < 3; ++i) QVERIFY(QFile::remove(PathAt(paths, i)));
            ChartView* chart = Chart(name);
            Find<QTabWidget>(*window, "PC")->setCurrentWidget(chart->parentWidget());
            Settle();
            QTest::mouseDClick(chart->viewport(), Qt::LeftButton, {}, chart->viewport()->rect().center());
            QVERIFY(errors->shown.empty());
            QCOMPARE(DataEntries().size(), 3);
            for (int i = 0; i < 2; ++i) {
                const auto drawing = Drawing(PathAt(paths, i));
                QCOMPARE(drawing.width, expected[i].width);
                QCOMPARE(drawing.height, expected[i].height);
                QVERIFY(drawing.texts == expected[i].texts);
                const auto line = drawing.RedLine(), expectedLine = expected[i].RedLine();
                QCOMPARE(line.size(), expectedLine.size());
                for (std::size_t p = 0; p < line.size(); ++p) {
                    QCOMPARE(line[p].x, expectedLine[p].x);
                    QCOMPARE(line[p].y, expectedLine[p].y);
                }
            }
            QCOMPARE(ReadFile(paths.network), network);
        }
    }

    // A file that cannot be created stops the export there with its path
    // in the message; the files before it stay, the ones after it are not
    // written.
    void failureStopsTheExportAtThatFile_data() {
        QTest::addColumn<int>("failing");
        QTest::newRow("degree chart") << 0;
        QTest::newRow("age chart") << 1;
        QTest::newRow("network") << 2;
    }
    void failureStopsTheExportAtThatFile() {
        QFETCH(int, failing);
        QVERIFY(QDir().mkdir("data"));
        Trigger("acCreateRandomGraph");
        const nexorin::ExportPaths paths = Paths();
        QVERIFY(QDir().mkdir(PathAt(paths, failing)));  // a directory where the file should go
        Trigger("acExport");
        QCOMPARE(errors->shown.size(), std::size_t{1});
        const QString shown = errors->shown.front().text;
        QVERIFY2(NamesTheFileAndItsReason(shown, PathAt(paths, failing), true), qPrintable(shown));
        for (int i = 0; i < 3; ++i) {
            const QFileInfo info(PathAt(paths, i));
            if (i < failing) QVERIFY2(info.isFile() && info.size() > 0, qPrintable(info.filePath()));
            if (i == failing) QVERIFY(info.isDir() && QDir(info.filePath()).isEmpty());
            if (i > failing) QVERIFY2(!info.exists(), qPrintable(info.filePath()));
        }
        // No temporary file left behind beside them.
        QCOMPARE(DataEntries().size(), failing + 1);
    }

    void missingDataDirectoryWritesNothing() {
        Trigger("acCreateRandomGraph");
        Trigger("acExport");
        QCOMPARE(errors->shown.size(), std::size_t{1});
        QVERIFY2(NamesTheFileAndItsReason(
                     errors->shown.front().text,
                     QDir::current().absoluteFilePath("data") + QDir::separator() + kRandomTitle + ".wmf", true),
                 qPrintable(errors->shown.front().text));
        QVERIFY(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
        // Once the directory exists the same command succeeds.
        QVERIFY(QDir().mkdir("data"));
        Trigger("acExport");
        QCOMPARE(errors->shown.size(), std::size_t{1});
        QCOMPARE(DataEntries().size(), 3);
    }

    // Existing files, longer than the new ones, are replaced without a
    // question and leave no trace; a second export with the same title
    // replaces the first.
    void exportingAgainReplacesTheFiles() {
        QVERIFY(QDir().mkdir("data"));
        Trigger("acCreateRandomGraph");
        const nexorin::ExportPaths paths = Paths();
        for (int i = 0; i < 3; ++i) WriteFile(PathAt(paths, i), QByteArray(3'000'000, 'x'));
        Settle();
        Trigger("acExport");
        QVERIFY(errors->shown.empty());
        CheckChartFile(paths.degreeChart, *Chart("DEGREE"), kRandomTitle);
        CheckChartFile(paths.ageChart, *Chart("AGE"), QString());
        CheckNetworkFile(paths.network);

        const QByteArray firstNetwork = ReadFile(paths.network);
        Find<SpinEdit>(*window, "seSeed")->setValue(2);
        Trigger("acCreateRandomGraph");
        QCOMPARE(Chart("DEGREE")->TitleLine(), kRandomTitle);
        Settle();
        Trigger("acExport");
        QVERIFY(errors->shown.empty());
        QVERIFY(ReadFile(paths.network) != firstNetwork);
        CheckNetworkFile(paths.network);
        CheckChartFile(paths.degreeChart, *Chart("DEGREE"), kRandomTitle);
        QStringList names = Names(paths);
        names.sort();
        QCOMPARE(DataEntries(), names);
    }

    // Before any generator the title is empty: the names are the bare
    // suffixes and the network file holds the empty network.
    void emptyTitleGivesBareSuffixes() {
        QVERIFY(QDir().mkdir("data"));
        QVERIFY(Chart("DEGREE")->TitleLine().isEmpty());
        Trigger("acExport");
        QVERIFY(errors->shown.empty());
        QCOMPARE(DataEntries(), (QStringList{".net", ".wmf", "_age.wmf"}));
        QCOMPARE(ReadFile("data/.net"), QByteArray("*Vertices 0\r\n*Edges\r\n"));
        CheckChartFile("data/.wmf", *Chart("DEGREE"), QString());
        CheckChartFile("data/_age.wmf", *Chart("AGE"), QString());
    }

    // Create Network From Input keeps the last generator's title and charts;
    // the network file holds the network read from the input.
    void networkFromInputKeepsTheTitle() {
        QVERIFY(QDir().mkdir("data"));
        Trigger("acCreateRandomGraph");
        Find<ConsoleEdit>(*window, "INPUT")->setPlainText("*Vertices 3\n*Edges\n1 2\n2 3\n");
        Trigger("acCreateNetworkFromInput");
        QCOMPARE(window->NetworkInMemory().vertexCount, 3);
        Settle();
        Trigger("acExport");
        QVERIFY(errors->shown.empty());
        const nexorin::ExportPaths paths = nexorin::ExportPathsFor(kRandomTitle);
        QCOMPARE(ReadFile(paths.network),
                 QByteArray("*Vertices 3\r\n1 \"\"\r\n2 \"\"\r\n3 \"\"\r\n*Edges\r\n1 2\r\n2 3\r\n"));
        CheckChartFile(paths.degreeChart, *Chart("DEGREE"), kRandomTitle);
    }
};

QTEST_MAIN(TestExport)
#include "test_export.moc"
