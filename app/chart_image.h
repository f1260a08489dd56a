#pragma once
// Saving one chart as a picture file: SVG (text kept as text), PDF (fonts
// embedded), PNG (twice the screen resolution unless asked otherwise) or
// Windows metafile, each drawn from the chart view at its current size or at
// a figure size asked for. The window's "Save Chart As..." and nexorin-cli's
// chart image options both save through here.

#include <QByteArray>
#include <QSize>
#include <QString>
#include <optional>

#include "stats/figure_size.h"

class QWidget;

namespace nexorin {

enum class ChartImageFormat { Svg, Pdf, Png, Wmf };

// The file name extension of each format, with its dot.
QString ChartImageExtension(ChartImageFormat format);

// The format a file name's extension names (any letter case), or nothing.
std::optional<ChartImageFormat> ChartImageFormatOf(const QString& path);

// The picture's bytes; empty when it could not be drawn. At a size other than
// the chart's own, the chart is laid out at that size while it is drawn (its
// title wraps as on screen, its text and lines keep their size in points) and
// put back afterwards.
QByteArray RenderChartImage(QWidget& chart, ChartImageFormat format, const FigureSize& size = {});

// Writes the picture to path, replacing any file there, never leaving a
// half-written file. Throws Error "Cannot create file <path>".
void SaveChartImage(QWidget& chart, const QString& path, ChartImageFormat format, const FigureSize& size = {});

// The chart's size in screen pixels in the picture.
QSize FigurePixelSize(const QWidget& chart, const FigureSize& size);

}  // namespace nexorin
