/*
 * Measures a reference character once and caches its width, and copies strings into C heap memory
 * for native callers. The cache has no lock, and a later change of the default font does not alter
 * the value.
 */
#include "services/localization/text_tools.h"

#include <QFontMetricsF>
#include <QWidget>

#include <cstdlib>

namespace WpfGuiHelpers {

std::optional<double> TextTools::s_standardCharWidth;

namespace {

constexpr QStringView StandardChar = u"8";

} // namespace

double TextTools::StandardCharWidth() {
    if (!s_standardCharWidth) {
        const QWidget window; // never shown: only its default font is wanted
        s_standardCharWidth = QFontMetricsF(window.font()).horizontalAdvance(StandardChar.toString());
    }
    return *s_standardCharWidth;
}

wchar_t* TextTools::convertStringToLPCTSTR(const QString& text) {
    const std::wstring wide = text.toStdWString();
    // One element more than the text, since wstring::copy writes no terminator. A failed
    // allocation returns null, which callers must expect.
    auto* copy = static_cast<wchar_t*>(std::malloc((wide.size() + 1) * sizeof(wchar_t)));
    if (!copy)
        return nullptr;
    wide.copy(copy, wide.size());
    copy[wide.size()] = L'\0';
    return copy;
}

wchar_t* TextTools::convertStringToWchar(const QString& text) {
    return convertStringToLPCTSTR(text);
}

} // namespace WpfGuiHelpers
