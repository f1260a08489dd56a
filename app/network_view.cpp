/*
 * Draws a network from two layers: a full picture rendered on a worker thread, and light overlays
 * painted over it in each paint event. Changes of view go through SetScene when the projected
 * points change and through SetFrame when only pan or zoom does; both restart one delay timer,
 * whose timeout calls StartRender. The worker hands its picture back by a queued call to Finished,
 * so the view's members are changed on the window's thread alone. The counter projection_ ties the
 * pieces together: a picture or a pick index made under another count is not used.
 */
#include "app/network_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/console_text_codec.h"

namespace {
using nexorin::PlanePoint;
using nexorin::ViewTransform;

// How long the view must be still before the full drawing is painted again.
constexpr int kStillMs = 80;
// The mouse picks a vertex this near, in pixels beyond its dot.
constexpr double kPickSlack = 3;
// Lower bound of the pick reach in pixels: with a largest radius of 2 the sum 2 + 3 gives 5, so 6
// is used.
constexpr double kPickLeast = 6;
// A key moves the view by this share of its width, zooms by this factor,
// turns by this angle.
constexpr double kKeyPan = 0.1;
constexpr double kKeyZoom = 1.25;
constexpr double kKeyTurn = 5 * std::numbers::pi / 180;
// Radians per pixel dragged, and the steepest pitch.
constexpr double kTurnPerPixel = 0.01;
constexpr double kSteepest = std::numbers::pi / 2;

// The comparison is exact, so even the smallest move of the view counts as a different one and
// leads to a new picture.
bool SameTransform(const ViewTransform& a, const ViewTransform& b) {
    return a.scale == b.scale && a.offsetX == b.offsetX && a.offsetY == b.offsetY;
}
}  // namespace

// Everything one render needs, copied from the view when it starts, plus the image it yields. The
// worker reads this copy instead of the view's members, which may change meanwhile. The thread and
// the queued call share ownership of it.
struct NetworkView::RenderJob {
    DrawingScene scene;
    ViewTransform transform;
    QSize size;
    double pixelRatio = 1;
    std::uint64_t projection = 0;
    QImage image;
};

NetworkView::NetworkView(std::shared_ptr<const nexorin::NetworkDrawing> drawing, QWidget* parent)
    : QWidget(parent), neighbours_(static_cast<std::int32_t>(drawing->vertices.size()), drawing->edges) {
    // The neighbour lists were built in the initialiser list, before the drawing is moved away
    // below. The frame is fitted after SetScene because it needs the scene's bounds.
    setObjectName("DRAWING");
    setAccessibleName("Network drawing");
    setAccessibleDescription(
        "Drag or the arrow keys move the drawing, the wheel or + and - zoom, 0 shows it whole; a click on a vertex "
        "highlights its neighbours");
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 150);
    SetScene(MakeScene(std::move(drawing)));
    frame_ = nexorin::FittingFrame(scene_.bounds);
    renderDelay_.setSingleShot(true);
    renderDelay_.setInterval(kStillMs);
    connect(&renderDelay_, &QTimer::timeout, this, &NetworkView::StartRender);
}

NetworkView::~NetworkView() {
    // The worker paints into its own job; it only has to end.
    if (worker_.joinable()) worker_.join();
}

ViewTransform NetworkView::Transform() const { return TransformOf(scene_, frame_, QSizeF(size())); }

void NetworkView::SetScene(DrawingScene scene) {
    scene_ = std::move(scene);
    // The new count makes both painted_ and index_ stale at once. As the constructor comes through
    // here, the count is at least 1 afterwards, and the empty painted_ with its 0 doesn't match.
    ++projection_;
    renderDelay_.start();
    update();
}

void NetworkView::SetFrame(const nexorin::ViewFrame& frame) {
    // The projection count stays as it is, so the last picture can still be shown, moved and
    // scaled, until the timer brings a new one.
    frame_ = frame;
    renderDelay_.start();
    update();
}

void NetworkView::PanBy(QPointF pixels) {
    SetFrame(nexorin::PannedBy(scene_.bounds, frame_, PlotAreaOf(scene_, QSizeF(size())), pixels.x(), pixels.y()));
}

void NetworkView::ZoomAbout(QPointF at, double factor) {
    SetFrame(nexorin::ZoomedAbout(scene_.bounds, frame_, PlotAreaOf(scene_, QSizeF(size())), {at.x(), at.y()}, factor));
}

void NetworkView::TurnBy(double yaw, double pitch) {
    if (scene_.drawing->dimensions < 3) return;
    nexorin::Turn turn = scene_.turn;
    // Yaw wraps into -pi to pi: 3.1 + 0.1 = 3.2 becomes about -3.083. Pitch stops at straight up
    // or down instead of wrapping. The frame is kept, so turning doesn't undo the zoom.
    turn.yaw = std::remainder(turn.yaw + yaw, 2 * std::numbers::pi);
    turn.pitch = std::clamp(turn.pitch + pitch, -kSteepest, kSteepest);
    SetScene(Projected(scene_, nexorin::DrawingPlane::kTurned, turn));
}

