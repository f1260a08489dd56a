#pragma once
// The main window: the band panel with every setting, the two consoles, the
// degree table, the two charts, the actions with their menus, and the one
// network in memory. Each command is a handler named after its action; the
// handlers read controls, call the logic and show what it returns.

#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "algorithms/independent_set.h"
#include "app/drawing_part_box.h"
#include "app/error_box.h"
#include "app/file_dialogs.h"
#include "network/graph.h"
#include "stats/meant_degrees.h"

class QAction;
class QActionGroup;
class QCheckBox;
class QComboBox;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QFileDialog;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableView;
class Band;
class BandContainer;
class ChartView;
class CollapseSplitter;
class ConsoleEdit;
class DegreeTableModel;
class FigureSizeWidget;
class SpinEdit;
class TFAbout;

namespace nexorin {
struct GeneratorOutcome;
// The result of the last largest-independent-set search, for the whole process.
IndependentSetMap& BestIndependentSet();
}  // namespace nexorin

class TFMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TFMain(QWidget* parent = nullptr);
    ~TFMain() override;

    const nexorin::Graph& NetworkInMemory() const { return graph_; }
    FileDialogs& Dialogs() { return dialogs_; }
    ErrorBox& ErrorMessageBox() { return errorBox_; }
    // What Draw Network asks about a network too large to draw whole.
    DrawingPartBox& DrawingPartQuestion() { return drawingPartBox_; }

    // Runs one command: busy cursor while it works, and any error that
    // leaves it shown in the error box. The window stays usable afterwards.
    void RunCommand(const std::function<void()>& command);

    QString StatusText() const;

public slots:
    void acLoadDataFileExecute();
    void acSaveDataFileExecute();
    void acClearOutputExecute();
    void acCreateNetworkFromInputExecute();
    void acShowDegreeStatisticsExecute();
    void acDrawNetworkExecute();
    void acSaveNetworkExecute();
    void acOpenNetworkExecute();
    void acSaveNetworkAsExecute();
    void acCreateRandomGraphExecute();
    void acCreateScaleFreeGraphExecute();
    void acCreateBiologicalGraphExecute();
    void ac2SatisfiabilityExecute();
    void acStronglyConnectedComponentsExecute();
    void acBiconnectedComponentsExecute();
    void acMaximalIndependentSetExecute();
    void acExportExecute();
    void acQuitExecute();
    void acAboutExecute();
    void seSmoothChange();
    void cbLogarithmicGraphClick();
    void CHARTDblClick();

    void FillDegreeTable();
    void DrawDegreeChart();
    void DrawAgeChart();

