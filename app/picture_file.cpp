/*
 * Turns paint callbacks into the bytes of an SVG, PDF or PNG held in memory. The size helpers
 * settle the figure's pixels and millimetres first; each writer then opens a painter on its own
 * device, runs the callback, ends the painter and only then reads the result. An empty array
 * reports failure.
 */
#include "app/picture_file.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <utility>

namespace nexorin {

namespace {

// The SVG generator states the size in whole pixels turned into millimetres;
// a size asked for in millimetres is written as asked.
QByteArray StateSize(QByteArray svg, QSizeF millimetres) {
    const qsizetype tag = svg.indexOf("<svg");
    if (tag < 0) return svg;
    for (const auto& [name, value] : {std::pair{QByteArray(" width=\""), millimetres.width()},
                                      std::pair{QByteArray(" height=\""), millimetres.height()}}) {
        // The leading space in the name keeps attributes such as stroke-width from matching. Each
        // attribute is searched for afresh because the replacement before it may have shifted the
        // text.
        const qsizetype from = svg.indexOf(name, tag);
        const qsizetype to = from < 0 ? -1 : svg.indexOf('"', from + name.size());
        if (to < 0) continue;
        // Replaces all between the quotes, old unit included, so 84.93mm becomes 85mm.
        svg.replace(from + name.size(), to - from - name.size(), QByteArray::number(value, 'g', 10) + "mm");
    }
    return svg;
}

}  // namespace

QSize PicturePixelSize(QSize own, const FigureSize& size) {
    if (size.IsChartsOwn()) return own;
    return {FigurePixels(size.width, size.unit), FigurePixels(size.height, size.unit)};
}

QSizeF PictureMillimetres(QSize pixels, int dpi, const FigureSize& size) {
    // Going through whole pixels would lose the exact size; other sizes are converted, so 960
    // pixels at 96 dpi give 254 mm.
    if (!size.IsChartsOwn() && size.unit == FigureUnit::Millimetres) return {size.width, size.height};
    return QSizeF(pixels) * kMillimetresPerInch / dpi;
}

// 85 x 60 mm at 300 dpi is 1004 x 709 pixels.
QSize PngPixelSize(QSize pixels, const FigureSize& size) {
    // Converts straight from millimetres to avoid rounding twice: 85 mm first rounded to 321
    // pixels would come to 1003.1 at 300 dpi, not 1003.9.
    if (!size.IsChartsOwn() && size.unit == FigureUnit::Millimetres) {
        return {PngPixels(size.width, size.unit, size.pngDpi), PngPixels(size.height, size.unit, size.pngDpi)};
    }
    return {PngPixels(pixels.width(), FigureUnit::Pixels, size.pngDpi),
            PngPixels(pixels.height(), FigureUnit::Pixels, size.pngDpi)};
}

// One side over the limit is enough; a side exactly at it still passes.
bool TooLargeForPng(QSize pngPixels) { return pngPixels.width() > kMaxPngPixels || pngPixels.height() > kMaxPngPixels; }

QByteArray SvgPictureBytes(QSize pixels, int dpi, const FigureSize& size, const PaintPicture& paint) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(pixels);
    // Keeps the drawing's coordinates in picture pixels, so rewriting the stated width and height
    // later only rescales it.
    generator.setViewBox(QRect(QPoint(0, 0), pixels));
    // Fonts given in points come out as large as on screen.
    generator.setResolution(dpi);
    QPainter painter;
    if (!painter.begin(&generator)) return {};
    paint(painter);
    // The generator writes the document out when painting ends, so the buffer must not be read
    // earlier.
    painter.end();
    QByteArray svg = buffer.data();
    if (!size.IsChartsOwn()) svg = StateSize(std::move(svg), PictureMillimetres(pixels, dpi, size));
    return svg;
}

QByteArray PdfPictureBytes(QSize pixels, int dpi, const FigureSize& size, const PaintPicture& paint) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // With the picture's own dpi the scale below stays near 1, and fonts in points are not
    // enlarged.
    writer.setResolution(dpi);
    // One page exactly the picture's size; the picture fills it.
    writer.setPageSize(
        QPageSize(PictureMillimetres(pixels, dpi, size), QPageSize::Millimeter, {}, QPageSize::ExactMatch));
    // Without margins the paint rectangle read below is the whole page.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setCreator(QStringLiteral("Nexorin"));
    QPainter painter;
    if (!painter.begin(&writer)) return {};
    const QRect page = writer.pageLayout().paintRectPixels(dpi);
    // The page is rounded to whole device pixels, so each axis gets its own factor to fill it
    // exactly.
    painter.scale(static_cast<qreal>(page.width()) / pixels.width(),
                  static_cast<qreal>(page.height()) / pixels.height());
    paint(painter);
    painter.end();
    return buffer.data();
}

QByteArray PngPictureBytes(QSize pixels, const FigureSize& size, const PaintPixels& paint) {
    const QSize png = PngPixelSize(pixels, size);
    // Checked before the image's memory is allocated.
    if (TooLargeForPng(png)) return {};
    QImage image(png, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return {};
    // Image viewers and office programs show the picture at its size on paper.
    const int dotsPerMeter = qRound(size.pngDpi / (kMillimetresPerInch / 1000.0));
    // Set before the painter begins, since fonts in points follow the image's resolution; 300 dpi
    // gives 11811 dots per metre.
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // A new image's pixels are uninitialised, so the background must be filled.
    image.fill(Qt::white);
    QPainter painter;
    if (!painter.begin(&image)) return {};
    // The painter is left unscaled; 1200 image pixels for 400 picture pixels pass a scale of 3,
    // taken from the width alone.
    paint(painter, static_cast<double>(image.width()) / pixels.width());
    painter.end();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) return {};
    return buffer.data();
}

}  // namespace nexorin
