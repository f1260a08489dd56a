/*
 * Measures the legend's text once, in the constructor, and draws the box from that fixed size ever
 * after. ChartView creates the item and calls PlaceIn with each corner in turn, then with the one
 * it settles on; paint works in item coordinates from (0, 0), so a move needs no new layout. The
 * constructor and paint have to agree on padding, sample length and line height, or text runs out
 * of the box.
 */
#include "app/chart_fit_legend.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "app/fonts.h"

namespace {
constexpr qreal kPadding = 5;
constexpr qreal kSampleLength = 28;
constexpr qreal kInset = 8;      // from the plot area's edges
constexpr int kFontPixels = 11;  // a little smaller than the tick labels
}  // namespace

ChartFitLegend::ChartFitLegend(const QStringList& lines, const QPen& linePen, QGraphicsItem* parent)
    : QGraphicsItem(parent), lines_(lines), linePen_(linePen), font_(ArialFont(kFontPixels, false)) {
    const QFontMetricsF metrics(font_);
    qreal width = 0;
    for (const QString& line : lines_) width = std::max(width, metrics.horizontalAdvance(line));
    // The first line names the curve and has the line's sample beside it.
    if (!lines_.isEmpty())
        width = std::max(width, kSampleLength + kPadding + metrics.horizontalAdvance(lines_.front()));
    // Rounded up so that a fraction of a pixel is not lost. Three lines of height 13 give 3 * 13 +
    // 2 * 5 = 49.
    size_ = QSizeF(std::ceil(width + 2 * kPadding), std::ceil(metrics.height() * lines_.size() + 2 * kPadding));
    setAcceptedMouseButtons(Qt::NoButton);
    setZValue(100);  // above the series
}

void ChartFitLegend::PlaceIn(const QRectF& plotArea, int corner) {
    const bool right = corner == 0 || corner == 3;
    const bool top = corner == 0 || corner == 2;
    const qreal x = right ? plotArea.right() - kInset - size_.width() : plotArea.left() + kInset;
    const qreal y = top ? plotArea.top() + kInset : plotArea.bottom() - kInset - size_.height();
    setPos(std::round(x), std::round(y));
}

QRectF ChartFitLegend::boundingRect() const { return QRectF(QPointF(0, 0), size_); }

void ChartFitLegend::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(QColor(128, 128, 128), 1));
    painter->setBrush(Qt::white);
    // A one-pixel pen is centred on its path, so the path runs half a pixel inside the edge to
    // keep the border within boundingRect.
    painter->drawRect(QRectF(QPointF(0.5, 0.5), size_ - QSizeF(1, 1)));

    painter->setFont(font_);
    const QFontMetricsF metrics(font_);
    qreal baseline = kPadding + metrics.ascent();
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        qreal x = kPadding;
        if (i == 0) {
            // Half way between the top of the ascent and the bottom of the descent: with ascent 10
            // and descent 2 the sample lies 4 pixels above the baseline.
            const qreal middle = baseline - metrics.ascent() / 2 + metrics.descent() / 2;
            painter->setPen(linePen_);
            painter->drawLine(QPointF(x, middle), QPointF(x + kSampleLength, middle));
            x += kSampleLength + kPadding;
        }
        painter->setPen(Qt::black);
        painter->drawText(QPointF(x, baseline), lines_[i]);
        baseline += metrics.height();
    }
    painter->restore();
}
