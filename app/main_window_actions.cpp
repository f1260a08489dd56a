// The actions of the main window with their captions, hints and categories,
// the main menu and the two popup menus. Menu items are small proxies named as
// the menus list them; each runs its action.

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "app/main_window.h"

namespace {
// The item shows and answers its action's shortcut. The action itself belongs
// to no widget, so its shortcut is only ever taken by the item.
QAction* AddItem(QMenu* menu, const char* name, QAction* action) {
    QAction* item = menu->addAction(action->text());
    item->setObjectName(name);
    item->setShortcut(action->shortcut());
    item->setStatusTip(action->statusTip());
    item->setToolTip(action->toolTip());
    QObject::connect(item, &QAction::triggered, action, [action] { action->trigger(); });
    return item;
}

void AddSeparator(QMenu* menu, const char* name) { menu->addSeparator()->setObjectName(name); }

// The caption's "&" marks the letter that opens the menu with Alt.
QMenu* AddMenu(QMenuBar* bar, const char* name, const char* caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(QString(name) + "Item");
    return menu;
}
}  // namespace

QAction* TFMain::MakeAction(const char* name, const char* caption, const char* category, const char* hint,
                            void (TFMain::*handler)()) {
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    action->setProperty("category", QString::fromLatin1(category));
    if (*hint != '\0') {
        action->setStatusTip(hint);
        action->setToolTip(hint);
    }
    connect(action, &QAction::triggered, this,
            [this, handler] { RunCommand([this, handler] { (this->*handler)(); }); });
    return action;
}

QPushButton* TFMain::MakeActionButton(QAction* action, const char* name, const char* hint, QWidget* parent) {
    auto* button = new QPushButton(action->text(), parent);
    button->setObjectName(name);
    if (*hint != '\0') button->setToolTip(hint);
    connect(button, &QPushButton::clicked, action, [action] { action->trigger(); });
    return button;
}

void TFMain::CreateActions() {
    acLoadDataFile_ = MakeAction("acLoadDataFile", "Load Data File", "", "", &TFMain::acLoadDataFileExecute);
    acSaveDataFile_ = MakeAction("acSaveDataFile", "Save Data File", "", "", &TFMain::acSaveDataFileExecute);
    // The usual keys of a desktop program; the other commands have none.
    acLoadDataFile_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    acSaveDataFile_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    ac2Satisfiability_ = MakeAction("ac2Satisfiability", "2 Satisfiability (2SAT)", "Algorithms", "2 Satisfiability",
                                    &TFMain::ac2SatisfiabilityExecute);
    acStronglyConnectedComponents_ =
        MakeAction("acStronglyConnectedComponents", "Strongly Connected Components", "Algorithms",
                   "Strongly Connected Components", &TFMain::acStronglyConnectedComponentsExecute);
    acQuit_ = MakeAction("acQuit", "Quit", "", "", &TFMain::acQuitExecute);
    acQuit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    acAbout_ = MakeAction("acAbout", "About", "", "", &TFMain::acAboutExecute);
    acClearOutput_ = MakeAction("acClearOutput", "Clear Output Console", "", "", &TFMain::acClearOutputExecute);
    acBiconnectedComponents_ = MakeAction("acBiconnectedComponents", "Biconnected Components", "Algorithms",
                                          "Biconnected Components", &TFMain::acBiconnectedComponentsExecute);
    acMaximalIndependentSet_ = MakeAction("acMaximalIndependentSet", "Maximal Independent Set", "Algorithms",
                                          "Maximal Independent Set", &TFMain::acMaximalIndependentSetExecute);
    acCreateNetworkFromInput_ = MakeAction("acCreateNetworkFromInput", "Create Network From Input", "", "",
                                           &TFMain::acCreateNetworkFromInputExecute);
    acShowDegreeStatistics_ =
        MakeAction("acShowDegreeStatistics", "Show Degree Statistics", "", "", &TFMain::acShowDegreeStatisticsExecute);
    acDrawNetwork_ = MakeAction("acDrawNetwork", "Draw Network", "", "", &TFMain::acDrawNetworkExecute);
    acSaveNetwork_ = MakeAction("acSaveNetwork", "Save Network to File", "", "", &TFMain::acSaveNetworkExecute);
    acOpenNetwork_ =
        MakeAction("acOpenNetwork", "Open Network\u2026", "",
                   "Reads a Pajek, edge list, Matrix Market, GraphML or GML file, compressed or not, and shows its "
                   "degree statistics",
                   &TFMain::acOpenNetworkExecute);
    acOpenNetwork_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    acSaveNetworkAs_ = MakeAction("acSaveNetworkAs", "Save Network As\u2026", "",
                                  "Saves the network as Pajek, GraphML, GML, an edge list or Matrix Market, by the "
                                  "file's extension; a further .gz, .bz2, .xz or .zst compresses",
                                  &TFMain::acSaveNetworkAsExecute);
    acSaveNetworkAs_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    acCreateRandomGraph_ =
        MakeAction("acCreateRandomGraph", "Create Random Graph", "", "", &TFMain::acCreateRandomGraphExecute);
    acCreateScaleFreeGraph_ = MakeAction("acCreateScaleFreeGraph", "Create Scale-Free Network", "", "",
                                         &TFMain::acCreateScaleFreeGraphExecute);
    acCreateBiologicalGraph_ = MakeAction("acCreateBiologicalGraph", "Create Biological Graph", "", "",
                                          &TFMain::acCreateBiologicalGraphExecute);
    acExport_ = MakeAction("acExport", "Export Chart and Pajek File", "", "", &TFMain::acExportExecute);
    // A generated network is titled by its generator, not as input.
    for (QAction* generator : {acCreateRandomGraph_, acCreateScaleFreeGraph_, acCreateBiologicalGraph_}) {
        connect(generator, &QAction::triggered, this, [this] {
            inputNetworkTitle_.clear();
            inputSectionsNote_.clear();
            statisticsOfInput_ = false;
        });
    }
}

