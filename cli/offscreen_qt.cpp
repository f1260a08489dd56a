#include "cli/offscreen_qt.h"

#include <cstdio>

namespace nexorin::cli {

namespace {
void Handle(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}
}  // namespace

QuietQtMessages::QuietQtMessages() : previous_(qInstallMessageHandler(&Handle)) {}

QuietQtMessages::~QuietQtMessages() { qInstallMessageHandler(previous_); }

std::unique_ptr<QApplication> OffscreenApplication() {
    if (QCoreApplication::instance() != nullptr) return nullptr;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "nexorin-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

}  // namespace nexorin::cli
