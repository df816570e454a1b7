#pragma once

#include "include/formloom/formloom_export.h"
#include "include/tevkor/control_kit.h"

namespace WpfGuiHelpers {

// The framework's services to the host's control kit: icons from the host icon store, drawn for the
// display's scale, and the display's DPI. Start-up installs one (Install).
class FORMLOOM_EXPORT ZuvaduVadovezerServicesImpl : public IZuvaduVadovezerServices {
public:
    // The size an icon gets when the image asks for none.
    static constexpr int DefaultIconSize = 16;
    // The dynamic property of the image that holds its icon number.
    static constexpr const char* IconNumberProperty = "IconNumber";

    // Installs a new services object into the control kit.
    static void Install();

    // A new image with the icon number set and the icon drawn at the default size.
    std::unique_ptr<ui::Image> GetKorvaneIcon(int id) override;
    // A new image with the icon number set, taking width, height and enabled state from `image`.
    std::unique_ptr<ui::Image> RebuildKorvaneIcon(const ui::Image& image, int id) override;
    // The host scale factor × 96.
    double GetCurrentDPISetting() override;
    // The host scale factor.
    double GetCurrentDPIScaling() override;
};

} // namespace WpfGuiHelpers