private:
    // Runs a classic algorithm's logic off the window's thread, with Cancel
    // (algorithm_commands.cpp).
    void RunAlgorithm(const QString& caption, const std::function<void(const nexorin::AppendLine&)>& logic);

    // Building the window (main_window_layout.cpp, main_window_actions.cpp).
    void CreateActions();
    void CreateMenus();
    void BuildLayout();
    QWidget* BuildInputBand();
    QWidget* BuildVindralBand();
    QWidget* BuildQuorvelBand();
    QWidget* BuildPages();
    void ConnectEvents();
    QAction* MakeAction(const char* name, const char* caption, const char* category, const char* hint,
                        void (TFMain::*handler)());
    QPushButton* MakeActionButton(QAction* action, const char* name, const char* hint, QWidget* parent);

    // Console helpers (console_commands.cpp).
    std::string InputText() const;
    // The input console's bytes without a copy; valid until it changes.
    std::string_view InputBytes() const;
    void SetInputText(std::string crlfText);
    void AppendOutput(const std::string& text);
    void SetStatusText(const QString& text);
    // Load Data File without its dialog: also a file dropped on the input console.
    void LoadIntoInput(const QString& file);
    // Open Network... without its dialog: also a file dropped on the window
    // outside the input console (network_file_commands.cpp).
    void OpenNetworkFile(const QString& file);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Export Chart and Pajek File into a directory; Export Chart and Pajek
    // File To... asks for it first (export_command.cpp).
    void ExportInto(const QString& directory);
    void ExportToFolder();

    // Shows a generator's lines, status, title and refreshed views.
    void ShowGeneratorOutcome(const nexorin::GeneratorOutcome& outcome);

    // Graph > Degree of Arcs: the kind the degree table counts for arcs; a
    // table showing the input network's statistics is refilled at once.
    void CreateDegreeKindMenu(QMenu* graph);
    void SetDegreeKind(nexorin::DegreeKind kind);

    // Right-click menus of the charts and the degree table (chart_menus.cpp).
    void CreateChartMenus();
    void SaveChartAs(ChartView& chart);
    void SaveDegreeTableAs();
    void acFitPowerLawExecute();
    // Removes the fit and its legend and unticks Fit Power Law.
    void TurnFitOff();

    nexorin::Graph graph_;
    FileDialogs dialogs_;
    ErrorBox errorBox_;
    DrawingPartBox drawingPartBox_;
    TFAbout* about_ = nullptr;

    // Controls; each carries its name (seSeed, cbEvolutional, ...) in objectName, which the tests look up.
    BandContainer* scrollMax_ = nullptr;
    Band* bandInput_ = nullptr;
    Band* bandVindral_ = nullptr;
    Band* bandQuorvel_ = nullptr;
    CollapseSplitter* splitter_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QWidget* tabDegreeGraph_ = nullptr;
    QWidget* tabAgeGraph_ = nullptr;
    ConsoleEdit* input_ = nullptr;
    ConsoleEdit* output_ = nullptr;
    // The file the input console was last loaded from, and the console's
    // revision right after that load.
    QString loadedFile_;
    std::uint64_t loadedRevision_ = 0;
    // The degree chart's title for the network Create Network From Input
    // made; empty once a generator has replaced that network.
    QString inputNetworkTitle_;
    // How Create Network From Input (or Open Network...) read the pairs, for
    // Show Degree Statistics to say; empty when it has nothing to say.
    std::string inputSectionsNote_;
    // The degree table shows the statistics of the network in memory as
    // Show Degree Statistics filled them.
    bool statisticsOfInput_ = false;
    nexorin::DegreeKind degreeKind_ = nexorin::DegreeKind::kAll;
    QActionGroup* degreeKinds_ = nullptr;
    QTableView* degreeTable_ = nullptr;
    DegreeTableModel* degreeModel_ = nullptr;
    ChartView* degreeChart_ = nullptr;
    ChartView* ageChart_ = nullptr;
    QLabel* statusText_ = nullptr;
    SpinEdit* seSeed_ = nullptr;
    SpinEdit* seVertexCount_ = nullptr;
    SpinEdit* seAvgEdge_ = nullptr;
    SpinEdit* seSmooth_ = nullptr;
    SpinEdit* seCutoffRadius_ = nullptr;
    QCheckBox* cbLogarithmicGraph_ = nullptr;
    QCheckBox* cbPreferentialAttachment_ = nullptr;
    QCheckBox* cbEvolutional_ = nullptr;
    QComboBox* cbDistanceMetric_ = nullptr;
    QComboBox* cbProbabilityCutoff_ = nullptr;
    QMenu* popupOutput_ = nullptr;
    QMenu* popupExport_ = nullptr;
    QMenu* popupDegreeChart_ = nullptr;
    QMenu* popupAgeChart_ = nullptr;
    QMenu* popupDegreeTable_ = nullptr;
    QFileDialog* dlgSaveChart_ = nullptr;
    FigureSizeWidget* figureSize_ = nullptr;
    QFileDialog* dlgSaveTable_ = nullptr;
    QFileDialog* dlgExportFolder_ = nullptr;
    QAction* acFitPowerLaw_ = nullptr;

    QAction* acLoadDataFile_ = nullptr;
    QAction* acSaveDataFile_ = nullptr;
    QAction* ac2Satisfiability_ = nullptr;
    QAction* acStronglyConnectedComponents_ = nullptr;
    QAction* acQuit_ = nullptr;
    QAction* acAbout_ = nullptr;
    QAction* acClearOutput_ = nullptr;
    QAction* acBiconnectedComponents_ = nullptr;
    QAction* acMaximalIndependentSet_ = nullptr;
    QAction* acCreateNetworkFromInput_ = nullptr;
    QAction* acShowDegreeStatistics_ = nullptr;
    QAction* acDrawNetwork_ = nullptr;
    QAction* acSaveNetwork_ = nullptr;
    QAction* acOpenNetwork_ = nullptr;
    QAction* acSaveNetworkAs_ = nullptr;
    QAction* acCreateRandomGraph_ = nullptr;
    QAction* acCreateScaleFreeGraph_ = nullptr;
    QAction* acCreateBiologicalGraph_ = nullptr;
    QAction* acExport_ = nullptr;
};
