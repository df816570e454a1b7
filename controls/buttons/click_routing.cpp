#include "controls/buttons/click_routing.h"

#include "engine/windows/cwpf_window_helper.h"

namespace KorvaneWpfControls {

void ReportClick(QObject* sender) {
    CWPFWindowHelper::instance().OnBtnClick(sender, nullptr);
}

void ReportRightButtonUp(QObject* sender) {
    CWPFWindowHelper::instance().OnMouseRightButtonUp(sender, nullptr);
}

} // namespace KorvaneWpfControls
