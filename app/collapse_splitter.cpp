/*
 * Draws a narrow bar whose one button hides or shows a neighbouring panel; no collapsed flag is
 * kept, since the panel's own hidden state decides both the next toggle and the arrow.
 */
#include "app/collapse_splitter.h"

#include <QToolButton>

namespace {
constexpr int kBarWidth = 10;
constexpr int kButtonPercent = 80;
}  // namespace

CollapseSplitter::CollapseSplitter(QWidget* panel, QWidget* parent) : QWidget(parent), panel_(panel) {
    setFixedWidth(kBarWidth);
    setCursor(Qt::PointingHandCursor);
    button_ = new QToolButton(this);
    button_->setObjectName("SplitterButton");
    button_->setCursor(Qt::PointingHandCursor);
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setAutoRaise(false);
    connect(button_, &QToolButton::clicked, this, &CollapseSplitter::Toggle);
    UpdateArrow();
}

// isHidden() reads the panel's own flag, so a panel in a window not yet shown still counts as
// open.
bool CollapseSplitter::IsCollapsed() const { return panel_->isHidden(); }

void CollapseSplitter::Toggle() {
    panel_->setHidden(!panel_->isHidden());
    UpdateArrow();
}

void CollapseSplitter::UpdateArrow() {
    button_->setArrowType(IsCollapsed() ? Qt::RightArrow : Qt::LeftArrow);
    button_->setToolTip(IsCollapsed() ? tr("Show the side panel") : tr("Hide the side panel"));
    button_->setAccessibleName(button_->toolTip());  // an arrow has no text of its own
}

void CollapseSplitter::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A bar 200 pixels high gets a 160-pixel button starting at 20.
    const int buttonHeight = height() * kButtonPercent / 100;
    button_->setGeometry(0, (height() - buttonHeight) / 2, width(), buttonHeight);
}
