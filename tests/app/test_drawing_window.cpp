// Graph > Draw Network through the real window: its own window on the
// network in memory, the vertices at their coordinates or laid out, hover,
// highlight, pan and zoom, Save Drawing As..., the question about networks
// too large to draw whole, and the names a screen reader reads (Cancel is
// test_drawing_cancel's).

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QWheelEvent>
#include <cmath>

#include "app/drawing_window.h"
#include "app/figure_size_widget.h"
#include "app/network_view.h"
#include "window_test_support.h"

namespace {

// A network of 12 vertices and 15 distinct edges, some listed twice or both
// ways, and a self-loop that is drawn as nothing.
const char* const kSmallNetwork =
    "*Vertices 12\n*Edges\n"
    "1 2\n2 3\n3 1\n3 4\n4 5\n5 6\n6 4\n7 8\n8 9\n9 7\n1 7\n10 11\n11 12\n12 10\n5 10\n"
    "2 1\n1 2\n4 4\n";
constexpr int kSmallVertices = 12;
// The list has 18 edge lines. "2 1" and the second "1 2" fall together with the first "1 2", and
// "4 4" joins a vertex to itself, which leaves 15. Both constants have to follow any change to the
// text.
constexpr int kSmallEdges = 15;

// Opening tags such as "<circle" are counted, so one element counts once. The cast gives QCOMPARE
// the same type as the int constants above.
int Count(const QByteArray& text, const char* what) { return static_cast<int>(text.count(what)); }

}  // namespace

// Tests put a network in memory with Set and a create command, or with CreateFromInput, then call
// Draw for the window it opens. What is drawn is read from the NetworkView: PlaceOf gives a
// vertex's place in pixels, Scene what is shown and Frame the zoom. SaveAs covers the files. The
// main window is opened and closed around each test, so the counts of drawing windows start from
// none.
class TestDrawingWindow : public WindowTestCase {
    Q_OBJECT

    void Set(const char* name, double value) { Find<QDoubleSpinBox>(*window, name)->setValue(value); }

    // The drawing window Draw Network opened, once its full drawing shows.
    TFDrawing* Draw() {
        Trigger("acDrawNetwork");
        const QList<TFDrawing*> drawings = window->findChildren<TFDrawing*>();
        // No window is a proper outcome, for instance when the command reports an error, so it is
        // returned as null instead of failing here.
        if (drawings.isEmpty()) return nullptr;
        // Drawing windows are children of the main window, and children are listed in the order
        // they were added, so the last is the one just opened.
        TFDrawing* drawing = drawings.back();
        // The command can return before the full drawing is up. Waiting here lets callers read
        // places and save files without a wait of their own.
        if (!QTest::qWaitFor([&] { return drawing->View()->ShowsFullDrawing(); }, 20000)) {
            // qFail records the failure but does not leave the function, so the window is still
            // returned and the caller carries on.
            QTest::qFail("the full drawing never showed", __FILE__, __LINE__);
        }
        return drawing;
    }

    void CreateFromInput(const QString& text) {
        // setPlainText replaces the whole input, so nothing of an earlier network remains in it.
        Input()->setPlainText(text);
        Trigger("acCreateNetworkFromInput");
    }

    QString VertexLabel(TFDrawing& drawing) { return Find<QLabel>(drawing, "lbVertex")->text(); }

