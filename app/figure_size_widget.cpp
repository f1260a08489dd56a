/*
 * Lets the user choose between the charts' screen size and a size of their own, in millimetres or
 * pixels, plus a PNG resolution. The two side boxes hold numbers in shownUnit_, and ShowUnit
 * changes that unit together with their values, steps and bounds. While the box for the screen
 * size is ticked, the sides mirror screenSize_ and are disabled. Size and SetSize carry the choice
 * out of and into the widget.
 */
#include "app/figure_size_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <cmath>

namespace {
using nexorin::FigureUnit;

constexpr double kMillimetresPerPixel = nexorin::kMillimetresPerInch / nexorin::kScreenDpi;

double FromPixels(double pixels, FigureUnit unit) {
    return unit == FigureUnit::Millimetres ? pixels * kMillimetresPerPixel : pixels;
}

QDoubleSpinBox* SideBox(const char* name, QWidget* parent) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight);
    return box;
}
}  // namespace

FigureSizeWidget::FigureSizeWidget(QWidget* parent) : QWidget(parent) {
    setObjectName("figureSize");
    asOnScreen_ = new QCheckBox("As on screen", this);
    asOnScreen_->setObjectName("figureAsOnScreen");
    asOnScreen_->setChecked(true);
    width_ = SideBox("figureWidth", this);
    height_ = SideBox("figureHeight", this);
    unit_ = new QComboBox(this);
    unit_->setObjectName("figureUnit");
    // The unit travels as item data, so reading and finding an entry does not depend on its place
    // in the list.
    unit_->addItem("mm", static_cast<int>(FigureUnit::Millimetres));
    unit_->addItem("px", static_cast<int>(FigureUnit::Pixels));
    pngDpi_ = new QSpinBox(this);
    pngDpi_->setObjectName("figurePngDpi");
    pngDpi_->setRange(nexorin::kMinPngDpi, nexorin::kMaxPngDpi);
    pngDpi_->setValue(nexorin::kDefaultPngDpi);
    pngDpi_->setSuffix(" dpi");
    pngDpi_->setAlignment(Qt::AlignRight);

    auto* widthLabel = new QLabel("&Width:", this);
    auto* heightLabel = new QLabel("&Height:", this);
    auto* dpiLabel = new QLabel("PNG &resolution:", this);
    widthLabel->setBuddy(width_);
    heightLabel->setBuddy(height_);
    dpiLabel->setBuddy(pngDpi_);
    width_->setAccessibleName("Width");
    height_->setAccessibleName("Height");
    unit_->setAccessibleName("Unit");
    pngDpi_->setAccessibleName("PNG resolution");

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel("Figure size:", this), 0, 0);
    grid->addWidget(asOnScreen_, 0, 1, 1, 4);
    grid->addWidget(widthLabel, 1, 0);
    grid->addWidget(width_, 1, 1);
    grid->addWidget(heightLabel, 1, 2);
    grid->addWidget(height_, 1, 3);
    grid->addWidget(unit_, 1, 4);
    grid->addWidget(dpiLabel, 2, 0);
    grid->addWidget(pngDpi_, 2, 1);
    grid->setColumnStretch(5, 1);

    // The bounds and decimals are set before the first values go in, and the signals are connected
    // only afterwards, so building the widget does not trigger the handlers.
    ShowUnit(FigureUnit::Millimetres);
    unit_->setCurrentIndex(0);
    connect(unit_, &QComboBox::currentIndexChanged, this,
            [this] { ShowUnit(static_cast<FigureUnit>(unit_->currentData().toInt())); });
    connect(asOnScreen_, &QCheckBox::toggled, this, [this](bool onScreen) {
        // Ticking the box replaces the user's own sides with the last known screen size; unticking
        // leaves the shown numbers as a starting point.
        if (onScreen) SetScreenSize(screenSize_);
        UpdateEnabled();
    });
    SetScreenSize(screenSize_);
    UpdateEnabled();
}

// Converts the shown sides to another unit, with its own steps and bounds.
void FigureSizeWidget::ShowUnit(FigureUnit unit) {
    // FromPixels(1, unit) is the length of one pixel in that unit, so dividing by it gives pixels.
    // Both sides must be read before shownUnit_ changes and before the new decimals and range
    // round or clamp them.
    const double width = width_->value() / FromPixels(1, shownUnit_);
    const double height = height_->value() / FromPixels(1, shownUnit_);
    shownUnit_ = unit;
    const bool mm = unit == FigureUnit::Millimetres;
    for (QDoubleSpinBox* box : {width_, height_}) {
        box->setDecimals(mm ? 1 : 0);
        box->setSingleStep(mm ? 5 : 10);
        // Bounds are rounded inwards to a tenth, so none lies outside the pixel limits: a minimum
        // of 26.46 would become 26.5 and a maximum of 529.17 would become 529.1. The decimals are
        // set first because the box rounds its range to them.
        box->setRange(std::ceil(FromPixels(nexorin::kMinFigurePixels, unit) * 10) / 10,
                      std::floor(FromPixels(nexorin::kMaxFigurePixels, unit) * 10) / 10);
    }
    width_->setValue(FromPixels(width, unit));
    height_->setValue(FromPixels(height, unit));
}

// The resolution stays enabled in both modes, since Size passes it on either way.
void FigureSizeWidget::UpdateEnabled() {
    const bool own = !asOnScreen_->isChecked();
    width_->setEnabled(own);
    height_->setEnabled(own);
    unit_->setEnabled(own);
}

// The size is remembered even while the user's own is shown, ready for when the box is ticked
// again.
void FigureSizeWidget::SetScreenSize(QSize pixels) {
    screenSize_ = pixels;
    if (!asOnScreen_->isChecked()) return;
    width_->setValue(FromPixels(pixels.width(), shownUnit_));
    height_->setValue(FromPixels(pixels.height(), shownUnit_));
}

nexorin::FigureSize FigureSizeWidget::Size() const {
    nexorin::FigureSize size;
    size.pngDpi = pngDpi_->value();
    // In this mode only the resolution is filled in; the sides and the unit keep the defaults of
    // FigureSize.
    if (asOnScreen_->isChecked()) return size;
    size.width = width_->value();
    size.height = height_->value();
    size.unit = shownUnit_;
    return size;
}

void FigureSizeWidget::SetSize(const nexorin::FigureSize& size) {
    pngDpi_->setValue(size.pngDpi);
    asOnScreen_->setChecked(size.IsChartsOwn());
    if (size.IsChartsOwn()) return;
    // The unit goes first: a changed index runs ShowUnit, which converts the old sides and sets
    // the new bounds. Sides written earlier would be clamped to the old unit's range and then
    // converted.
    unit_->setCurrentIndex(unit_->findData(static_cast<int>(size.unit)));
    width_->setValue(size.width);
    height_->setValue(size.height);
}
