#include "app/chart_view.h"

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMouseEvent>
#include <QTextDocument>
#include <QTimer>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

#include "app/chart_fit_legend.h"
#include "app/chart_overlay_clip.h"
#include "app/chart_title_wrap.h"
#include "app/fonts.h"

namespace {
QLineSeries* MakeSeries(const QString& name) {
    auto* series = new QLineSeries;
    series->setObjectName(name);
    series->setName(name);
    QPen pen(Qt::red);
    pen.setWidth(3);
    series->setPen(pen);
    series->setPointsVisible(false);
    series->setPointLabelsVisible(false);
    return series;
}

constexpr int kSmallestTitlePixels = 11;

// Qt Charts' own title: the one text item that is a direct child of the
// chart (axis titles belong to their axes). It elides what does not fit on
// one line, so a title that needs more lines is drawn by a text item of ours.
QGraphicsTextItem* ChartsOwnTitle(const QChart& chart, const QGraphicsTextItem* ours) {
    for (QGraphicsItem* item : chart.childItems()) {
        auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item);
        if (text != nullptr && text != ours) return text;
    }
    return nullptr;
}

// Measures text the way Qt Charts decides whether its title fits: as rich
// text in a text item with the title's document margin.
qreal TextItemWidth(const QString& html, const QFont& font, qreal documentMargin) {
    static QGraphicsTextItem* probe = new QGraphicsTextItem;  // reused; lives for the process
    probe->setFont(font);
    probe->document()->setDocumentMargin(documentMargin);
    probe->setHtml(html);
    return probe->boundingRect().width();
}

// An axis's range, logarithmic or linear.
std::pair<double, double> RangeOf(const QAbstractAxis* axis) {
    if (const auto* log = qobject_cast<const QLogValueAxis*>(axis)) return {log->min(), log->max()};
    if (const auto* value = qobject_cast<const QValueAxis*>(axis)) return {value->min(), value->max()};
    return {0, 0};
}

// A zoom's animation runs this long, and a little more is allowed for its start.
constexpr int kZoomAnimationSlackMs = 250;
}  // namespace

ChartView::ChartView(const QString& objectName, const QString& seriesName, QWidget* parent) : QChartView(parent) {
    setObjectName(objectName);
    auto* chart = new QChart;
    chart->setObjectName(objectName + "Chart");
    chart->setBackgroundBrush(Qt::white);
    chart->setPlotAreaBackgroundVisible(false);
    chart->legend()->hide();
    chart->setTitle(QString());
    chart->setTitleFont(ArialFont(16, true));
    chart->setTitleBrush(Qt::blue);
    chart->setAnimationOptions(QChart::NoAnimation);  // see AnimateZoom
    setChart(chart);
    animationEnd_ = new QTimer(this);
    animationEnd_->setSingleShot(true);
    connect(animationEnd_, &QTimer::timeout, this,
            [this] { QChartView::chart()->setAnimationOptions(QChart::NoAnimation); });
    baseMargins_ = chart->margins();
    setRenderHint(QPainter::Antialiasing);
    setRubberBand(QChartView::RectangleRubberBand);  // drag a rectangle to zoom, right click to zoom out
    setBackgroundBrush(Qt::white);

    series_ = MakeSeries(seriesName);
    logSeries_ = MakeSeries(seriesName + "Logarithmic");
    chart->addSeries(series_);
    chart->addSeries(logSeries_);
    ApplyAxes();
    connect(chart, &QChart::plotAreaChanged, this, &ChartView::UpdateEnvelope);
    connect(chart, &QChart::plotAreaChanged, this, &ChartView::TurnCrowdedLabels);
    connect(chart, &QChart::plotAreaChanged, this, &ChartView::PlaceLegend);
}

void ChartView::AnimateZoom(const std::function<void()>& zoom) {
    chart()->setAnimationOptions(QChart::GridAxisAnimations);
    zoom();
    animationEnd_->start(chart()->animationDuration() + kZoomAnimationSlackMs);
}

