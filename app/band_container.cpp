#include "app/band_container.h"

#include <QToolButton>
#include <QVBoxLayout>

#include "app/fonts.h"

Band::Band(const QString& objectName, const QString& caption, int expandedHeight, QWidget* parent)
    : QWidget(parent), expandedHeight_(expandedHeight) {
    setObjectName(objectName);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    caption_ = new QToolButton(this);
    caption_->setObjectName(objectName + "Caption");
    caption_->setText(caption);
    caption_->setFont(ArialFont(24, true));
    caption_->setAutoRaise(false);
    caption_->setCheckable(false);
    caption_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    caption_->setFocusPolicy(Qt::NoFocus);
    caption_->setStyleSheet("QToolButton { color: #008000; text-align: left; padding: 2px 6px; }");
    layout->addWidget(caption_);

    body_ = new QWidget(this);
    body_->setObjectName(objectName + "Body");
    body_->setFont(ArialFont(16, false));
    layout->addWidget(body_);

    connect(caption_, &QToolButton::clicked, this, [this] { SetExpanded(!IsExpanded()); });
}

bool Band::IsExpanded() const { return !body_->isHidden(); }

void Band::SetExpanded(bool expanded) {
    if (expanded == IsExpanded()) return;
    body_->setHidden(!expanded);
    emit ExpandedChanged(expanded);
}

BandContainer::BandContainer(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    auto* inner = new QWidget(this);
    column_ = new QVBoxLayout(inner);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(2);
    column_->addStretch(1);
    setWidget(inner);
}

void BandContainer::AddBand(Band* band) {
    // Keep the stretch last so the bands stay packed at the top.
    column_->insertWidget(column_->count() - 1, band);
}
