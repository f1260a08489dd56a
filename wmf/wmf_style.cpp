/*
 * Reduces Qt pens, brushes and fonts to the plain values that metafile records can hold.
 * Transparency, gradients, textures and dense patterns each collapse into one opaque colour: a
 * mean or a coverage factor is worked out first, then FlattenColor mixes the result with white.
 * ToPenParams goes through ToBrushParams for its colour, so pens follow the same rules. The
 * functions keep no state between calls.
 */
#include "wmf/wmf_style.h"

#include <algorithm>
#include <cmath>

#include <QGradient>
#include <QImage>

namespace nexorin::wmf {

namespace {

// Assumes a white page behind the drawing. Black at alpha 0.5 gives 127.5, rounded to 128.
std::uint8_t OverWhite(int channel, double alpha) {
    const double v = alpha * channel + (1.0 - alpha) * 255.0;
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

// The mean colour of a gradient's stops, alpha kept.
QColor MeanColor(const QGradientStops& stops) {
    // Also keeps the division below from running with a count of zero.
    if (stops.isEmpty()) return Qt::black;
    double r = 0, g = 0, b = 0, a = 0;
    for (const auto& stop : stops) {
        r += stop.second.redF();
        g += stop.second.greenF();
        b += stop.second.blueF();
        a += stop.second.alphaF();
    }
    // Stop positions are ignored: stops at 0, 0.1 and 1 weigh the same.
    const double n = static_cast<double>(stops.size());
    return QColor::fromRgbF(static_cast<float>(r / n), static_cast<float>(g / n), static_cast<float>(b / n),
                            static_cast<float>(a / n));
}

QColor MeanColor(const QImage& image) {
    if (image.isNull()) return Qt::gray;
    // Smooth scaling to a single pixel does the averaging, and the ARGB format carries the alpha
    // along.
    const QImage one =
        image.convertToFormat(QImage::Format_ARGB32).scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return QColor::fromRgba(one.pixel(0, 0));
}

// Share of the area the dense patterns cover, Dense1Pattern first.
constexpr double kDenseCoverage[] = {0.94, 0.88, 0.63, 0.5, 0.37, 0.12, 0.06};

}  // namespace

ColorRef FlattenColor(const QColor& c, qreal opacity) {
    // Brings colours given as HSV or CMYK into RGB before the channels are read.
    const QColor rgb = c.toRgb();
    const double alpha = std::clamp(rgb.alphaF() * opacity, 0.0, 1.0);
    return ColorRef{OverWhite(rgb.red(), alpha), OverWhite(rgb.green(), alpha), OverWhite(rgb.blue(), alpha)};
}

BrushParams ToBrushParams(const QBrush& brush, qreal opacity) {
    BrushParams params;
    const Qt::BrushStyle style = brush.style();
    switch (style) {
        case Qt::NoBrush: return params;
        case Qt::HorPattern:
        case Qt::VerPattern:
        case Qt::FDiagPattern:
        case Qt::BDiagPattern:
        case Qt::CrossPattern:
        case Qt::DiagCrossPattern: {
            params.style = kBrushHatched;
            params.color = FlattenColor(brush.color(), opacity);
            // Qt numbers its patterns in a different order from the metafile hatches, so each is
            // mapped by hand instead of by subtraction.
            switch (style) {
                case Qt::HorPattern: params.hatch = 0; break;
                case Qt::VerPattern: params.hatch = 1; break;
                case Qt::FDiagPattern: params.hatch = 2; break;
                case Qt::BDiagPattern: params.hatch = 3; break;
                case Qt::CrossPattern: params.hatch = 4; break;
                default: params.hatch = 5; break;
            }
            return params;
        }
        default: break;
    }
    params.style = kBrushSolid;
    // Relies on the seven dense styles being consecutive in Qt's enum, which also makes the
    // difference a valid table index. Black Dense4Pattern has coverage 0.5 and comes out as grey
    // 128.
    if (style >= Qt::Dense1Pattern && style <= Qt::Dense7Pattern) {
        const double coverage = kDenseCoverage[style - Qt::Dense1Pattern];
        params.color = FlattenColor(brush.color(), opacity * coverage);
    } else if (brush.gradient() != nullptr) {
        params.color = FlattenColor(MeanColor(brush.gradient()->stops()), opacity);
    } else if (style == Qt::TexturePattern) {
        params.color = FlattenColor(MeanColor(brush.textureImage()), opacity);
    } else {
        params.color = FlattenColor(brush.color(), opacity);
    }
    return params;
}

PenParams ToPenParams(const QPen& pen, int widthUnits, qreal opacity) {
    PenParams params;
    // An invisible pen returns the default parameters, without width or colour being worked out.
    if (pen.style() == Qt::NoPen || pen.brush().style() == Qt::NoBrush) return params;
    // Dashes are cut into separate strokes by the engine, so every visible
    // pen is solid here.
    params.style = kPenSolid;
    // Cap and join flags share one word with the style. The round variants are zero, so adding
    // them changes nothing.
    switch (pen.capStyle()) {
        case Qt::FlatCap: params.style |= kPenEndCapFlat; break;
        case Qt::RoundCap: params.style |= kPenEndCapRound; break;
        default: params.style |= kPenEndCapSquare; break;
    }
    switch (pen.joinStyle()) {
        case Qt::BevelJoin: params.style |= kPenJoinBevel; break;
        case Qt::RoundJoin: params.style |= kPenJoinRound; break;
        default: params.style |= kPenJoinMiter; break;
    }
    // Thin pens are raised to 1 unit, and the upper bound keeps the cast from overflowing.
    params.width = static_cast<std::int16_t>(std::clamp(widthUnits, 1, 32767));
    const BrushParams brush = ToBrushParams(pen.brush(), opacity);
    // Only the colour is taken over, so a hatched pen is drawn solid.
    params.color = brush.color;
    return params;
}

std::string ToLatin1(const QString& text) {
    std::string out;
    // Goes by code points, not UTF-16 units, so a character stored as a surrogate pair yields one
    // '?' rather than two.
    for (char32_t cp : text.toUcs4()) out.push_back(cp < 256 ? static_cast<char>(cp) : '?');
    return out;
}

LogFont ToLogFont(const QFont& font, int heightUnits, int escapement) {
    LogFont f;
    // Clamped before negating, so the result stays between -32767 and -1 and is never 0, which
    // would ask for a default height.
    f.height = static_cast<std::int16_t>(-std::clamp(heightUnits, 1, 32767));
    f.escapement = static_cast<std::int16_t>(escapement);
    // Equal angles turn the glyphs together with their baseline.
    f.orientation = f.escapement;
    f.weight = static_cast<std::int16_t>(std::clamp(static_cast<int>(font.weight()), 100, 900));
    f.italic = font.italic() ? 1 : 0;
    f.underline = font.underline() ? 1 : 0;
    f.strikeOut = font.strikeOut() ? 1 : 0;
    f.charSet = 0;  // ANSI; the text is written as Latin-1
    // The high four bits hold the font family and the low ones the pitch, so 0x31 is family 0x30
    // plus fixed pitch 1. Players can fall back on this when the face is missing.
    switch (font.styleHint()) {
        case QFont::Serif: f.pitchAndFamily = 0x10; break;       // roman
        case QFont::TypeWriter: f.pitchAndFamily = 0x31; break;  // modern, fixed pitch
        case QFont::Decorative: f.pitchAndFamily = 0x50; break;
        case QFont::Cursive: f.pitchAndFamily = 0x40; break;
        default: f.pitchAndFamily = 0x20; break;  // swiss
    }
    f.faceName = ToLatin1(font.family());
    return f;
}

}  // namespace nexorin::wmf
