// The controls of the main window: the band panel on the left, the collapsing
// bar, the five pages and the status bar, with their defaults.

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "app/band_container.h"
#include "app/chart_view.h"
#include "app/collapse_splitter.h"
#include "app/console_edit.h"
#include "app/degree_table_model.h"
#include "app/fonts.h"
#include "app/main_window.h"
#include "app/spin_edit.h"
#include "app/window_texts.h"

namespace {
constexpr int kPanelWidth = 277;
constexpr int kPageFrameMargin = 2;

QLabel* RightAlignedLabel(const char* name, const char* caption, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// Caption on the left of the box.
QCheckBox* CheckBox(const char* name, const char* caption, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setChecked(true);
    box->setLayoutDirection(Qt::RightToLeft);
    return box;
}

QComboBox* DropDownList(const char* name, const QStringList& items, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setEditable(false);
    list->addItems(items);
    list->setCurrentIndex(0);
    return list;
}

// Unwrapped lines; a console of our own keeps texts of any size quick.
ConsoleEdit* Console(const char* name, QWidget* parent) {
    auto* console = new ConsoleEdit(parent);
    console->setObjectName(name);
    console->setFont(CourierNewFont(11));
    console->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    console->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return console;
}

QWidget* Sheet(const char* name, QWidget* content, QWidget* parent) {
    auto* sheet = new QWidget(parent);
    sheet->setObjectName(name);
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    content->setParent(sheet);
    layout->addWidget(content);
    return sheet;
}
}  // namespace

void TFMain::BuildLayout() {
    auto* central = new QWidget(this);
    central->setObjectName("Central");
    auto* row = new QHBoxLayout(central);
    // The pages' frame keeps clear of the window's right edge, where a window
    // frame or a rounding of the restored size would cut its border.
    row->setContentsMargins(0, 0, kPageFrameMargin, 0);
    row->setSpacing(0);

    scrollMax_ = new BandContainer(kPanelWidth, central);
    scrollMax_->setObjectName("SCROLLMAX");
    scrollMax_->setFont(ArialFont(16, false));

    bandInput_ = new Band("bandInput", "INPUT", 134);
    BuildInputBand();
    scrollMax_->AddBand(bandInput_);

    bandVindral_ = new Band("bandVindral", "Vindral", 134);
    BuildVindralBand();
    bandVindral_->SetExpanded(false);
    bandVindral_->setVisible(false);
    scrollMax_->AddBand(bandVindral_);

    bandQuorvel_ = new Band("bandQuorvel", "Quorvel", 451);
    BuildQuorvelBand();
    scrollMax_->AddBand(bandQuorvel_);

    splitter_ = new CollapseSplitter(scrollMax_, central);
    splitter_->setObjectName("Splitter");

    row->addWidget(scrollMax_);
    row->addWidget(splitter_);
    row->addWidget(BuildPages(), 1);
    setCentralWidget(central);

    QStatusBar* bar = statusBar();
    bar->setObjectName("StatusBar");
    statusText_ = new QLabel(bar);
    statusText_->setObjectName("StatusText");
    bar->addWidget(statusText_, 1);
}

QWidget* TFMain::BuildInputBand() {
    QWidget* body = bandInput_->Body();
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    layout->addWidget(
        MakeActionButton(acLoadDataFile_, "btLoadDataFile", "Loads Pajek *.net file into input console", body));
    layout->addWidget(
        MakeActionButton(acSaveDataFile_, "btSaveDataFile", "Saves the input console's contents to a file", body));
    layout->addWidget(MakeActionButton(acCreateNetworkFromInput_, "btLoadNetwork",
                                       "Creates a graph considering input console contents as a pajek file", body));
    layout->addWidget(
        MakeActionButton(acSaveNetwork_, "btSaveNetwork", "Saves the in-memory network as a pajek file", body));
    return body;
}

QWidget* TFMain::BuildVindralBand() {
    QWidget* body = bandVindral_->Body();
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    const std::pair<QAction*, const char*> buttons[] = {
        {ac2Satisfiability_, "bt2Satisfiability"},
        {acStronglyConnectedComponents_, "btStronglyConnectedComponents"},
        {acBiconnectedComponents_, "btBiconnectedComponents"},
        {acMaximalIndependentSet_, "btMaximalIndependentSet"},
    };
    for (const auto& [action, name] : buttons) {
        QPushButton* button = MakeActionButton(action, name, "", body);
        button->setEnabled(false);
        layout->addWidget(button);
    }
    return body;
}

QWidget* TFMain::BuildQuorvelBand() {
    QWidget* body = bandQuorvel_->Body();
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(4, 6, 4, 6);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(5);
    grid->setColumnStretch(0, 1);

    using Crop = SpinEdit::Crop;
    seSeed_ = new SpinEdit(1, 10000, 1, 1, 0, Crop::OnFocusLoss, body);
    seVertexCount_ = new SpinEdit(2, 10000, 100, 500, 0, Crop::OnFocusLoss, body);
    seAvgEdge_ = new SpinEdit(1, 100, 1, 6, 0, Crop::OnChangeAndFocusLoss, body);
    seSmooth_ = new SpinEdit(0, 100, 1, 3, 0, Crop::OnChangeAndFocusLoss, body);
    seCutoffRadius_ = new SpinEdit(0, 4, 0.05, 1, 2, Crop::OnChangeAndFocusLoss, body);
    seSeed_->setObjectName("seSeed");
    seVertexCount_->setObjectName("seVertexCount");
    seAvgEdge_->setObjectName("seAvgEdge");
    seSmooth_->setObjectName("seSmooth");
    seCutoffRadius_->setObjectName("seCutoffRadius");

    cbLogarithmicGraph_ = CheckBox("cbLogarithmicGraph", "Logarithmic Axis", body);
    cbPreferentialAttachment_ = CheckBox("cbPreferentialAttachment", "Preferential Attachment", body);
    cbEvolutional_ = CheckBox("cbEvolutional", "Evolutional Binding", body);
    cbDistanceMetric_ = DropDownList("cbDistanceMetric", {"2D Euclid", "3D Euclid"}, body);
    cbProbabilityCutoff_ = DropDownList("cbProbabilityCutoff", {"Uniform", "Linear"}, body);

    QPushButton* btCreateRandomGraph = MakeActionButton(acCreateRandomGraph_, "btCreateRandomGraph", "", body);
    QPushButton* btCreateNetwork = MakeActionButton(acCreateScaleFreeGraph_, "btCreateNetwork", "", body);
    QPushButton* btCreateBiologicalGraph =
        MakeActionButton(acCreateBiologicalGraph_, "btCreateBiologicalGraph", "", body);
    QPushButton* btExport = MakeActionButton(acExport_, "btExport", kExportHint, body);
    for (QPushButton* button : {btCreateRandomGraph, btCreateNetwork, btCreateBiologicalGraph, btExport}) {
        button->setFont(ArialFont(16, true));
    }

    int row = 0;
    // A screen reader names each control after its label.
    auto labelled = [&](const char* name, const char* caption, QWidget* control) {
        QLabel* label = RightAlignedLabel(name, caption, body);
        label->setBuddy(control);
        control->setAccessibleName(caption);
        grid->addWidget(label, row, 0);
        grid->addWidget(control, row, 1);
        ++row;
    };
    auto whole = [&](QWidget* control) {
        grid->addWidget(control, row, 0, 1, 2);
        ++row;
    };
    auto box = [&](QWidget* control) {
        grid->addWidget(control, row, 0, 1, 2, Qt::AlignRight);
        ++row;
    };
    labelled("lbSeed", "Randomization Seed", seSeed_);
    labelled("lbVertexCount", "Number of Vertices", seVertexCount_);
    labelled("lbAvgEdges", "Average No of Edges", seAvgEdge_);
    labelled("lbHistogramSmoothFactor", "Histogram Smoothing", seSmooth_);
    box(cbLogarithmicGraph_);
    whole(btCreateRandomGraph);
    whole(btCreateNetwork);
    box(cbPreferentialAttachment_);
    whole(btCreateBiologicalGraph);
    box(cbEvolutional_);
    labelled("lbDistanceMetric", "Distance Metric", cbDistanceMetric_);
    labelled("lbProbabilityCutoff", "Probability Cutoff", cbProbabilityCutoff_);
    labelled("lbCutoffRadius", "Cutoff Radius", seCutoffRadius_);
    whole(btExport);

    const QWidget* order[] = {seSeed_,
                              seVertexCount_,
                              seAvgEdge_,
                              seSmooth_,
                              cbLogarithmicGraph_,
                              btCreateRandomGraph,
                              btCreateNetwork,
                              cbPreferentialAttachment_,
                              btCreateBiologicalGraph,
                              cbEvolutional_,
                              cbDistanceMetric_,
                              cbProbabilityCutoff_,
                              seCutoffRadius_,
                              btExport};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        QWidget::setTabOrder(const_cast<QWidget*>(order[i - 1]), const_cast<QWidget*>(order[i]));
    }
    return body;
}

