#pragma once
// The window's typefaces by their usual names, with metric-compatible
// substitutes where those faces are not installed.

#include <QFont>

// Registers the substitutes once; later calls do nothing.
void InstallFontSubstitutions();

QFont ArialFont(int pixelSize, bool bold);
QFont CourierNewFont(int pixelSize);
QFont MsSansSerifFont(int pixelSize);
