/*
 * Grades, repairs and crops what is typed into the spin box. validate, fixup and CropTypedValue
 * all read the text through Parse, so they agree on what counts as a number. validate lets an
 * unfinished or out-of-range entry stand as Intermediate, and fixup later turns such text into a
 * value within the range.
 */
#include "app/spin_edit.h"

#include <QLineEdit>
#include <QLocale>
#include <algorithm>

SpinEdit::SpinEdit(double minimum, double maximum, double step, double value, int decimals, Crop crop, QWidget* parent)
    : QDoubleSpinBox(parent), crop_(crop) {
    // The decimal point is always ".", whatever the desktop's locale.
    setLocale(QLocale::c());
    // Decimals come first because the range and value are rounded to them, and the range precedes
    // the value because setValue clamps to it.
    setDecimals(decimals);
    setRange(minimum, maximum);
    setSingleStep(step);
    setValue(value);
    setAlignment(Qt::AlignCenter);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    setContextMenuPolicy(Qt::NoContextMenu);
    lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
    // textEdited reports only the user's edits, so the setText in CropTypedValue does not call it
    // again.
    if (crop_ == Crop::OnChangeAndFocusLoss) {
        connect(lineEdit(), &QLineEdit::textEdited, this, &SpinEdit::CropTypedValue);
    }
}

bool SpinEdit::Parse(const QString& text, double* value) const {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return false;
    const qsizetype point = trimmed.indexOf(u'.');
    // With 2 decimals, "1.25" has 4 - 1 - 1 = 2 digits after the point and passes; "1.250" has 3
    // and fails.
    if (point >= 0 && (decimals() == 0 || trimmed.size() - point - 1 > decimals())) return false;
    bool ok = false;
    const double parsed = QLocale::c().toDouble(trimmed, &ok);
    if (ok) *value = parsed;
    return ok;
}

QValidator::State SpinEdit::validate(QString& text, int& /*pos*/) const {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed == u"-" || trimmed == u"." || trimmed == u"-.") {
        return QValidator::Intermediate;
    }
    double parsed = 0;
    if (!Parse(trimmed, &parsed)) {
        // A trailing point may still be completed with digits.
        if (decimals() > 0 && trimmed.endsWith(u'.') && Parse(trimmed.chopped(1), &parsed)) {
            return QValidator::Intermediate;
        }
        return QValidator::Invalid;
    }
    // Invalid would block the keystroke: with a minimum of 10, "5" must be allowed on the way to
    // "50".
    if (parsed < minimum() || parsed > maximum()) return QValidator::Intermediate;
    return QValidator::Acceptable;
}

void SpinEdit::fixup(QString& text) const {
    double parsed = 0;
    if (Parse(text, &parsed)) {
        text = textFromValue(std::clamp(parsed, minimum(), maximum()));
    } else {
        // Text that is no number gives way to the current value.
        text = textFromValue(value());
    }
}

void SpinEdit::CropTypedValue() {
    double parsed = 0;
    if (!Parse(lineEdit()->text(), &parsed)) return;
    if (parsed < minimum() || parsed > maximum()) {
        setValue(std::clamp(parsed, minimum(), maximum()));
        lineEdit()->setText(textFromValue(value()));
    }
}
