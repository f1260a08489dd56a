#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstring>

#include "app/error_box.h"
#include "app/main_window.h"
#include "app/window_texts.h"
#include "network/live_temporary_files.h"

int main(int argc, char* argv[]) {
    // Answered before any window system is needed, so it works without a display.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("%s %s\n", kApplicationTitle, NEXORIN_VERSION);
        return 0;
    }
    // Before anything can save, so no save runs without it.
    nexorin::InstallInterruptCleanup();
    QApplication application(argc, argv);
    QApplication::setApplicationName(kApplicationTitle);
    QApplication::setApplicationVersion(NEXORIN_VERSION);
    try {
        TFMain window;
        window.show();
        return QApplication::exec();
    } catch (...) {
        // The window could not be built: say why, then fail.
        ErrorBox().Show(nullptr, CurrentExceptionMessage());
        return 1;
    }
}
