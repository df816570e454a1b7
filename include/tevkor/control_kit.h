#pragma once

#include "include/tevkor/tevkor_export.h"
#include "platform/ui/binding.h"

#include <memory>

namespace ui {
class Image;
}

// The host's control kit: what its controls ask of the framework that runs them.

// The framework's services to the control kit: icons by host icon number and the display's DPI.
class TEVKOR_EXPORT IZuvaduVadovezerServices {
public:
    virtual ~IZuvaduVadovezerServices() = default;
    // A new image showing icon `id`; the caller owns it.
    virtual std::unique_ptr<ui::Image> GetKorvaneIcon(int id) = 0;
    // A new image showing icon `id` with the size and enabled state of `image`.
    virtual std::unique_ptr<ui::Image> RebuildKorvaneIcon(const ui::Image& image, int id) = 0;
    // Dots per inch of the display (96 at scale 1).
    virtual double GetCurrentDPISetting() = 0;
    // The display's scale factor (1 at 96 dots per inch).
    virtual double GetCurrentDPIScaling() = 0;
};

// Installs the services object (the framework does at start-up) and returns the one it replaces.
TEVKOR_EXPORT std::shared_ptr<IZuvaduVadovezerServices>
ControlKit_SetServices(std::shared_ptr<IZuvaduVadovezerServices> services);
// The installed services object; null before start-up.
TEVKOR_EXPORT std::shared_ptr<IZuvaduVadovezerServices> ControlKit_Services();

// The control kit's bool-to-visibility converter: true shows, false collapses (a null value collapses).
// The way back gives true for a visible element.
class TEVKOR_EXPORT VisibilityConverter : public ui::IValueConverter {
public:
    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                     const QLocale& culture) const override;
    QVariant ConvertBack(const QVariant& value, QMetaType sourceType, const QVariant& parameter,
                         const QLocale& culture) const override;
};

class QComboBox;

// The control kit's behaviour for combo boxes that start a command: once the user's choice has been
// reported, the combo shows no selection again, so that the same entry can be chosen once more.
class TEVKOR_EXPORT ComboSelectionResetBehavior {
public:
    static bool GetIsComboAttached(const QComboBox* combo);
    // Attaches or detaches the behaviour; nothing for null.
    static void SetIsComboAttached(QComboBox* combo, bool attached);
};
