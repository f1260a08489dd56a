#pragma once
// Saving a network drawing as SVG (each edge one line, each vertex one
// circle), PDF or PNG, with the figure sizes of Save Chart As...: the view
// shown at the picture's own size, or the same view fitted into a width and
// height of one's own. The window's Save Drawing As... and nexorin-cli's
// drawings both save through here.

#include <QByteArray>
#include <QSize>
#include <QString>

#include "app/chart_image.h"
#include "app/drawing_scene.h"
#include "stats/figure_size.h"

namespace nexorin {

// The picture's bytes in one of Svg, Pdf and Png; empty when it could not
// be drawn.
QByteArray RenderDrawingImage(const DrawingScene& scene, const ViewFrame& frame, QSize ownSize, ChartImageFormat format,
                              const FigureSize& size = {});

// Writes the picture to path, replacing any file there, never leaving a
// half-written file. Throws Error "Cannot create file <path>".
void SaveDrawingImage(const DrawingScene& scene, const ViewFrame& frame, QSize ownSize, const QString& path,
                      ChartImageFormat format, const FigureSize& size = {});

}  // namespace nexorin
