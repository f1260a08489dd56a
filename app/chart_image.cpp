#include "app/chart_image.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QWidget>
#include <utility>

#include "app/chart_export.h"
#include "app/console_text_codec.h"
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

// The picture's width and height as the file states them, in millimetres.
QSizeF Millimetres(const QWidget& chart, const FigureSize& size) {
    if (!size.IsChartsOwn() && size.unit == FigureUnit::Millimetres) return {size.width, size.height};
    return QSizeF(chart.size()) * kMillimetresPerInch / chart.logicalDpiX();
}

// The SVG generator states the size in whole pixels turned into millimetres;
// a size asked for in millimetres is written as asked.
QByteArray StateSize(QByteArray svg, QSizeF millimetres) {
    const qsizetype tag = svg.indexOf("<svg");
    if (tag < 0) return svg;
    for (const auto& [name, value] : {std::pair{QByteArray(" width=\""), millimetres.width()},
                                      std::pair{QByteArray(" height=\""), millimetres.height()}}) {
        const qsizetype from = svg.indexOf(name, tag);
        const qsizetype to = from < 0 ? -1 : svg.indexOf('"', from + name.size());
        if (to < 0) continue;
        svg.replace(from + name.size(), to - from - name.size(), QByteArray::number(value, 'g', 10) + "mm");
    }
    return svg;
}

QByteArray RenderSvg(QWidget& chart, const FigureSize& size) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(chart.size());
    generator.setViewBox(QRect(QPoint(0, 0), chart.size()));
    // Fonts given in points come out as large as on screen.
    generator.setResolution(chart.logicalDpiX());
    QPainter painter;
    if (!painter.begin(&generator)) return {};
    chart.render(&painter);
    painter.end();
    QByteArray svg = JoinPolylineSegments(buffer.data());
    if (!size.IsChartsOwn()) svg = StateSize(std::move(svg), Millimetres(chart, size));
    return svg;
}

QByteArray RenderPdf(QWidget& chart, const FigureSize& size) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    const int dpi = chart.logicalDpiX();
    writer.setResolution(dpi);
    // One page exactly the picture's size; the chart fills it.
    writer.setPageSize(QPageSize(Millimetres(chart, size), QPageSize::Millimeter, {}, QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setCreator(QStringLiteral("Nexorin"));
    QPainter painter;
    if (!painter.begin(&writer)) return {};
    const QRect page = writer.pageLayout().paintRectPixels(dpi);
    painter.scale(static_cast<qreal>(page.width()) / chart.width(), static_cast<qreal>(page.height()) / chart.height());
    chart.render(&painter);
    painter.end();
    return buffer.data();
}

// The PNG's pixels: the size asked for at the resolution asked for, so
// 85 x 60 mm at 300 dpi is 1004 x 709 pixels.
// chartPixels is the chart's size in the picture, in screen pixels.
QSize PngPixelSize(QSize chartPixels, const FigureSize& size) {
    if (!size.IsChartsOwn() && size.unit == FigureUnit::Millimetres) {
        return {PngPixels(size.width, size.unit, size.pngDpi), PngPixels(size.height, size.unit, size.pngDpi)};
    }
    return {PngPixels(chartPixels.width(), FigureUnit::Pixels, size.pngDpi),
            PngPixels(chartPixels.height(), FigureUnit::Pixels, size.pngDpi)};
}

bool TooLargeForPng(QSize pixels) { return pixels.width() > kMaxPngPixels || pixels.height() > kMaxPngPixels; }

QByteArray RenderPng(QWidget& chart, const FigureSize& size) {
    const QSize pixels = PngPixelSize(chart.size(), size);
    if (TooLargeForPng(pixels)) return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return {};
    // Image viewers and office programs show the picture at its size on paper.
    const int dotsPerMeter = qRound(size.pngDpi / (kMillimetresPerInch / 1000.0));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter;
    if (!painter.begin(&image)) return {};
    painter.scale(static_cast<qreal>(image.width()) / chart.width(),
                  static_cast<qreal>(image.height()) / chart.height());
    chart.render(&painter);
    painter.end();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) return {};
    return buffer.data();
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

QSize FigurePixelSize(const QWidget& chart, const FigureSize& size) {
    if (size.IsChartsOwn()) return chart.size();
    return {FigurePixels(size.width, size.unit), FigurePixels(size.height, size.unit)};
}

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
