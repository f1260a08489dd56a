/*
 * Converts between console bytes and Qt text, one character per byte with the same code, while
 * folding every kind of line break into the form the other side uses.
 */
#include "app/console_text_codec.h"

#include <QFile>

QString ConsoleTextFromBytes(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c == '\r') {
            // Skipping the LF makes the pair one break: "a\r\n\nb" becomes "a\n\nb".
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            text.append(u'\n');
        } else {
            text.append(QChar(c));
        }
    }
    return text;
}

std::string ConsoleBytesFromText(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u == u'\r') {
            if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            bytes += "\r\n";
        } else if (u == u'\n' || u == QChar::ParagraphSeparator || u == QChar::LineSeparator) {
            bytes += "\r\n";
        } else if (u <= 0xFF) {
            bytes += static_cast<char>(u);
        } else {
            bytes += '?';
        }
    }
    return bytes;
}

std::string LocalPath(const QString& fileName) { return QFile::encodeName(fileName).toStdString(); }
