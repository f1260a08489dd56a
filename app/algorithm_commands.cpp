// The four classic-algorithm commands. They read the input console, work on a
// network of their own and write to the output console only.

#include "algorithms/articulation_points.h"
#include "algorithms/independent_set.h"
#include "algorithms/strong_components.h"
#include "algorithms/two_satisfiability.h"
#include "app/main_window.h"
#include "network/console_text.h"

namespace {
// Lives from program start to program end, like the window's unit.
nexorin::IndependentSetMap bestIndependentSet;
}  // namespace

nexorin::IndependentSetMap& nexorin::BestIndependentSet() { return bestIndependentSet; }

void TFMain::ac2SatisfiabilityExecute() {
    const std::string text = InputText();
    nexorin::SolveTwoSatisfiability(text, nexorin::CountInputLines(text),
                                    [this](const std::string& line) { AppendOutput(line); });
}

void TFMain::acStronglyConnectedComponentsExecute() {
    nexorin::RunStrongComponentsCommand(InputText(), [this](const std::string& line) { AppendOutput(line); });
}

void TFMain::acBiconnectedComponentsExecute() {
    nexorin::RunBiconnectivityCommand(InputText(), [this](const std::string& line) { AppendOutput(line); });
}

void TFMain::acMaximalIndependentSetExecute() {
    nexorin::RunIndependentSetCommand(InputText(), [this](const std::string& line) { AppendOutput(line); },
                                      bestIndependentSet);
}
