#pragma once
// What the command line's chart module needs to draw with Qt without a
// display: a QApplication on the offscreen platform, and Qt's own notes kept
// off standard error, where they would mix with the console lines.

#include <QApplication>
#include <QtGlobal>
#include <memory>

namespace nexorin::cli {

class QuietQtMessages {
public:
    QuietQtMessages();
    ~QuietQtMessages();
    QuietQtMessages(const QuietQtMessages&) = delete;
    QuietQtMessages& operator=(const QuietQtMessages&) = delete;

private:
    QtMessageHandler previous_;
};

// A QApplication on the offscreen platform, for as long as the drawing needs
// one; none when the process has one already. The pictures only ever go
// into files, so whatever platform the environment names (perhaps one
// without a display, on which Qt aborts) is not used.
std::unique_ptr<QApplication> OffscreenApplication();

}  // namespace nexorin::cli
