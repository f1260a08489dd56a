/*
 * Turns a network drawing into a scene and paints it, as shapes on a painter or as a raster image.
 * MakeScene projects the places first and then works out the look, because the edges' opacity
 * depends on the projected points. Projected swaps the plane, points, bounds and box, and goes on
 * sharing the drawing and the look. TransformOf fits the bounds into the plot area, and the
 * painters place everything through that transform. They read the look and the points without a
 * null check, so they need a scene that came out of MakeScene.
 */
#include "app/drawing_scene.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <numeric>

#include "app/fonts.h"
#include "drawing/edge_coverage.h"

namespace {
using nexorin::PlanePoint;
using nexorin::ViewTransform;

// Points to picture pixels: a line of 0.75 points comes out 0.75 * 96 / 72 = 1 pixel wide.
constexpr double kPixelsPerPoint = 96.0 / 72.0;
constexpr double kMargin = 10;
constexpr double kKeyWidth = 64;
constexpr double kKeyBar = 10;
constexpr int kKeyTextPixels = 11;
// Edges go to the painter in batches of this many, so the buffer stays small however many edges
// there are.
constexpr int kLinesAtOnce = 4096;
// A frame while a drawing turns paints at most about this many dots.
constexpr std::size_t kDotsWhileTurning = 20000;
constexpr std::size_t kHubsAlways = 2000;

QColor ToColour(nexorin::Rgb rgb) { return {rgb.red, rgb.green, rgb.blue}; }

QPointF PictureOf(const ViewTransform& transform, const PlanePoint& p) {
    const PlanePoint at = transform.ToPicture(p);
    return {at.x, at.y};
}

// Whether a line could cross the rectangle: not both ends beyond one side.
bool MayCross(const QPointF& a, const QPointF& b, const QRectF& r) {
    // A line that only passes a corner can get through: with a rectangle from 0 to 100, the one
    // from (-50, 10) to (10, -50) does. That costs a wasted line; a line that does cross is never
    // dropped.
    return !((a.x() < r.left() && b.x() < r.left()) || (a.x() > r.right() && b.x() > r.right()) ||
             (a.y() < r.top() && b.y() < r.top()) || (a.y() > r.bottom() && b.y() > r.bottom()));
}

// A turned drawing's box, light and thin, as one path.
void PaintBox(QPainter& painter, const DrawingScene& scene, const ViewTransform& transform, double scale) {
    if (scene.box.empty()) return;
    QPainterPath path;
    // Points come in pairs, one pair an edge; the bound on i + 1 ignores an odd point at the end.
    for (std::size_t i = 0; i + 1 < scene.box.size(); i += 2) {
        // The scale is applied here to the points and below to the pen, so the painter passed in
        // must not be scaled as well.
        path.moveTo(PictureOf(transform, scene.box[i]) * scale);
        path.lineTo(PictureOf(transform, scene.box[i + 1]) * scale);
    }
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(150, 150, 150), kPixelsPerPoint * 0.75 * scale, Qt::DashLine));
    painter.drawPath(path);
    painter.restore();
}

// Dots of one colour in a row are painted with one brush. With a stride
// above 1 only every stride-th dot is painted, and the hubs (the last
// kHubsAlways in the order) all the same.
void PaintDotsWith(QPainter& painter, const DrawingScene& scene, const ViewTransform& transform, const QRectF& visible,
                   double radiusScale, std::size_t stride = 1) {
    const DrawingLook& look = *scene.look;
    const std::vector<PlanePoint>& points = *scene.points;
    painter.setPen(Qt::NoPen);
    QColor brush;
    bool brushSet = false;
    // The order ascends by degree, so the hubs are its tail: of 50000 dots, those from place 48000
    // on. With 2000 dots or fewer this is 0 and a stride skips none.
    const std::size_t hubsFrom = look.order.size() > kHubsAlways ? look.order.size() - kHubsAlways : 0;
    for (std::size_t k = 0; k < look.order.size(); ++k) {
        if (stride > 1 && k < hubsFrom && k % stride != 0) continue;
        const std::int32_t v = look.order[k];
        const QPointF at = PictureOf(transform, points[v]);
        const double r = look.radii[v] * radiusScale;
        // The whole circle is tested, not its centre, so a dot just outside whose rim reaches in
        // is still painted.
        if (at.x() + r < visible.left() || at.x() - r > visible.right() || at.y() + r < visible.top() ||
            at.y() - r > visible.bottom()) {
            continue;
        }
        // Equal degrees stand together in the order and share a colour, so the brush seldom
        // changes. The flag makes the first dot painted set it, since the painter still holds its
        // caller's brush.
        if (!brushSet || look.colours[v] != brush) {
            brush = look.colours[v];
            painter.setBrush(brush);
            brushSet = true;
        }
        painter.drawEllipse(at, r, r);
    }
}

}  // namespace

