#pragma once
// Where Save Chart As... and Save Drawing As... write, and in which format:
// from the file name typed and the file type chosen in the dialog.

#include <QString>
#include <QStringList>
#include <span>
#include <utility>

#include "app/chart_image.h"

namespace nexorin {

// One file type offered by a save dialog.
struct ImageFilter {
    const char* filter;  // e.g. "SVG (*.svg)"
    ChartImageFormat format;
};

// The dialog's filters, in order.
QStringList ImageFilterNames(std::span<const ImageFilter> filters);

// A typed extension of one of the offered formats names the format; otherwise
// the chosen filter does (the first when it is none of them) and its extension
// is added to the name.
std::pair<QString, ChartImageFormat> ImageSaveTarget(const QString& chosen, const QString& filter,
                                                     std::span<const ImageFilter> filters);

}  // namespace nexorin
