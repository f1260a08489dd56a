#pragma once
// A paint engine that records what a QPainter draws as 16-bit Windows
// metafile records. Geometry is transformed and scaled by the engine, curves
// are flattened, pens, brushes and fonts become metafile objects that are
// cached by value and deleted once they fall out of use.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <QFont>
#include <QPaintEngine>
#include <QPen>
#include <QTransform>

#include "wmf/wmf_coordinates.h"
#include "wmf/wmf_record_writer.h"
#include "wmf/wmf_style.h"

namespace nexorin::wmf {

class PaintEngine : public QPaintEngine {
public:
    PaintEngine();

    bool begin(QPaintDevice* device) override;
    bool end() override;
    void updateState(const QPaintEngineState& state) override;

    void drawPath(const QPainterPath& path) override;
    void drawPolygon(const QPointF* points, int pointCount, PolygonDrawMode mode) override;
    void drawLines(const QLineF* lines, int lineCount) override;
    void drawRects(const QRectF* rects, int rectCount) override;
    void drawTextItem(const QPointF& p, const QTextItem& textItem) override;
    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override;
    void drawImage(const QRectF& r, const QImage& image, const QRectF& sr,
                   Qt::ImageConversionFlags flags = Qt::AutoColor) override;
    Type type() const override { return QPaintEngine::User; }

    // The file of the last finished painting; empty when none was finished
    // or when recording failed.
    const std::string& bytes() const { return bytes_; }
    bool failed() const { return failed_; }

private:
    enum class Kind { Pen, Brush, Font };  // in the order of ObjectValue's alternatives

    // What the player's device context currently holds, as far as the
    // records written so far determine it.
    struct DcState {
        int pen = -1;
        int brush = -1;
        int font = -1;
        std::optional<ColorRef> textColor;
        std::uint16_t fillMode = 0;
    };

    // A live pen, brush or font, known by its parameters.
    using ObjectValue = std::variant<PenParams, BrushParams, LogFont>;
    struct CachedObject {
        ObjectValue value;
        int index;
        std::uint64_t lastUse;
        Kind kind() const { return static_cast<Kind>(value.index()); }
    };

    // Clip rectangle in metafile units: left, top, right, bottom.
    struct ClipRect {
        int left, top, right, bottom;
        friend bool operator==(const ClipRect&, const ClipRect&) = default;
    };

    void Reset();
    template <typename Draw>
    void Guarded(Draw&& draw);

    void Select(const ObjectValue& value, const std::function<int()>& create);
    void SelectPen(const PenParams& pen);
    void SelectBrush(const BrushParams& brush);
    void SelectFillMode(std::uint16_t mode);
    bool IsSelected(int index) const;
    void EvictUnused(Kind kind);

    void ApplyClip();
    void EmitClip(std::optional<QRectF> deviceClip);
    std::optional<QRectF> DeviceClip() const;

    double PenWidthInPixels() const;
    PenParams CurrentPen() const;
    void Fill(const QList<QPolygonF>& polygons, Qt::FillRule rule, bool withPen);
    void Stroke(const QPolygonF& polyline, bool closed);
    void StrokeSolid(const QPolygonF& polyline, bool closed);
    void FlushPendingLine();
    void WritePolyline(const std::vector<Point16>& points);
    void FillAndStroke(const QList<QPolygonF>& subpaths, Qt::FillRule rule, bool stroke);
    void DrawImageRecord(const QRectF& deviceRect, const QImage& source);

    std::optional<RecordWriter> writer_;
    CoordinateMapper mapper_{1};
    std::string bytes_;
    bool failed_ = false;

    QTransform transform_;
    QPen pen_;
    QBrush brush_;
    QFont font_;
    qreal opacity_ = 1.0;
    bool clipEnabled_ = false;
    std::optional<QRectF> clip_;  // device pixels
    QPolygonF pendingLine_;       // device pixels, see drawLines

    DcState dc_;
    std::optional<DcState> savedDc_;  // set while a clip is in force
    std::optional<ClipRect> emittedClip_;
    std::vector<CachedObject> cache_;
    std::uint64_t useClock_ = 0;
};

}  // namespace nexorin::wmf
