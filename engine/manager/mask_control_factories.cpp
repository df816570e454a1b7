#include "engine/manager/mask_control_factories.h"

#include "controls/buttons/korvane_button.h"
#include "controls/wrapped/korvane_check_box.h"
#include "controls/wrapped/korvane_label.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "include/formloom/korwen_dlg_item_template.h"

#include <array>
#include <utility>

namespace KorvaneWpfControls {

namespace {

QString ItemText(const KORWEN_DlgItemTemplate& item) {
    return QString::fromStdWString(item.Text);
}

QWidget* MakeButton(const KORWEN_DlgItemTemplate& item) {
    auto* button = new KorvaneButton;
    CTevMaskeWpfWindow::AssignData(button, &item);
    button->SetContent(ItemText(item));
    return button;
}

QWidget* MakeCheckBox(const KORWEN_DlgItemTemplate& item) {
    auto* box = new KorvaneCheckBox;
    CTevMaskeWpfWindow::AssignData(box, &item);
    box->SetContent(ItemText(item));
    return box;
}

QWidget* MakeLabel(const KORWEN_DlgItemTemplate& item) {
    auto* label = new KorvaneLabel;
    CTevMaskeWpfWindow::AssignData(label, &item);
    label->setText(ItemText(item));
    return label;
}

// Which control each legacy item type becomes.
constexpr std::array<std::pair<KorWEN_TypeItem, MaskControlFactory>, 3> kFactories{{
    {KorWEN_TypeItem::Button, &MakeButton},
    {KorWEN_TypeItem::Checkbox, &MakeCheckBox},
    {KorWEN_TypeItem::Static, &MakeLabel},
}};

} // namespace

MaskControlFactory MaskControlFactoryFor(KorWEN_TypeItem type) {
    for (const auto& [kind, factory] : kFactories)
        if (kind == type)
            return factory;
    return nullptr;
}

} // namespace KorvaneWpfControls