void ChartView::StopAnimation() {
    if (chart()->animationOptions() == QChart::NoAnimation) return;
    animationEnd_->stop();
    chart()->setAnimationOptions(QChart::NoAnimation);  // stops a running animation where it is
    // Lays the axes out for their ranges now, not where the animation stopped.
    if (QGraphicsLayout* layout = chart()->layout()) {
        layout->invalidate();
        layout->activate();
    }
}

void ChartView::ResetZoom() {
    AnimateZoom([this] { chart()->zoomReset(); });
}

void ChartView::mouseReleaseEvent(QMouseEvent* event) {
    // The rubber band zooms in on a left button release and out on a right one.
    AnimateZoom([this, event] { QChartView::mouseReleaseEvent(event); });
}

void ChartView::SetPoints(const std::vector<nexorin::ChartPoint>& points) {
    QList<QPointF> all;
    QList<QPointF> positive;
    all.reserve(static_cast<qsizetype>(points.size()));
    positive.reserve(static_cast<qsizetype>(points.size()));
    for (const nexorin::ChartPoint& p : points) {
        all.append(QPointF(p.x, p.y));
        if (p.x > 0 && p.y > 0) positive.append(QPointF(p.x, p.y));
    }
    StopAnimation();
    PrepareForPoints(all.size());
    series_->replace(all);
    logSeries_->replace(positive);
    FitAxes();
    UpdateEnvelope();
}

void ChartView::SetLogarithmic(bool logarithmic) {
    if (logarithmic == logarithmic_) return;
    logarithmic_ = logarithmic;
    ApplyAxes();
}

void ChartView::ApplyAxes() {
    StopAnimation();
    QChart* c = chart();
    for (QAbstractAxis* axis : c->axes()) {
        c->removeAxis(axis);
        delete axis;
    }
    QAbstractAxis* axisX = nullptr;
    QAbstractAxis* axisY = nullptr;
    if (logarithmic_) {
        auto* x = new QLogValueAxis;
        auto* y = new QLogValueAxis;
        for (QLogValueAxis* axis : {x, y}) {
            axis->setBase(2);
            // Every power of 2 up to 2^26 in full (plain "%g" writes 2^20 as
            // 1.04858e+06); shorter labels read as with "%g".
            axis->setLabelFormat("%.8g");
            axis->setMinorTickCount(-1);
        }
        axisX = x;
        axisY = y;
    } else {
        auto* x = new QValueAxis;
        auto* y = new QValueAxis;
        for (QValueAxis* axis : {x, y}) {
            axis->setLabelFormat("%g");
        }
        axisX = x;
        axisY = y;
    }
    if (auto* x = qobject_cast<QLogValueAxis*>(axisX))
        connect(x, &QLogValueAxis::rangeChanged, this, &ChartView::TurnCrowdedLabels);
    if (auto* x = qobject_cast<QValueAxis*>(axisX))
        connect(x, &QValueAxis::rangeChanged, this, &ChartView::TurnCrowdedLabels);
    // A zoom changes the ranges, and the fitted curve is cut to them again.
    for (QAbstractAxis* axis : {axisX, axisY}) {
        if (auto* log = qobject_cast<QLogValueAxis*>(axis))
            connect(log, &QLogValueAxis::rangeChanged, this, &ChartView::ClipOverlay);
        if (auto* value = qobject_cast<QValueAxis*>(axis))
            connect(value, &QValueAxis::rangeChanged, this, &ChartView::ClipOverlay);
    }
    axisX->setObjectName(objectName() + "BottomAxis");
    axisY->setObjectName(objectName() + "LeftAxis");
    axisY->setTitleFont(ArialFont(19, true));
    axisY->setTitleBrush(Qt::black);
    c->addAxis(axisX, Qt::AlignBottom);
    c->addAxis(axisY, Qt::AlignLeft);

    QLineSeries* shown = logarithmic_ ? logSeries_ : series_;
    QLineSeries* hidden = logarithmic_ ? series_ : logSeries_;
    hidden->setVisible(false);
    shown->setVisible(true);
    if (c->series().contains(shown)) {  // out of the chart while drawn by its envelope
        shown->attachAxis(axisX);
        shown->attachAxis(axisY);
    }
    if (overlay_ != nullptr) {
        overlay_->attachAxis(axisX);
        overlay_->attachAxis(axisY);
    }
    FitAxes();
    WatchForEnvelope();
    UpdateEnvelope();
}

