// Open Network..., a network file dropped on the window and Save Network
// As...: every format, the degree statistics of the file read, an error box
// naming file and line with nothing lost, and the keys of the two commands.

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTableView>
#include <QTest>
#include <QUrl>

#include "app/chart_view.h"
#include "network/network_file.h"
#include "stats/meant_degrees.h"
#include "window_test_support.h"

namespace {

// Drags a file over a widget and drops it there; whether the drop was taken.
bool DropFile(QWidget& target, const QString& path) {
    // The drag data can live on the stack because sendEvent delivers each event before it returns,
    // so the pointer both events hold stays valid for as long as they are handled.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at = target.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    // A widget that refuses the drag is never sent the drop, as in a real drag, so false covers a
    // refusal at either step.
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    return drop.isAccepted();
}

// A directed network with labels beyond ASCII, as NetworkX writes GML.
const char* const kGml =
    "graph [\n  directed 1\n  node [\n    id 0\n    label \"Zo&#235;\"\n  ]\n  node [\n    id 1\n    label "
    "\"&#26481;&#20140;\"\n  ]\n  node [\n    id 2\n    label \"c\"\n  ]\n  edge [\n    source 0\n    target 1\n  ]\n"
    "  edge [\n    source 1\n    target 0\n  ]\n  edge [\n    source 2\n    target 0\n  ]\n  edge [\n    source 2\n"
    "    target 2\n  ]\n]\n";

// Keeps the order of the nodes, so comparing the result checks which vertex has which label, not
// just that the labels are present.
std::vector<std::string> Labels(const nexorin::Graph& graph) {
    std::vector<std::string> labels;
    for (const nexorin::NodeData& node : graph.nodes) labels.push_back(node.label);
    return labels;
}

}  // namespace

// QtTest calls init and cleanup around each test function, so the exact lists of dialogs and
// errors compared below belong to one test alone.
class TestWindowNetworkFiles : public WindowTestCase {
    Q_OBJECT
private:
    // Looked up afresh on each call, so a test that triggers a command in between never holds on
    // to an earlier model.
    QAbstractItemModel* Table() { return Find<QTableView>(*window, "sgDegreeTable")->model(); }
    QString Output() { return Find<ConsoleEdit>(*window, "OUTPUT")->toPlainText(); }
    QString DegreeTitle() { return Find<ChartView>(*window, "DEGREE")->TitleLine(); }

private slots:
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    void openNetworkShowsTheDegreeStatisticsOfTheFile() {
        const QString path = Path("friends.gml.gz");
        nexorin::Graph written;
        // The graph passes through a read, a write under the .gml.gz name and the window's own
        // read, so the labels and arc directions checked below must survive all three.
        nexorin::ReadNetworkBytes(kGml, nexorin::NetworkFormat::kGML, written);
        nexorin::WriteNetworkFile(written, path.toStdString());
        // A network unlike the file's, with two vertices against three, so the console's text
        // could not be mistaken for the file's. The bytes are copied to compare after opening.
        Input()->setPlainText("*Vertices 2\n*Edges\n1 2\n");
        const std::string input(Input()->Bytes());
        dialogs->answers = {path};
        Trigger("acOpenNetwork");
        QCOMPARE(dialogs->asked, (std::vector<QString>{"dlgOpenNetwork"}));
        QVERIFY(errors->shown.empty());
        const nexorin::Graph& graph = window->NetworkInMemory();
        QCOMPARE(graph.vertexCount, 3);
        QCOMPARE(graph.pairMeaning, nexorin::PairMeaning::kArcs);
        // The character references in the GML are decoded: &#235; is ë, and &#26481;&#20140; is
        // 東京.
        QCOMPARE(Labels(graph), (std::vector<std::string>{"Zoë", "東京", "c"}));
        // As Show Degree Statistics shows them, titled with the file's name.
        QCOMPARE(DegreeTitle(), QString("friends.gml.gz"));
        QCOMPARE(Table()->rowCount(), 3);
        // For vertex 0, arcs 1→0 and 2→0 come in and 0→1 goes out: 2 + 1 = 3. Vertex 1 counts once
        // in each direction.
        QCOMPARE(Table()->index(0, 1).data().toString(), QString("3"));  // in + out, distinct neighbours
        QVERIFY(Output().contains("Read GML network friends.gml.gz: 3 nodes, 4 arcs."));
        // The loop 2→2 is one of the 4 arcs reported above, yet adds nothing to the degree of
        // vertex 2.
        QVERIFY(Output().contains("1 self-loop not counted in degrees"));
        // The input console is left as it was.
        QCOMPARE(std::string(Input()->Bytes()), input);

        // Degree of Arcs refills the table of the file read, its title naming the kind.
        Trigger("acDegreeOut");
        QCOMPARE(DegreeTitle(), QString("friends.gml.gz (out-degree)"));
        // Only 0→1 leaves vertex 0, so its 3 becomes 1.
        QCOMPARE(Table()->index(0, 1).data().toString(), QString("1"));
    }

