#include "app/fonts.h"

#include <QStringList>

void InstallFontSubstitutions() {
    static const bool installed = [] {
        QFont::insertSubstitutions("Arial", {"Liberation Sans", "Arimo", "DejaVu Sans"});
        QFont::insertSubstitutions("Courier New", {"Liberation Mono", "Cousine", "DejaVu Sans Mono"});
        // A small sans-serif of similar width to the classic dialog face.
        QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "DejaVu Sans"});
        return true;
    }();
    (void)installed;
}

namespace {
QFont Face(const char* family, int pixelSize, bool bold, QFont::StyleHint hint) {
    InstallFontSubstitutions();
    QFont font(QString::fromLatin1(family));
    font.setStyleHint(hint);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}
}  // namespace

QFont ArialFont(int pixelSize, bool bold) { return Face("Arial", pixelSize, bold, QFont::SansSerif); }
QFont CourierNewFont(int pixelSize) { return Face("Courier New", pixelSize, false, QFont::Monospace); }
QFont MsSansSerifFont(int pixelSize) { return Face("MS Sans Serif", pixelSize, false, QFont::SansSerif); }
