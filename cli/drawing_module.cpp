// The network drawing entry of nexorin-cli-charts.so: the window's own
// drawing code, offscreen, for nexorin-cli's draw and --drawing.

#include <memory>
#include <optional>

#include "app/drawing_image.h"
#include "app/drawing_scene.h"
#include "app/fonts.h"
#include "cli/chart_module.h"
#include "cli/offscreen_qt.h"
#include "drawing/network_drawing.h"
#include "network/errors.h"

namespace nexorin::cli {

namespace {

// The order of the first steps matters: the message guard is built before the application and so
// destroyed after it, covering its whole life, and Qt needs the application before fonts are used.
// The file format is settled before the costly layout.
void DrawNetwork(const DrawingRequest& request) {
    const QuietQtMessages quiet;
    const std::unique_ptr<QApplication> application = OffscreenApplication();
    InstallFontSubstitutions();
    const QString file = QString::fromLocal8Bit(request.image);
    const std::optional<ChartImageFormat> format = ChartImageFormatOf(file);
    // The format lookup also knows Windows metafiles, which the charts can use but a drawing
    // cannot, so that result is refused like an unknown extension.
    if (!format || *format == ChartImageFormat::Wmf) throw Error(CannotCreateFileMessage(request.image));

    DrawingSettings settings;
    settings.part = request.part;
    auto drawing = std::make_shared<const NetworkDrawing>(MakeNetworkDrawing(*request.graph, settings));
    DrawingScene scene = MakeScene(drawing);
    // Without a requested plane the scene keeps the view MakeScene gave it.
    if (request.planeGiven) scene = Projected(scene, request.plane, scene.turn);
    SaveDrawingImage(scene, FittingFrame(scene.bounds), QSize(kDrawingPictureWidth, kDrawingPictureHeight), file,
                     *format, request.imageSize);
}

}  // namespace

}  // namespace nexorin::cli

// Exceptions are turned into false and a message here, so none crosses the C entry point. On
// success the error string is left untouched.
extern "C" __attribute__((visibility("default"))) bool NexorinDrawNetwork(const nexorin::cli::DrawingRequest& request,
                                                                          std::string* error) {
    try {
        nexorin::cli::DrawNetwork(request);
        return true;
    } catch (const std::exception& failure) {
        *error = failure.what();
    } catch (...) {
        *error = "Cannot draw the network";
    }
    return false;
}
