#pragma once
// Console text as the logic sees it: 8-bit characters (Latin-1, so every byte
// survives a load and a save) with CR LF between lines. The text widgets keep
// "\n" between lines.

#include <QString>
#include <string>
#include <string_view>

class QPlainTextEdit;

// Bytes with CR LF (or lone CR / LF) breaks to the text a console shows.
QString ConsoleTextFromBytes(std::string_view bytes);

// A console's whole text as bytes with CR LF between lines and nothing added
// at the end. Characters beyond Latin-1 become "?".
std::string ConsoleBytes(const QPlainTextEdit& console);

// A text from the logic (labels, messages) as shown in a console line.
inline QString LogicText(const std::string& bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// A file name as the logic's file functions take it.
std::string LocalPath(const QString& fileName);
