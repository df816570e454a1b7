#pragma once

#include "controls/lists/korvane_items_control_owner_draw_item.h"

#include <QColor>

namespace KorvaneWpfControls {

// A filling number, drawn as the host's filling rectangle; a texture filling may show its colour or, when
// its picture is unknown, a placeholder icon.
class FORMLOOM_EXPORT KorvaneItemsControlFillingItem : public KorvaneItemsControlOwnerDrawItem {
public:
    using KorvaneItemsControlOwnerDrawItem::KorvaneItemsControlOwnerDrawItem;

    // Whether the texture colour rectangle is shown.
    bool ShowTextureColor() const { return m_showTexture; }
    void SetShowTextureColor(bool show);
    const QColor& TextureColorFill() const { return m_textureColor; }
    void SetTextureColorFill(const QColor& color);
    bool UnknownBitmap() const { return m_unknownBitmap; }
    void SetUnknownBitmap(bool unknown);

    bool DrawItem(win::HDC dc, int width, int height, KorvaneImage* target) override;
    QString GetDataTemplateName() const override;

private:
    bool m_showTexture = false;
    QColor m_textureColor;
    bool m_unknownBitmap = false;
};

} // namespace KorvaneWpfControls
