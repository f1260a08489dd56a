/*
 * Goes through a drag's URLs in order and returns the first local path.
 */
#include "app/dropped_file.h"

#include <QMimeData>
#include <QUrl>

QString DroppedLocalFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls()) return {};
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) return url.toLocalFile();
    }
    return {};
}
