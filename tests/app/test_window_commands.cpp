// The window's commands driven through their actions: consoles, files and
// dialogs, the error box, the generators with their table and charts, the
// axis switch and the hidden algorithm actions.

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMenu>
#include <QProcess>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QValueAxis>
#include <memory>
#include <new>
#include "app/console_edit.h"

#include "algorithms/articulation_points.h"
#include "algorithms/independent_set.h"
#include "algorithms/strong_components.h"
#include "algorithms/two_satisfiability.h"
#include "app/chart_view.h"
#include "app/spin_edit.h"
#include "generators/generator_commands.h"
#include "network/console_text.h"
#include "network/errors.h"
#include "network/pajek_writer.h"
#include "stats/chart_points.h"
#include "stats/degree_table.h"
#include "window_test_support.h"

namespace {
// The result is a copy, so a test can hold the points from before a command and compare them with
// the series after it.
std::vector<nexorin::ChartPoint> PointsOf(const QLineSeries* series) {
    std::vector<nexorin::ChartPoint> points;
    for (const QPointF& p : series->points()) points.push_back({p.x(), p.y()});
    return points;
}

// Compares in order and without tolerance. That works because the expected points come from the
// same library functions, fed with the same degrees; a size mismatch is settled first so that the
// indexing stays in range.
bool SamePoints(const std::vector<nexorin::ChartPoint>& a, const std::vector<nexorin::ChartPoint>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
    }
    return true;
}

// Pixels of the pure series red in a picture of the chart.
int RedPixels(QWidget* view) {
    const QImage image = view->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The margins admit pixels slightly blended by smoothing at the curve's edge, while
            // white, black and grey fail because their three channels are equal.
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) ++count;
        }
    }
    return count;
}

// Picks the library call, the window action and the command line's subcommand in generators(), so
// a new value needs a case in both switches there.
enum class Generator { Random, ScaleFree, Biological };

// A triangle 1-2-3 with vertex 4 attached to 3, each edge written in both directions. Vertex 3 is
// thus a cut vertex and all four vertices are strongly connected. The lines end in CR LF, as the
// algorithms receive them when called directly.
const char* const kSmallNetwork = "*Vertices 4\r\n*Edges\r\n1 2\r\n2 1\r\n2 3\r\n3 2\r\n3 1\r\n1 3\r\n3 4\r\n4 3\r\n";
}  // namespace

// Stands outside the anonymous namespace, as the macro requires, and before the class that uses
// the enum as a column type.
Q_DECLARE_METATYPE(Generator)

class TestWindowCommands : public WindowTestCase {
    Q_OBJECT
private:
    // The widgets are looked up by object name on each call instead of being kept, since every
    // test gets its window from init().
    ConsoleEdit* Output() { return Find<ConsoleEdit>(*window, "OUTPUT"); }
    ChartView* Chart(const char* name) { return Find<ChartView>(*window, name); }
    QAbstractItemModel* Table() { return Find<QTableView>(*window, "sgDegreeTable")->model(); }

    // Reads the degrees back from the text of the "Val" column. Tests that redraw a chart compute
    // their expected points from this, so they check the chart against what the table shows and
    // not against the network.
    std::vector<std::int32_t> TableDegrees() {
        std::vector<std::int32_t> degrees;
        for (int r = 0; r < Table()->rowCount(); ++r) {
            degrees.push_back(nexorin::DegreeCellValue(Table()->index(r, 1).data().toString().toStdString()));
        }
        return degrees;
    }

private slots:
    // Qt Test calls init() and cleanup() around each data row as well as each plain test, so one
    // row's commands are not seen by the next.
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    // --- Console commands -------------------------------------------------

