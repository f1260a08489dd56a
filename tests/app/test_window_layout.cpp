// The main window as it opens: controls, defaults, actions, menus, bands,
// spin edits, fonts and the About box.

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontInfo>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <memory>
#include "app/console_edit.h"

#include "app/about_box.h"
#include "app/band_container.h"
#include "app/chart_view.h"
#include "app/collapse_splitter.h"
#include "app/spin_edit.h"
#include "app/window_texts.h"
#include "window_test_support.h"

// Builds a main window and checks what it holds on opening, then how a few clicks, keys and menu
// requests change it; widgets and actions are looked up by object name. Qt Test runs init before
// and cleanup after each test function, and again for each data row, so no case sees what another
// one typed or clicked. A slot ending in _data fills a table, and the slot of the same name
// without the ending runs once per row, where QFETCH reads a column and QTEST compares a value
// with one. Cases that do not show the window ask isHidden instead of isVisible, since a child of
// an unshown window is not visible whatever its own state.
class TestWindowLayout : public QObject {
    Q_OBJECT
private:
    // Owns the window for one run of a case. Pointers that Find returns lead into this window, so
    // they must not be kept from one case to the next.
    std::unique_ptr<TFMain> window;

private slots:
    void init() { window = std::make_unique<TFMain>(); }
    // Destroys the window before the next init. Without this the assignment in init would build
    // the new window while the old one was still alive.
    void cleanup() { window.reset(); }

    // The window state is a set of flags, so the maximized bit is masked out instead of comparing
    // the whole value. The size is read from normalGeometry, the geometry a window has when it is
    // not maximized, so the result does not depend on the screen.
    void captionSizeAndState() {
        QCOMPARE(window->windowTitle(), QString("Nexorin v1.0.0 by ") + QString::fromUtf8(kAuthorName));
        QVERIFY(window->windowState() & Qt::WindowMaximized);
        QCOMPARE(window->normalGeometry().size(), QSize(1022, 713));
        QCOMPARE(Find<QWidget>(*window, "SCROLLMAX")->width(), 277);
    }

