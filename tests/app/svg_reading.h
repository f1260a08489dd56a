/*
 * Parses SVG bytes with a streaming XML reader and returns plain values, so a caller can compare a
 * picture with what it expected. The text side collects strings and then looks for a title that
 * may be split over neighbouring elements. The line side walks the element tree with stacks of
 * inherited state and maps each vertex through the transforms around it. Neither side reports
 * malformed XML: reading ends at the error and what was gathered so far is returned.
 */
#pragma once
// Reading back what a chart's SVG picture draws: its texts and the vertices
// of its paths and polylines, in the picture's own coordinates.

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPointF>
#include <QRegularExpression>
#include <QStringList>
#include <QTransform>
#include <QXmlStreamReader>
#include <vector>

// Every text element's content, in drawing order.
inline QStringList SvgTexts(const QByteArray& svg) {
    QXmlStreamReader reader(svg);
    QStringList texts;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("text")) {
            // Text inside nested elements is joined into one entry, and the reader is left on the
            // closing tag of the text element.
            texts.append(reader.readElementText(QXmlStreamReader::IncludeChildElements));
        }
    }
    return texts;
}

inline QString WithoutBlanks(QString text) { return text.remove(u' '); }

// Whether some run of consecutive texts spells title (blanks aside).
inline bool SvgDrawsText(const QByteArray& svg, const QString& title) {
    const QStringList texts = SvgTexts(svg);
    const QString wanted = WithoutBlanks(title);
    for (qsizetype first = 0; first < texts.size(); ++first) {
        QString run;
        // A run must start and end on element boundaries: "Random" and " Graph" match "Random
        // Graph", but a title inside one longer text does not. An empty title is never found, as
        // no run is shorter than it.
        for (qsizetype i = first; i < texts.size() && run.size() < wanted.size(); ++i) {
            run += WithoutBlanks(texts[i]);
            if (run == wanted) return true;
        }
    }
    return false;
}

struct SvgLine {
    QColor stroke;
    double strokeWidth = 0;
    std::vector<QPointF> vertices;  // after the enclosing groups' transforms
};

namespace svg_reading_detail {
inline QTransform Matrix(const QString& attribute) {
    static const QRegularExpression matrix(R"(matrix\(([^)]*)\))");
    const QRegularExpressionMatch match = matrix.match(attribute);
    // A missing or incomplete matrix gives the identity, which leaves the parent's transform in
    // force.
    if (!match.hasMatch()) return {};
    const QStringList v = match.captured(1).split(QRegularExpression("[ ,]+"), Qt::SkipEmptyParts);
    if (v.size() != 6) return {};
    return QTransform(v[0].toDouble(), v[1].toDouble(), v[2].toDouble(), v[3].toDouble(), v[4].toDouble(),
                      v[5].toDouble());
}

inline std::vector<QPointF> Numbers(const QString& text) {
    static const QRegularExpression number(R"(-?\d+(\.\d+)?([eE][-+]?\d+)?)");
    std::vector<double> values;
    for (auto it = number.globalMatch(text); it.hasNext();) values.push_back(it.next().captured(0).toDouble());
    std::vector<QPointF> points;
    // Command letters are skipped and numbers paired in order, so "M0,0 L10,5" gives (0,0) and
    // (10,5). An unpaired last number is dropped.
    for (std::size_t i = 0; i + 1 < values.size(); i += 2) points.emplace_back(values[i], values[i + 1]);
    return points;
}
}  // namespace svg_reading_detail

// Every polyline and every path made only of straight segments.
inline std::vector<SvgLine> SvgLines(const QByteArray& svg) {
    using namespace svg_reading_detail;
    QXmlStreamReader reader(svg);
    // The bottom entries stand for the state outside the root element, so back() is valid on the
    // first start tag.
    std::vector<QTransform> transforms{QTransform()};
    std::vector<QColor> strokes{QColor()};
    std::vector<double> widths{0};
    std::vector<SvgLine> lines;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            transforms.pop_back();
            strokes.pop_back();
            widths.pop_back();
            continue;
        }
        if (token != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes a = reader.attributes();
        QTransform transform = transforms.back();
        // The element's own matrix applies first, then its parents': a shift by 10 in x inside a
        // doubling group takes (1,1) to (11,1), then (22,2).
        if (a.hasAttribute("transform")) transform = Matrix(a.value("transform").toString()) * transform;
        const QColor stroke = a.hasAttribute("stroke") ? QColor(a.value("stroke").toString()) : strokes.back();
        const double width = a.hasAttribute("stroke-width") ? a.value("stroke-width").toDouble() : widths.back();
        // Pushed before any skip below, because every end tag pops once.
        transforms.push_back(transform);
        strokes.push_back(stroke);
        widths.push_back(width);

        QString data;
        if (reader.name() == QLatin1String("polyline")) data = a.value("points").toString();
        if (reader.name() == QLatin1String("path")) {
            data = a.value("d").toString();
            if (data.contains(QRegularExpression("[CcQqAaZz]"))) continue;
        }
        if (data.isEmpty()) continue;
        SvgLine line{stroke, width, {}};
        for (const QPointF& p : Numbers(data)) line.vertices.push_back(transform.map(p));
        lines.push_back(std::move(line));
    }
    return lines;
}
