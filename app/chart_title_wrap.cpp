#include "app/chart_title_wrap.h"

#include <algorithm>
#include <optional>

namespace {
// A comma break this close to the longest first line that fits (as a share
// of the width) reads better than a break in the middle of a phrase.
constexpr qreal kCommaReach = 0.3;

QFont Sized(const QFont& font, int pixelSize) {
    QFont sized = font;
    sized.setPixelSize(pixelSize);
    return sized;
}

// The blank to break at so that both lines fit, or nothing.
std::optional<qsizetype> TwoLineBreak(const QString& title, const QFont& font, qreal width,
                                      const TitleMeasure& measure) {
    std::optional<qsizetype> longest;
    qreal longestWidth = 0;
    std::optional<qsizetype> comma;
    qreal commaWidth = 0;
    for (qsizetype i = 0; i < title.size(); ++i) {
        if (title[i] != u' ') continue;
        const qreal first = measure(title.left(i), font);
        if (first > width) break;
        if (measure(title.mid(i + 1), font) > width) continue;
        longest = i;
        longestWidth = first;
        if (i > 0 && title[i - 1] == u',') {
            comma = i;
            commaWidth = first;
        }
    }
    if (comma && commaWidth >= longestWidth - kCommaReach * width) return comma;
    return longest;
}

// As many lines as it takes, each as long as fits; a word wider than the
// width keeps a line of its own.
QStringList GreedyLines(const QString& title, const QFont& font, qreal width, const TitleMeasure& measure) {
    QStringList lines;
    QString rest = title;
    while (!rest.isEmpty()) {
        if (measure(rest, font) <= width) {
            lines.append(rest);
            break;
        }
        qsizetype cut = -1;
        for (qsizetype i = 0; i < rest.size(); ++i) {
            if (rest[i] != u' ') continue;
            if (cut >= 0 && measure(rest.left(i), font) > width) break;
            cut = i;
        }
        if (cut < 0) {
            lines.append(rest);
            break;
        }
        lines.append(rest.left(cut));
        rest = rest.mid(cut + 1);
    }
    return lines;
}
}  // namespace

WrappedTitle WrapChartTitle(const QString& title, const QFont& font, qreal width, int minimumPixelSize,
                            const TitleMeasure& measure) {
    const int ownSize = font.pixelSize() > 0 ? font.pixelSize() : minimumPixelSize;
    for (int size = ownSize; size >= minimumPixelSize; --size) {
        const QFont sized = Sized(font, size);
        if (measure(title, sized) <= width) return {{title}, size};
        if (const std::optional<qsizetype> cut = TwoLineBreak(title, sized, width, measure)) {
            return {{title.left(*cut), title.mid(*cut + 1)}, size};
        }
    }
    const int smallest = std::min(ownSize, minimumPixelSize);
    return {GreedyLines(title, Sized(font, smallest), width, measure), smallest};
}