void ChartView::SetOverlay(const std::vector<nexorin::ChartPoint>& points, const QStringList& legend) {
    overlayPoints_ = points;
    delete legend_;
    legend_ = nullptr;
    if (points.empty()) {
        if (overlay_ != nullptr) {
            chart()->removeSeries(overlay_);
            delete overlay_;
            overlay_ = nullptr;
        }
        return;
    }
    if (overlay_ == nullptr) {
        overlay_ = new QLineSeries;
        overlay_->setObjectName(objectName() + "Overlay");
        QPen pen(QColor(0, 0, 160));
        pen.setWidth(2);
        pen.setStyle(Qt::DashLine);
        overlay_->setPen(pen);
        chart()->addSeries(overlay_);
        for (QAbstractAxis* axis : chart()->axes()) overlay_->attachAxis(axis);
    }
    if (!legend.isEmpty()) legend_ = new ChartFitLegend(legend, overlay_->pen(), chart());
    ClipOverlay();
}

QStringList ChartView::OverlayLegend() const { return legend_ != nullptr ? legend_->Lines() : QStringList(); }

void ChartView::ClipOverlay() {
    if (overlay_ == nullptr) return;
    const QList<QAbstractAxis*> bottom = chart()->axes(Qt::Horizontal);
    const QList<QAbstractAxis*> left = chart()->axes(Qt::Vertical);
    if (bottom.isEmpty() || left.isEmpty()) return;
    const auto [fromX, toX] = RangeOf(bottom.front());
    const auto [fromY, toY] = RangeOf(left.front());
    overlay_->replace(
        ClipCurveToRanges(overlayPoints_, QRectF(QPointF(fromX, fromY), QPointF(toX, toY)), logarithmic_));
    PlaceLegend();
}

// The legend goes into the corner of the plot area where it hides the least
// of the lines (the points and segments under it), the top right one first.
void ChartView::PlaceLegend() {
    if (legend_ == nullptr) return;
    const QRectF plot = chart()->plotArea();
    const QSizeF size = legend_->boundingRect().size();
    std::vector<QList<QPointF>> lines;
    for (QLineSeries* series : {DrawnSeries(), overlay_}) {
        if (series == nullptr || !chart()->series().contains(series)) continue;
        const QList<QPointF> points = series->points();
        // At most a few thousand points are looked at, evenly spread.
        const qsizetype step = std::max<qsizetype>(1, points.size() / 4000);
        QList<QPointF> drawn;
        for (qsizetype i = 0; i < points.size(); i += step) drawn.append(chart()->mapToPosition(points[i], series));
        lines.push_back(std::move(drawn));
    }
    int least = -1;
    for (const int corner : {0, 1, 2, 3}) {
        legend_->PlaceIn(plot, corner);
        const QRectF covered(legend_->pos(), size);
        int hidden = 0;
        for (const QList<QPointF>& line : lines) {
            for (qsizetype i = 0; i < line.size(); ++i) {
                if (covered.contains(line[i])) ++hidden;
                if (i > 0 &&
                    !ClipCurveToRanges({{line[i - 1].x(), line[i - 1].y()}, {line[i].x(), line[i].y()}}, covered, false)
                         .isEmpty())
                    ++hidden;
            }
        }
        if (least < 0 || hidden < least) {
            least = hidden;
            legendCorner_ = corner;
        }
    }
    legend_->PlaceIn(plot, legendCorner_);
}

