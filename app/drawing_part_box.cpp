/*
 * Builds the question box afresh on each call, runs it, and turns the button clicked into a
 * DrawingPart, or into nullopt when neither part button was clicked.
 */
#include "app/drawing_part_box.h"

#include <QMessageBox>
#include <QPushButton>

#include "app/console_text_codec.h"
#include "app/window_texts.h"
#include "drawing/network_drawing.h"

std::optional<nexorin::DrawingPart> DrawingPartBox::Ask(QWidget* parent, std::int32_t vertices,
                                                        std::int32_t limit) const {
    QMessageBox box(parent);
    box.setObjectName("dlgDrawingPart");
    box.setWindowTitle(kApplicationTitle);
    box.setIcon(QMessageBox::Question);
    box.setText(LogicText(nexorin::TooLargeToDrawMessage(vertices, limit)));
    // One arg() call fills all three %1 places with limit.
    box.setInformativeText(
        QString("Draw its largest component (when that has more than %1 vertices, the %1 nearest to its "
                "best-connected vertex), or a sample of %1 vertices with the edges among them?")
            .arg(limit));
    QPushButton* component = box.addButton("Largest Component", QMessageBox::AcceptRole);
    component->setObjectName("btLargestComponent");
    QPushButton* sample = box.addButton("Sample", QMessageBox::AcceptRole);
    sample->setObjectName("btSample");
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(component);
    box.setEscapeButton(cancel);
    // Both ways of running leave the result in the box, so the checks below serve either. With
    // nothing clicked, clickedButton() is null and matches neither button.
    if (runner_) {
        runner_(box);
    } else {
        box.exec();
    }
    if (box.clickedButton() == component) return nexorin::DrawingPart::kLargestComponent;
    if (box.clickedButton() == sample) return nexorin::DrawingPart::kSample;
    return std::nullopt;
}
