/*
 * Walks along a polyline with a repeating dash pattern and collects each dash as a polyline of its
 * own. The position in the pattern carries over from one segment to the next, so a dash can bend
 * around a corner.
 */
#include "wmf/wmf_dashes.h"

#include <cmath>

#include <QLineF>

namespace nexorin::wmf {

QList<QPolygonF> CutIntoDashes(const QPolygonF& line, const QList<qreal>& pattern, qreal offset, qreal unit) {
    QList<QPolygonF> dashes;
    qreal period = 0;
    for (qreal v : pattern) period += std::max<qreal>(v, 0) * unit;
    // Without a usable pattern the line comes back whole, as one solid stroke.
    if (line.size() < 2 || pattern.size() < 2 || !(period > 0) || !(unit > 0)) {
        dashes.append(line);
        return dashes;
    }

    // Where in the pattern the line starts.
    qsizetype index = 0;
    qreal left = std::fmod(std::max<qreal>(offset, 0) * unit, period);
    // Pattern {4, 2} with unit 2 and offset 5 starts at 10 of 12: the dash takes 8, leaving 2
    // inside the gap of 4.
    while (left >= pattern[index] * unit) {
        left -= pattern[index] * unit;
        index = (index + 1) % pattern.size();
    }
    left = pattern[index] * unit - left;  // length remaining in the current element

    QPolygonF current;
    bool on = index % 2 == 0;
    if (on) current.append(line[0]);
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QPointF a = line[i - 1];
        const QPointF b = line[i];
        const qreal length = QLineF(a, b).length();
        qreal done = 0;
        // A zero-length segment never enters this loop, so the division by length is sound.
        while (length - done > left) {
            done += left;
            const QPointF at = a + (b - a) * (done / length);
            if (on) {
                current.append(at);
                dashes.append(current);
                current.clear();
            } else {
                current.append(at);
            }
            on = !on;
            index = (index + 1) % pattern.size();
            left = std::max<qreal>(pattern[index], 0) * unit;
            if (period <= 0) break;
        }
        left -= length - done;
        if (on) current.append(b);
    }
    if (on && current.size() >= 2) dashes.append(current);
    return dashes;
}

}  // namespace nexorin::wmf