    void cancelledDialogsChangeNothing_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("load") << "acLoadDataFile"
                              << "dlgOpen";
        QTest::newRow("save data") << "acSaveDataFile"
                                   << "dlgSave";
        QTest::newRow("save network") << "acSaveNetwork"
                                      << "dlgSave";
    }
    void cancelledDialogsChangeNothing() {
        QFETCH(QString, action);
        Input()->setPlainText("keep");
        // No answer has been queued, which stands for a user who cancels the dialog.
        FindAction(*window, action)->trigger();
        QCOMPARE(dialogs->asked.size(), std::size_t{1});
        // QTEST compares with the named column of the current row, so "dialog" needs no QFETCH.
        QTEST(dialogs->asked.front(), "dialog");
        QCOMPARE(Input()->toPlainText(), QString("keep"));
        QVERIFY(Output()->toPlainText().isEmpty());
        QVERIFY(errors->shown.empty());
        // The test's directory must still be empty, so no command may create its file ahead of the
        // dialog's answer.
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files).size(), 0);
    }

    void dialogFiltersAndExtensions() {
        QFileDialog* open = Find<QFileDialog>(*window, "dlgOpen");
        QFileDialog* save = Find<QFileDialog>(*window, "dlgSave");
        QCOMPARE(open->nameFilters(), (QStringList{"Data File (*.net)", "All Files (*.*)"}));
        QCOMPARE(open->selectedNameFilter(), QString("Data File (*.net)"));
        // The suffix is "txt" although the selected filter names *.net; the two are set
        // independently, and changing one does not move the other.
        QCOMPARE(open->defaultSuffix(), QString("txt"));
        QCOMPARE(save->nameFilters(), (QStringList{"Data File (*.*)"}));
        // Without a default suffix the save dialog leaves a name typed without an extension as it
        // is.
        QVERIFY(save->defaultSuffix().isEmpty());
        QCOMPARE(save->acceptMode(), QFileDialog::AcceptSave);
    }

    void loadThenSaveWritesCrLfLines_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("saved");
        // Each lone LF grows to CR LF on saving, the one that makes the empty line included: 8
        // bytes are read and 11 written.
        QTest::newRow("lone LF") << QByteArray("a b\nc\n\nd") << "a b\nc\n\nd" << QByteArray("a b\r\nc\r\n\r\nd");
        // The closing CR leaves an empty last line in the console, which is saved as a final CR LF
        // with nothing after it.
        QTest::newRow("lone CR") << QByteArray("a\rb\r") << "a\nb\n" << QByteArray("a\r\nb\r\n");
        QTest::newRow("CR LF") << QByteArray("*Vertices 2\r\n*Edges\r\n") << "*Vertices 2\n*Edges\n"
                               << QByteArray("*Vertices 2\r\n*Edges\r\n");
        // An empty file stays empty; saving must not add a line end of its own.
        QTest::newRow("empty") << QByteArray() << "" << QByteArray();
    }
    void loadThenSaveWritesCrLfLines() {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, saved);
        WriteFile(Path("in.net"), file);
        // Loading has to replace this text, not append to it.
        Input()->setPlainText("old");
        // The answers are used up in order: the first goes to the load command, the second to the
        // save command.
        dialogs->answers = {Path("in.net"), Path("out.txt")};
        Trigger("acLoadDataFile");
        QTEST(Input()->toPlainText(), "shown");
        Trigger("acSaveDataFile");
        QVERIFY(errors->shown.empty());
        QCOMPARE(ReadFile(Path("out.txt")), saved);
        QCOMPARE(dialogs->asked, (std::vector<QString>{"dlgOpen", "dlgSave"}));
    }

    void everyByteSurvivesLoadAndSave() {
        QByteArray bytes;
        // The counter is an int because an 8-bit type could never reach 256 and the loop would not
        // end.
        for (int b = 0; b < 256; ++b) {
            // CR and LF are left out because loading and saving rewrites line ends; on their own
            // they would not come back as they were.
            if (b != '\r' && b != '\n') bytes.append(static_cast<char>(b));
        }
        // The 254 remaining bytes stand on both sides of one CR LF, 510 bytes in all, so the zero
        // byte and those above 127 are tried on the first and on the last line.
        bytes = bytes + "\r\n" + bytes;
        WriteFile(Path("all.bin"), bytes);
        dialogs->answers = {Path("all.bin"), Path("copy.bin")};
        Trigger("acLoadDataFile");
        Trigger("acSaveDataFile");
        QVERIFY(errors->shown.empty());
        QCOMPARE(ReadFile(Path("copy.bin")), bytes);
    }

    void saveReplacesExistingFileAndDialogRemembersName() {
        // The old content is longer than the new, so a save that did not cut the file would leave
        // 995 of the 1000 x's behind "short".
        WriteFile(Path("target.txt"), QByteArray(1000, 'x'));
        Input()->setPlainText("short");
        dialogs->answers = {Path("target.txt")};
        Trigger("acSaveDataFile");
        QCOMPARE(ReadFile(Path("target.txt")), QByteArray("short"));
        // The network save uses the same dialog, which offers the last name.
        QFileDialog* save = Find<QFileDialog>(*window, "dlgSave");
        // The dialog reports a full path, hence the comparison of the end only; value(0) gives an
        // empty string, and so a plain failure, when nothing is selected.
        QVERIFY(save->selectedFiles().value(0).endsWith("target.txt"));
        // The target must be the only file left, with no temporary or backup copy beside it.
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{"target.txt"});
    }

    void fileErrorsShowTheirMessage_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("reason");
        // The reason is empty because this message ends right after the path, whereas the two save
        // commands add the system's own words.
        QTest::newRow("load missing file") << "acLoadDataFile"
                                           << "Cannot open file "
                                           << "";
        QTest::newRow("save into missing directory") << "acSaveDataFile"
                                                     << "Cannot create file "
                                                     << ": No such file or directory";
        QTest::newRow("save network into missing directory") << "acSaveNetwork"
                                                             << "Cannot create file "
                                                             << ": No such file or directory";
    }
    void fileErrorsShowTheirMessage() {
        QFETCH(QString, action);
        QFETCH(QString, prefix);
        QFETCH(QString, reason);
        // The directory "missing" is never created, so the one path fails both for reading and for
        // writing.
        const QString path = Path("missing/file.net");
        Input()->setPlainText("kept");
        dialogs->answers = {path};
        FindAction(*window, action)->trigger();
        QCOMPARE(errors->shown.size(), std::size_t{1});
        // Put together as prefix, path, reason and full stop, for example "Cannot create file ",
        // the path, ": No such file or directory" and ".".
        QCOMPARE(errors->shown.front().text, prefix + path + reason + ".");
        // A failed load must not have cleared the console first.
        QCOMPARE(Input()->toPlainText(), QString("kept"));
    }

    void saveNetworkWritesPajekText() {
        Trigger("acCreateRandomGraph");
        dialogs->answers = {Path("net.net")};
        Trigger("acSaveNetwork");
        // The expected text is made from the window's own network, so this checks that the file
        // holds exactly that text, byte for byte.
        const std::string expected = nexorin::PajekText(window->NetworkInMemory());
        QCOMPARE(ReadFile(Path("net.net")), QByteArray::fromStdString(expected));
        // Pins the start of the format itself, which the comparison above cannot do because both
        // of its sides come from the same writer. Searching backwards from position 0 and finding
        // a match at 0 means "starts with".
        QVERIFY(expected.rfind("*Vertices 500\r\n1 \"v1\"\r\n", 0) == 0);
    }

    void clearOutputFromPopupKeepsEverythingElse() {
        Trigger("acCreateRandomGraph");
        Input()->setPlainText("input stays");
        // Copied before the clearing, since the series itself would show any change on both sides
        // of the comparison.
        const auto points = PointsOf(Chart("DEGREE")->Series());
        QVERIFY(!Output()->toPlainText().isEmpty());
        // The command is reached by position, so it has to stay the first entry of the popup.
        Find<QMenu>(*window, "popupOutput")->actions().front()->trigger();
        QVERIFY(Output()->toPlainText().isEmpty());
        QCOMPARE(Input()->toPlainText(), QString("input stays"));
        QCOMPARE(Table()->rowCount(), 500);
        QVERIFY(SamePoints(PointsOf(Chart("DEGREE")->Series()), points));
        QCOMPARE(window->NetworkInMemory().vertexCount, 500);
    }

    // --- Error box --------------------------------------------------------

    void fullStopRule_data() {
        // The rows together describe one rule: a full stop is added when the last character sorts
        // after "." in character order. Punctuation before it, such as "!", and the full stop
        // itself add nothing.
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("exclamation") << "There is a problem with the input given!"
                                     << "There is a problem with the input given!";
        QTest::newRow("full stop") << "Number of edges must be even."
                                   << "Number of edges must be even.";
        QTest::newRow("letter") << "Cannot open file a"
                                << "Cannot open file a.";
        QTest::newRow("digit") << "Edge endpoint 7"
                               << "Edge endpoint 7.";
        // The comma has code 44 and the full stop 46, so the text stays as it is.
        QTest::newRow("comma sorts before") << "list,"
                                            << "list,";
        // The slash has code 47, one above the full stop, so it gets a stop just as letters and
        // digits do.
        QTest::newRow("slash sorts after") << "dir/"
                                           << "dir/.";
        // There is no last character to look at, and the text must stay empty rather than become a
        // single full stop.
        QTest::newRow("empty") << ""
                               << "";
    }
    void fullStopRule() {
        QFETCH(QString, message);
        QTEST(ErrorBoxText(message), "shown");
    }

    void inputErrorShowsBoxAndWindowStaysUsable() {
        // The whole network stands on one line, which is accepted since blanks separate the items
        // too; only the "x" where a vertex number belongs makes it fail.
        Input()->setPlainText("*Vertices 3 *Edges 1 x");
        Trigger("acCreateNetworkFromInput");
        QCOMPARE(errors->shown.size(), std::size_t{1});
        // Refers into the recorder's list, so it is read before the next command, which might add
        // an entry and move the others.
        const ShownError& box = errors->shown.front();
        QCOMPARE(box.title, QString("Nexorin"));
        QCOMPARE(box.text, QString("Alpha to Integer Conversion Problem in the input file!"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(Output()->toPlainText().isEmpty());
        // The wait cursor must be taken off on the failing path as well, not only after a command
        // that succeeds.
        QVERIFY(QApplication::overrideCursor() == nullptr);
        // The next command runs normally.
        Input()->setPlainText("*Vertices 2 *Edges");
        Trigger("acCreateNetworkFromInput");
        // Still the one box from before, so the second command raised no error of its own.
        QCOMPARE(errors->shown.size(), std::size_t{1});
        QCOMPARE(window->StatusText(), QString("Done."));
    }

    void escapingExceptionsBecomeMessages_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("shown");
        QTest::newRow("store out of memory") << 0 << "Out of memory.";
        QTest::newRow("bad_alloc") << 1 << "Out of memory.";
        QTest::newRow("error") << 2 << "Cannot create file x.";
        // For an object that is no exception class there is no message to show, so the box appears
        // with an empty text but with the usual title.
        QTest::newRow("foreign object") << 3 << "";
    }
    void escapingExceptionsBecomeMessages() {
        QFETCH(int, kind);
        // The exceptions are thrown inside the command and must all be stopped by RunCommand; one
        // that got past it would end the test program.
        window->RunCommand([kind] {
            switch (kind) {
                case 0: throw nexorin::OutOfMemoryError();
                case 1: throw std::bad_alloc();
                case 2: throw nexorin::Error(nexorin::CannotCreateFileMessage("x"));
                // An int has no common base with the error classes, so only a handler for
                // everything can catch it.
                default: throw 42;
            }
        });
        QCOMPARE(errors->shown.size(), std::size_t{1});
        QTEST(errors->shown.front().text, "shown");
        QCOMPARE(errors->shown.front().title, QString("Nexorin"));
    }

    void outOfMemoryInStoreShowsBox() {
        // A negative vertex count is reported as a failed allocation, and the network is left
        // empty with a vertex count of 0.
        Input()->setPlainText("*Vertices -3 *Edges");
        Trigger("acCreateNetworkFromInput");
        QCOMPARE(errors->shown.size(), std::size_t{1});
        QCOMPARE(errors->shown.front().text, QString("Out of memory."));
        QCOMPARE(window->NetworkInMemory().vertexCount, 0);
    }

    void busyCursorWhileCommandRuns() {
        bool busy = false;
        // The cursor is sampled from inside the command because it is already restored by the time
        // RunCommand returns.
        window->RunCommand([&] {
            // overrideCursor() is null when no override is set, so that is tested before the shape
            // is read.
            busy =
                QApplication::overrideCursor() != nullptr && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        });
        QVERIFY(busy);
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // --- Network from input ----------------------------------------------

    void createNetworkFromInputKeepsTableAndCharts() {
        // Fills the table with 500 rows, so that the network of 3 vertices created next differs
        // from it and a table or chart that followed the input would be noticed.
        Trigger("acCreateScaleFreeGraph");
        const auto degreePoints = PointsOf(Chart("DEGREE")->Series());
        const auto agePoints = PointsOf(Chart("AGE")->Series());
        const QString title = Chart("DEGREE")->TitleLine();
        // Drops the generator's lines, so the console can be compared with this command's lines
        // alone.
        Output()->clear();
        Input()->setPlainText("*Vertices 3\n*Edges\n1 2\n2 3\n");
        Trigger("acCreateNetworkFromInput");
        QCOMPARE(Output()->toPlainText(), QString("Creating Network from Input.\nDone."));
        QCOMPARE(window->StatusText(), QString("Done."));
        QCOMPARE(window->NetworkInMemory().vertexCount, 3);
        // Index 0 is vertex 1, which opens the line "1 2" and has degree 1. Vertex 3 is named only
        // as a second endpoint and has degree 0: an input line counts for its first endpoint
        // alone.
        QCOMPARE(window->NetworkInMemory().Degree(0), 1);
        QCOMPARE(window->NetworkInMemory().Degree(2), 0);
        QCOMPARE(Table()->rowCount(), 500);
        QCOMPARE(Chart("DEGREE")->TitleLine(), title);
        QVERIFY(SamePoints(PointsOf(Chart("DEGREE")->Series()), degreePoints));
        QVERIFY(SamePoints(PointsOf(Chart("AGE")->Series()), agePoints));
        // A new smoothing width redraws from the table's first three rows.
        Find<SpinEdit>(*window, "seSmooth")->setValue(0);
        // The redraw takes its number of points from the network, now 3, and their values from the
        // table, which still holds the 500 scale-free degrees. The expected points therefore use
        // the table's degrees cut to three.
        std::vector<std::int32_t> firstThree = TableDegrees();
        firstThree.resize(3);
        QVERIFY(SamePoints(PointsOf(Chart("AGE")->Series()), nexorin::AgeChartPoints(firstThree, 0)));
    }

    // --- Generators -------------------------------------------------------

    void generators_data() {
        QTest::addColumn<Generator>("generator");
        QTest::addColumn<int>("seed");
        QTest::addColumn<int>("vertices");
        QTest::addColumn<int>("edges");
        // One column serves two check boxes: the scale-free generator takes it as preferential
        // attachment and the biological one as evolutional growth. The random generator is given
        // no such flag.
        QTest::addColumn<bool>("preferentialOrEvolutional");
        QTest::addColumn<int>("metric");
        QTest::addColumn<int>("cutoff");
        QTest::addColumn<double>("radius");
        QTest::newRow("random, defaults") << Generator::Random << 1 << 500 << 6 << true << 0 << 0 << 1.0;
        QTest::newRow("random, small") << Generator::Random << 9 << 40 << 3 << true << 0 << 0 << 1.0;
        QTest::newRow("scale-free, defaults") << Generator::ScaleFree << 1 << 500 << 6 << true << 0 << 0 << 1.0;
        QTest::newRow("scale-free, uniform") << Generator::ScaleFree << 5 << 300 << 2 << false << 0 << 0 << 1.0;
        QTest::newRow("biological, defaults") << Generator::Biological << 1 << 500 << 6 << true << 0 << 0 << 1.0;
        // The only row away from index 0 in both lists: metric 1 is 3D and cutoff 1 is linear, as
        // the command line arguments further down spell out.
        QTest::newRow("biological, 3D linear non-evolutional")
            << Generator::Biological << 3 << 200 << 2 << false << 1 << 1 << 0.35;
    }
    void generators() {
        QFETCH(Generator, generator);
        QFETCH(int, seed);
        QFETCH(int, vertices);
        QFETCH(int, edges);
        QFETCH(bool, preferentialOrEvolutional);
        QFETCH(int, metric);
        QFETCH(int, cutoff);
        QFETCH(double, radius);
        Find<SpinEdit>(*window, "seSeed")->setValue(seed);
        Find<SpinEdit>(*window, "seVertexCount")->setValue(vertices);
        Find<SpinEdit>(*window, "seAvgEdge")->setValue(edges);
        Find<SpinEdit>(*window, "seCutoffRadius")->setValue(radius);
        // Both boxes are set in every row, so the one that the chosen generator does not use takes
        // part too and must not alter the result.
        Find<QCheckBox>(*window, "cbPreferentialAttachment")->setChecked(preferentialOrEvolutional);
        Find<QCheckBox>(*window, "cbEvolutional")->setChecked(preferentialOrEvolutional);
        Find<QComboBox>(*window, "cbDistanceMetric")->setCurrentIndex(metric);
        Find<QComboBox>(*window, "cbProbabilityCutoff")->setCurrentIndex(cutoff);
        // Placed there so that a generator which cleared the console instead of appending to it
        // would fail.
        Output()->setPlainText("earlier line");

        // The same command on a graph of its own gives the expected results.
        nexorin::Graph expectedGraph;
        // Filled by position as seed, vertices and average edges. The random and scale-free
        // commands use it; the biological one takes its vertex count as an argument of its own.
        nexorin::GeneratorSettings settings{seed, vertices, edges};
        nexorin::GeneratorOutcome expected;
        const char* action = nullptr;
        switch (generator) {
            case Generator::Random:
                expected = nexorin::CreateRandomGraph(expectedGraph, settings);
                action = "acCreateRandomGraph";
                break;
            case Generator::ScaleFree:
                expected = nexorin::CreateScaleFreeGraph(expectedGraph, settings, preferentialOrEvolutional);
                action = "acCreateScaleFreeGraph";
                break;
            case Generator::Biological: {
                nexorin::BiologicalGraphOptions options;
                options.seed = seed;
                options.avgEdge = edges;
                // The options hold a float, so 0.35 is rounded here. The networks are compared
                // exactly, and a radius rounded differently could move a pair of vertices across
                // the limit.
                options.cutoffRadius = static_cast<float>(radius);
                // The same number is used as the list's index and as the enum's value, so the
                // entries of both drop-down lists have to keep the order of their enums.
                options.metric = static_cast<nexorin::DistanceMetric>(metric);
                options.cutoffMethod = static_cast<nexorin::CutoffMethod>(cutoff);
                options.evolutional = preferentialOrEvolutional;
                expected = nexorin::CreateBiologicalGraph(expectedGraph, vertices, options);
                action = "acCreateBiologicalGraph";
                break;
            }
        }
        Trigger(action);
        QVERIFY(errors->shown.empty());

        QString lines = "earlier line";
        for (const std::string& line : expected.consoleLines) lines += "\n" + QString::fromStdString(line);
        QCOMPARE(Output()->toPlainText(), lines);
        // States the first line in full, because the comparison above would also pass if the
        // library and the window changed its wording together.
        QCOMPARE(expected.consoleLines.front(), "Initialized the network with " + std::to_string(vertices) + " nodes.");
        QCOMPARE(window->StatusText(), QString::fromStdString(expected.statusText));
        QCOMPARE(Chart("DEGREE")->TitleLine(), QString::fromStdString(expected.chartTitle));
        QCOMPARE(Chart("DEGREE")->chart()->title(), QString::fromStdString(expected.chartTitle));
        // Only the degree chart carries the generator's title.
        QVERIFY(Chart("AGE")->TitleLine().isEmpty());
        // A generator brings the degree chart's tab to the front, which tests looking at another
        // chart have to undo.
        QCOMPARE(Find<QTabWidget>(*window, "PC")->currentWidget()->objectName(), QString("tabDegreeGraph"));

        // Table: a well-behaved model, a header, then one row per vertex.
        QAbstractItemModelTester tester(Table(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The rows come from the separate graph, so the table is checked against an independent
        // run and not against the window's own network.
        const std::vector<nexorin::DegreeTableRow> rows = nexorin::DegreeTableRows(expectedGraph);
        QCOMPARE(Table()->rowCount(), vertices);
        QCOMPARE(Table()->headerData(0, Qt::Horizontal).toString(), QString("Vertex"));
        QCOMPARE(Table()->headerData(1, Qt::Horizontal).toString(), QString("Val"));
        QCOMPARE(Table()->headerData(2, Qt::Horizontal).toString(), QString("Label"));
        for (int r = 0; r < vertices; ++r) {
            // Rows count from 0 and vertices from 1, so row 0 shows vertex "1" with the label
            // "v1".
            QCOMPARE(Table()->index(r, 0).data().toString(), QString::number(r + 1));
            QCOMPARE(Table()->index(r, 1).data().toString(), QString::number(rows[r].degree));
            QCOMPARE(Table()->index(r, 2).data().toString(), QString("v%1").arg(r + 1));
        }

        // Charts: from the table's degree column with the default width 3.
        std::vector<std::int32_t> degrees;
        for (const auto& row : rows) degrees.push_back(row.degree);
        QVERIFY(SamePoints(PointsOf(Chart("DEGREE")->Series()), nexorin::DegreeChartPoints(degrees, 3)));
        QVERIFY(SamePoints(PointsOf(Chart("AGE")->Series()), nexorin::AgeChartPoints(degrees, 3)));
        // One point for each vertex, those of degree 0 included; leaving points out is a matter
        // for the drawn series only.
        QCOMPARE(Chart("AGE")->Series()->count(), vertices);

        // nexorin-cli generate with the same settings writes the same network.
        QStringList arguments = {"generate",    "",
                                 "--seed",      QString::number(seed),
                                 "--vertices",  QString::number(vertices),
                                 "--avg-edges", QString::number(edges),
                                 "-o",          Path("cli.net")};
        // Fills the empty second argument with the name of the generator; options that only one
        // generator knows are added at the end.
        switch (generator) {
            case Generator::Random: arguments[1] = "random"; break;
            case Generator::ScaleFree:
                arguments[1] = "scale-free";
                if (!preferentialOrEvolutional) arguments << "--uniform";
                break;
            case Generator::Biological:
                arguments[1] = "biological";
                // Index 0 is the first choice and anything else the second, so a third entry in
                // either list would need its own word here.
                arguments << "--metric" << (metric == 0 ? "2d" : "3d") << "--cutoff"
                          << (cutoff == 0 ? "uniform" : "linear") << "--radius" << QString::number(radius);
                // The flags name the exception, so they are passed when the box is off and nothing
                // is passed when it is on.
                if (!preferentialOrEvolutional) arguments << "--all-at-once";
                break;
        }
        QProcess cli;
        cli.start(NEXORIN_CLI_PATH, arguments);
        // False when the program could not be started or has not ended within 60 seconds, so the
        // exit code is read only from a finished run.
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 0);
        // The file is compared byte for byte with the text of the window's network, so both
        // programs have to draw the same random numbers in the same order.
        QCOMPARE(ReadFile(Path("cli.net")), QByteArray::fromStdString(nexorin::PajekText(window->NetworkInMemory())));
    }

    void generatorTitleIsReplacedNotAppended() {
        Trigger("acCreateRandomGraph");
        Trigger("acCreateScaleFreeGraph");
        // The full title is compared, so anything left from the random graph's title would show.
        QCOMPARE(Chart("DEGREE")->chart()->title(), QString("Scale-Free Graph (500 nodes, m = 6)"));
    }

    void smoothingRedrawsFromTable_data() {
        QTest::addColumn<int>("width");
        // Width 0, the smallest step above it and a width far beyond the default 3 try the redraw
        // at quite different amounts of smoothing.
        QTest::newRow("0") << 0;
        QTest::newRow("1") << 1;
        QTest::newRow("100") << 100;
    }
    void smoothingRedrawsFromTable() {
        QFETCH(int, width);
        Trigger("acCreateScaleFreeGraph");
        Find<SpinEdit>(*window, "seSmooth")->setValue(width);
        // Read after the width has changed: smoothing alters the curves and never the degrees in
        // the table, which stay the source for both charts.
        const std::vector<std::int32_t> degrees = TableDegrees();
        QVERIFY(SamePoints(PointsOf(Chart("DEGREE")->Series()), nexorin::DegreeChartPoints(degrees, width)));
        QVERIFY(SamePoints(PointsOf(Chart("AGE")->Series()), nexorin::AgeChartPoints(degrees, width)));
    }

    // --- Axes -------------------------------------------------------------

    void axesFollowLogarithmicBox_data() {
        QTest::addColumn<QString>("clicked");
        // Each row clicks another box, and all three clicks must have the same effect: they apply
        // the state of the logarithmic box, whichever box was clicked.
        QTest::newRow("logarithmic") << "cbLogarithmicGraph";
        QTest::newRow("preferential") << "cbPreferentialAttachment";
        QTest::newRow("evolutional") << "cbEvolutional";
    }
    void axesFollowLogarithmicBox() {
        QFETCH(QString, clicked);
        auto* logBox = Find<QCheckBox>(*window, "cbLogarithmicGraph");
        auto* box = Find<QCheckBox>(*window, clicked);
        // Returns a bool because QVERIFY leaves its function with a bare return, which a lambda
        // with a result cannot contain; the caller does the verifying.
        auto axesAre = [this](bool logarithmic) {
            for (const char* name : {"DEGREE", "AGE"}) {
                const QList<QAbstractAxis*> axes = Chart(name)->chart()->axes();
                // Two axes in each of the two charts, so a replaced axis that was not removed is
                // noticed.
                if (axes.size() != 2) return false;
                for (QAbstractAxis* axis : axes) {
                    auto* log = qobject_cast<QLogValueAxis*>(axis);
                    // The cast gives null for a linear axis, so one comparison covers both kinds
                    // and also rejects a chart with one axis of each.
                    if (logarithmic != (log != nullptr)) return false;
                    if (log != nullptr && log->base() != 2) return false;
                }
            }
            return true;
        };
        QVERIFY(axesAre(true));
        // The box's state is changed without its click; the click then applies
        // the "Logarithmic Axis" state to all four axes.
        logBox->setChecked(false);
        // Setting the state from code changes no axes; they react to a click and not to the change
        // of state.
        QVERIFY(axesAre(true));
        // Eight pixels from the right edge lies well away from the check mark, so the box has to
        // react across its width.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 8, box->height() / 2));
        // Clicking the logarithmic box also toggles it: the first click turns it back on and keeps
        // the axes logarithmic, and the second turns it off. The other boxes leave it off, so all
        // rows reach the linear check below alike.
        if (box == logBox) {
            QVERIFY(logBox->isChecked());
            QVERIFY(axesAre(true));
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 8, box->height() / 2));
            QVERIFY(!logBox->isChecked());
        }
        QVERIFY(axesAre(false));
        logBox->setChecked(true);
        box->click();
        // For the logarithmic box the first click has just switched it off again, so a second one
        // is needed to return to the checked state the last line expects.
        if (box == logBox) box->click();
        QVERIFY(axesAre(true));
    }

    // A zero at the start of the age chart must not hide the curve on
    // logarithmic axes; the series keeps every point.
    void curveDrawnOnBothAxisKinds() {
        // The red pixels counted below depend on the size of the chart, so the window gets a fixed
        // one.
        window->resize(900, 600);
        window->showNormal();
        // The test waits for the window to be on screen before it judges what is painted.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        Find<SpinEdit>(*window, "seSmooth")->setValue(0);
        Trigger("acCreateRandomGraph");
        Find<QTabWidget>(*window, "PC")->setCurrentIndex(4);
        ChartView* age = Chart("AGE");
        // Confirms the case the test is about: the first point lies at x = 0, which has no
        // logarithm.
        QCOMPARE(age->Series()->at(0).x(), 0.0);
        QVERIFY(age->IsLogarithmic());
        QTRY_VERIFY(RedPixels(age) > 500);  // once the axis animation has run
        // Exactly one point is left out, the one at x = 0, so 499 of the 500 are drawn.
        QCOMPARE(age->DrawnSeries()->count(), age->Series()->count() - 1);

        // A small radius leaves many vertices without edges: Y = 0 inside the curve.
        Find<SpinEdit>(*window, "seCutoffRadius")->setValue(0.1);
        Trigger("acCreateBiologicalGraph");
        // Needed again, because the second generator has switched to the degree chart's tab.
        Find<QTabWidget>(*window, "PC")->setCurrentIndex(4);
        int zeros = 0;
        for (const QPointF& p : age->Series()->points()) zeros += p.y() == 0 ? 1 : 0;
        // Guards the test itself: without a fair number of zeros the check of the drawn curve
        // would prove nothing.
        QVERIFY(zeros > 10);
        // The zeros stay in the full series; only the drawn one may leave points out.
        QCOMPARE(age->Series()->count(), 500);
        QTRY_VERIFY(RedPixels(age) > 500);

        Find<QCheckBox>(*window, "cbLogarithmicGraph")->click();
        QVERIFY(!age->IsLogarithmic());
        // Linear axes can show a zero, so the full series is drawn itself. This compares pointers,
        // not points.
        QCOMPARE(age->DrawnSeries(), age->Series());
        QTRY_VERIFY(RedPixels(age) > 500);
    }

    // --- Algorithm actions ------------------------------------------------

    void algorithmActionsAppendTheirLines_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("text");
        // 2-SAT reads bare pairs of literals with a minus for negation, while the other three
        // commands take network text with its headings.
        QTest::newRow("2-SAT") << "ac2Satisfiability"
                               << "1 2\r\n-1 2\r\n";
        QTest::newRow("strong components") << "acStronglyConnectedComponents" << kSmallNetwork;
        QTest::newRow("biconnectivity") << "acBiconnectedComponents" << kSmallNetwork;
        QTest::newRow("independent set") << "acMaximalIndependentSet" << kSmallNetwork;
    }
    void algorithmActionsAppendTheirLines() {
        QFETCH(QString, action);
        QFETCH(QString, text);
        // The library functions are given CR LF text directly, and the console further down gets
        // the same text with plain line feeds; equal output shows that the window restores the
        // line ends.
        const std::string crlf = text.toStdString();
        QStringList expected;
        // One call may pass several lines at once, so each text is split by the same rules before
        // it is collected.
        nexorin::AppendLine collect = [&](const std::string& t) {
            for (const std::string& line : nexorin::ConsoleLinesOf(t)) expected << QString::fromStdString(line);
        };
        // A result map of its own keeps this direct run away from the shared best set, which the
        // window's command has to fill by itself.
        nexorin::IndependentSetMap best;
        if (action == "ac2Satisfiability")
            nexorin::SolveTwoSatisfiability(crlf, nexorin::CountInputLines(crlf), collect);
        if (action == "acStronglyConnectedComponents") nexorin::RunStrongComponentsCommand(crlf, collect);
        if (action == "acBiconnectedComponents") nexorin::RunBiconnectivityCommand(crlf, collect);
        if (action == "acMaximalIndependentSet") nexorin::RunIndependentSetCommand(crlf, collect, best);
        // An action name that matches none of the conditions above would leave this empty, and the
        // comparison with the console would then be worthless.
        QVERIFY(!expected.isEmpty());

        Input()->setPlainText(QString(text).replace("\r\n", "\n"));
        FindAction(*window, action)->trigger();
        QVERIFY(errors->shown.empty());
        QCOMPARE(Output()->toPlainText(), expected.join('\n'));
        // Only this command leaves a result besides its console lines, so its stored set is
        // compared as well.
        if (action == "acMaximalIndependentSet") QVERIFY(nexorin::BestIndependentSet() == best);
    }
};

QTEST_MAIN(TestWindowCommands)
#include "test_window_commands.moc"
