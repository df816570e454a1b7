/*
 * Gives the attached properties of edit box adorners their common steps: checking the target,
 * following its loading, making room for the adorner, running its actions and reporting them to a
 * mask window. The functions hold no state of their own; what must be remembered is stored on the
 * box.
 */
#include "controls/edit/edit_box_adorner_support.h"

#include "controls/edit/korvane_edit_box.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "platform/runtime/exceptions.h"
#include "services/diagnostics/exception_helper.h"
#include "services/utilities/korvane_logical_tree_helper.h"

#include <QMargins>

namespace WpfGuiHelpers::EditBoxAdornerSupport {

KorvaneWpfControls::KorvaneEditBox& RequireEditBox(ui::DependencyObject& element, const char* property) {
    auto* box = dynamic_cast<KorvaneWpfControls::KorvaneEditBox*>(&element);
    if (!box)
        throw runtime::ArgumentException(
            QStringLiteral("%1 supports on KorvaneEditBox based controls only").arg(QLatin1String(property)));
    return *box;
}

using KorvaneWpfControls::CTevMaskeWpfWindow;
using KorvaneWpfControls::KorvaneEditBox;

void OnEveryLoaded(KorvaneEditBox& box, const char* marker, const std::function<void()>& onLoaded) {
    // An unset property reads as false, so the first call subscribes. A later call with the same
    // marker adds no subscription: its `onLoaded` runs just once, below, if the box is loaded, and
    // the first handler stays the one followed.
    if (!box.property(marker).toBool()) {
        box.setProperty(marker, true);
        // The event belongs to the box, so the handler never outlives it.
        box.Loaded.Subscribe(onLoaded);
    }
    if (box.IsLoaded())
        onLoaded();
}

void SetRightPadding(KorvaneEditBox& box, int pixels) {
    QMargins margins = box.textMargins();
    // The right margin is replaced, not added to, so setting 20 twice leaves 20; the other margins
    // are kept.
    margins.setRight(pixels);
    box.setTextMargins(margins);
}

void Guarded(KorvaneEditBox&, const std::function<void()>& action) {
    try {
        action();
    } catch (...) {
        // The exception ends here, so callers cannot tell from the return whether the action
        // succeeded.
        ExceptionHelper::IterateExceptions(std::current_exception(), true, false);
    }
}

bool ReportToMask(KorvaneEditBox& box, int action) {
    CTevMaskeWpfWindow* window = KorvaneLogicalTreeHelper::FindParent<CTevMaskeWpfWindow>(&box);
    if (!window)
        return false;
    window->ReportLastActionData(&box, action);
    return true;
}

} // namespace WpfGuiHelpers::EditBoxAdornerSupport
