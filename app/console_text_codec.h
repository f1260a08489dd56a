#pragma once
// Console text as the logic sees it: 8-bit characters (Latin-1, so every byte
// survives a load and a save) with CR LF between lines. Qt strings from and
// for the user (the clipboard, typed keys) keep "\n" between lines.

#include <QString>
#include <string>
#include <string_view>

// Bytes with CR LF (or lone CR / LF) breaks to text with "\n" breaks.
QString ConsoleTextFromBytes(std::string_view bytes);

// Text to console bytes: every line break ("\n", "\r", "\r\n", U+2028,
// U+2029) becomes CR LF; characters beyond Latin-1 become "?".
std::string ConsoleBytesFromText(const QString& text);

// A text from the logic (labels, messages) as shown in a console line.
inline QString LogicText(const std::string& bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// A file name as the logic's file functions take it.
std::string LocalPath(const QString& fileName);