void NetworkView::SetPlane(nexorin::DrawingPlane plane) {
    if (plane == scene_.plane) return;
    SetScene(Projected(scene_, plane, scene_.turn));
    frame_ = nexorin::FittingFrame(scene_.bounds);
}

void NetworkView::ResetView() {
    // The turn is reset first, since the frame must fit the bounds of the unturned scene.
    if (scene_.plane == nexorin::DrawingPlane::kTurned) {
        SetScene(Projected(scene_, nexorin::DrawingPlane::kTurned, nexorin::Turn{}));
    }
    SetFrame(nexorin::FittingFrame(scene_.bounds));
}

QPointF NetworkView::PlaceOf(std::int32_t vertex) const {
    const PlanePoint at = Transform().ToPicture((*scene_.points)[vertex]);
    return {at.x, at.y};
}

std::optional<std::int32_t> NetworkView::VertexAt(QPointF at) const {
    if (scene_.drawing->vertices.empty()) return std::nullopt;
    // The index holds points of the plane, not pixels, so panning and zooming leave it valid and
    // only a new projection rebuilds it.
    if (!index_ || indexProjection_ != projection_) {
        std::vector<PlanePoint> painted;
        painted.reserve(scene_.look->order.size());
        for (const std::int32_t v : scene_.look->order) painted.push_back((*scene_.points)[v]);
        index_.emplace(painted);
        indexProjection_ = projection_;
    }
    const ViewTransform transform = Transform();
    // The reach is turned from pixels into plane units: a largest radius of 8 gives 11 pixels,
    // which at scale 2 is 5.5 units.
    const double reach = std::max(kPickLeast, scene_.look->largestRadius + kPickSlack) / transform.scale;
    const std::optional<std::int32_t> found = index_->Nearest(transform.ToPlane({at.x(), at.y()}), reach);
    if (!found) return std::nullopt;
    // The index was filled in painting order, so its answer is a position in that order and must
    // be mapped back to a vertex.
    return scene_.look->order[*found];
}

void NetworkView::SetHighlighted(std::optional<std::int32_t> vertex) {
    highlighted_ = vertex;
    QString text;
    if (vertex) {
        const std::size_t count = neighbours_.Of(*vertex).size();
        text = LogicText(nexorin::VertexText(*scene_.drawing, *vertex)) +
               QString(count == 1 ? "; its neighbour highlighted" : "; its %1 neighbours highlighted").arg(count);
    }
    emit HighlightChanged(text);
    update();
}

bool NetworkView::ShowsFullDrawing() const {
    return !rendering_ && !renderDelay_.isActive() && painted_.projection == projection_ && painted_.size == size() &&
           SameTransform(painted_.transform, Transform());
}

void NetworkView::Hover(std::optional<std::int32_t> vertex, QPoint globalPosition) {
    // Mouse moves within the same vertex end here, without another signal, tooltip or repaint.
    if (vertex == hovered_) return;
    hovered_ = vertex;
    const QString text = vertex ? LogicText(nexorin::VertexText(*scene_.drawing, *vertex)) : QString();
    if (vertex) {
        QToolTip::showText(globalPosition, text, this);
    } else {
        QToolTip::hideText();
    }
    emit HoverChanged(text);
    update();
}

void NetworkView::StartRender() {
    // One render runs at a time; a request made during it is only remembered, and Finished takes
    // it up.
    if (rendering_) {
        renderAgain_ = true;
        return;
    }
    if (ShowsFullDrawing()) return;
    auto job = std::make_shared<RenderJob>();
    job->scene = scene_;
    job->transform = Transform();
    job->size = size();
    job->pixelRatio = devicePixelRatioF();
    job->projection = projection_;
    rendering_ = true;
    renderAgain_ = false;
    if (worker_.joinable()) worker_.join();
    worker_ = std::thread([this, job] {
        job->image =
            RenderDrawing(job->scene, job->transform, QSizeF(job->size), job->pixelRatio, DrawingDetail::kFull);
        job->image.setDevicePixelRatio(job->pixelRatio);
        // The call is queued so that Finished runs on the window's thread, where widgets may be
        // touched.
        QMetaObject::invokeMethod(
            this, [this, job] { Finished(job); }, Qt::QueuedConnection);
    });
}

void NetworkView::Finished(const std::shared_ptr<RenderJob>& job) {
    if (worker_.joinable()) worker_.join();
    rendering_ = false;
    // A picture of an older projection is dropped, but one that differs only in pan or zoom is
    // kept, as paintEvent can move it into place.
    if (job->projection == projection_) {
        painted_ = {std::move(job->image), job->transform, job->projection, job->size};
        update();
    }
    // The view moved on meanwhile: once it is still, paint it again.
    if (renderAgain_ || !ShowsFullDrawing()) {
        renderAgain_ = false;
        // If the timer is running, the view is still moving and its timeout will start the render.
        if (!renderDelay_.isActive()) StartRender();
    }
}

