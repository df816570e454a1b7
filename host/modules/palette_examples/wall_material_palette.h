#pragma once

#include "bars/palettes/korvane_palette_content_base.h"

class QListWidget;

namespace Korvane::PaletteExamples {

// The wall palette's child page: the material of the wall's layers.
class WallMaterialPalette : public WpfGuiHelpers::KorvanePaletteContentBase {
    Q_OBJECT
    Q_PROPERTY(QString Material READ Material)
public:
    explicit WallMaterialPalette(QWidget* parent = nullptr);

    QString GuiObjectCodeName() const override { return QStringLiteral("WallMaterial"); }
    QString Material() const;
    QListWidget* List() const { return m_list; }

private:
    QListWidget* m_list = nullptr;
};

} // namespace Korvane::PaletteExamples
