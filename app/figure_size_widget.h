#pragma once
// The choice of a picture's size: as on screen (the default, which draws the
// chart as it is shown), or a width and height in millimetres or pixels; and
// the resolution of a PNG. It sits in the Save Chart As... dialog and can go
// into any other dialog that saves a picture.

#include <QSize>
#include <QWidget>

#include "stats/figure_size.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QSpinBox;

class FigureSizeWidget : public QWidget {
    Q_OBJECT
public:
    explicit FigureSizeWidget(QWidget* parent = nullptr);

    // The size as on screen, shown while "As on screen" is ticked and offered
    // as the starting point of a size of one's own.
    void SetScreenSize(QSize pixels);

    // The size chosen; a picture as on screen has no width or height of its own.
    nexorin::FigureSize Size() const;
    // Sets the controls from a size (a size with no sides: as on screen).
    void SetSize(const nexorin::FigureSize& size);

private:
    void ShowUnit(nexorin::FigureUnit unit);
    void UpdateEnabled();

    QCheckBox* asOnScreen_;
    QDoubleSpinBox* width_;
    QDoubleSpinBox* height_;
    QComboBox* unit_;
    QSpinBox* pngDpi_;
    QSize screenSize_{1000, 700};
    nexorin::FigureUnit shownUnit_ = nexorin::FigureUnit::Pixels;
};