QWidget* TFMain::BuildPages() {
    pages_ = new QTabWidget(this);
    pages_->setObjectName("PC");
    pages_->setUsesScrollButtons(true);

    input_ = Console("INPUT", pages_);
    input_->setTabChangesFocus(false);       // the Tab key types a tab
    input_->setFocusPolicy(Qt::ClickFocus);  // and focus tabbing skips it
    input_->SetOffersAccessibleEditing(true);
    pages_->addTab(Sheet("tabInput", input_, pages_), "INPUT CONSOLE");

    output_ = Console("OUTPUT", pages_);
    QPalette grey = output_->palette();
    grey.setColor(QPalette::Base, grey.color(QPalette::Button));
    output_->setPalette(grey);
    output_->setContextMenuPolicy(Qt::CustomContextMenu);
    pages_->addTab(Sheet("tabOutput", output_, pages_), "OUTPUT CONSOLE");

    degreeModel_ = new DegreeTableModel(this);
    degreeModel_->setObjectName("DegreeTableModel");
    degreeTable_ = new QTableView(pages_);
    degreeTable_->setObjectName("sgDegreeTable");
    degreeTable_->setModel(degreeModel_);
    degreeTable_->verticalHeader()->hide();
    degreeTable_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    degreeTable_->verticalHeader()->setDefaultSectionSize(20);
    degreeTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    degreeTable_->horizontalHeader()->setStretchLastSection(true);
    degreeTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    degreeTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    degreeTable_->setWordWrap(false);
    pages_->addTab(Sheet("tabDegreeTable", degreeTable_, pages_), "Degree Table");

    degreeChart_ = new ChartView("DEGREE", "Series1", pages_);
    tabDegreeGraph_ = Sheet("tabDegreeGraph", degreeChart_, pages_);
    pages_->addTab(tabDegreeGraph_, kDegreeGraphTab);

    ageChart_ = new ChartView("AGE", "Series2", pages_);
    tabAgeGraph_ = Sheet("tabAgeGraph", ageChart_, pages_);
    pages_->addTab(tabAgeGraph_, "Age / Degree Graph");

    // The pages' captions name what they hold for a screen reader.
    for (int page = 0; page < pages_->count(); ++page) {
        QWidget* content = pages_->widget(page)->layout()->itemAt(0)->widget();
        content->setAccessibleName(pages_->tabText(page));
    }

    pages_->setCurrentWidget(tabAgeGraph_);
    return pages_;
}

void TFMain::ConnectEvents() {
    input_->SetAcceptsFileDrops(true);
    // A file dropped anywhere else opens as a network (dropEvent).
    setAcceptDrops(true);
    connect(input_, &ConsoleEdit::FileDropped, this,
            [this](const QString& file) { RunCommand([this, file] { LoadIntoInput(file); }); });
    connect(output_, &ConsoleEdit::customContextMenuRequested, this,
            [this](const QPoint& pos) { popupOutput_->popup(output_->viewport()->mapToGlobal(pos)); });
    connect(seSmooth_, &QDoubleSpinBox::valueChanged, this, [this] { RunCommand([this] { seSmoothChange(); }); });
    for (QCheckBox* box : {cbLogarithmicGraph_, cbPreferentialAttachment_, cbEvolutional_}) {
        connect(box, &QCheckBox::clicked, this, [this] { RunCommand([this] { cbLogarithmicGraphClick(); }); });
    }
    for (ChartView* chart : {degreeChart_, ageChart_}) {
        connect(chart, &ChartView::DoubleClicked, this, [this] { RunCommand([this] { CHARTDblClick(); }); });
    }
    CreateChartMenus();
}
