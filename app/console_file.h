#pragma once
// Reading a file for the input console: its bytes with every line break (CR
// LF, lone CR, lone LF) made CR LF, read straight into the store the console
// keeps, with room behind them for editing.

#include <string>

// Throws Error "Cannot open file <path>" when the file cannot be read and
// "Text exceeds memo capacity" when its text does not fit into a console.
std::string ReadConsoleFile(const std::string& path);

// Makes every line break CR LF in place, growing the text by one byte for
// each lone CR or LF.
void NormalizeLineBreaksInPlace(std::string& text);
