/*
 * Presents a fixed-size page to QPainter and hands it the engine that records the painting. The
 * sizes in pixels and millimetres and the resolution reported by metric() have to agree, since
 * font and layout sizes are derived from them.
 */
#include "wmf/wmf_paint_device.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nexorin::wmf {

namespace {
constexpr int kDotsPerInch = 96;
}

// Sizes below 1 are raised, so the page is never empty.
MetafileDevice::MetafileDevice(int width, int height) : width_(std::max(width, 1)), height_(std::max(height, 1)) {}

MetafileDevice::~MetafileDevice() = default;

QPaintEngine* MetafileDevice::paintEngine() const { return &engine_; }

int MetafileDevice::metric(PaintDeviceMetric metric) const {
    switch (metric) {
        case PdmWidth: return width_;
        case PdmHeight: return height_;
        // 960 pixels give 960 * 25.4 / 96 = 254 mm.
        case PdmWidthMM: return static_cast<int>(std::lround(width_ * 25.4 / kDotsPerInch));
        case PdmHeightMM: return static_cast<int>(std::lround(height_ * 25.4 / kDotsPerInch));
        case PdmNumColors: return std::numeric_limits<int>::max();
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return kDotsPerInch;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return QPaintDevice::metric(metric);
    }
}

}  // namespace nexorin::wmf
