#pragma once
// Reading a file for the input console: its bytes with every line break (CR
// LF, lone CR, lone LF) made CR LF, in a store of the text's size with a
// little room behind it for editing. The file is read once; only a text whose
// added CRs outgrow that room is measured and read a second time, so no text
// is ever held twice.

#include <optional>
#include <string>
#include <string_view>

// The file's text, or nothing when it equals current. Throws Error "Cannot
// open file <path>" when the file cannot be read and "Text exceeds memo
// capacity" when its text does not fit into a console.
std::optional<std::string> ReadConsoleFile(const std::string& path, std::string_view current);

// Makes every line break CR LF in place, growing the text by one byte for
// each lone CR or LF.
void NormalizeLineBreaksInPlace(std::string& text);
