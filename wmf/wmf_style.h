#pragma once
// Qt pens, brushes and fonts expressed as metafile object parameters.
// Metafiles have no alpha, no gradients and no textures: colours are
// flattened over white and patterned brushes become their mean colour.

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPen>

#include "wmf/wmf_record_writer.h"

namespace nexorin::wmf {

// c painted with the given extra opacity over a white page.
ColorRef FlattenColor(const QColor& c, qreal opacity = 1.0);

struct BrushParams {
    std::uint16_t style = kBrushNull;
    ColorRef color;
    std::uint16_t hatch = 0;
    friend bool operator==(const BrushParams&, const BrushParams&) = default;
};
BrushParams ToBrushParams(const QBrush& brush, qreal opacity);

struct PenParams {
    std::uint16_t style = kPenNull;  // style with end cap and join flags
    std::int16_t width = 0;          // metafile units
    ColorRef color;
    friend bool operator==(const PenParams&, const PenParams&) = default;
};
// widthUnits is the pen's width already mapped to metafile units.
PenParams ToPenParams(const QPen& pen, int widthUnits, qreal opacity);

// Text as 8-bit Latin-1, one byte per code point; others become '?'.
std::string ToLatin1(const QString& text);

// The logical font for a font drawn heightUnits tall (em height, metafile
// units), its baseline turned counter-clockwise by escapement tenths of a degree.
LogFont ToLogFont(const QFont& font, int heightUnits, int escapement);

}  // namespace nexorin::wmf
