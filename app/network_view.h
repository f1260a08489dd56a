#pragma once
// The drawing widget: a network drawing that the mouse and the keys pan,
// zoom and (a 3D one) turn; the vertex under the mouse is named, and a click
// on a vertex brings its neighbours forward.
//
// Frames stay quick at any size: the full drawing (a raster of every edge
// and dot) is painted on a worker thread into a picture of the view, and
// while the view moves each frame shows that picture moved and scaled, with
// the ring of the vertex under the mouse, the highlight and the key over it.
// Once the view has been still for a moment the picture is painted afresh.
// While a 3D drawing turns, frames show its dots alone.

#include <QImage>
#include <QPointF>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "app/drawing_scene.h"
#include "drawing/neighbour_lists.h"
#include "drawing/point_index.h"

class NetworkView : public QWidget {
    Q_OBJECT
public:
    explicit NetworkView(std::shared_ptr<const nexorin::NetworkDrawing> drawing, QWidget* parent = nullptr);
    ~NetworkView() override;
    NetworkView(const NetworkView&) = delete;
    NetworkView& operator=(const NetworkView&) = delete;

    const DrawingScene& Scene() const { return scene_; }
    const nexorin::ViewFrame& Frame() const { return frame_; }

    // The moves the mouse and keys make.
    void PanBy(QPointF pixels);
    void ZoomAbout(QPointF at, double factor);
    // A 3D drawing's turn, in radians (the view's plane becomes the turned one).
    void TurnBy(double yaw, double pitch);
    void SetPlane(nexorin::DrawingPlane plane);
    // The whole drawing, fitted.
    void ResetView();

    // Where a drawn vertex is in the widget, and the vertex painted on top
    // at a point of it (within a few pixels), if any.
    QPointF PlaceOf(std::int32_t vertex) const;
    std::optional<std::int32_t> VertexAt(QPointF at) const;

    // The vertex whose neighbours are brought forward, if any.
    std::optional<std::int32_t> Highlighted() const { return highlighted_; }
    void SetHighlighted(std::optional<std::int32_t> vertex);
    std::span<const std::int32_t> NeighboursOf(std::int32_t vertex) const { return neighbours_.Of(vertex); }

    // True once the full drawing of the view as it is now is on screen.
    bool ShowsFullDrawing() const;

signals:
    // The vertex under the mouse, as VertexText names it; empty when none.
    void HoverChanged(const QString& text);
    // The highlighted vertex and its neighbours; empty when none.
    void HighlightChanged(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // The painted picture and the view it shows.
    struct Painted {
        QImage image;
        nexorin::ViewTransform transform;
        std::uint64_t projection = 0;
        QSize size;
    };
    struct RenderJob;

    nexorin::ViewTransform Transform() const;
    void SetFrame(const nexorin::ViewFrame& frame);
    void SetScene(DrawingScene scene);
    void Hover(std::optional<std::int32_t> vertex, QPoint globalPosition);
    void StartRender();
    void Finished(const std::shared_ptr<RenderJob>& job);
    bool TurnsWithTheMouse() const { return scene_.plane == nexorin::DrawingPlane::kTurned; }

    DrawingScene scene_;
    nexorin::ViewFrame frame_;
    // Counts the projections the view has shown, so a picture of an older
    // one is never moved into place.
    std::uint64_t projection_ = 0;
    nexorin::NeighbourLists neighbours_;
    // Of the points in painting order, built when first asked after a turn.
    mutable std::optional<nexorin::PointIndex> index_;
    mutable std::uint64_t indexProjection_ = 0;

    std::optional<std::int32_t> hovered_;
    std::optional<std::int32_t> highlighted_;

    QPointF pressedAt_;
    QPointF lastAt_;
    Qt::MouseButton pressed_ = Qt::NoButton;
    bool dragging_ = false;

    Painted painted_;
    QTimer renderDelay_;
    std::thread worker_;
    bool rendering_ = false;
    bool renderAgain_ = false;
};
