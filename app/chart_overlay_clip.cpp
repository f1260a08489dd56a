/*
 * Maps the curve and the box into the terms in which the chart draws straight lines, then walks
 * the segments and keeps the part of each that SegmentInside reports, up to the first exit.
 * ChartView cuts the fitted curve with it and also uses it, on linear terms, to test whether a
 * line passes under the legend.
 */
#include "app/chart_overlay_clip.h"

#include <cmath>
#include <optional>

namespace {
// Liang-Barsky: the part of the segment from a to b inside the box, as the
// fractions t0 <= t1 along it, or nothing when it misses the box.
std::optional<std::pair<double, double>> SegmentInside(QPointF a, QPointF b, const QRectF& box) {
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    double t0 = 0;
    double t1 = 1;
    // One entry per edge: a negative p means the segment heads inwards across that edge, a
    // positive one outwards, and a negative q means a lies beyond it. For x from -5 to 15 and a
    // box from 0 to 10, the left edge gives -5 / -20 = 0.25 and the right one 15 / 20 = 0.75.
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(), box.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this edge, so the segment never crosses it and a alone decides.
        if (p[i] == 0) {
            if (q[i] < 0) return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        // Equal fractions pass, so touching the box at a single point counts as inside.
        if (t0 > t1) return std::nullopt;
    }
    return std::make_pair(t0, t1);
}
}  // namespace

QList<QPointF> ClipCurveToRanges(const std::vector<nexorin::ChartPoint>& curve, const QRectF& box, bool logarithmic) {
    // Work where the chart draws straight lines: in log2 terms on logarithmic axes.
    auto forward = [logarithmic](double v) { return logarithmic ? std::log2(v) : v; };
    auto back = [logarithmic](double v) { return logarithmic ? std::exp2(v) : v; };
    QList<QPointF> original;
    QList<QPointF> mapped;
    for (const nexorin::ChartPoint& p : curve) {
        // Skipped in both lists, which keeps their indices in step. The negated test drops NaN
        // too.
        if (logarithmic && !(p.x > 0 && p.y > 0)) continue;
        original.append(QPointF(p.x, p.y));
        mapped.append(QPointF(forward(p.x), forward(p.y)));
    }
    if (logarithmic && !(box.left() > 0 && box.top() > 0)) return {};
    const QRectF area(QPointF(forward(box.left()), forward(box.top())),
                      QPointF(forward(box.right()), forward(box.bottom())));
    auto inside = [&area](QPointF p) {
        return p.x() >= area.left() && p.x() <= area.right() && p.y() >= area.top() && p.y() <= area.bottom();
    };
    auto at = [&](qsizetype i, double t) {
        // Interpolates in mapped terms: on logarithmic axes, half way from 2 to 8 is 4, not 5.
        const QPointF p = mapped[i] + (mapped[i + 1] - mapped[i]) * t;
        return QPointF(back(p.x()), back(p.y()));
    };

    QList<QPointF> kept;
    // A lone point forms no segment, so the loop below would miss it.
    if (mapped.size() == 1 && inside(mapped.front())) kept.append(original.front());
    for (qsizetype i = 0; i + 1 < mapped.size(); ++i) {
        const std::optional<std::pair<double, double>> part = SegmentInside(mapped[i], mapped[i + 1], area);
        if (!part) {
            if (!kept.isEmpty()) break;  // left the rectangle
            continue;
        }
        const auto [t0, t1] = *part;
        // The exact comparison holds because t0 starts at 0 and changes only when an edge cuts the
        // segment. Uncut ends take the original point, free of log2 and exp2 rounding.
        if (kept.isEmpty()) kept.append(t0 == 0 ? original[i] : at(i, t0));
        kept.append(t1 == 1 ? original[i + 1] : at(i, t1));
        if (t1 < 1) break;  // left the rectangle
    }
    return kept;
}
