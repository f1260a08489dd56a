#include "app/image_save_target.h"

#include <algorithm>
#include <optional>

namespace nexorin {

QStringList ImageFilterNames(std::span<const ImageFilter> filters) {
    QStringList names;
    for (const ImageFilter& entry : filters) names.append(QLatin1String(entry.filter));
    return names;
}

std::pair<QString, ChartImageFormat> ImageSaveTarget(const QString& chosen, const QString& filter,
                                                     std::span<const ImageFilter> filters) {
    const std::optional<ChartImageFormat> typed = ChartImageFormatOf(chosen);
    const auto offered = [&](ChartImageFormat format) {
        return std::any_of(filters.begin(), filters.end(),
                           [format](const ImageFilter& entry) { return entry.format == format; });
    };
    if (typed && offered(*typed)) return {chosen, *typed};
    ChartImageFormat format = filters.front().format;
    for (const ImageFilter& entry : filters) {
        if (filter == QLatin1String(entry.filter)) format = entry.format;
    }
    return {chosen + ChartImageExtension(format), format};
}

}  // namespace nexorin
