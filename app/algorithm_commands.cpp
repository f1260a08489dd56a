// The four classic-algorithm commands. They read the input console, work on a
// network of their own and write to the output console only. The logic runs
// on a worker thread with a progress dialog that can cancel it; a cancelled
// command leaves what it wrote and changes nothing else.

#include "algorithms/articulation_points.h"
#include "algorithms/independent_set.h"
#include "algorithms/strong_components.h"
#include "algorithms/two_satisfiability.h"
#include "app/background_command.h"
#include "app/main_window.h"
#include "network/console_text.h"

namespace {
// Lives from program start to program end, like the window's unit.
nexorin::IndependentSetMap bestIndependentSet;
}  // namespace

nexorin::IndependentSetMap& nexorin::BestIndependentSet() { return bestIndependentSet; }

void TFMain::RunAlgorithm(const QString& caption, const std::function<void(const nexorin::AppendLine&)>& logic) {
    RunInBackground(this, caption, logic, [this](const std::string& line) { AppendOutput(line); });
}

void TFMain::ac2SatisfiabilityExecute() {
    const std::string text = InputText();
    RunAlgorithm(ac2Satisfiability_->text(), [&text](const nexorin::AppendLine& appendLine) {
        nexorin::SolveTwoSatisfiability(text, nexorin::CountInputLines(text), appendLine);
    });
}

void TFMain::acStronglyConnectedComponentsExecute() {
    const std::string text = InputText();
    RunAlgorithm(acStronglyConnectedComponents_->text(), [&text](const nexorin::AppendLine& appendLine) {
        nexorin::RunStrongComponentsCommand(text, appendLine);
    });
}

void TFMain::acBiconnectedComponentsExecute() {
    const std::string text = InputText();
    RunAlgorithm(acBiconnectedComponents_->text(), [&text](const nexorin::AppendLine& appendLine) {
        nexorin::RunBiconnectivityCommand(text, appendLine);
    });
}

void TFMain::acMaximalIndependentSetExecute() {
    const std::string text = InputText();
    // The search fills a copy; the process-wide result changes only when the
    // command completes.
    nexorin::IndependentSetMap result = bestIndependentSet;
    RunAlgorithm(acMaximalIndependentSet_->text(), [&text, &result](const nexorin::AppendLine& appendLine) {
        nexorin::RunIndependentSetCommand(text, appendLine, result);
    });
    bestIndependentSet = std::move(result);
}