void TFMain::CreateDegreeKindMenu(QMenu* graph) {
    QMenu* kinds = graph->addMenu("Degree of Arcs");
    kinds->setObjectName("piDegreeOfArcs");
    kinds->menuAction()->setObjectName("piDegreeOfArcsItem");
    degreeKinds_ = new QActionGroup(this);
    degreeKinds_->setObjectName("degreeKinds");
    const struct {
        const char* name;
        const char* caption;
        nexorin::DegreeKind kind;
    } choices[] = {
        {"acDegreeAll", "In + Out", nexorin::DegreeKind::kAll},
        {"acDegreeOut", "Out-Degree", nexorin::DegreeKind::kOut},
        {"acDegreeIn", "In-Degree", nexorin::DegreeKind::kIn},
    };
    for (const auto& choice : choices) {
        QAction* action = kinds->addAction(choice.caption);
        action->setObjectName(choice.name);
        action->setCheckable(true);
        action->setChecked(choice.kind == degreeKind_);
        degreeKinds_->addAction(action);
        const nexorin::DegreeKind kind = choice.kind;
        connect(action, &QAction::triggered, this, [this, kind] { RunCommand([this, kind] { SetDegreeKind(kind); }); });
    }
}

void TFMain::CreateMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu");

    QMenu* file = AddMenu(bar, "piFile", "&File");
    AddItem(file, "piLoadDataFile", acLoadDataFile_);
    AddItem(file, "piSaveDataFile", acSaveDataFile_);
    AddSeparator(file, "N4");
    AddItem(file, "piOpenNetwork", acOpenNetwork_);
    AddItem(file, "piSaveNetworkAs", acSaveNetworkAs_);
    AddSeparator(file, "N1");
    AddItem(file, "piQuit", acQuit_);

    QMenu* graph = AddMenu(bar, "piGraph", "&Graph");
    AddItem(graph, "piLoadNetwork", acCreateNetworkFromInput_);
    AddItem(graph, "piShowDegreeStatistics", acShowDegreeStatistics_);
    CreateDegreeKindMenu(graph);
    AddItem(graph, "piDrawNetwork", acDrawNetwork_);
    AddItem(graph, "piSaveNetwork", acSaveNetwork_);
    AddSeparator(graph, "N2");
    AddItem(graph, "piCreateRandomGraph", acCreateRandomGraph_);
    AddItem(graph, "piCreateScaleFreeNetwork", acCreateScaleFreeGraph_);
    AddItem(graph, "piCreateBiologicalGraph", acCreateBiologicalGraph_);
    AddSeparator(graph, "N3");
    AddItem(graph, "ExportChartandPajekFile1", acExport_);

    // Present and wired, but not offered in this layout: no letter opens it.
    QMenu* algorithms = AddMenu(bar, "piAlgorithms", "Algorithms");
    AddItem(algorithms, "piSolve2SAT", ac2Satisfiability_);
    AddItem(algorithms, "piStronglyConnectedComponents", acStronglyConnectedComponents_);
    AddItem(algorithms, "piBiconnectedComponents", acBiconnectedComponents_);
    AddItem(algorithms, "piMaximalIndependentSet", acMaximalIndependentSet_);
    algorithms->menuAction()->setVisible(false);

    QMenu* help = AddMenu(bar, "piHelp", "&Help");
    AddItem(help, "piAbout", acAbout_);

    popupOutput_ = new QMenu(this);
    popupOutput_->setObjectName("popupOutput");
    AddItem(popupOutput_, "ClearOutputConsole1", acClearOutput_);

    // Kept for a chart menu; no control shows it.
    popupExport_ = new QMenu(this);
    popupExport_->setObjectName("popupExport");
    AddItem(popupExport_, "acExport1", acExport_);
}
