#pragma once
// The one box that shows an error which ended a command: captioned with the
// application's title, stop icon, OK. Tests replace how the box is run.

#include <QString>
#include <exception>
#include <functional>

class QMessageBox;
class QWidget;

// The message as the box shows it: a full stop is appended when the last
// character sorts after "." (so "...given!" and "...even." stay as they are).
QString ErrorBoxText(const QString& message);

// The message of the exception being handled; call only inside a catch block.
// Out of memory is reported as such; a foreign object gives an empty message.
QString CurrentExceptionMessage();

class ErrorBox {
public:
    using Runner = std::function<void(QMessageBox&)>;

    // Shows the box modally over parent and returns when it is closed.
    void Show(QWidget* parent, const QString& message) const;

    // Replaces exec(); a null runner restores it.
    void SetRunner(Runner runner) { runner_ = std::move(runner); }

private:
    Runner runner_;
};
