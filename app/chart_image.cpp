#include "app/chart_image.h"

#include <QPainter>
#include <QWidget>

#include "app/chart_export.h"
#include "app/console_text_codec.h"
#include "app/picture_file.h"
#include "network/atomic_file.h"
#include "network/errors.h"

namespace nexorin {

namespace {
// Qt Charts draws a solid line series one segment at a time, and the SVG
// generator writes each segment as a two-point polyline. Segments that go
// on where the previous one ended are joined back into one polyline with one
// vertex per point of the series.
QByteArray JoinPolylineSegments(const QByteArray& svg) {
    static const QByteArray head = R"(<polyline fill="none" vector-effect="none" points=")";
    static const QByteArray tail = R"(" />)";
    QByteArray joined;
    joined.reserve(svg.size());
    QList<QByteArray> pending;  // vertices of the polyline being joined
    auto flush = [&] {
        if (pending.isEmpty()) return;
        joined += head + pending.join(' ') + ' ' + tail + '\n';
        pending.clear();
    };
    for (const QByteArray& line : svg.split('\n')) {
        if (line.startsWith(head) && line.endsWith(tail)) {
            const QList<QByteArray> vertices =
                line.mid(head.size(), line.size() - head.size() - tail.size()).simplified().split(' ');
            if (!pending.isEmpty() && !vertices.isEmpty() && vertices.front() == pending.back()) {
                pending.append(vertices.mid(1));
                continue;
            }
            flush();
            pending = vertices;
            continue;
        }
        flush();
        joined += line + '\n';
    }
    flush();
    joined.chop(1);  // the split added no line break after the last line
    return joined;
}

// Lays the chart out at the picture's size while it is drawn, and back at its
// own size afterwards. A chart on screen is put back before the window next
// paints, so the window never shows the other size.
class FigureLayout {
public:
    FigureLayout(QWidget& chart, QSize pixels) : chart_(chart), size_(chart.size()), minimum_(chart.minimumSize()) {
        if (pixels == size_) return;
        changed_ = true;
        chart_.setMinimumSize(1, 1);
        chart_.resize(pixels);
    }
    ~FigureLayout() {
        if (!changed_) return;
        chart_.setMinimumSize(minimum_);
        chart_.resize(size_);
    }
    FigureLayout(const FigureLayout&) = delete;
    FigureLayout& operator=(const FigureLayout&) = delete;

private:
    QWidget& chart_;
    QSize size_;
    QSize minimum_;
    bool changed_ = false;
};

QByteArray RenderSvg(QWidget& chart, const FigureSize& size) {
    return JoinPolylineSegments(SvgPictureBytes(chart.size(), chart.logicalDpiX(), size,
                                                [&chart](QPainter& painter) { chart.render(&painter); }));
}

QByteArray RenderPdf(QWidget& chart, const FigureSize& size) {
    return PdfPictureBytes(chart.size(), chart.logicalDpiX(), size,
                           [&chart](QPainter& painter) { chart.render(&painter); });
}

QByteArray RenderPng(QWidget& chart, const FigureSize& size) {
    return PngPictureBytes(chart.size(), size, [&chart](QPainter& painter, double /*scale*/) {
        // Each side exactly: a size in millimetres rounds the two apart.
        painter.scale(static_cast<qreal>(painter.device()->width()) / chart.width(),
                      static_cast<qreal>(painter.device()->height()) / chart.height());
        chart.render(&painter);
    });
}
}  // namespace

QString ChartImageExtension(ChartImageFormat format) {
    switch (format) {
        case ChartImageFormat::Svg: return QStringLiteral(".svg");
        case ChartImageFormat::Pdf: return QStringLiteral(".pdf");
        case ChartImageFormat::Png: return QStringLiteral(".png");
        case ChartImageFormat::Wmf: return QStringLiteral(".wmf");
    }
    return {};
}

std::optional<ChartImageFormat> ChartImageFormatOf(const QString& path) {
    for (ChartImageFormat format :
         {ChartImageFormat::Svg, ChartImageFormat::Pdf, ChartImageFormat::Png, ChartImageFormat::Wmf}) {
        if (path.endsWith(ChartImageExtension(format), Qt::CaseInsensitive)) return format;
    }
    return std::nullopt;
}

QSize FigurePixelSize(const QWidget& chart, const FigureSize& size) { return PicturePixelSize(chart.size(), size); }

QByteArray RenderChartImage(QWidget& chart, ChartImageFormat format, const FigureSize& size) {
    const FigureLayout layout(chart, FigurePixelSize(chart, size));
    switch (format) {
        case ChartImageFormat::Svg: return RenderSvg(chart, size);
        case ChartImageFormat::Pdf: return RenderPdf(chart, size);
        case ChartImageFormat::Png: return RenderPng(chart, size);
        case ChartImageFormat::Wmf: {
            const std::string bytes = RenderAsMetafile(chart);
            return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
        }
    }
    return {};
}

void SaveChartImage(QWidget& chart, const QString& path, ChartImageFormat format, const FigureSize& size) {
    if (format == ChartImageFormat::Wmf) {
        const FigureLayout layout(chart, FigurePixelSize(chart, size));
        SaveChartAsMetafile(chart, path);
        return;
    }
    const std::string target = LocalPath(path);
    if (format == ChartImageFormat::Png && TooLargeForPng(PngPixelSize(FigurePixelSize(chart, size), size))) {
        throw Error(CannotCreateFileMessage(target) + ": a PNG is drawn with at most " + std::to_string(kMaxPngPixels) +
                    " pixels a side");
    }
    const QByteArray bytes = RenderChartImage(chart, format, size);
    if (bytes.isEmpty()) throw Error(CannotCreateFileMessage(target));
    WriteFileAtomically(target, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace nexorin
