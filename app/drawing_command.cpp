// Graph > Draw Network: lays the network in memory out off the window's
// thread (progress and Cancel after half a second, as the long algorithms
// have) and opens a window of its own on the drawing. A network too large to
// draw whole is drawn as the part the user chooses.

#include <atomic>
#include <cmath>
#include <memory>

#include "app/background_command.h"
#include "app/chart_view.h"
#include "app/drawing_window.h"
#include "app/main_window.h"
#include "drawing/network_drawing.h"
#include "network/errors.h"

void TFMain::acDrawNetworkExecute() {
    if (graph_.vertexCount == 0) throw nexorin::Error("There is no network in memory to draw.");
    nexorin::DrawingSettings settings;
    if (graph_.vertexCount > settings.limit) {
        const std::optional<nexorin::DrawingPart> part = drawingPartBox_.Ask(this, graph_.vertexCount, settings.limit);
        if (!part) return;
        settings.part = *part;
    }
    std::atomic<int> percent{0};
    settings.progress = [&percent](double done) { percent = static_cast<int>(std::lround(100 * done)); };
    std::shared_ptr<const nexorin::NetworkDrawing> drawing;
    // The window waits meanwhile, so nothing changes the network under the layout.
    RunInBackground(
        this, "Laying out the network\u2026",
        [&](const nexorin::AppendLine&) {
            drawing = std::make_shared<const nexorin::NetworkDrawing>(nexorin::MakeNetworkDrawing(graph_, settings));
        },
        [this](const std::string& line) { AppendOutput(line); }, &percent);
    const QString title = inputNetworkTitle_.isEmpty() ? degreeChart_->TitleLine() : inputNetworkTitle_;
    auto* window = new TFDrawing(drawing, title, *this);
    window->show();
}
