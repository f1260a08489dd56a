/*
 * Turns a caught exception into readable text and shows a message in a modal error box. The text
 * is picked by exception type, and the box runs through the runner if one is set.
 */
#include "app/error_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QStringDecoder>
#include <new>

#include "app/window_texts.h"
#include "network/errors.h"

QString ErrorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > QChar(u'.')) return message + u'.';
    return message;
}

namespace {
// Messages carry file names as the file system spells them (UTF-8 here);
// anything else is shown byte for byte.
QString MessageText(const char* bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(QByteArrayView(bytes));
    // The conversion to QString above is what runs the decoder, so its error state can only be
    // asked afterwards.
    if (decoder.hasError()) return QString::fromLatin1(bytes);
    return text;
}
}  // namespace

QString CurrentExceptionMessage() {
    try {
        // Rethrowing lets the handlers below sort by type; with no exception in flight it would
        // end the program.
        throw;
    } catch (const nexorin::Error& error) {
        return MessageText(error.what());
    } catch (const std::bad_alloc&) {
        // bad_alloc derives from std::exception, so its handler has to come before the general
        // one.
        return QString::fromLatin1(nexorin::OutOfMemoryError().what());
    } catch (const std::exception& error) {
        return MessageText(error.what());
    } catch (...) {
        return QString();
    }
}

void ErrorBox::Show(QWidget* parent, const QString& message) const {
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(kApplicationTitle), ErrorBoxText(message),
                    QMessageBox::Ok, parent);
    box.setObjectName("ErrorBox");
    if (runner_) {
        runner_(box);
    } else {
        box.exec();
    }
}
