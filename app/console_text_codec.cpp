#include "app/console_text_codec.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTextDocument>

QString ConsoleTextFromBytes(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c == '\r') {
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            text.append(u'\n');
        } else {
            text.append(QChar(c));
        }
    }
    return text;
}

std::string ConsoleBytes(const QPlainTextEdit& console) {
    // toRawText keeps every character as stored (toPlainText would turn a
    // no-break space into a blank); blocks are separated by U+2029.
    const QString raw = console.document()->toRawText();
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(raw.size()) + static_cast<std::size_t>(console.blockCount()));
    for (const QChar c : raw) {
        const char16_t u = c.unicode();
        if (u == QChar::ParagraphSeparator || u == QChar::LineSeparator || u == u'\n') {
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