void ChartView::FitAxes() {
    const QList<QAbstractAxis*> bottom = chart()->axes(Qt::Horizontal);
    const QList<QAbstractAxis*> left = chart()->axes(Qt::Vertical);
    if (bottom.isEmpty() || left.isEmpty()) return;
    const QList<QPointF> points = DrawnSeries()->points();
    double maxX = 0, maxY = 0;
    double minX = std::numeric_limits<double>::infinity(), minY = minX;
    for (const QPointF& p : points) {
        minX = std::min(minX, p.x());
        minY = std::min(minY, p.y());
        maxX = std::max(maxX, p.x());
        maxY = std::max(maxY, p.y());
    }
    if (logarithmic_) {
        auto fit = [](QAbstractAxis* axis, double low, double high) {
            if (!(low > 0) || !std::isfinite(low)) {
                low = 1;
                high = 2;
            }
            double from = std::exp2(std::floor(std::log2(low)));
            double to = std::exp2(std::ceil(std::log2(high)));
            if (to <= from) to = from * 2;
            axis->setRange(from, to);
        };
        fit(bottom.front(), minX, maxX);
        fit(left.front(), minY, maxY);
    } else {
        auto fit = [](QAbstractAxis* axis, double low, double high) {
            auto* value = static_cast<QValueAxis*>(axis);
            if (!std::isfinite(low)) low = high = 0;
            low = std::min(low, 0.0);
            if (high <= low) high = low + 1;
            value->setRange(low, high);
            value->applyNiceNumbers();
        };
        fit(bottom.front(), minX, maxX);
        fit(left.front(), minY, maxY);
    }
    TurnCrowdedLabels();
    ClipOverlay();  // the ranges may be the same as before, and then no signal comes
}

void ChartView::TurnCrowdedLabels() {
    const QList<QAbstractAxis*> bottom = chart()->axes(Qt::Horizontal);
    if (bottom.isEmpty()) return;
    QAbstractAxis* axis = bottom.front();
    double low = 0, high = 0;
    qreal ticks = 2;
    QByteArray format = "%g";
    if (const auto* log = qobject_cast<QLogValueAxis*>(axis)) {
        low = log->min();
        high = log->max();
        format = log->labelFormat().toLatin1();
        if (low > 0 && high > low) ticks = std::floor(std::log(high / low) / std::log(log->base()) + 1e-9) + 1;
    } else if (const auto* value = qobject_cast<QValueAxis*>(axis)) {
        low = value->min();
        high = value->max();
        format = value->labelFormat().toLatin1();
        ticks = value->tickCount();
    }
    // The widest label is one of the ends (the labels are printf numbers).
    const QFontMetricsF metrics(axis->labelsFont());
    const qreal widest = std::max(metrics.horizontalAdvance(QString::asprintf(format.constData(), low)),
                                  metrics.horizontalAdvance(QString::asprintf(format.constData(), high)));
    const qreal width = chart()->plotArea().width() > 0 ? chart()->plotArea().width() : chart()->size().width();
    // The axis gives each label an equal share of the width, less a padding
    // on both sides, and cuts what is wider.
    constexpr qreal kPadding = 5;
    const int angle = widest + 2 * kPadding > width / std::max<qreal>(1, ticks) ? -90 : 0;
    if (axis->labelsAngle() != angle) axis->setLabelsAngle(angle);
    ThinCrowdedPowers();
}

// Qt Charts gives each label of a logarithmic axis an equal share of the
// axis and cuts a taller one to "...". A small figure has room for fewer
// labels than there are powers of 2: the labels then go to every 2nd, 4th,
// ... power (the axis's base becomes 4, 8, ...), and at the window's usual
// sizes the base stays 2.
void ChartView::ThinCrowdedPowers() {
    if (!logarithmic_) return;
    const QRectF plot = chart()->plotArea();
    for (QAbstractAxis* axis : chart()->axes()) {
        auto* log = qobject_cast<QLogValueAxis*>(axis);
        if (log == nullptr || !(log->min() > 0) || !(log->max() > log->min())) continue;
        const bool vertical = log->orientation() == Qt::Vertical;
        const qreal room = vertical ? plot.height() : plot.width();
        if (!(room > 0)) continue;
        // A label's height with the text item's margins and the axis's padding.
        constexpr qreal kLabelMargins = 16;
        const qreal upright = QFontMetricsF(log->labelsFont()).height() + kLabelMargins;
        const bool turned = vertical || log->labelsAngle() != 0;
        if (!turned) {
            if (log->base() != 2) log->setBase(2);
            continue;
        }
        const double powers = std::log2(log->max() / log->min());
        int exponent = 1;
        while (exponent < 16 && (std::floor(powers / exponent + 1e-9) + 1) * upright > room) ++exponent;
        const qreal base = std::exp2(exponent);
        if (log->base() != base) {
            log->setBase(base);
            log->setMinorTickCount(exponent == 1 ? -1 : 0);
        }
    }
}

