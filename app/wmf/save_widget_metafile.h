#pragma once
// Saving a widget (a chart view, typically) as a 16-bit Windows metafile
// that covers the widget's whole area at its current size.

#include <string>

#include <QString>

class QWidget;

namespace nexorin::wmf {

// The metafile of the widget as it looks now. Returns an empty string when
// the picture could not be recorded.
std::string RenderWidgetAsMetafile(QWidget& widget);

// Writes that metafile to path, replacing any file there. Throws
// nexorin::Error "Cannot create file <path>" when the file cannot be created
// or written; no partial file is left behind.
void SaveWidgetAsMetafile(QWidget& widget, const QString& path);

}  // namespace nexorin::wmf
