#pragma once

#include <functional>

namespace KorvaneWpfControls {
class KorvaneEditBox;
}
namespace ui {
class DependencyObject;
}

namespace WpfGuiHelpers::EditBoxAdornerSupport {

// The edit box an adorner's attached property `property` ("Owner.Property") is set on; throws
// runtime::ArgumentException for any other element.
KorvaneWpfControls::KorvaneEditBox& RequireEditBox(ui::DependencyObject& element, const char* property);
// Runs `onLoaded` at every Loaded of `box` from now on, and at once when it is loaded already. `marker`
// names the subscription, so a box that is attached again is not followed twice.
void OnEveryLoaded(KorvaneWpfControls::KorvaneEditBox& box, const char* marker,
                   const std::function<void()>& onLoaded);
// Keeps the text clear of an adorner `pixels` wide at the right end (0 gives the room back).
void SetRightPadding(KorvaneWpfControls::KorvaneEditBox& box, int pixels);
// Runs a user action of an adorner; what it throws is reported and goes no further.
void Guarded(KorvaneWpfControls::KorvaneEditBox& box, const std::function<void()>& action);
// Inside a legacy mask window: queues an action record of `action` for the box and wakes the waiting
// native code, then true. Outside one: false.
bool ReportToMask(KorvaneWpfControls::KorvaneEditBox& box, int action);

} // namespace WpfGuiHelpers::EditBoxAdornerSupport