    // Saves through Save Drawing As... at a figure size and returns the file.
    QByteArray SaveAs(TFDrawing& drawing, const char* name, const nexorin::FigureSize& size) {
        // The size is set before the click because the save takes it from this widget. A default
        // FigureSize means the size on screen.
        Find<FigureSizeWidget>(drawing, "figureSize")->SetSize(size);
        dialogs->answers = {Path(name)};
        Find<QPushButton>(drawing, "btSaveDrawing")->click();
        return ReadFile(Path(name));
    }

private slots:
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    void opensAWindowOfItsOwnAndLeavesTheMainWindowAsItWas() {
        Set("seVertexCount", 300);
        Trigger("acCreateScaleFreeGraph");
        // Taken after the network is created and before it is drawn, so a difference later can
        // only come from Draw Network.
        const QString status = window->StatusText();
        const QString title = window->windowTitle();
        TFDrawing* drawing = Draw();
        QVERIFY(drawing != nullptr);
        QVERIFY(drawing->isWindow());
        QVERIFY(drawing->isVisible());
        QCOMPARE(drawing->View()->Scene().drawing->vertices.size(), std::size_t{300});
        QVERIFY(drawing->windowTitle().contains("Scale-Free Graph (300 nodes, m = 6)"));
        // The lines are the distinct pairs the network joins.
        const nexorin::Graph& graph = window->NetworkInMemory();
        // Each unordered pair is visited once, as i < j, and counts if an edge runs either way.
        // Edges listed both ways therefore count as one and self-loops not at all. For 300
        // vertices that is 300 * 299 / 2 = 44850 pairs.
        int pairs = 0;
        for (std::int32_t i = 0; i < graph.vertexCount; ++i) {
            for (std::int32_t j = i + 1; j < graph.vertexCount; ++j)
                pairs += graph.Has(i, j) || graph.Has(j, i) ? 1 : 0;
        }
        QVERIFY(Find<QLabel>(*drawing, "lbDrawingSummary")
                    ->text()
                    .startsWith(QString("300 vertices, %1 edges, placed by igraph's").arg(pairs)));
        QCOMPARE(window->StatusText(), status);
        QCOMPARE(window->windowTitle(), title);
        QVERIFY(errors->shown.empty());
        // Each command opens another window; the first stays as it was.
        TFDrawing* second = Draw();
        // Draw returns the newest window, so a command that merely brought the first one back
        // would fail here.
        QVERIFY(second != drawing);
        QCOMPARE(window->findChildren<TFDrawing*>().size(), 2);
    }

    void withoutANetworkSaysSo() {
        // Triggered directly, since Draw is for cases where a window is expected.
        Trigger("acDrawNetwork");
        QCOMPARE(errors->shown.size(), std::size_t{1});
        QCOMPARE(errors->shown.front().text, QString("There is no network in memory to draw."));
        QVERIFY(window->findChildren<TFDrawing*>().isEmpty());
    }

    // Every vertex at (a + s x, b - s y): one scale for both axes, y upwards.
    void biologicalVerticesStandAtTheirCoordinates() {
        Set("seVertexCount", 500);
        Set("seCutoffRadius", 0.2);
        Trigger("acCreateBiologicalGraph");
        TFDrawing* drawing = Draw();
        const nexorin::Graph& graph = window->NetworkInMemory();
        NetworkView* view = drawing->View();
        QVERIFY(drawing->findChild<QComboBox*>("cbDrawingView") == nullptr);  // 2D: no planes to choose
        // Two vertices far apart give the scale and offsets.
        std::int32_t a = 0, b = 0;
        // Finds the leftmost vertex a and the rightmost b. The widest distance makes the best
        // divisor for the scale, because an error in the places weighs least.
        for (std::int32_t v = 0; v < graph.vertexCount; ++v) {
            if (graph.nodes[v].x < graph.nodes[a].x) a = v;
            if (graph.nodes[v].x > graph.nodes[b].x) b = v;
        }
        // The scale comes from x alone. Using it for y below is what proves that both axes share
        // one scale.
        const double s = (view->PlaceOf(b).x() - view->PlaceOf(a).x()) / (graph.nodes[b].x - graph.nodes[a].x);
        QVERIFY(s > 0);
        const double offsetX = view->PlaceOf(a).x() - s * graph.nodes[a].x;
        // Screen y grows downwards, so place = offsetY - s * y and the term is added back here.
        // With s = 100, a vertex at y = 0.2 placed at 30 gives offsetY = 50, and one at y = 0.5
        // belongs at 0.
        const double offsetY = view->PlaceOf(a).y() + s * graph.nodes[a].y;
        for (std::int32_t v = 0; v < graph.vertexCount; ++v) {
            QVERIFY(std::fabs(view->PlaceOf(v).x() - (offsetX + s * graph.nodes[v].x)) < 1e-3);
            QVERIFY(std::fabs(view->PlaceOf(v).y() - (offsetY - s * graph.nodes[v].y)) < 1e-3);
        }
        QVERIFY(Find<QLabel>(*drawing, "lbDrawingSummary")->text().endsWith("at the vertices' coordinates"));
    }

