#pragma once
// Writing a picture into SVG, PDF or PNG bytes at a figure size. The picture
// is painted in its own pixels (96 to the inch), whatever the file's
// resolution: an SVG or PDF states its size on paper (in millimetres when
// asked so), a PNG is drawn at its resolution and says it. The charts and the
// network drawing are saved through here.

#include <QByteArray>
#include <QSize>
#include <QSizeF>
#include <functional>

#include "stats/figure_size.h"

class QPainter;

namespace nexorin {

// Paints the picture with one unit one picture pixel.
using PaintPicture = std::function<void(QPainter&)>;
// Paints a PNG's pixels: the painter draws on the image itself, and scale is
// the image's pixels per picture pixel.
using PaintPixels = std::function<void(QPainter&, double scale)>;

// The picture's size in its pixels: its own size, or the figure size asked for.
QSize PicturePixelSize(QSize own, const FigureSize& size);

// The picture's width and height in millimetres, as an SVG or PDF states them;
// dpi is the resolution the picture's pixels stand for.
QSizeF PictureMillimetres(QSize pixels, int dpi, const FigureSize& size);

// A PNG's own pixels for a picture of that many picture pixels.
QSize PngPixelSize(QSize pixels, const FigureSize& size);
bool TooLargeForPng(QSize pngPixels);

// The file's bytes; empty when the picture could not be drawn.
QByteArray SvgPictureBytes(QSize pixels, int dpi, const FigureSize& size, const PaintPicture& paint);
QByteArray PdfPictureBytes(QSize pixels, int dpi, const FigureSize& size, const PaintPicture& paint);
QByteArray PngPictureBytes(QSize pixels, const FigureSize& size, const PaintPixels& paint);

}  // namespace nexorin
