/*
 * Paints a widget into an in-memory metafile device and hands the finished bytes to the file
 * writer.
 */
#include "app/wmf/save_widget_metafile.h"

#include <QPainter>
#include <QWidget>

#include "app/wmf/wmf_paint_device.h"
#include "network/atomic_file.h"
#include "network/errors.h"

namespace nexorin::wmf {

std::string RenderWidgetAsMetafile(QWidget& widget) {
    MetafileDevice device(widget.width(), widget.height());
    QPainter painter;
    if (!painter.begin(&device))
        return {};
    widget.render(&painter);
    // Painting must be ended before the recorded bytes are read.
    painter.end();
    return device.bytes();
}

void SaveWidgetAsMetafile(QWidget& widget, const QString& path) {
    const std::string target = path.toStdString();
    // Rendering comes before any write, so a failed recording throws while an existing target is
    // still untouched.
    const std::string bytes = RenderWidgetAsMetafile(widget);
    if (bytes.empty())
        throw Error(CannotCreateFileMessage(target));
    WriteFileAtomically(target, bytes);
}

}  // namespace nexorin::wmf