    void aThreeDimensionalNetworkTurnsOrShowsAPlane() {
        Set("seVertexCount", 300);
        Set("seCutoffRadius", 0.4);
        // Entry 1 of this list gives a network with depth. The two-dimensional test leaves the
        // list alone and finds no cbDrawingView in its window.
        Find<QComboBox>(*window, "cbDistanceMetric")->setCurrentIndex(1);
        Trigger("acCreateBiologicalGraph");
        TFDrawing* drawing = Draw();
        NetworkView* view = drawing->View();
        auto* planes = Find<QComboBox>(*drawing, "cbDrawingView");
        QCOMPARE(planes->count(), 4);
        QCOMPARE(view->Scene().plane, nexorin::DrawingPlane::kTurned);
        // Dragging turns it.
        const nexorin::Turn before = view->Scene().turn;
        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(100, 100));
        // The drag moves in steps of 10 pixels, as a hand would, and keeps y at 100, so the
        // sideways turn, yaw, is the one to check.
        for (int x = 110; x <= 200; x += 10) QTest::mouseMove(view, QPoint(x, 100));
        QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(200, 100));
        QVERIFY(view->Scene().turn.yaw != before.yaw);
        // The x-z plane: the picture's x follows x, its y follows -z.
        planes->setCurrentIndex(2);
        QCOMPARE(view->Scene().plane, nexorin::DrawingPlane::kXZ);
        const nexorin::Graph& graph = window->NetworkInMemory();
        // Places are taken relative to vertex 0, which cancels the offsets and leaves only the
        // scale to work out.
        const double s = (view->PlaceOf(1).x() - view->PlaceOf(0).x()) / (graph.nodes[1].x - graph.nodes[0].x);
        for (std::int32_t v = 2; v < graph.vertexCount; ++v) {
            QVERIFY(std::fabs(view->PlaceOf(v).x() - view->PlaceOf(0).x() - s * (graph.nodes[v].x - graph.nodes[0].x)) <
                    1e-3);
            // The plus sign carries the flip of the vertical axis: with s = 100, a vertex 0.3
            // higher in z stands 30 pixels further up, so -30 + 30 = 0.
            QVERIFY(std::fabs(view->PlaceOf(v).y() - view->PlaceOf(0).y() + s * (graph.nodes[v].z - graph.nodes[0].z)) <
                    1e-3);
        }
    }

    void hoverNamesAVertexAndAClickHighlightsItsNeighbours() {
        CreateFromInput(kSmallNetwork);
        TFDrawing* drawing = Draw();
        NetworkView* view = drawing->View();
        // Vertex 5 (index 4) has neighbours 4, 6 and 10.
        const QPoint at = view->PlaceOf(4).toPoint();
        QTest::mouseMove(view, at);
        // The label may change a little after the mouse event, so the check is retried until it
        // holds. The degree of 3 comes from the lines "4 5", "5 6" and "5 10".
        QTRY_COMPARE(VertexLabel(*drawing), QString("Vertex 5, degree 3"));
        QTest::mouseClick(view, Qt::LeftButton, {}, at);
        QCOMPARE(view->Highlighted(), std::optional<std::int32_t>(4));
        const auto neighbours = view->NeighboursOf(4);
        // Indices count from 0 and the network text from 1, so 3, 5 and 9 are vertices 4, 6 and
        // 10. The comparison also fixes their ascending order.
        QCOMPARE(std::vector<std::int32_t>(neighbours.begin(), neighbours.end()), (std::vector<std::int32_t>{3, 5, 9}));
        // Away from every vertex, the highlight is what the label names.
        QTest::mouseMove(view, QPoint(2, 2));
        QTRY_COMPARE(VertexLabel(*drawing), QString("Vertex 5, degree 3; its 3 neighbours highlighted"));
        QTest::keyClick(view, Qt::Key_Escape);
        QCOMPARE(view->Highlighted(), std::nullopt);
        // Highlights the vertex again before trying the second way to clear it, a click on empty
        // ground. After Escape nothing is highlighted, so without this click the last check would
        // prove nothing.
        QTest::mouseClick(view, Qt::LeftButton, {}, at);
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(view->Highlighted(), std::nullopt);
    }

    void keysAndTheWheelPanAndZoom() {
        CreateFromInput(kSmallNetwork);
        TFDrawing* drawing = Draw();
        NetworkView* view = drawing->View();
        view->setFocus();
        const QPointF start = view->PlaceOf(0);
        QTest::keyClick(view, Qt::Key_Right);
        // The Right key moves the view to the right over the picture, so the vertices shift left
        // and x gets smaller while y stays the same.
        QVERIFY(view->PlaceOf(0).x() < start.x() - 1);
        QCOMPARE(view->PlaceOf(0).y(), start.y());
        // Key 0 returns to the starting view. The zoom checks that follow count on beginning at
        // zoom 1.
        QTest::keyClick(view, Qt::Key_0);
        QCOMPARE(view->PlaceOf(0), start);
        QTest::keyClick(view, Qt::Key_Plus);
        // One press of Plus multiplies the zoom by 1.25 and one of Minus takes it back: 1.25 /
        // 1.25 = 1. The tolerance is for floating-point rounding only.
        QVERIFY(std::fabs(view->Frame().zoom - 1.25) < 1e-12);
        QTest::keyClick(view, Qt::Key_Minus);
        QVERIFY(std::fabs(view->Frame().zoom - 1) < 1e-12);
        // The wheel zooms about the mouse: the vertex under it stays put.
        const QPointF under = view->PlaceOf(3);
        // A wheel notch is 120 units, so 240 is two notches, which together zoom by the square
        // root of 2, about 1.414. The event is built by hand to place it exactly on vertex 3.
        QWheelEvent wheel(under, view->mapToGlobal(under), {}, QPoint(0, 240), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &wheel);
        QVERIFY(std::fabs(view->Frame().zoom - std::sqrt(2.0)) < 1e-9);
        QVERIFY(std::fabs(view->PlaceOf(3).x() - under.x()) < 1e-6);
        // Dragging moves it by as much as the mouse moved.
        const QPointF before = view->PlaceOf(2);
        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(50, 50));
        // Four moves of (10, 5) lead from (50, 50) to (90, 70), so the vertex has to shift by 40
        // and 20. The view is still zoomed in from the wheel, which shows that dragging counts in
        // screen pixels whatever the zoom.
        for (int step = 1; step <= 4; ++step) QTest::mouseMove(view, QPoint(50 + 10 * step, 50 + 5 * step));
        QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(90, 70));
        QVERIFY(std::fabs(view->PlaceOf(2).x() - before.x() - 40) < 1e-6);
        QVERIFY(std::fabs(view->PlaceOf(2).y() - before.y() - 20) < 1e-6);
        // By now the view is both zoomed and shifted, so the button has to undo the two together.
        Find<QPushButton>(*drawing, "btResetView")->click();
        QCOMPARE(view->PlaceOf(0), start);
    }

    void saveDrawingAsWritesEveryVertexAndEdgeInEachFormat() {
        CreateFromInput(kSmallNetwork);
        TFDrawing* drawing = Draw();
        const QByteArray svg = SaveAs(*drawing, "drawing.svg", nexorin::ParseFigureSize("85x60mm"));
        // In the SVG a vertex is one circle and an edge one polyline, so counting tags counts what
        // was drawn. A repeated edge or a drawn self-loop would push the second count above 15.
        QCOMPARE(Count(svg, "<circle"), kSmallVertices);
        QCOMPARE(Count(svg, "<polyline"), kSmallEdges);
        QVERIFY(svg.contains("width=\"85mm\" height=\"60mm\""));
        QCOMPARE(dialogs->asked, (std::vector<QString>{"dlgSaveDrawing"}));

        nexorin::FigureSize png = nexorin::ParseFigureSize("85x60mm");
        png.pngDpi = 300;
        const QByteArray image = SaveAs(*drawing, "drawing.png", png);
        QImage read;
        QVERIFY(read.loadFromData(image, "PNG"));
        // Millimetres become pixels through inches: 85 / 25.4 * 300 = 1003.9 and 60 / 25.4 * 300 =
        // 708.7, rounded to 1004 and 709.
        QCOMPARE(read.size(), QSize(1004, 709));

        const QByteArray pdf = SaveAs(*drawing, "drawing.pdf", {});
        QVERIFY(pdf.startsWith("%PDF"));
        // As on screen: the view's own size.
        const QByteArray onScreen = SaveAs(*drawing, "screen.svg", {});
        const QSize size = drawing->View()->size();
        QVERIFY(onScreen.contains(QString("viewBox=\"0 0 %1 %2\"").arg(size.width()).arg(size.height()).toLatin1()));
        QVERIFY(errors->shown.empty());

        // A folder that does not exist: the error box names the file.
        dialogs->answers = {Path("missing/drawing.svg")};
        // Clicked directly and not through SaveAs, which would go on to read a file that is not
        // there.
        Find<QPushButton>(*drawing, "btSaveDrawing")->click();
        QCOMPARE(errors->shown.size(), std::size_t{1});
        QVERIFY(errors->shown.front().text.startsWith("Cannot create file"));
    }

    // The window and nexorin-cli draw make the same file of the same network.
    void theCommandLineDrawsTheSamePicture() {
        CreateFromInput(kSmallNetwork);
        TFDrawing* drawing = Draw();
        // The size is given in pixels and repeated in the command line's arguments; the two have
        // to stay the same for the files to match.
        const QByteArray fromWindow = SaveAs(*drawing, "window.svg", nexorin::ParseFigureSize("1000x800px"));
        WriteFile(Path("small.net"), kSmallNetwork);
        QProcess cli;
        // The path to the program comes from a macro that the build has to define. The input file
        // holds the same text that was typed into the window.
        cli.start(NEXORIN_CLI_PATH, {"draw", Path("small.net"), "-o", Path("cli.svg"), "--image-size", "1000x800px"});
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 0);
        // Compared byte for byte, so the layout has to come out the same in two separate
        // processes, with the same defaults on both sides.
        QCOMPARE(ReadFile(Path("cli.svg")), fromWindow);
    }

    void aNetworkTooLargeToDrawWholeIsDrawnAsThePartChosen() {
        // One vertex more than a drawing shows. Vertices 1, 2 and 3 hang together by two edges, 5
        // and 6 by one, and the others stand alone, so the largest component is known in advance.
        CreateFromInput("*Vertices 100001\n*Edges\n1 2\n2 3\n5 6\n");
        QString question;
        const char* answer = nullptr;
        // The runner holds answer by reference, so assigning it later changes which button the
        // next question gets. While it is null no button is clicked, and the command ends without
        // a window.
        window->DrawingPartQuestion().SetRunner([&](QMessageBox& box) {
            question = box.text();
            if (answer != nullptr) Find<QAbstractButton>(box, answer)->click();
        });
        Trigger("acDrawNetwork");
        QCOMPARE(question, QString("The network has 100001 vertices; a drawing shows at most 100000."));
        QVERIFY(window->findChildren<TFDrawing*>().isEmpty());

        answer = "btLargestComponent";
        TFDrawing* component = Draw();
        // Indices from 0: the component of vertices 1, 2 and 3. Its summary counts 2 of 3 edges
        // because "5 6" lies outside it.
        QCOMPARE(component->View()->Scene().drawing->vertices, (std::vector<std::int32_t>{0, 1, 2}));
        QVERIFY(Find<QLabel>(*component, "lbDrawingSummary")
                    ->text()
                    .startsWith("Largest component: 3 of 100001 vertices, 2 of 3 edges"));
        answer = "btSample";
        TFDrawing* sample = Draw();
        // The sample leaves out a single vertex. The number of its edges is not checked, since the
        // vertex left out may be the end of one.
        QCOMPARE(sample->View()->Scene().drawing->vertices.size(), std::size_t{100000});
        QVERIFY(Find<QLabel>(*sample, "lbDrawingSummary")->text().startsWith("Sample: 100000 of 100001 vertices"));
        QVERIFY(errors->shown.empty());
    }

    void controlsAreNamedForScreenReaders() {
        Set("seVertexCount", 200);
        // A network with depth is used so that the list of planes is there to be checked as well.
        Find<QComboBox>(*window, "cbDistanceMetric")->setCurrentIndex(1);
        Trigger("acCreateBiologicalGraph");
        TFDrawing* drawing = Draw();
        int named = 0;
        for (QWidget* control : drawing->findChildren<QWidget*>()) {
            const bool needsName = qobject_cast<QComboBox*>(control) != nullptr ||
                                   qobject_cast<QAbstractButton*>(control) != nullptr ||
                                   qobject_cast<NetworkView*>(control) != nullptr;
            // isVisibleTo asks whether the control would show with its window, so controls hidden
            // on purpose are left out of the count.
            if (!needsName || !control->isVisibleTo(drawing)) continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(control->objectName()));
            ++named;
        }
        QCOMPARE(named, 4);  // the plane, Reset View, Save Drawing As... and the drawing
        // A window to a screen reader, as the main window is, with the drawing
        // in it as a picture; not two unnamed panes.
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(drawing);
        // From here on window is the drawing's accessible interface and hides the fixture's member
        // of the same name; the main window is out of reach by that name until the function ends.
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), drawing->windowTitle());
        QCOMPARE(QAccessible::queryAccessibleInterface(drawing->View())->role(), QAccessible::Graphic);
        // The drop-down list is labelled: screen readers on Linux read the
        // label relation, its name being its current item.
        auto* label = Find<QLabel>(*drawing, "lbDrawingView");
        QCOMPARE(label->buddy(), Find<QComboBox>(*drawing, "cbDrawingView"));
        bool labelled = false;
        for (const auto& [other, relation] :
             QAccessible::queryAccessibleInterface(label->buddy())->relations(QAccessible::Label)) {
            // One relation to something named "View:" is enough, whatever else the list is related
            // to. If there were no relations the flag would stay false and the check below would
            // fail.
            labelled = labelled || other->text(QAccessible::Name) == QString("View:");
        }
        QVERIFY(labelled);
        // The name is compared in full, with the single ellipsis character, so it has to stay in
        // step with the text a user sees on the button.
        QCOMPARE(QAccessible::queryAccessibleInterface(Find<QPushButton>(*drawing, "btSaveDrawing"))
                     ->text(QAccessible::Name),
                 QString("Save Drawing As\u2026"));
    }
};

QTEST_MAIN(TestDrawingWindow)
#include "test_drawing_window.moc"
