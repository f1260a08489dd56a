#pragma once
// Saving one chart as a picture file: SVG (text kept as text), PDF (fonts
// embedded), PNG (twice the screen resolution) or Windows metafile, each
// drawn from the chart view at its current size. The window's "Save Chart
// As..." and nexorin-cli's chart image options both save through here.

#include <QByteArray>
#include <QString>
#include <optional>

class QWidget;

namespace nexorin {

enum class ChartImageFormat { Svg, Pdf, Png, Wmf };

// The file name extension of each format, with its dot.
QString ChartImageExtension(ChartImageFormat format);

// The format a file name's extension names (any letter case), or nothing.
std::optional<ChartImageFormat> ChartImageFormatOf(const QString& path);

// The picture's bytes; empty when it could not be drawn.
QByteArray RenderChartImage(QWidget& chart, ChartImageFormat format);

// Writes the picture to path, replacing any file there, never leaving a
// half-written file. Throws Error "Cannot create file <path>".
void SaveChartImage(QWidget& chart, const QString& path, ChartImageFormat format);

}  // namespace nexorin