    // names and captions run in parallel with the page index, so a page that is added, removed or
    // moved has to be changed in both lists.
    void pagesInOrderAgeGraphShown() {
        auto* pages = Find<QTabWidget>(*window, "PC");
        const QStringList names = {"tabInput", "tabOutput", "tabDegreeTable", "tabDegreeGraph", "tabAgeGraph"};
        const QStringList captions = {"INPUT CONSOLE", "OUTPUT CONSOLE", "Degree Table", "Degree / Frequency Graph",
                                      "Age / Degree Graph"};
        // Checked before the loop because a failed QCOMPARE returns from the function, so
        // widget(i) is not asked for a page that is missing.
        QCOMPARE(pages->count(), 5);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(pages->widget(i)->objectName(), names[i]);
            QCOMPARE(pages->tabText(i), captions[i]);
        }
        QCOMPARE(pages->currentWidget()->objectName(), QString("tabAgeGraph"));
    }

    // Covers the consoles, the degree table, both charts, the network and the status text. A chart
    // without data is still logarithmic, which agrees with the axis check box that
    // checkBoxesTickedCaptionLeft expects to be ticked.
    void everythingStartsEmpty() {
        QVERIFY(Find<ConsoleEdit>(*window, "INPUT")->toPlainText().isEmpty());
        QVERIFY(Find<ConsoleEdit>(*window, "OUTPUT")->toPlainText().isEmpty());
        QCOMPARE(Find<QTableView>(*window, "sgDegreeTable")->model()->rowCount(), 0);
        for (const char* chart : {"DEGREE", "AGE"}) {
            auto* view = Find<ChartView>(*window, chart);
            QCOMPARE(view->Series()->count(), 0);
            QVERIFY(view->TitleLine().isEmpty());
            QVERIFY(view->IsLogarithmic());
        }
        QCOMPARE(window->NetworkInMemory().vertexCount, 0);
        QVERIFY(window->StatusText().isEmpty());
    }

    // Buttons and actions of the same algorithms are expected to differ: the buttons are disabled
    // while the actions stay enabled. Deriving the enabled state of one from the other would fail
    // here.
    void bandsAndHiddenAlgorithms() {
        auto* input = Find<Band>(*window, "bandInput");
        auto* vindral = Find<Band>(*window, "bandVindral");
        auto* quorvel = Find<Band>(*window, "bandQuorvel");
        QVERIFY(input->IsExpanded());
        QVERIFY(quorvel->IsExpanded());
        // Hidden and collapsed are separate states of a band, and this one has to be in both.
        QVERIFY(vindral->isHidden());
        QVERIFY(!vindral->IsExpanded());
        for (const char* name : {"bt2Satisfiability", "btStronglyConnectedComponents", "btBiconnectedComponents",
                                 "btMaximalIndependentSet"}) {
            QVERIFY(!Find<QPushButton>(*window, name)->isEnabled());
        }
        // A menu is shown in or left out of its menu bar through its menuAction, so that action's
        // visibility is checked and not that of the menu, which is a popup.
        QVERIFY(!Find<QMenu>(*window, "piAlgorithms")->menuAction()->isVisible());
        for (const char* name : {"ac2Satisfiability", "acStronglyConnectedComponents", "acBiconnectedComponents",
                                 "acMaximalIndependentSet"}) {
            QVERIFY(FindAction(*window, name)->isEnabled());
        }
    }

    // Relies on the band starting expanded, as bandsAndHiddenAlgorithms checks. The first click
    // has to hide the body and the second to undo that, so one button serves both directions.
    void bandCaptionCollapsesAndExpands() {
        auto* band = Find<Band>(*window, "bandQuorvel");
        QCOMPARE(band->CaptionButton()->text(), QString("Quorvel"));
        QCOMPARE(band->ExpandedHeight(), 451);
        QTest::mouseClick(band->CaptionButton(), Qt::LeftButton);
        QVERIFY(!band->IsExpanded());
        QVERIFY(band->Body()->isHidden());
        QTest::mouseClick(band->CaptionButton(), Qt::LeftButton);
        QVERIFY(band->IsExpanded());
    }

    // The same button hides the panel and brings it back. The panel must start out not hidden, or
    // the two clicks would give the opposite results.
    void splitterButtonCollapsesAndRestoresPanel() {
        auto* splitter = Find<CollapseSplitter>(*window, "Splitter");
        auto* panel = Find<QWidget>(*window, "SCROLLMAX");
        QTest::mouseClick(splitter->Button(), Qt::LeftButton);
        QVERIFY(panel->isHidden());
        QTest::mouseClick(splitter->Button(), Qt::LeftButton);
        QVERIFY(!panel->isHidden());
        QCOMPARE(splitter->cursor().shape(), Qt::PointingHandCursor);
    }

    // Values are streamed in the order of the columns, and their types must match exactly: the
    // numbers are written as 1.0 and not 1 because an int in a double column stops the test. In
    // the vertices row the range is 2 to 10000, the step 100 and the start value 500, so one step
    // up gives 600.
    void spinEdits_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("step");
        QTest::addColumn<double>("value");
        QTest::newRow("seed") << "seSeed"
                              << "Randomization Seed" << 1.0 << 10000.0 << 1.0 << 1.0;
        QTest::newRow("vertices") << "seVertexCount"
                                  << "Number of Vertices" << 2.0 << 10000.0 << 100.0 << 500.0;
        QTest::newRow("edges") << "seAvgEdge"
                               << "Average No of Edges" << 1.0 << 100.0 << 1.0 << 6.0;
        QTest::newRow("smoothing") << "seSmooth"
                                   << "Histogram Smoothing" << 0.0 << 100.0 << 1.0 << 3.0;
        QTest::newRow("radius") << "seCutoffRadius"
                                << "Cutoff Radius" << 0.0 << 4.0 << 0.05 << 1.0;
    }
    void spinEdits() {
        QFETCH(QString, name);
        QFETCH(QString, label);
        auto* spin = Find<SpinEdit>(*window, name);
        // Ends the row with a plain failure when the name finds nothing, before the pointer is
        // used.
        QVERIFY(spin != nullptr);
        QTEST(spin->minimum(), "minimum");
        QTEST(spin->maximum(), "maximum");
        QTEST(spin->singleStep(), "step");
        QTEST(spin->value(), "value");
        // The mask drops the vertical alignment, which may have any value here.
        QCOMPARE(spin->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        QCOMPARE(spin->contextMenuPolicy(), Qt::NoContextMenu);
        // Its label sits in the same band, right-aligned.
        bool labelFound = false;
        // Matches on the text alone, through the labels of the whole window. If two labels had the
        // same text, both would have to be right-aligned.
        for (QLabel* l : window->findChildren<QLabel*>()) {
            if (l->text() == label) {
                labelFound = true;
                QVERIFY(l->alignment() & Qt::AlignRight);
            }
        }
        // Without this check a renamed label would pass unnoticed, because the loop would find
        // nothing to test.
        QVERIFY(labelFound);
    }

    // Typing past the range: seed and vertex count crop when they lose focus,
    // the other three at once.
    void spinEditCropping_data() {
        // whileTyping is the value after the last key and afterFocusLoss the value once the field
        // is left; the two differ only for the fields that crop late.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("whileTyping");
        QTest::addColumn<double>("afterFocusLoss");
        // Typing 20000 passes through 2000, which is in range. The fifth digit goes above the
        // maximum of 10000, so the value stays at 2000 until the focus loss crops it to 10000.
        QTest::newRow("seed high") << "seSeed"
                                   << "20000" << 2000.0 << 10000.0;
        // The single digit 1 is below the minimum of 2, so the value keeps its default of 500
        // while typing and becomes 2 on focus loss.
        QTest::newRow("vertices low") << "seVertexCount"
                                      << "1" << 500.0 << 2.0;
        // After 5 and 50 the third key makes 500, which is cropped to the maximum of 100 straight
        // away, so the focus loss has nothing left to change.
        QTest::newRow("edges high") << "seAvgEdge"
                                    << "500" << 100.0 << 100.0;
        QTest::newRow("smoothing high") << "seSmooth"
                                        << "250" << 100.0 << 100.0;
        QTest::newRow("radius high") << "seCutoffRadius"
                                     << "9" << 4.0 << 4.0;
    }
    void spinEditCropping() {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        auto* spin = Find<SpinEdit>(*window, name);
        // Selects the default text so that the first key replaces it; otherwise the typed digits
        // would be added to the digits already there.
        spin->selectAll();
        QTest::keyClicks(spin, typed);
        QTEST(spin->value(), "whileTyping");
        // The event is made by hand because the window is not shown and the field has no real
        // focus to lose. sendEvent delivers it before returning, so the value can be read on the
        // next line.
        QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(spin, &focusOut);
        QTEST(spin->value(), "afterFocusLoss");
    }

    // The x has to be dropped without undoing the 7 typed before it. Comparing the text as well
    // shows that the letter does not linger in the field and that a whole number appears without
    // decimals, as 7 and not 7.00.
    void spinEditIgnoresLetters() {
        auto* spin = Find<SpinEdit>(*window, "seSeed");
        spin->selectAll();
        QTest::keyClicks(spin, "7x");
        QCOMPARE(spin->value(), 7.0);
        QCOMPARE(spin->text(), QString("7"));
    }

    void checkBoxesTickedCaptionLeft_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("log") << "cbLogarithmicGraph"
                             << "Logarithmic Axis";
        QTest::newRow("preferential") << "cbPreferentialAttachment"
                                      << "Preferential Attachment";
        QTest::newRow("evolutional") << "cbEvolutional"
                                     << "Evolutional Binding";
    }
    void checkBoxesTickedCaptionLeft() {
        QFETCH(QString, name);
        auto* box = Find<QCheckBox>(*window, name);
        QVERIFY(box->isChecked());
        QTEST(box->text(), "caption");
        // In a right-to-left layout the box stands at the right and its caption to the left of it.
        QCOMPARE(box->layoutDirection(), Qt::RightToLeft);
    }

    // The order of the items counts: dropDownLists expects index 0 to be selected, so the first
    // item is also the default, here 2D Euclid and Uniform.
    void dropDownLists_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("metric") << "cbDistanceMetric" << QStringList{"2D Euclid", "3D Euclid"};
        QTest::newRow("cutoff") << "cbProbabilityCutoff" << QStringList{"Uniform", "Linear"};
    }
    void dropDownLists() {
        QFETCH(QString, name);
        QFETCH(QStringList, items);
        auto* list = Find<QComboBox>(*window, name);
        QVERIFY(!list->isEditable());
        QCOMPARE(list->currentIndex(), 0);
        QStringList shown;
        // Collects the items into one list so that a single comparison covers their number, order
        // and text.
        for (int i = 0; i < list->count(); ++i) shown << list->itemText(i);
        QCOMPARE(shown, items);
    }

    // Holds the buttons that are expected to be enabled; the disabled ones are checked in
    // bandsAndHiddenAlgorithms. The hint is compared with the tool tip, while for actions it is
    // compared with the status tip.
    void buttons_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<bool>("bold");
        QTest::newRow("load") << "btLoadDataFile"
                              << "Load Data File"
                              << "Loads Pajek *.net file into input console" << false;
        QTest::newRow("save") << "btSaveDataFile"
                              << "Save Data File"
                              << "Saves the input console's contents to a file" << false;
        QTest::newRow("from input") << "btLoadNetwork"
                                    << "Create Network From Input"
                                    << "Creates a graph considering input console contents as a pajek file" << false;
        QTest::newRow("save network") << "btSaveNetwork"
                                      << "Save Network to File"
                                      << "Saves the in-memory network as a pajek file" << false;
        QTest::newRow("random") << "btCreateRandomGraph"
                                << "Create Random Graph"
                                << "" << true;
        QTest::newRow("scale-free") << "btCreateNetwork"
                                    << "Create Scale-Free Network"
                                    << "" << true;
        QTest::newRow("biological") << "btCreateBiologicalGraph"
                                    << "Create Biological Graph"
                                    << "" << true;
        QTest::newRow("export")
            << "btExport"
            << "Export Chart and Pajek File"
            << "Saves both charts as Windows metafiles and the network as a Pajek file, named after "
               "the degree chart's title, into the folder \"data\" of the working directory"
            << true;
    }
    void buttons() {
        QFETCH(QString, name);
        auto* button = Find<QPushButton>(*window, name);
        QTEST(button->text(), "caption");
        QTEST(button->toolTip(), "hint");
        QTEST(button->font().bold(), "bold");
        // A widget counts as enabled only if its parents are too, so this would also fail if a
        // surrounding panel were disabled.
        QVERIFY(button->isEnabled());
    }

    void actions_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QKeySequence>("shortcut");
        // Uses the object name twice, as the label of the row in the test output and as the value
        // of the name column. Leaving out the last argument means that the command must have no
        // shortcut, so a key added to it makes its row fail.
        auto row = [](const char* name, const char* caption, const char* category, const char* hint,
                      const char* shortcut = "") {
            QTest::newRow(name) << name << caption << category << hint << QKeySequence(shortcut);
        };
        // The usual keys of a desktop program; every other command has none.
        row("acLoadDataFile", "Load Data File", "", "", "Ctrl+O");
        row("acSaveDataFile", "Save Data File", "", "", "Ctrl+S");
        row("ac2Satisfiability", "2 Satisfiability (2SAT)", "Algorithms", "2 Satisfiability");
        row("acStronglyConnectedComponents", "Strongly Connected Components", "Algorithms",
            "Strongly Connected Components");
        row("acQuit", "Quit", "", "", "Ctrl+Q");
        row("acAbout", "About", "", "");
        row("acClearOutput", "Clear Output Console", "", "");
        row("acBiconnectedComponents", "Biconnected Components", "Algorithms", "Biconnected Components");
        row("acMaximalIndependentSet", "Maximal Independent Set", "Algorithms", "Maximal Independent Set");
        row("acCreateNetworkFromInput", "Create Network From Input", "", "");
        row("acShowDegreeStatistics", "Show Degree Statistics", "", "");
        row("acDrawNetwork", "Draw Network", "", "");
        row("acSaveNetwork", "Save Network to File", "", "");
        row("acCreateRandomGraph", "Create Random Graph", "", "");
        row("acCreateScaleFreeGraph", "Create Scale-Free Network", "", "");
        row("acCreateBiologicalGraph", "Create Biological Graph", "", "");
        row("acExport", "Export Chart and Pajek File", "", "");
        // The caption ends in the single ellipsis character U+2026. Three separate dots would look
        // much the same but fail the comparison.
        row("acOpenNetwork", "Open Network\u2026", "",
            "Reads a Pajek, edge list, Matrix Market, GraphML or GML file, compressed or not, and shows its degree "
            "statistics",
            "Ctrl+Shift+O");
        row("acSaveNetworkAs", "Save Network As\u2026", "",
            "Saves the network as Pajek, GraphML, GML, an edge list or Matrix Market, by the file's extension; a "
            "further .gz, .bz2, .xz or .zst compresses",
            "Ctrl+Shift+S");
    }
    void actions() {
        QFETCH(QString, name);
        QAction* action = FindAction(*window, name);
        QVERIFY(action != nullptr);
        QVERIFY(action->isEnabled());
        QTEST(action->text(), "caption");
        // QAction has no category of its own, so it is kept as a property set under that name. An
        // action without the property yields an empty string here and no error.
        QTEST(action->property("category").toString(), "category");
        QTEST(action->statusTip(), "hint");
        QTEST(action->shortcut(), "shortcut");
    }

    // items holds object names and captions the visible texts, index by index. An empty caption
    // stands for a separator, which menus checks through isSeparator, so separators need an entry
    // in both lists.
    void menus_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("captions");
        // "&" marks the letter that opens a menu with Alt; the hidden menu has none.
        QTest::newRow("File")
            << "piFile"
            << "&File"
            << QStringList{"piLoadDataFile", "piSaveDataFile", "N4", "piOpenNetwork", "piSaveNetworkAs", "N1", "piQuit"}
            << QStringList{
                   "Load Data File", "Save Data File", "", "Open Network\u2026", "Save Network As\u2026", "", "Quit"};
        QTest::newRow("Graph") << "piGraph"
                               << "&Graph" << QStringList{"piLoadNetwork",           "piShowDegreeStatistics",
                                                          "piDegreeOfArcsItem",      "piDrawNetwork",
                                                          "piSaveNetwork",           "N2",
                                                          "piCreateRandomGraph",     "piCreateScaleFreeNetwork",
                                                          "piCreateBiologicalGraph", "N3",
                                                          "ExportChartandPajekFile1"}
                               << QStringList{"Create Network From Input",
                                              "Show Degree Statistics",
                                              "Degree of Arcs",
                                              "Draw Network",
                                              "Save Network to File",
                                              "",
                                              "Create Random Graph",
                                              "Create Scale-Free Network",
                                              "Create Biological Graph",
                                              "",
                                              "Export Chart and Pajek File"};
        // This is the submenu itself, found by its own name. Its entry in the Graph menu above is
        // listed under a different object name, piDegreeOfArcsItem, but with the same caption.
        QTest::newRow("Degree of Arcs") << "piDegreeOfArcs"
                                        << "Degree of Arcs" << QStringList{"acDegreeAll", "acDegreeOut", "acDegreeIn"}
                                        << QStringList{"In + Out", "Out-Degree", "In-Degree"};
        QTest::newRow("Algorithms") << "piAlgorithms"
                                    << "Algorithms"
                                    << QStringList{"piSolve2SAT", "piStronglyConnectedComponents",
                                                   "piBiconnectedComponents", "piMaximalIndependentSet"}
                                    << QStringList{"2 Satisfiability (2SAT)", "Strongly Connected Components",
                                                   "Biconnected Components", "Maximal Independent Set"};
        QTest::newRow("Help") << "piHelp"
                              << "&Help" << QStringList{"piAbout"} << QStringList{"About"};
        // The two popup menus are found by name like the others but are not among the titles that
        // mainMenuOrder expects in the menu bar.
        QTest::newRow("popupOutput") << "popupOutput"
                                     << "" << QStringList{"ClearOutputConsole1"} << QStringList{"Clear Output Console"};
        QTest::newRow("popupExport") << "popupExport"
                                     << "" << QStringList{"acExport1"} << QStringList{"Export Chart and Pajek File"};
    }
    void menus() {
        QFETCH(QString, menu);
        QFETCH(QStringList, items);
        QFETCH(QStringList, captions);
        auto* found = Find<QMenu>(*window, menu);
        QVERIFY(found != nullptr);
        QTEST(found->title(), "caption");
        const QList<QAction*> actions = found->actions();
        // Has to come before the loop, which uses the indexes of items on actions; a mismatch
        // returns here and keeps the loop from reading past the end.
        QCOMPARE(actions.size(), items.size());
        for (qsizetype i = 0; i < items.size(); ++i) {
            QCOMPARE(actions[i]->objectName(), items[i]);
            QCOMPARE(actions[i]->text(), captions[i]);
            QCOMPARE(actions[i]->isSeparator(), captions[i].isEmpty());
        }
    }

    // The list contains Algorithms although that menu is hidden, because actions() also returns
    // invisible actions. The ampersands are part of the text and are compared too.
    void mainMenuOrder() {
        QStringList titles;
        for (QAction* a : window->menuBar()->actions()) titles << a->text();
        QCOMPARE(titles, (QStringList{"&File", "&Graph", "Algorithms", "&Help"}));
    }

    // Emits the context menu signal directly in place of a right click, which is enough because
    // the custom policy makes a widget announce the request through this signal and not open a
    // menu itself.
    void outputConsoleOffersOnlyClearAndChartsNoExport() {
        auto* output = Find<ConsoleEdit>(*window, "OUTPUT");
        QCOMPARE(output->contextMenuPolicy(), Qt::CustomContextMenu);
        auto* popup = Find<QMenu>(*window, "popupOutput");
        // The spy must exist before the signal is emitted, or an aboutToShow sent at once would be
        // missed.
        QSignalSpy shown(popup, &QMenu::aboutToShow);
        emit output->customContextMenuRequested(QPoint(5, 5));
        // Waits with the event loop running, so the case passes whether the menu opens at once or
        // a little later.
        QTRY_COMPARE(shown.count(), 1);
        QCOMPARE(popup->actions().size(), 1);
        QCOMPARE(popup->actions().front()->text(), QString("Clear Output Console"));
        // An open popup takes mouse and keyboard input, so it is closed before the charts' menus
        // are tried.
        popup->hide();
        // The charts' own menus (saving a picture, the fit) do not offer the
        // export itself, only the export into a folder the user chooses.
        const std::pair<const char*, const char*> charts[] = {{"DEGREE", "popupDegreeChart"}, {"AGE", "popupAgeChart"}};
        for (const auto& [chart, menuName] : charts) {
            auto* menu = Find<QMenu>(*window, menuName);
            QSignalSpy chartMenuShown(menu, &QMenu::aboutToShow);
            emit Find<QWidget>(*window, chart)->customContextMenuRequested(QPoint(5, 5));
            QTRY_COMPARE(chartMenuShown.count(), 1);
            QStringList exports;
            for (QAction* action : menu->actions()) {
                // Gathers the entries that mention an export, so that the comparison after the
                // loop allows exactly one of them.
                if (action->text().contains("Export")) exports << action->text();
                // Compares whole texts on purpose: the permitted entry begins with the same words
                // as the acExport caption, so a search for part of the text would reject it as
                // well.
                QVERIFY(action->text() != FindAction(*window, "acExport")->text());
            }
            QCOMPARE(exports, QStringList{"Export Chart and Pajek File To\u2026"});
            menu->hide();
        }
    }

    void consoles() {
        auto* input = Find<ConsoleEdit>(*window, "INPUT");
        auto* output = Find<ConsoleEdit>(*window, "OUTPUT");
        // With tabChangesFocus off, the Tab key types a tab into the console. The next check is
        // the counterpart: Tab does not lead into the console from another control either.
        QVERIFY(!input->tabChangesFocus());
        QVERIFY(!(input->focusPolicy() & Qt::TabFocus));
        QVERIFY(!input->isReadOnly());
        QVERIFY(!output->isReadOnly());
        // The output console has the background colour of a button and yet, as checked just above,
        // it can be edited.
        QCOMPARE(output->palette().color(QPalette::Base), output->palette().color(QPalette::Button));
        for (ConsoleEdit* console : {input, output}) {
            // pixelSize returns -1 for a font whose size was set in points, so this fixes the unit
            // as well as the number.
            QCOMPARE(console->font().pixelSize(), 11);
            QCOMPARE(console->lineWrapMode(), ConsoleEdit::NoWrap);
        }
    }

    // Named faces resolve to installed metric-compatible faces.
    void fontsResolve() {
        auto* output = Find<ConsoleEdit>(*window, "OUTPUT");
        // QFontInfo describes the font that was actually found on the system, whereas QFont holds
        // only what was requested. The check therefore fails if the fallback is a proportional
        // face.
        QVERIFY(QFontInfo(output->font()).fixedPitch());
        auto* caption = Find<Band>(*window, "bandInput")->CaptionButton();
        QCOMPARE(caption->font().pixelSize(), 24);
        QVERIFY(caption->font().bold());
        // Which family is found depends on the installed fonts, so the test asks only that there
        // is one.
        QVERIFY(!QFontInfo(caption->font()).family().isEmpty());
    }

    // Follows the focus chain from the first field and notes the listed names in the order they
    // are met. Other widgets on the way are skipped, so adding one between two listed controls
    // does not break the test, but swapping two listed controls does.
    void tabOrderOfQuorvel() {
        const QStringList order = {"seSeed",
                                   "seVertexCount",
                                   "seAvgEdge",
                                   "seSmooth",
                                   "cbLogarithmicGraph",
                                   "btCreateRandomGraph",
                                   "btCreateNetwork",
                                   "cbPreferentialAttachment",
                                   "btCreateBiologicalGraph",
                                   "cbEvolutional",
                                   "cbDistanceMetric",
                                   "cbProbabilityCutoff",
                                   "seCutoffRadius",
                                   "btExport"};
        QStringList seen;
        QWidget* start = Find<QWidget>(*window, "seSeed");
        QWidget* w = start;
        // The chain is a ring and w begins at start, so the condition can be tested only after the
        // first step. The walk ends when it is back at start or when the whole list has been seen,
        // so a missing control gives a failed comparison and not an endless loop.
        do {
            if (order.contains(w->objectName()) && !seen.contains(w->objectName())) seen << w->objectName();
            w = w->nextInFocusChain();
        } while (w != start && seen.size() < order.size());
        QCOMPARE(seen, order);
    }

    void aboutBoxOpensAndContinueCloses() {
        auto* about = Find<TFAbout>(*window, "TFAbout");
        QVERIFY(about->isHidden());
        QCOMPARE(about->windowTitle(), QString("About Nexorin"));
        QCOMPARE(about->size(), QSize(424, 222));
        QVERIFY(about->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(Find<QLabel>(*about, "lbTitle")->text(), QString("Nexorin v1.0"));
        auto* button = Find<QPushButton>(*about, "btContinue");
        QCOMPARE(button->text(), QString("CONTINUE"));
        QVERIFY(button->font().bold());
        bool wasShown = false;
        // Must be queued before the action is triggered. The timer fires in the event loop that
        // runs while the box is open, notes that the box is visible and clicks the button that
        // closes it; queued afterwards, it would come too late.
        QTimer::singleShot(0, about, [&] {
            wasShown = about->isVisible();
            button->click();
        });
        FindAction(*window, "acAbout")->trigger();
        // No events are handled between trigger and this line, so a true value proves that the box
        // was opened and closed within the call to trigger.
        QVERIFY(wasShown);
        QVERIFY(about->isHidden());
        // The cast is needed because QCOMPARE wants both sides to have the same type, and result()
        // returns an int.
        QCOMPARE(about->result(), int(QDialog::Accepted));
    }

    void quitClosesWindow() {
        // The window has to be on screen first; if it were never shown, the final check would hold
        // even if the action did nothing.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        FindAction(*window, "acQuit")->trigger();
        // The window object is used here after it was closed and is deleted later by cleanup, so
        // closing may hide it but must not delete it.
        QVERIFY(!window->isVisible());
    }
};

// Creates the QApplication that widgets need before it constructs the test object, whose init then
// builds the window.
QTEST_MAIN(TestWindowLayout)
#include "test_window_layout.moc"
