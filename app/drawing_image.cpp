/*
 * Turns a drawing scene into picture bytes and saves them. The picture's pixel size is settled
 * first; SVG and PDF then share one vector painting, while PNG places a ready raster and paints
 * the degree key over it. Saving renders wholly in memory before it touches the target, so a
 * failed rendering leaves an existing file as it was.
 */
#include "app/drawing_image.h"

#include <QPainter>

#include "app/console_text_codec.h"
#include "app/picture_file.h"
#include "network/atomic_file.h"
#include "network/errors.h"

namespace nexorin {

namespace {
// A drawing's picture pixels are the screen's, 96 to the inch, wherever it
// is drawn, so the window and the command line make the same file.
constexpr int kPictureDpi = 96;

void PaintVectorPicture(QPainter& painter, const DrawingScene& scene, const ViewFrame& frame, QSize pixels) {
    const QSizeF picture(pixels);
    // The background goes down first and the key last, so the key lies over the drawing.
    painter.fillRect(QRectF(QPointF(0, 0), picture), Qt::white);
    PaintDrawing(painter, scene, TransformOf(scene, frame, picture), QRectF(QPointF(0, 0), picture));
    PaintDegreeKey(painter, *scene.look, picture);
}
}  // namespace

QByteArray RenderDrawingImage(const DrawingScene& scene, const ViewFrame& frame, QSize ownSize, ChartImageFormat format,
                              const FigureSize& size) {
    const QSize pixels = PicturePixelSize(ownSize, size);
    switch (format) {
        case ChartImageFormat::Svg:
            return SvgPictureBytes(pixels, kPictureDpi, size,
                                   [&](QPainter& painter) { PaintVectorPicture(painter, scene, frame, pixels); });
        case ChartImageFormat::Pdf:
            return PdfPictureBytes(pixels, kPictureDpi, size,
                                   [&](QPainter& painter) { PaintVectorPicture(painter, scene, frame, pixels); });
        case ChartImageFormat::Png:
            return PngPictureBytes(pixels, size, [&](QPainter& painter, double scale) {
                const QSizeF picture(pixels);
                painter.drawImage(
                    0, 0,
                    RenderDrawing(scene, TransformOf(scene, frame, picture), picture, scale, DrawingDetail::kFull));
                // The raster was rendered with scale already, so it is drawn before this; scaling
                // earlier would enlarge it twice. The key is laid out in unscaled picture pixels
                // and needs it.
                painter.scale(scale, scale);
                PaintDegreeKey(painter, *scene.look, picture);
            });
        case ChartImageFormat::Wmf: break;
    }
    // WMF ends here with no bytes, which SaveDrawingImage reports as an error.
    return {};
}

void SaveDrawingImage(const DrawingScene& scene, const ViewFrame& frame, QSize ownSize, const QString& path,
                      ChartImageFormat format, const FigureSize& size) {
    const std::string target = LocalPath(path);
    // Checked before rendering, so an oversized PNG costs no work and the message can name the
    // limit.
    if (format == ChartImageFormat::Png && TooLargeForPng(PngPixelSize(PicturePixelSize(ownSize, size), size))) {
        throw Error(CannotCreateFileMessage(target) + ": a PNG is drawn with at most " + std::to_string(kMaxPngPixels) +
                    " pixels a side");
    }
    const QByteArray bytes = RenderDrawingImage(scene, frame, ownSize, format, size);
    if (bytes.isEmpty()) throw Error(CannotCreateFileMessage(target));
    WriteFileAtomically(target, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace nexorin
