#include "app/main_window.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <optional>

#include "app/about_box.h"
#include "app/fonts.h"
#include "app/window_texts.h"
#include "network/cancellation.h"

TFMain::TFMain(QWidget* parent) : QMainWindow(parent), dialogs_(this) {
    InstallFontSubstitutions();
    setObjectName("TFMain");
    setWindowTitle(QString::fromLatin1(kMainCaptionPrefix) + QString::fromUtf8(kAuthorName));
    setFont(MsSansSerifFont(11));

    CreateActions();
    BuildLayout();
    CreateMenus();
    ConnectEvents();

    // Restored size and place; the window itself opens maximised.
    resize(1022, 713);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->availableGeometry();
        move(desktop.center() - QPoint(1022 / 2, 713 / 2));
    }
    setWindowState(windowState() | Qt::WindowMaximized);

    about_ = new TFAbout(this);
}

TFMain::~TFMain() = default;

void TFMain::RunCommand(const std::function<void()>& command) {
    std::optional<QString> failure;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        command();
    } catch (const nexorin::CommandCancelled&) {
        // Cancelled by the user: the command ends and says so.
        AppendOutput(kCancelledLine);
    } catch (...) {
        failure = CurrentExceptionMessage();
    }
    QApplication::restoreOverrideCursor();
    if (failure) errorBox_.Show(this, *failure);
}

void TFMain::acQuitExecute() { close(); }

void TFMain::acAboutExecute() {
    // Centre on the main window each time it is shown.
    about_->adjustSize();
    about_->move(frameGeometry().center() - about_->rect().center());
    about_->exec();
}