std::shared_ptr<const DrawingLook> LookOf(const nexorin::NetworkDrawing& drawing,
                                          std::span<const nexorin::PlanePoint> points,
                                          const nexorin::PlaneBounds& bounds) {
    // Colours and radii are filled in the order of drawing.degrees, so one drawn vertex number
    // indexes them all.
    auto look = std::make_shared<DrawingLook>();
    const auto count = static_cast<std::int32_t>(drawing.vertices.size());
    look->scale = nexorin::DegreeScaleOf(drawing.degrees);
    look->keyDegrees = nexorin::KeyDegrees(look->scale);
    look->colours.reserve(drawing.degrees.size());
    look->radii.reserve(drawing.degrees.size());
    for (const std::int32_t degree : drawing.degrees) {
        const double position = look->scale.Position(degree);
        look->colours.push_back(ToColour(nexorin::DegreeColour(position)));
        // The diameter is in points and the radius in pixels: 6 points give 6 * 96 / 72 / 2 = 4
        // pixels.
        look->radii.push_back(nexorin::DotDiameter(position, count) * kPixelsPerPoint / 2);
        look->largestRadius = std::max(look->largestRadius, look->radii.back());
    }
    look->order.resize(drawing.degrees.size());
    std::iota(look->order.begin(), look->order.end(), 0);
    // Being stable, the sort keeps vertices of equal degree in number order, so the same drawing
    // is painted the same way each time. Degrees 3, 1, 3 give the order 1, 0, 2.
    std::stable_sort(look->order.begin(), look->order.end(),
                     [&drawing](std::int32_t a, std::int32_t b) { return drawing.degrees[a] < drawing.degrees[b]; });
    // The opacity suits the drawing as it first fills a picture of the usual size.
    const double fit = std::min((nexorin::kDrawingPictureWidth - kKeyWidth - 2 * kMargin) / bounds.Width(),
                                (nexorin::kDrawingPictureHeight - 2 * kMargin) / bounds.Height());
    look->edgeWidth = nexorin::kEdgeWidth * kPixelsPerPoint;
    QColor edge = ToColour(nexorin::kEdgeColour);
    edge.setAlphaF(static_cast<float>(
        nexorin::EdgeOpacity(nexorin::MeanEdgeCoverage(points, drawing.edges, fit, bounds, look->edgeWidth))));
    look->edgeColour = edge;
    return look;
}

nexorin::DrawingPlane FirstPlane(const nexorin::NetworkDrawing& drawing) {
    return drawing.dimensions == 3 ? nexorin::DrawingPlane::kTurned : nexorin::DrawingPlane::kXY;
}

DrawingScene MakeScene(std::shared_ptr<const nexorin::NetworkDrawing> drawing) {
    DrawingScene scene;
    scene.drawing = std::move(drawing);
    // The look is still null here, which Projected copies along without reading. It has to come
    // first, since LookOf needs the points and bounds it sets.
    scene = Projected(scene, FirstPlane(*scene.drawing), nexorin::Turn{});
    scene.look = LookOf(*scene.drawing, *scene.points, scene.bounds);
    return scene;
}

DrawingScene Projected(const DrawingScene& scene, nexorin::DrawingPlane plane, nexorin::Turn turn) {
    // The copy shares the drawing and look through their pointers. The scene passed in keeps its
    // own points, so a thread still painting it is not disturbed.
    DrawingScene next = scene;
    const nexorin::NetworkDrawing& drawing = *scene.drawing;
    // A flat drawing has no third coordinate to show, so it falls back to x-y whatever plane was
    // asked for, and next.plane records that.
    if (drawing.dimensions < 3) plane = nexorin::DrawingPlane::kXY;
    next.plane = plane;
    next.turn = turn;
    auto points = std::make_shared<std::vector<PlanePoint>>(
        nexorin::ProjectPlaces(drawing.places, drawing.dimensions, plane, turn));
    // The turning bounds come from the places without the turn, so the fit does not change from
    // one angle to the next. A flat plane is fitted to its own projected points.
    next.bounds =
        plane == nexorin::DrawingPlane::kTurned ? nexorin::TurningBounds(drawing.places) : nexorin::BoundsOf(*points);
    next.box = plane == nexorin::DrawingPlane::kTurned ? nexorin::TurnedBoxEdges(drawing.places, turn)
                                                       : std::vector<PlanePoint>{};
    // Moved only now, because BoundsOf above still reads the points through this pointer.
    next.points = std::move(points);
    return next;
}

