#pragma once
// The About box: title, credits and a CONTINUE button that closes it.

#include <QDialog>

class TFAbout : public QDialog {
    Q_OBJECT
public:
    explicit TFAbout(QWidget* parent = nullptr);
};