void ChartView::SetTitle(const QString& title) {
    title_ = title;
    chart()->setTitle(title);
    LayOutTitle();
}

QString ChartView::TitleLine() const { return title_.section(u'\n', 0, 0); }

void ChartView::resizeEvent(QResizeEvent* event) {
    StopAnimation();
    QChartView::resizeEvent(event);
    LayOutTitle();
}

void ChartView::LayOutTitle() {
    QChart* c = chart();
    QGraphicsTextItem* own = ChartsOwnTitle(*c, wrappedTitle_);
    qreal left = 0, top = 0, right = 0, bottom = 0;
    if (c->layout() != nullptr) c->layout()->getContentsMargins(&left, &top, &right, &bottom);
    const qreal width = c->size().width() - left - right - baseMargins_.left() - baseMargins_.right();
    const qreal documentMargin = own != nullptr ? own->document()->documentMargin() : 0;
    const QFont font = c->titleFont();

    WrappedTitle wrapped{{title_}, font.pixelSize()};
    if (!title_.isEmpty() && width > 0 && TextItemWidth(title_, font, documentMargin) > width) {
        wrapped = WrapChartTitle(title_, font, width, kSmallestTitlePixels,
                                 [documentMargin](const QString& line, const QFont& sized) {
                                     return TextItemWidth(line.toHtmlEscaped(), sized, documentMargin);
                                 });
    }
    drawnTitleLines_ = title_.isEmpty() ? QStringList() : wrapped.lines;
    drawnTitlePixelSize_ = title_.isEmpty() ? 0 : wrapped.pixelSize;

    // Lays the chart out again at once: a picture may be drawn before the
    // event loop would get to it.
    auto relayout = [c] {
        if (c->layout() == nullptr) return;
        c->layout()->invalidate();
        c->layout()->activate();
    };
    const bool ownFits = wrapped.lines.size() == 1 && wrapped.pixelSize == font.pixelSize();
    if (ownFits) {
        if (own != nullptr) own->setVisible(true);
        if (wrappedTitle_ != nullptr) wrappedTitle_->setVisible(false);
        if (c->margins() != baseMargins_) c->setMargins(baseMargins_);
        relayout();
        return;
    }

    if (wrappedTitle_ == nullptr) {
        wrappedTitle_ = new QGraphicsTextItem(c);
        wrappedTitle_->setObjectName(objectName() + "WrappedTitle");
        wrappedTitle_->setAcceptedMouseButtons(Qt::NoButton);
        if (own != nullptr) wrappedTitle_->setZValue(own->zValue());
    }
    if (own != nullptr) own->setVisible(false);
    QFont sized = font;
    sized.setPixelSize(wrapped.pixelSize);
    QStringList escaped;
    for (const QString& line : wrapped.lines) escaped.append(line.toHtmlEscaped());
    wrappedTitle_->document()->setDocumentMargin(documentMargin);
    wrappedTitle_->setFont(sized);
    wrappedTitle_->setDefaultTextColor(c->titleBrush().color());
    wrappedTitle_->setHtml(QStringLiteral("<div align=\"center\" style=\"white-space:pre\">") +
                           escaped.join(QStringLiteral("<br>")) + QStringLiteral("</div>"));
    wrappedTitle_->setTextWidth(width);
    wrappedTitle_->setPos(left + baseMargins_.left(), top + baseMargins_.top());
    wrappedTitle_->setVisible(true);
    // The plot area gives up the height of the lines, as it does for the
    // chart's own one-line title.
    const int height = static_cast<int>(std::ceil(wrappedTitle_->boundingRect().height())) + 1;
    QMargins margins = baseMargins_;
    margins.setTop(baseMargins_.top() + height);
    if (c->margins() != margins) c->setMargins(margins);
    relayout();
}

void ChartView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        event->accept();
        emit DoubleClicked();
        return;
    }
    QChartView::mouseDoubleClickEvent(event);
}