nexorin::PictureArea PlotAreaOf(const DrawingScene& scene, QSizeF picture) {
    // The largest dot stays whole at the border.
    const double inset = kMargin + (scene.look ? scene.look->largestRadius : 0.0);
    // A picture smaller than its margins and key still gets an area 1 pixel wide or high, not a
    // negative one.
    return {inset, inset, std::max(1.0, picture.width() - kKeyWidth - 2 * inset),
            std::max(1.0, picture.height() - 2 * inset)};
}

QRectF KeyAreaOf(QSizeF picture) {
    // A third of the height within limits: 450 gives 150, 100 gives 60 and 900 gives 200.
    const double height = std::clamp(picture.height() / 3, 60.0, 200.0);
    return {picture.width() - kKeyWidth, kMargin, kKeyWidth - kMargin, height};
}

ViewTransform TransformOf(const DrawingScene& scene, const nexorin::ViewFrame& frame, QSizeF picture) {
    return nexorin::TransformFor(scene.bounds, frame, PlotAreaOf(scene, picture));
}

// Culls and draws in picture pixels; visible must be in the same units. The dots come after all
// the edges, so that they cover the line ends.
void PaintDrawing(QPainter& painter, const DrawingScene& scene, const ViewTransform& transform, const QRectF& visible) {
    const nexorin::NetworkDrawing& drawing = *scene.drawing;
    const DrawingLook& look = *scene.look;
    const std::vector<PlanePoint>& points = *scene.points;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    PaintBox(painter, scene, transform, 1.0);
    QPen pen(look.edgeColour, look.edgeWidth);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    std::vector<QLineF> lines;
    lines.reserve(kLinesAtOnce);
    for (const nexorin::VertexPair& e : drawing.edges) {
        const QPointF a = PictureOf(transform, points[e.first]);
        const QPointF b = PictureOf(transform, points[e.second]);
        if (!MayCross(a, b, visible)) continue;
        lines.emplace_back(a, b);
        if (lines.size() == kLinesAtOnce) {
            painter.drawLines(lines.data(), static_cast<int>(lines.size()));
            lines.clear();
        }
    }
    // The last, partly filled batch: 10000 edges make two full ones and 1808 lines here.
    if (!lines.empty()) painter.drawLines(lines.data(), static_cast<int>(lines.size()));
    PaintDotsWith(painter, scene, transform, visible, 1.0);
    painter.restore();
}

