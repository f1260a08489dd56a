#include "wmf/wmf_paint_engine.h"
#include "wmf/wmf_dashes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTextItem>

namespace nexorin::wmf {

namespace {

// Objects of one kind kept alive for reuse; older unselected ones are deleted.
constexpr std::size_t kCachedPerKind = 4;
// Longest text written in one record.
constexpr qsizetype kMaxTextLength = 4000;
// Images larger than this many pixels are scaled down before they are stored.
constexpr qint64 kMaxImagePixels = 4'000'000;

bool IsClosed(const QPolygonF& polygon) { return polygon.size() >= 3 && polygon.first() == polygon.last(); }

bool IsDashed(const QPen& pen) { return pen.style() != Qt::SolidLine && pen.style() != Qt::NoPen; }

// A polygon with at most kMaxPolyPoints points, thinned evenly when longer.
std::vector<Point16> FitPolygon(std::vector<Point16> points) {
    if (points.size() <= static_cast<std::size_t>(kMaxPolyPoints)) return points;
    std::vector<Point16> thinned;
    const std::size_t step = (points.size() + kMaxPolyPoints - 1) / kMaxPolyPoints;
    for (std::size_t i = 0; i < points.size(); i += step) thinned.push_back(points[i]);
    return thinned;
}

}  // namespace

namespace {
// What the records can really hold: no perspective, no blending and no
// raster operations, so QPainter is told and breaks those down itself.
// Translucency and gradients stay declared on purpose: without them QPainter
// paints every translucent item (text included) or gradient fill into a
// picture of its own, which loses the text and makes a chart's gradient
// background a megabyte bitmap. The engine lays translucent colours over
// white and fills a gradient with the mean of its stops instead.
constexpr QPaintEngine::PaintEngineFeatures kUnsupported = QPaintEngine::BlendModes | QPaintEngine::PorterDuff |
                                                           QPaintEngine::RasterOpModes |
                                                           QPaintEngine::PerspectiveTransform;
constexpr QPaintEngine::PaintEngineFeatures kFeatures =
    QPaintEngine::PaintEngineFeatures(QPaintEngine::AllFeatures) & ~kUnsupported;
}  // namespace

PaintEngine::PaintEngine() : QPaintEngine(kFeatures) {}

void PaintEngine::Reset() {
    writer_.reset();
    bytes_.clear();
    failed_ = false;
    transform_ = QTransform();
    pen_ = QPen();
    brush_ = QBrush();
    font_ = QFont();
    opacity_ = 1.0;
    clipEnabled_ = false;
    clip_.reset();
    pendingLine_.clear();
    dc_ = DcState();
    savedDc_.reset();
    emittedClip_.reset();
    cache_.clear();
    useClock_ = 0;
}

// Qt's painting code does not expect exceptions; a failure is remembered
// and the painting finishes without a file.
template <typename Draw>
void PaintEngine::Guarded(Draw&& draw) {
    if (!writer_ || failed_) return;
    try {
        draw();
    } catch (const std::exception&) {
        failed_ = true;
    }
}

bool PaintEngine::begin(QPaintDevice* device) {
    Reset();
    const int width = std::max(device->width(), 1);
    const int height = std::max(device->height(), 1);
    const int scale = ChooseScale(width, height);
    mapper_ = CoordinateMapper(scale);
    const auto right = static_cast<std::int16_t>(std::min(width * scale, 32767));
    const auto bottom = static_cast<std::int16_t>(std::min(height * scale, 32767));
    writer_.emplace(0, 0, right, bottom, static_cast<std::uint16_t>(96 * scale));
    Guarded([&] {
        writer_->SetWindowOrg(0, 0);
        writer_->SetWindowExt(right, bottom);
        writer_->SetBkMode(kBkTransparent);
        writer_->SetTextAlign(kAlignLeft | kAlignBaseline);
        // A white page; a rectangle drawn without a pen leaves out its right
        // and bottom edge, hence one unit more.
        SelectBrush(BrushParams{kBrushSolid, ColorRef{255, 255, 255}, 0});
        SelectPen(PenParams{});
        writer_->Rectangle(0, 0, static_cast<std::int16_t>(std::min(right + 1, 32767)),
                           static_cast<std::int16_t>(std::min(bottom + 1, 32767)));
    });
    setActive(true);
    return true;
}

bool PaintEngine::end() {
    Guarded([&] {
        FlushPendingLine();
        if (savedDc_) {
            writer_->RestoreDc();
            dc_ = *savedDc_;
            savedDc_.reset();
        }
        for (const CachedObject& object : cache_) writer_->DeleteObject(object.index);
        cache_.clear();
        bytes_ = writer_->Finish();
    });
    if (failed_) bytes_.clear();
    writer_.reset();
    setActive(false);
    return true;
}

void PaintEngine::updateState(const QPaintEngineState& state) {
    const QPaintEngine::DirtyFlags flags = state.state();
    // Lines gathered so far belong to the old state.
    if (flags) Guarded([&] { FlushPendingLine(); });
    if (flags & DirtyTransform) transform_ = state.transform();
    if (flags & DirtyPen) pen_ = state.pen();
    if (flags & DirtyBrush) brush_ = state.brush();
    if (flags & DirtyFont) font_ = state.font();
    if (flags & DirtyOpacity) opacity_ = state.opacity();
    if (flags & DirtyClipEnabled) clipEnabled_ = state.isClipEnabled();
    if (flags & (DirtyClipRegion | DirtyClipPath)) {
        // Metafile clipping is kept to rectangles: a clip shape is replaced
        // by its bounding box in device pixels.
        const QRectF rect = (flags & DirtyClipPath)
                                ? state.transform().map(state.clipPath()).boundingRect()
                                : state.transform().mapRect(QRectF(state.clipRegion().boundingRect()));
        switch (state.clipOperation()) {
            case Qt::NoClip:
                clip_.reset();
                clipEnabled_ = false;
                break;
            case Qt::ReplaceClip:
                clip_ = rect;
                clipEnabled_ = true;
                break;
            case Qt::IntersectClip:
                clip_ = clip_ ? clip_->intersected(rect) : rect;
                clipEnabled_ = true;
                break;
        }
    }
}

// ---- objects ----

bool PaintEngine::IsSelected(int index) const {
    const auto in = [index](const DcState& dc) { return dc.pen == index || dc.brush == index || dc.font == index; };
    return in(dc_) || (savedDc_ && in(*savedDc_));
}

void PaintEngine::Select(const ObjectValue& value, const std::function<int()>& create) {
    int index = -1;
    for (CachedObject& object : cache_) {
        if (object.value == value) {
            object.lastUse = ++useClock_;
            index = object.index;
            break;
        }
    }
    if (index < 0) {
        index = create();
        cache_.push_back(CachedObject{value, index, ++useClock_});
    }
    const Kind kind = static_cast<Kind>(value.index());
    int& slot = kind == Kind::Pen ? dc_.pen : kind == Kind::Brush ? dc_.brush : dc_.font;
    if (slot != index) {
        writer_->SelectObject(index);
        slot = index;
    }
    EvictUnused(kind);
}

void PaintEngine::EvictUnused(Kind kind) {
    for (;;) {
        const auto count =
            std::count_if(cache_.begin(), cache_.end(), [kind](const CachedObject& o) { return o.kind() == kind; });
        if (static_cast<std::size_t>(count) <= kCachedPerKind) return;
        auto oldest = cache_.end();
        for (auto it = cache_.begin(); it != cache_.end(); ++it) {
            if (it->kind() == kind && !IsSelected(it->index) &&
                (oldest == cache_.end() || it->lastUse < oldest->lastUse))
                oldest = it;
        }
        if (oldest == cache_.end()) return;
        writer_->DeleteObject(oldest->index);
        cache_.erase(oldest);
    }
}

void PaintEngine::SelectPen(const PenParams& pen) {
    Select(pen, [&] { return writer_->CreatePenIndirect(pen.style, pen.width, pen.color); });
}

void PaintEngine::SelectBrush(const BrushParams& brush) {
    Select(brush, [&] { return writer_->CreateBrushIndirect(brush.style, brush.color, brush.hatch); });
}

void PaintEngine::SelectFillMode(std::uint16_t mode) {
    if (dc_.fillMode != mode) {
        writer_->SetPolyFillMode(mode);
        dc_.fillMode = mode;
    }
}

// ---- clipping ----

std::optional<QRectF> PaintEngine::DeviceClip() const {
    std::optional<QRectF> clip;
    if (clipEnabled_ && clip_) clip = clip_->normalized();
    const QRegion system = systemClip();
    if (!system.isEmpty()) {
        const QRectF bounds(system.boundingRect());
        clip = clip ? clip->intersected(bounds) : bounds;
    }
    return clip;
}

void PaintEngine::ApplyClip() { EmitClip(DeviceClip()); }

void PaintEngine::EmitClip(std::optional<QRectF> clip) {
    // A clip around the whole page clips nothing.
    if (clip && clip->contains(QRectF(QPointF(0, 0), QSizeF(paintDevice()->width(), paintDevice()->height()))))
        clip.reset();
    std::optional<ClipRect> wanted;
    if (clip) {
        const double s = mapper_.scale();
        const auto edge = [](double v) { return static_cast<int>(std::clamp(v, -32768.0, 32767.0)); };
        wanted = ClipRect{edge(std::floor(clip->left() * s)), edge(std::floor(clip->top() * s)),
                          edge(std::ceil(clip->right() * s)), edge(std::ceil(clip->bottom() * s))};
    }
    if (wanted == emittedClip_) return;
    // A clip can only be narrowed, so a changed clip goes back to the saved,
    // unclipped state first.
    if (savedDc_) {
        writer_->RestoreDc();
        dc_ = *savedDc_;
        savedDc_.reset();
    }
    if (wanted) {
        writer_->SaveDc();
        savedDc_ = dc_;
        writer_->IntersectClipRect(static_cast<std::int16_t>(wanted->left), static_cast<std::int16_t>(wanted->top),
                                   static_cast<std::int16_t>(wanted->right), static_cast<std::int16_t>(wanted->bottom));
    }
    emittedClip_ = wanted;
}

// ---- lines and areas ----

double PaintEngine::PenWidthInPixels() const {
    const double width = pen_.widthF();
    if (width <= 0.0) return 1.0;
    if (pen_.isCosmetic()) return width;
    return width * std::sqrt(std::abs(transform_.determinant()));
}

PenParams PaintEngine::CurrentPen() const {
    return ToPenParams(pen_, mapper_.MapLength(PenWidthInPixels(), 1), opacity_);
}

// An open line is written as a move-to and line-tos, never as a POLYLINE
// record: libwmf's wmf2svg writes a POLYLINE as an SVG polyline without
// "fill:none", which every SVG viewer fills black, and some players
// (ImageMagick among them) skip a polyline of two points. Every player draws
// line-tos, as a line.
void PaintEngine::WritePolyline(const std::vector<Point16>& points) {
    if (points.empty()) return;
    writer_->MoveTo(points.front());
    if (points.size() == 1) {
        writer_->LineTo(points.front());
        return;
    }
    for (std::size_t i = 1; i < points.size(); ++i) writer_->LineTo(points[i]);
}

void PaintEngine::StrokeSolid(const QPolygonF& polyline, bool closed) {
    SelectPen(CurrentPen());
    if (closed && polyline.size() <= kMaxPolyPoints) {
        const std::vector<Point16> polygon = mapper_.ClipPolygon(polyline);
        if (polygon.size() < 2) return;
        // Players skip polygons of fewer than three points as well.
        if (polygon.size() == 2) {
            WritePolyline(polygon);
            return;
        }
        SelectBrush(BrushParams{});
        writer_->Polygon(polygon);
        return;
    }
    // Cut to the clip rectangle as well as clipped by it, so the records hold
    // no point the picture does not show.
    if (const std::optional<QRectF> clip = DeviceClip()) {
        for (const QPolygonF& inside : CutPolylineToRect(polyline, *clip))
            for (const auto& piece : mapper_.ClipPolyline(inside)) WritePolyline(piece);
        return;
    }
    for (const auto& piece : mapper_.ClipPolyline(polyline)) WritePolyline(piece);
}

void PaintEngine::Stroke(const QPolygonF& polyline, bool closed) {
    if (pen_.style() == Qt::NoPen || polyline.isEmpty()) return;
    if (!IsDashed(pen_)) {
        StrokeSolid(polyline, closed);
        return;
    }
    QPolygonF line = polyline;
    if (closed && line.first() != line.last()) line.append(line.first());
    const double unit = std::max(PenWidthInPixels(), 1.0);
    for (const QPolygonF& dash : CutIntoDashes(line, pen_.dashPattern(), pen_.dashOffset(), unit))
        StrokeSolid(dash, false);
}

void PaintEngine::Fill(const QList<QPolygonF>& polygons, Qt::FillRule rule, bool withPen) {
    const BrushParams brush = ToBrushParams(brush_, opacity_);
    if (brush.style == kBrushNull) return;
    std::vector<std::vector<Point16>> parts;
    for (const QPolygonF& polygon : polygons) {
        std::vector<Point16> part = FitPolygon(mapper_.ClipPolygon(polygon));
        if (part.size() >= 3) parts.push_back(std::move(part));
    }
    if (parts.empty()) return;
    SelectBrush(brush);
    SelectPen(withPen ? CurrentPen() : PenParams{});
    SelectFillMode(rule == Qt::OddEvenFill ? kFillAlternate : kFillWinding);
    if (parts.size() == 1)
        writer_->Polygon(parts.front());
    else
        writer_->PolyPolygon(parts);
}

void PaintEngine::FillAndStroke(const QList<QPolygonF>& subpaths, Qt::FillRule rule, bool stroke) {
    ApplyClip();
    const bool hasBrush = brush_.style() != Qt::NoBrush;
    const bool hasPen = stroke && pen_.style() != Qt::NoPen;
    // One closed outline, filled and drawn: a single polygon record does both.
    if (hasBrush && hasPen && subpaths.size() == 1 && IsClosed(subpaths.front()) && !IsDashed(pen_) &&
        subpaths.front().size() <= kMaxPolyPoints) {
        Fill(subpaths, rule, true);
        return;
    }
    if (hasBrush) Fill(subpaths, rule, false);
    if (hasPen)
        for (const QPolygonF& subpath : subpaths) Stroke(subpath, IsClosed(subpath));
}

void PaintEngine::drawPath(const QPainterPath& path) {
    Guarded([&] {
        FlushPendingLine();
        FillAndStroke(path.toSubpathPolygons(transform_), path.fillRule(), true);
    });
}

void PaintEngine::drawPolygon(const QPointF* points, int pointCount, PolygonDrawMode mode) {
    Guarded([&] {
        FlushPendingLine();
        if (pointCount <= 0) return;
        QPolygonF polygon = transform_.map(QPolygonF(QList<QPointF>(points, points + pointCount)));
        if (mode == PolylineMode) {
            ApplyClip();
            Stroke(polygon, false);
            return;
        }
        if (polygon.first() != polygon.last()) polygon.append(polygon.first());
        FillAndStroke({polygon}, mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill, true);
    });
}

// Charts draw a line series as one drawLine call per segment. Segments that
// continue where the previous one ended, with nothing else drawn and no state
// changed in between, are gathered into one polyline: far fewer records, and
// proper joins between the segments.
void PaintEngine::drawLines(const QLineF* lines, int lineCount) {
    Guarded([&] {
        if (pen_.style() == Qt::NoPen) return;
        for (int i = 0; i < lineCount; ++i) {
            const QPointF from = transform_.map(lines[i].p1());
            const QPointF to = transform_.map(lines[i].p2());
            if (IsDashed(pen_)) {
                ApplyClip();
                Stroke(QPolygonF({from, to}), false);
                continue;
            }
            if (!pendingLine_.isEmpty() && pendingLine_.last() == from) {
                pendingLine_.append(to);
                continue;
            }
            FlushPendingLine();
            ApplyClip();
            pendingLine_ = QPolygonF({from, to});
        }
    });
}

void PaintEngine::FlushPendingLine() {
    if (pendingLine_.isEmpty()) return;
    const QPolygonF line = std::move(pendingLine_);
    pendingLine_.clear();
    StrokeSolid(line, false);
}

void PaintEngine::drawRects(const QRectF* rects, int rectCount) {
    Guarded([&] {
        FlushPendingLine();
        for (int i = 0; i < rectCount; ++i)
            FillAndStroke({transform_.map(QPolygonF(rects[i].normalized()))}, Qt::OddEvenFill, true);
    });
}

// ---- text ----

void PaintEngine::drawTextItem(const QPointF& p, const QTextItem& textItem) {
    Guarded([&] {
        FlushPendingLine();
        const QString text = textItem.text().left(kMaxTextLength);
        if (text.isEmpty()) return;
        // Text items come with a clip of their own size. Players set text in
        // fonts of their choosing, a little larger or smaller, so a clip is
        // kept only where it really cuts into the text as Qt laid it out.
        const QRectF box = transform_.mapRect(
            QRectF(p.x(), p.y() - textItem.ascent(), textItem.width(), textItem.ascent() + textItem.descent()));
        const std::optional<QRectF> clip = DeviceClip();
        EmitClip(clip && !clip->adjusted(-1, -1, 1, 1).contains(box) ? clip : std::nullopt);
        const QFont font = textItem.font();
        const double pixelSize =
            font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * paintDevice()->logicalDpiY() / 72.0;

        const QPointF origin = transform_.map(p);
        const QPointF alongBaseline = transform_.map(QPointF(1, 0)) - transform_.map(QPointF(0, 0));
        const QPointF upright = transform_.map(QPointF(0, 1)) - transform_.map(QPointF(0, 0));
        const double scaleUp = std::hypot(upright.x(), upright.y());
        // Device y grows downwards, the escapement turns counter-clockwise.
        const double degrees = std::atan2(-alongBaseline.y(), alongBaseline.x()) * 180.0 / std::numbers::pi;
        int escapement = static_cast<int>(std::lround(degrees * 10.0)) % 3600;
        if (escapement < 0) escapement += 3600;

        const LogFont logFont = ToLogFont(font, mapper_.MapLength(pixelSize * scaleUp, 1), escapement);
        Select(logFont, [&] { return writer_->CreateFontIndirect(logFont); });

        const ColorRef color = ToBrushParams(pen_.brush(), opacity_).color;
        if (dc_.textColor != color) {
            writer_->SetTextColor(color);
            dc_.textColor = color;
        }

        // No advance widths: players that get them (libwmf among them) place
        // every character on its own, and the text no longer reads as one
        // string in what they produce.
        writer_->ExtTextOut(mapper_.Map(origin), ToLatin1(text), {});
    });
}

// ---- images ----

void PaintEngine::DrawImageRecord(const QRectF& deviceRect, const QImage& source) {
    FlushPendingLine();
    if (source.isNull() || deviceRect.isEmpty()) return;
    ApplyClip();
    QImage image = source;
    if (static_cast<qint64>(image.width()) * image.height() > kMaxImagePixels)
        image = image.scaled(2000, 2000, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // No alpha in the file: the picture is laid over white first.
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        QPainter painter(&flat);
        painter.setOpacity(opacity_);
        painter.drawImage(0, 0, image);
    }
    const int w = flat.width();
    const int h = flat.height();
    const std::size_t stride = (static_cast<std::size_t>(w) * 3 + 3) / 4 * 4;
    std::string rows(stride * static_cast<std::size_t>(h), '\0');
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(flat.constScanLine(h - 1 - y));
        char* out = rows.data() + stride * static_cast<std::size_t>(y);
        for (int x = 0; x < w; ++x) {
            char* pixel = out + std::size_t{3} * static_cast<std::size_t>(x);
            pixel[0] = static_cast<char>(qBlue(line[x]));
            pixel[1] = static_cast<char>(qGreen(line[x]));
            pixel[2] = static_cast<char>(qRed(line[x]));
        }
    }
    const Point16 topLeft = mapper_.Map(deviceRect.topLeft());
    const Point16 bottomRight = mapper_.Map(deviceRect.bottomRight());
    const auto extent = [](int from, int to) {
        return static_cast<std::int16_t>(std::clamp(to - from, -32768, 32767));
    };
    writer_->StretchDib(topLeft.x, topLeft.y, extent(topLeft.x, bottomRight.x), extent(topLeft.y, bottomRight.y), w, h,
                        rows);
}

void PaintEngine::drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) {
    Guarded([&] { DrawImageRecord(transform_.mapRect(r), pm.copy(sr.toAlignedRect()).toImage()); });
}

void PaintEngine::drawImage(const QRectF& r, const QImage& image, const QRectF& sr,
                            Qt::ImageConversionFlags /*flags*/) {
    Guarded([&] { DrawImageRecord(transform_.mapRect(r), image.copy(sr.toAlignedRect())); });
}

}  // namespace nexorin::wmf
