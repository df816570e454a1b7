#pragma once

#include "include/formloom/formloom_export.h"

#include "platform/ui/event.h"
#include "platform/win/types.h"

#include <QMetaType>

namespace KorvaneWpfControls {
class KorvaneImage;
}

namespace WpfGuiHelpers {

// Owner-draw contract of the picture element. The image hands a memory device context with a selected
// 32-bit bitmap of `width` x `height` pixels, already filled with the key colour; whatever still has the
// key colour afterwards stays transparent.
class FORMLOOM_EXPORT IKorvaneImageDrawer {
public:
    virtual ~IKorvaneImageDrawer();
    // Paints the picture; true to show it, false to keep the image's previous picture.
    virtual bool DrawItem(win::HDC dc, int width, int height, KorvaneWpfControls::KorvaneImage* target) = 0;
    // Whether a disabled image greys the drawn picture in a checkerboard (resource previews of lists do).
    virtual bool WantsDisabledEffect() const { return false; }
    // Raised when the picture must be painted again; an image listens while this is its drawer.
    ui::Event<> VisualAspectsChanged;
};

} // namespace WpfGuiHelpers

Q_DECLARE_METATYPE(WpfGuiHelpers::IKorvaneImageDrawer*)
