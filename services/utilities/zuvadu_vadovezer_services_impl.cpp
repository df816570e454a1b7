/*
 * Supplies the control kit with icon images and the display's DPI. Both icon methods build a fresh
 * image, settle its size first and then pass it to one helper, which records the icon number on
 * the image and fetches the bitmap for that size and the host scale. The object holds no state, so
 * each call reads the scale anew.
 */
#include "services/utilities/zuvadu_vadovezer_services_impl.h"
#include "include/tevkor/icon_store.h"
#include "include/tevkor/resource_store.h"
#include "platform/ui/image.h"

#include <cmath>

namespace WpfGuiHelpers {

namespace {

constexpr double DotsPerInchAtScaleOne = 96.0;

// The pixel size to draw an icon at: the image's own width or height when set, else the default.
int IconSizeFor(const ui::Image& image) {
    // Width is tried before height, so an image with both set is drawn at its width. NaN, infinity
    // and values below 1 are passed over: width 0.5 with height 23.6 gives 24.
    for (const ui::Property<double>* size :
         {&ui::FrameworkElement::WidthProperty, &ui::FrameworkElement::HeightProperty}) {
        const double value = image.GetValue(*size);
        if (std::isfinite(value) && value >= 1)
            return int(std::lround(value));
    }
    return ZuvaduVadovezerServicesImpl::DefaultIconSize;
}

void ShowIcon(ui::Image& image, int id) {
    image.setProperty(ZuvaduVadovezerServicesImpl::IconNumberProperty, id);
    const QImage icon = IconStore_GetIcon(id, IconSizeFor(image), GetDpiScale(false));
    // A null icon becomes an empty QVariant, so the image shows no picture instead of holding a
    // null one.
    image.SetValue(ui::Image::SourceProperty, icon.isNull() ? QVariant() : QVariant(icon));
}

} // namespace

void ZuvaduVadovezerServicesImpl::Install() {
    ControlKit_SetServices(std::make_shared<ZuvaduVadovezerServicesImpl>());
}

std::unique_ptr<ui::Image> ZuvaduVadovezerServicesImpl::GetKorvaneIcon(int id) {
    auto image = std::make_unique<ui::Image>();
    ShowIcon(*image, id);
    return image;
}

std::unique_ptr<ui::Image> ZuvaduVadovezerServicesImpl::RebuildKorvaneIcon(const ui::Image& image, int id) {
    auto rebuilt = std::make_unique<ui::Image>();
    // The size must be copied before ShowIcon runs, since the bitmap is fetched for the width or
    // height found at that moment.
    rebuilt->SetValue(ui::FrameworkElement::WidthProperty,
                      image.GetValue(ui::FrameworkElement::WidthProperty));
    rebuilt->SetValue(ui::FrameworkElement::HeightProperty,
                      image.GetValue(ui::FrameworkElement::HeightProperty));
    rebuilt->SetValue(ui::FrameworkElement::IsEnabledProperty,
                      image.GetValue(ui::FrameworkElement::IsEnabledProperty));
    ShowIcon(*rebuilt, id);
    return rebuilt;
}

double ZuvaduVadovezerServicesImpl::GetCurrentDPISetting() {
    // A scale of 1.25 gives 120 DPI.
    return GetDpiScale(false) * DotsPerInchAtScaleOne;
}

double ZuvaduVadovezerServicesImpl::GetCurrentDPIScaling() {
    return GetDpiScale(false);
}

} // namespace WpfGuiHelpers
