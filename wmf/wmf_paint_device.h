#pragma once
// A paint device of a fixed size in pixels at 96 dots per inch whose
// painting is recorded as a 16-bit Windows metafile of the same physical
// size. Paint it once with a QPainter, then take the file with bytes().

#include <string>

#include <QPaintDevice>

#include "wmf/wmf_paint_engine.h"

namespace nexorin::wmf {

class MetafileDevice : public QPaintDevice {
public:
    MetafileDevice(int width, int height);
    ~MetafileDevice() override;

    QPaintEngine* paintEngine() const override;

    // The file of the last finished painting; empty before the painter has
    // ended or when recording failed.
    const std::string& bytes() const { return engine_.bytes(); }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    int width_;
    int height_;
    mutable PaintEngine engine_;
};

}  // namespace nexorin::wmf
