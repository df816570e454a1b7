/*
 * Shows one font attribute as an icon and a tool tip on a toggle. Static lookups turn language and
 * attribute into table entries, and Show puts the results on the inner image and the button. The
 * constructor and SetFontAttrib both end in Show.
 */
#include "controls/buttons/korvane_font_attribs_button.h"

#include "controls/buttons/button_content.h"
#include "controls/pictures/korvane_image.h"
#include "legacy/forwarders/language_forwarder.h"

#include <array>

namespace KorvaneWpfControls {

namespace {

constexpr int IconPadding = 2;
constexpr double IconSize = 16;
constexpr int LanguageRows = 4;

// Icons by language row and attribute (bold, italic, underline, strikethrough); the last row serves every
// other language.
constexpr std::array<std::array<int, 4>, LanguageRows + 1> Icons{{{15177, 15195, 15203, 15187},
                                                                  {15179, 15197, 15205, 15189},
                                                                  {15181, 15199, 15207, 15191},
                                                                  {15183, 15201, 15209, 15193},
                                                                  {15015, 11109, 10903, 15017}}};
constexpr std::array<int, 4> ToolTips{1800525, 302021, 1800537, 1800526};

} // namespace

KorvaneFontAttribsButton::KorvaneFontAttribsButton(QWidget* parent) : ui::ToggleButton(parent) {
    auto image = std::make_unique<KorvaneImage>();
    image->SetValue(KorvaneImage::WidthProperty, IconSize);
    image->SetValue(KorvaneImage::HeightProperty, IconSize);
    // Taken before the move, which hands the image to the button's content. Show writes through
    // this pointer, so it must be set first.
    m_image = image.get();
    SetButtonContentWidget(*this, std::move(image), IconPadding);
    Show();
}

int KorvaneFontAttribsButton::IconFor(int language, FontAttrib_Type attrib) {
    // Language 2 uses row 2, while -1 or 4 use row 4, the shared last row.
    const int row = language >= 0 && language < LanguageRows ? language : LanguageRows;
    const int column = int(attrib);
    // Language 1 with Underline reads row 1, column 2: 15205. A value cast from outside the enum
    // gives 0 instead of reading past the row.
    return column >= 0 && column < 4 ? Icons[row][column] : 0;
}

int KorvaneFontAttribsButton::ToolTipTextIdFor(FontAttrib_Type attrib) {
    const int column = int(attrib);
    return column >= 0 && column < 4 ? ToolTips[column] : 0;
}

void KorvaneFontAttribsButton::SetFontAttrib(FontAttrib_Type attrib) {
    m_attrib = attrib;
    Show();
}

void KorvaneFontAttribsButton::Show() {
    // The language is asked for on each call, so a changed host language appears with the next
    // SetFontAttrib.
    m_image->SetValue(KorvaneImage::TevBitmapIdProperty,
                      IconFor(NativeCallForwarders::LanguageForwarder().GetLanguage(), m_attrib));
    SetValue(ToolTipProperty, LocalizedPlainText(ToolTipTextIdFor(m_attrib)));
}

QSize KorvaneFontAttribsButton::sizeHint() const {
    return ButtonSizeForContent(*this, QSize(0, 0));
}

} // namespace KorvaneWpfControls