    void aBadFileNamesFileAndLineAndKeepsTheNetwork() {
        // Puts a network in memory first, so that there is something a failed read could lose; its
        // title and vertex count are kept to compare after each failure.
        Trigger("acCreateRandomGraph");
        const QString title = DegreeTitle();
        const std::int32_t vertices = window->NetworkInMemory().vertexCount;
        const QString path = Path("broken.graphml");
        // The node element is still open when the closing graph tag comes on the fourth line,
        // which is the line the message must name.
        WriteFile(path, "<graphml>\n<graph>\n<node id=\"a\">\n</graph>\n");
        dialogs->answers = {path};
        Trigger("acOpenNetwork");
        QCOMPARE(errors->shown.size(), std::size_t{1});
        QCOMPARE(errors->shown.front().text, path + ":4: not well-formed XML: mismatched tag.");
        QCOMPARE(window->NetworkInMemory().vertexCount, vertices);
        QCOMPARE(DegreeTitle(), title);
        // This file is never written, so opening it fails before any line is read and the message
        // has no line number.
        dialogs->answers = {Path("missing.edges")};
        Trigger("acOpenNetwork");
        QCOMPARE(errors->shown.size(), std::size_t{2});
        QCOMPARE(errors->shown.back().text, "Cannot open file " + Path("missing.edges") + ".");
        QCOMPARE(window->NetworkInMemory().vertexCount, vertices);
    }

    // Outside the input console a dropped file opens as a network; on the
    // input console it loads into the console, as before.
    void aFileDroppedOnTheWindowOpensAsANetwork() {
        const QString path = Path("pairs.csv");
        // Were the first line taken as data, source and target would be vertices too, making five
        // labels instead of three.
        WriteFile(path, "source,target\nalice,bob\nbob,carol\n");
        auto* table = Find<QTableView>(*window, "sgDegreeTable");
        // In a scroll area such as a table or text edit, drag events arrive at the viewport, so
        // the drop is aimed there.
        QVERIFY(DropFile(*table->viewport(), path));
        QVERIFY(errors->shown.empty());
        QVERIFY(dialogs->asked.empty());
        QCOMPARE(Labels(window->NetworkInMemory()), (std::vector<std::string>{"alice", "bob", "carol"}));
        QCOMPARE(DegreeTitle(), QString("pairs.csv"));
        QVERIFY(Output().contains("line 1 read as a header row"));
        // Still empty after the first drop, so the text found below can only come from the second.
        QVERIFY(Input()->Bytes().empty());

        QVERIFY(DropFile(*Input()->viewport(), path));
        // The file was written with bare line feeds; the console gives its lines back ending in CR
        // LF.
        QCOMPARE(Input()->Bytes(), std::string_view("source,target\r\nalice,bob\r\nbob,carol\r\n"));
    }

    void saveNetworkAsWritesTheFormatTheNameAsksFor() {
        Trigger("acCreateScaleFreeGraph");
        const nexorin::Graph& graph = window->NetworkInMemory();
        // Five formats, four of them under a different compression suffix and one plain; the name
        // is all that tells the save which to use.
        for (const char* name : {"net.graphml", "net.gml.xz", "net.mtx.bz2", "net.tsv.zst", "net.net.gz"}) {
            const QString path = Path(name);
            dialogs->answers = {path};
            Trigger("acSaveNetworkAs");
            QVERIFY(errors->shown.empty());
            nexorin::Graph again;
            // Reads into a new graph each time, so nothing carries over from the format before.
            // The vertex count shows lost vertices, the degrees lost or added edges.
            nexorin::ReadNetworkFile(path.toStdString(), again);
            QCOMPARE(again.vertexCount, graph.vertexCount);
            QCOMPARE(nexorin::MeantDegrees(again, nexorin::DegreeKind::kAll),
                     nexorin::MeantDegrees(graph, nexorin::DegreeKind::kAll));
        }
        QCOMPARE(dialogs->asked.back(), QString("dlgSaveNetworkAs"));
        // Save Network to File writes Pajek whatever the name, as ever.
        dialogs->answers = {Path("plain.graphml")};
        Trigger("acSaveNetwork");
        QVERIFY(
            ReadFile(Path("plain.graphml")).startsWith("*Vertices " + QByteArray::number(graph.vertexCount) + "\r\n"));
    }

    void theirKeysAndMenuItems() {
        // Shortcuts fire only in an active window, so it must be active before the keys are sent.
        ShowActive();
        QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
        // The order matters: Ctrl+Shift+O and Ctrl+O must reach different dialogs.
        QCOMPARE(dialogs->asked, (std::vector<QString>{"dlgOpenNetwork", "dlgSaveNetworkAs", "dlgOpen"}));
        auto* file = Find<QMenu>(*window, "piFile");
        QStringList items;
        // Separators become "-", so the comparison covers the grouping as well as the order of the
        // items.
        for (QAction* item : file->actions()) items << (item->isSeparator() ? "-" : item->text());
        QCOMPARE(items, (QStringList{"Load Data File", "Save Data File", "-", "Open Network\u2026",
                                     "Save Network As\u2026", "-", "Quit"}));
    }
};

// Supplies a main that creates the application and runs the slots; the .moc include is needed
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestWindowNetworkFiles)
#include "test_window_network_files.moc"
