#pragma once
// The question Draw Network asks about a network too large to draw whole:
// its largest component, a sample, or nothing. Tests answer it through a
// runner instead of a person.

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "drawing/drawing_part.h"

class QMessageBox;
class QWidget;

class DrawingPartBox {
public:
    // Runs the box instead of exec(): clicks one of its buttons (or none, which
    // counts as Cancel).
    using Runner = std::function<void(QMessageBox&)>;

    // The part chosen; nothing when the user cancelled.
    std::optional<nexorin::DrawingPart> Ask(QWidget* parent, std::int32_t vertices, std::int32_t limit) const;

    // A null runner restores exec().
    void SetRunner(Runner runner) { runner_ = std::move(runner); }

private:
    Runner runner_;
};
