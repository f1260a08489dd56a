#include "app/band_container.h"

#include <QEvent>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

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

BandContainer::BandContainer(int contentWidth, QWidget* parent) : QScrollArea(parent), contentWidth_(contentWidth) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidgetResizable(true);
    verticalScrollBar()->installEventFilter(this);
    FitWidth();
    auto* inner = new QWidget(this);
    inner->setObjectName("SCROLLMAXContent");
    column_ = new QVBoxLayout(inner);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(2);
    column_->addStretch(1);
    setWidget(inner);
    // A band's controls may come to need more room (fonts, texts, a band
    // shown or expanded): their layout asks for a new layout then.
    inner->installEventFilter(this);
}

bool BandContainer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == verticalScrollBar() && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        FitWidth();
    }
    if (watched == widget() && event->type() == QEvent::LayoutRequest) FitWidth();
    return QScrollArea::eventFilter(watched, event);
}

int BandContainer::ContentWidth() const {
    const QWidget* inner = widget();
    return inner != nullptr ? std::max(contentWidth_, inner->minimumSizeHint().width()) : contentWidth_;
}

// The bar's width is added beside the content, never taken from it.
void BandContainer::FitWidth() {
    const QScrollBar* bar = verticalScrollBar();
    const int barWidth = bar->isVisibleTo(this) ? bar->sizeHint().width() : 0;
    const int width = ContentWidth() + barWidth;
    if (minimumWidth() != width || maximumWidth() != width) setFixedWidth(width);
}

void BandContainer::AddBand(Band* band) {
    // Keep the stretch last so the bands stay packed at the top.
    column_->insertWidget(column_->count() - 1, band);
}
