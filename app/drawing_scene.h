#pragma once
// A network drawing ready to paint, and its painting. The drawing, its look
// (each dot's colour and size, the order they are painted in, the edges'
// colour) and the places projected on the plane shown are shared and never
// change, so a worker thread can paint a scene while the window moves on to
// another. The window, Save Drawing As... and nexorin-cli's drawings all
// paint through here, in picture pixels (96 to the inch): dots and lines keep
// their size in points whatever the zoom or the picture's size.

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "drawing/degree_style.h"
#include "drawing/drawing_view.h"
#include "drawing/network_drawing.h"

class QPainter;

struct DrawingLook {
    std::vector<QColor> colours;      // by drawn vertex
    std::vector<double> radii;        // by drawn vertex, in picture pixels
    std::vector<std::int32_t> order;  // drawn vertices by ascending degree: hubs are painted last, on top
    QColor edgeColour;                // with the edges' opacity
    double edgeWidth = 1;             // picture pixels
    double largestRadius = 0;
    nexorin::DegreeScale scale;
    std::vector<std::int32_t> keyDegrees;
};

// The look of a drawing whose first view shows these points within bounds.
std::shared_ptr<const DrawingLook> LookOf(const nexorin::NetworkDrawing& drawing,
                                          std::span<const nexorin::PlanePoint> points,
                                          const nexorin::PlaneBounds& bounds);

struct DrawingScene {
    std::shared_ptr<const nexorin::NetworkDrawing> drawing;
    std::shared_ptr<const DrawingLook> look;
    nexorin::DrawingPlane plane = nexorin::DrawingPlane::kXY;
    nexorin::Turn turn;
    // By drawn vertex, on the plane shown; and what the view fits.
    std::shared_ptr<const std::vector<nexorin::PlanePoint>> points;
    nexorin::PlaneBounds bounds;
    // A turned drawing's box, two points an edge; none otherwise.
    std::vector<nexorin::PlanePoint> box;
};

// A 3D drawing starts turned, so that it looks three-dimensional; any other
// is seen from above.
nexorin::DrawingPlane FirstPlane(const nexorin::NetworkDrawing& drawing);

DrawingScene MakeScene(std::shared_ptr<const nexorin::NetworkDrawing> drawing);
// The same drawing and look on another plane or turned otherwise.
DrawingScene Projected(const DrawingScene& scene, nexorin::DrawingPlane plane, nexorin::Turn turn);

// Where the drawing goes in a picture of that size: all but a margin and the
// key's column on the right; and the key's place.
nexorin::PictureArea PlotAreaOf(const DrawingScene& scene, QSizeF picture);
QRectF KeyAreaOf(QSizeF picture);

// The plane's view in a picture of that size.
nexorin::ViewTransform TransformOf(const DrawingScene& scene, const nexorin::ViewFrame& frame, QSizeF picture);

// The edges and dots as shapes, for SVG and PDF: each edge one line, each
// vertex one circle (a turned drawing's box one path under them), leaving
// out what lies wholly outside visible.
void PaintDrawing(QPainter& painter, const DrawingScene& scene, const nexorin::ViewTransform& transform,
                  const QRectF& visible);

enum class DrawingDetail : std::uint8_t {
    kFull,  // the edges and the dots
    kDots,  // the dots alone, while a 3D drawing is being turned
};
// The edges and dots as a raster of picture pixels x scale image pixels on
// white, for the screen and PNG.
QImage RenderDrawing(const DrawingScene& scene, const nexorin::ViewTransform& transform, QSizeF picture, double scale,
                     DrawingDetail detail);
// Paints the dots alone straight onto the painter, for a frame while the
// drawing turns: of more than 20000, an even share of them and the 2000 of
// highest degree.
void PaintDots(QPainter& painter, const DrawingScene& scene, const nexorin::ViewTransform& transform,
               const QRectF& visible);

// The colour key: "Degree" over a bar of the colours, with the key's degrees.
void PaintDegreeKey(QPainter& painter, const DrawingLook& look, QSizeF picture);

// A vertex and its neighbours brought forward: the rest paled, the vertex's
// edges drawn dark, its neighbours ringed and the vertex ringed twice.
void PaintHighlight(QPainter& painter, const DrawingScene& scene, const nexorin::ViewTransform& transform,
                    std::int32_t vertex, std::span<const std::int32_t> neighbours, QSizeF picture);
// A ring round the vertex under the mouse.
void PaintHover(QPainter& painter, const DrawingScene& scene, const nexorin::ViewTransform& transform,
                std::int32_t vertex);