void NetworkView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const ViewTransform now = Transform();
    if (painted_.projection == projection_ && !painted_.image.isNull()) {
        // The picture moved and scaled to the view as it is now.
        const double s = now.scale / painted_.transform.scale;
        painter.save();
        // Example along x: painted at scale 2 and offset 10, now scale 3 and offset 20, so s is
        // 1.5 and the shift 20 - 15 = 5. A point painted at 18 lands on 1.5 * 18 + 5 = 32.
        painter.translate(now.offsetX - s * painted_.transform.offsetX, now.offsetY - s * painted_.transform.offsetY);
        painter.scale(s, s);
        painter.drawImage(QPointF(0, 0), painted_.image);
        painter.restore();
    } else {
        PaintDots(painter, scene_, now, QRectF(rect()));
    }
    if (highlighted_) {
        PaintHighlight(painter, scene_, now, *highlighted_, neighbours_.Of(*highlighted_), QSizeF(size()));
    }
    if (hovered_) PaintHover(painter, scene_, now, *hovered_);
    PaintDegreeKey(painter, *scene_.look, QSizeF(size()));
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        // A one-pixel outline reaches one pixel past its rectangle's width and height, so the
        // rectangle is shrunk to keep the right and bottom edges visible.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void NetworkView::resizeEvent(QResizeEvent* /*event*/) { renderDelay_.start(); }

void NetworkView::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button();
    pressedAt_ = event->position();
    lastAt_ = pressedAt_;
    dragging_ = false;
}

void NetworkView::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    if (event->buttons() == Qt::NoButton) {
        Hover(VertexAt(at), event->globalPosition().toPoint());
        return;
    }
    // Small shakes during a click don't count as a drag. lastAt_ stays at the press until the
    // threshold is passed, so the first step covers the whole distance and nothing is lost.
    if (!dragging_ && (at - pressedAt_).manhattanLength() < QApplication::startDragDistance()) return;
    dragging_ = true;
    const QPointF step = at - lastAt_;
    lastAt_ = at;
    // The left button turns a turned 3D drawing (unless Shift is held); any
    // other drag moves it.
    if (TurnsWithTheMouse() && (event->buttons() & Qt::LeftButton) && !(event->modifiers() & Qt::ShiftModifier)) {
        TurnBy(step.x() * kTurnPerPixel, step.y() * kTurnPerPixel);
    } else {
        PanBy(step);
    }
}

void NetworkView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && pressed_ == Qt::LeftButton && !dragging_) {
        const std::optional<std::int32_t> vertex = VertexAt(event->position());
        // A click on the highlighted vertex clears the highlight, and so does a click on empty
        // space, where vertex is empty.
        SetHighlighted(vertex == highlighted_ ? std::nullopt : vertex);
    }
    pressed_ = Qt::NoButton;
    dragging_ = false;
}

void NetworkView::wheelEvent(QWheelEvent* event) {
    // One notch of 120 zooms by the fourth root of 2.
    const double notches = event->angleDelta().y() / 120.0;
    // Two notches give 2^0.5, about 1.41, and one notch back about 0.84. A purely sideways scroll
    // has no vertical delta and is skipped.
    if (notches != 0) ZoomAbout(event->position(), std::pow(2.0, notches / 4));
    event->accept();
}

void NetworkView::keyPressEvent(QKeyEvent* event) {
    const QPointF centre = QRectF(rect()).center();
    const double step = kKeyPan * width();
    const bool turn = TurnsWithTheMouse() && (event->modifiers() & Qt::ControlModifier);
    switch (event->key()) {
        // Left moves the drawing right, so the view travels left: 40 pixels in a widget 400 wide.
        case Qt::Key_Left: turn ? TurnBy(-kKeyTurn, 0) : PanBy({step, 0}); break;
        case Qt::Key_Right: turn ? TurnBy(kKeyTurn, 0) : PanBy({-step, 0}); break;
        case Qt::Key_Up: turn ? TurnBy(0, -kKeyTurn) : PanBy({0, step}); break;
        case Qt::Key_Down: turn ? TurnBy(0, kKeyTurn) : PanBy({0, -step}); break;
        case Qt::Key_Plus:
        case Qt::Key_Equal: ZoomAbout(centre, kKeyZoom); break;
        case Qt::Key_Minus: ZoomAbout(centre, 1 / kKeyZoom); break;
        case Qt::Key_0:
        case Qt::Key_Home: ResetView(); break;
        case Qt::Key_Escape: SetHighlighted(std::nullopt); break;
        // Returning here skips the accept below, leaving the base class to decide about keys not
        // handled here.
        default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

// No moves arrive once the mouse is outside, so the ring and the tooltip are cleared here.
void NetworkView::leaveEvent(QEvent* /*event*/) { Hover(std::nullopt, {}); }
