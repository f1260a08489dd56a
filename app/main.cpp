#include <QApplication>
#include <QMessageBox>

#include "app/error_box.h"
#include "app/main_window.h"
#include "app/window_texts.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(kApplicationTitle);
    try {
        TFMain window;
        window.show();
        return QApplication::exec();
    } catch (...) {
        ErrorBox().Show(nullptr, CurrentExceptionMessage());
        return 0;
    }
}
