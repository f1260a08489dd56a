#include "app/chart_image.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QWidget>

#include "app/chart_export.h"
#include "app/console_text_codec.h"
#include "network/atomic_file.h"
#include "network/errors.h"

namespace nexorin {

namespace {
constexpr int kPngScale = 2;

// Points per inch of a PDF page.
constexpr qreal kPointsPerInch = 72.0;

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

QByteArray RenderSvg(QWidget& chart) {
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
    return JoinPolylineSegments(buffer.data());
}

QByteArray RenderPdf(QWidget& chart) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    const int dpi = chart.logicalDpiX();
    writer.setResolution(dpi);
    // One page exactly the chart's size, so one device pixel is one screen pixel.
    writer.setPageSize(QPageSize(QSizeF(chart.size()) * kPointsPerInch / dpi, QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setCreator(QStringLiteral("Nexorin"));
    QPainter painter;
    if (!painter.begin(&writer)) return {};
    chart.render(&painter);
    painter.end();
    return buffer.data();
}

QByteArray RenderPng(QWidget& chart) {
    QImage image(chart.size() * kPngScale, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return {};
    image.setDevicePixelRatio(kPngScale);
    image.fill(Qt::white);
    QPainter painter;
    if (!painter.begin(&image)) return {};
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

QByteArray RenderChartImage(QWidget& chart, ChartImageFormat format) {
    switch (format) {
        case ChartImageFormat::Svg: return RenderSvg(chart);
        case ChartImageFormat::Pdf: return RenderPdf(chart);
        case ChartImageFormat::Png: return RenderPng(chart);
        case ChartImageFormat::Wmf: {
            const std::string bytes = RenderAsMetafile(chart);
            return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
        }
    }
    return {};
}

void SaveChartImage(QWidget& chart, const QString& path, ChartImageFormat format) {
    if (format == ChartImageFormat::Wmf) {
        SaveChartAsMetafile(chart, path);
        return;
    }
    const std::string target = LocalPath(path);
    const QByteArray bytes = RenderChartImage(chart, format);
    if (bytes.isEmpty()) throw Error(CannotCreateFileMessage(target));
    WriteFileAtomically(target, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace nexorin
