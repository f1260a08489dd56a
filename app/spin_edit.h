#pragma once
// A numeric spin edit whose value is a real number. Typing past the range is
// allowed for a moment and then cropped to the nearest limit: either only
// when the editor loses focus, or at once as well.

#include <QDoubleSpinBox>

class SpinEdit : public QDoubleSpinBox {
    Q_OBJECT
public:
    enum class Crop { OnFocusLoss, OnChangeAndFocusLoss };

    SpinEdit(double minimum, double maximum, double step, double value, int decimals, Crop crop,
             QWidget* parent = nullptr);

    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;

private:
    // The typed text as a number, or false when it is not one (yet).
    bool Parse(const QString& text, double* value) const;
    void CropTypedValue();

    Crop crop_;
};
