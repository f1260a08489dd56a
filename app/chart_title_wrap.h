#pragma once
// Breaking a chart title into lines that fit a width. A title that fits
// stays one line at its own size; otherwise it goes onto two lines, broken at
// a blank, preferably right after a comma; only when two lines cannot hold
// it at any size down to the smallest does it take more lines.

#include <QFont>
#include <QStringList>
#include <functional>

struct WrappedTitle {
    QStringList lines;
    int pixelSize = 0;
};

// How wide a line of text is drawn in a font, in pixels.
using TitleMeasure = std::function<qreal(const QString& line, const QFont& font)>;

// The lines and the font size for title in at most width pixels, trying the
// font's own pixel size first and then one pixel less at a time down to
// minimumPixelSize. No character is dropped: the lines joined with one blank
// between them give the title back.
WrappedTitle WrapChartTitle(const QString& title, const QFont& font, qreal width, int minimumPixelSize,
                            const TitleMeasure& measure);
