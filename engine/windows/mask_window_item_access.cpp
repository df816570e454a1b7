#include "engine/windows/mask_window_item_access.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "engine/windows/i_mask_window_hooks.h"

#include "include/formloom/korwen_dlg_item_template.h"

#include "platform/ui/framework_element.h"

#include <mutex>

namespace KorvaneWpfControls {

CTevMaskeWpfWindow* MaskWindowItemAccess::WindowOf(QWidget& control) {
    ui::FrameworkElement* element = ui::FrameworkElement::From(&control);
    while (element && element->LogicalParent())
        element = element->LogicalParent();
    return element ? qobject_cast<CTevMaskeWpfWindow*>(element->Widget()) : nullptr;
}

bool MaskWindowItemAccess::UpdateControl(QWidget& control, KORWEN_DlgItemTemplate& record) {
    CTevMaskeWpfWindow* window = WindowOf(control);
    return window && window->SetStateItemKorWenDialog(&record) == 1;
}

double MaskWindowItemAccess::GetItemValue(QWidget& control) {
    CTevMaskeWpfWindow* window = WindowOf(control);
    return window ? IMaskWindowHooks::Current().GetItemValue(*window, control) : 0.0;
}

QString MaskWindowItemAccess::GetItemText(QWidget& control) {
    CTevMaskeWpfWindow* window = WindowOf(control);
    return window ? IMaskWindowHooks::Current().GetItemText(*window, control) : QString();
}

void MaskWindowItemAccess::EnsureInstalled() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (!NativeCallForwarders::MaskItemAccess())
            NativeCallForwarders::SetMaskItemAccess(std::make_shared<MaskWindowItemAccess>());
    });
}

} // namespace KorvaneWpfControls
