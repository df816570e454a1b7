#pragma once

#include "include/formloom/formloom_export.h"

#include "platform/ui/toggle_button.h"

namespace KorvaneWpfControls {

class KorvaneImage;

// A toggle for one font attribute (bold, italic, underline, strikethrough) whose icon follows the host's
// language, since the letters on it differ by language. Its clicks are not reported to legacy masks.
class FORMLOOM_EXPORT KorvaneFontAttribsButton : public ui::ToggleButton {
    Q_OBJECT
    Q_PROPERTY(FontAttrib_Type FontAttrib READ FontAttrib WRITE SetFontAttrib)
public:
    enum class FontAttrib_Type { Bold = 0, Italic = 1, Underline = 2, Strikethrough = 3 };
    Q_ENUM(FontAttrib_Type)

    explicit KorvaneFontAttribsButton(QWidget* parent = nullptr);

    FontAttrib_Type FontAttrib() const { return m_attrib; }
    // Shows the attribute's icon for the current host language, and its tool tip.
    void SetFontAttrib(FontAttrib_Type attrib);

    // The icon of an attribute for a host language number; numbers outside 0 to 3 take the last row.
    static int IconFor(int language, FontAttrib_Type attrib);
    // The tool tip text id of an attribute.
    static int ToolTipTextIdFor(FontAttrib_Type attrib);

    KorvaneImage* InnerImage() const { return m_image; }
    QSize sizeHint() const override;

private:
    void Show();

    FontAttrib_Type m_attrib = FontAttrib_Type::Bold;
    KorvaneImage* m_image = nullptr;
};

} // namespace KorvaneWpfControls
