/*
 * Builds the material page, a list of five fixed materials whose current row is the page's answer.
 */
#include "host/modules/palette_examples/wall_material_palette.h"

#include "services/localization/localize_extension.h"

#include <QListWidget>
#include <QVBoxLayout>

namespace Korvane::PaletteExamples {

namespace {
// The page's title in the host's text table.
constexpr quint32 TitleText = 72000607;
} // namespace

WallMaterialPalette::WallMaterialPalette(QWidget* parent) : KorvanePaletteContentBase(parent) {
    PaletteTitle = WpfGuiHelpers::LocalizeExtension::GetKorvplotText(TitleText);
    HelpId = 31002;
    HasStandardDialogBar = false;
    IsAnimationDisabled = true;
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("materials"));
    m_list->addItems({tr("Masonry"), tr("Reinforced concrete"), tr("Timber frame"), tr("Sand-lime brick"),
                      tr("Aerated concrete")});
    // With a row chosen from the start, Material has an answer before the user clicks.
    m_list->setCurrentRow(0);
    SetContent(m_list);
}

// Returns the translated text as shown, so it varies with the language; without a current row it
// is empty.
QString WallMaterialPalette::Material() const {
    return m_list->currentItem() ? m_list->currentItem()->text() : QString();
}

} // namespace Korvane::PaletteExamples
