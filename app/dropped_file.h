#pragma once
// The file a drag carries: the first local file among its items.

#include <QString>

class QMimeData;

// An empty name when the drag carries no local file.
QString DroppedLocalFile(const QMimeData* data);