// Builds the image in layers: white, the box, the edges as one layer, then the dots. Unlike
// PaintDrawing it hands the edges to an EdgeCoverage instead of drawing them with the painter.
QImage RenderDrawing(const DrawingScene& scene, const ViewTransform& transform, QSizeF picture, double scale,
                     DrawingDetail detail) {
    // At least 1 by 1, because an image without pixels cannot be painted on.
    const QSize pixels(std::max(1, qRound(picture.width() * scale)), std::max(1, qRound(picture.height() * scale)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    const DrawingLook& look = *scene.look;
    // The block ends this painter before the next one begins; an image takes only one active
    // painter at a time.
    if (!scene.box.empty()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        PaintBox(painter, scene, transform, scale);
    }
    if (detail == DrawingDetail::kFull && !scene.drawing->edges.empty()) {
        nexorin::EdgeCoverage coverage(pixels.width(), pixels.height());
        const std::vector<PlanePoint>& points = *scene.points;
        const auto weight = static_cast<float>(look.edgeWidth * scale);
        for (const nexorin::VertexPair& e : scene.drawing->edges) {
            const PlanePoint a = transform.ToPicture(points[e.first]);
            const PlanePoint b = transform.ToPicture(points[e.second]);
            // The coverage grid counts image pixels, so the ends and the width are scaled by hand.
            coverage.AddLine(a.x * scale, a.y * scale, b.x * scale, b.y * scale, weight);
        }
        std::vector<std::uint32_t> layer = coverage.Pixels(
            {static_cast<std::uint8_t>(look.edgeColour.red()), static_cast<std::uint8_t>(look.edgeColour.green()),
             static_cast<std::uint8_t>(look.edgeColour.blue())},
            look.edgeColour.alphaF());
        // This QImage borrows the layer's memory without copying it, so layer must outlive it. The
        // row length is four bytes a pixel.
        const QImage edges(reinterpret_cast<const uchar*>(layer.data()), pixels.width(), pixels.height(),
                           qsizetype{pixels.width()} * 4, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        painter.drawImage(0, 0, edges);
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Here the painter does the scaling, so positions, radii and the visible rectangle all stay in
    // picture pixels.
    painter.scale(scale, scale);
    PaintDotsWith(painter, scene, transform, QRectF(QPointF(0, 0), picture), 1.0);
    // Ended before the return, so that no painter is active on the image when it is handed over.
    painter.end();
    return image;
}

void PaintDots(QPainter& painter, const DrawingScene& scene, const ViewTransform& transform, const QRectF& visible) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    PaintBox(painter, scene, transform, 1.0);
    const std::size_t count = scene.look->order.size();
    // The stride is rounded up: 20000 dots give 1, 20001 give 2. For 50000 it is 3, which paints
    // 16000 of the lower 48000 and all 2000 hubs. An empty drawing gives 0, which PaintDotsWith
    // treats as no skipping.
    PaintDotsWith(painter, scene, transform, visible, 1.0, (count + kDotsWhileTurning - 1) / kDotsWhileTurning);
    painter.restore();
}

void PaintDegreeKey(QPainter& painter, const DrawingLook& look, QSizeF picture) {
    const QRectF area = KeyAreaOf(picture);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QFont font = ArialFont(kKeyTextPixels, false);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const double line = painter.fontMetrics().height();
    painter.drawText(QRectF(area.left(), area.top(), area.width() + kMargin, line), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Degree"));
    // The bar, the highest degree at the top; half a line above and below it
    // leaves room for the labels at its ends.
    const QRectF bar(area.left(), area.top() + 1.5 * line, kKeyBar, area.height() - 2 * line);
    // Runs from bottom to top, so position 0, the lowest degree, has its colour at the foot.
    QLinearGradient gradient(bar.bottomLeft(), bar.topLeft());
    constexpr int kSteps = 10;
    for (int i = 0; i <= kSteps; ++i) {
        const double position = static_cast<double>(i) / kSteps;
        gradient.setColorAt(position, ToColour(nexorin::DegreeColour(position)));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRect(bar);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    // When all degrees are equal there is no range to spread over, and the label goes to the foot
    // of the bar.
    const bool single = look.scale.Highest() == look.scale.Lowest();
    for (const std::int32_t degree : look.keyDegrees) {
        const double position = single ? 0.0 : look.scale.Position(degree);
        // Picture y grows downwards, so the position is taken off the bottom: 0.25 on a bar 172
        // high lies 43 above the foot. The label is centred on that height.
        const double y = bar.bottom() - position * bar.height();
        painter.drawText(QRectF(bar.right() + 4, y - line / 2, area.right() + kMargin - bar.right() - 4, line),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::number(degree));
    }
    painter.restore();
}

// Goes over a drawing already painted with the same transform. The vertex and neighbours are drawn
// vertex numbers, used unchecked as indexes.
void PaintHighlight(QPainter& painter, const DrawingScene& scene, const ViewTransform& transform, std::int32_t vertex,
                    std::span<const std::int32_t> neighbours, QSizeF picture) {
    const DrawingLook& look = *scene.look;
    const std::vector<PlanePoint>& points = *scene.points;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // A white veil, 170 / 255 or two thirds opaque, pales what is already there; what follows
    // stays at full strength.
    painter.fillRect(QRectF(QPointF(0, 0), picture), QColor(255, 255, 255, 170));
    const QPointF centre = PictureOf(transform, points[vertex]);
    painter.setPen(QPen(QColor(20, 20, 20, 220), 1.2 * kPixelsPerPoint));
    // All the lines come before the circles, which then hide the ends inside them.
    for (const std::int32_t w : neighbours) painter.drawLine(centre, PictureOf(transform, points[w]));
    painter.setPen(QPen(Qt::black, 0.8 * kPixelsPerPoint));
    for (const std::int32_t w : neighbours) {
        painter.setBrush(look.colours[w]);
        painter.drawEllipse(PictureOf(transform, points[w]), look.radii[w] + 1, look.radii[w] + 1);
    }
    painter.setBrush(look.colours[vertex]);
    // Slightly larger than life: a dot of radius 4 is drawn at 5 as a neighbour, or at 6 as the
    // vertex itself with a second ring at 9.
    const double r = look.radii[vertex] + 2;
    painter.drawEllipse(centre, r, r);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, r + 3, r + 3);
    painter.restore();
}

void PaintHover(QPainter& painter, const DrawingScene& scene, const ViewTransform& transform, std::int32_t vertex) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::black, 1.0 * kPixelsPerPoint));
    // No fill, so the dot inside the ring stays visible.
    painter.setBrush(Qt::NoBrush);
    const double r = scene.look->radii[vertex] + 3;
    painter.drawEllipse(PictureOf(transform, (*scene.points)[vertex]), r, r);
    painter.restore();
}
