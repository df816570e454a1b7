#pragma once

#include "include/formloom/formloom_export.h"

#include "platform/ui/dependency_property.h"

#include <QObject>
#include <QString>

namespace ui {
class DependencyObject;
}

namespace KorvaneWpfControls {

// The legacy identity of a control inside a mask window, as attached properties: the Ablauf and Bereich
// numbers by which native code names the control, and the raw image bytes of an image item. Controls,
// visitors and the mask window all read them here; the numbers compare in their low 16 bits.
class FORMLOOM_EXPORT TevMaskeControlIdentity {
    Q_GADGET
public:
    // Bereich of a dialog-frame button; its Ablauf is the button id.
    static constexpr int FrameButtonBereich = 65535;

    static const ui::Property<int> AblaufNumProperty;
    static const ui::Property<int> BereichNumProperty;
    // Raw image bytes in Base64; empty when none.
    static const ui::Property<QString> TevBinaryDataProperty;

    // The getters answer 0 (or an empty text) and the setters do nothing for a null control.
    static int GetAblaufNum(const ui::DependencyObject* control);
    static void SetAblaufNum(ui::DependencyObject* control, int value);
    static int GetBereichNum(const ui::DependencyObject* control);
    static void SetBereichNum(ui::DependencyObject* control, int value);
    static QString GetTevBinaryData(const ui::DependencyObject* control);
    static void SetTevBinaryData(ui::DependencyObject* control, const QString& base64);

    // "{class}_{Ablauf}_{Bereich}", the UI-automation id of a legacy control; empty for null.
    static QString CreateAutomationIdText(const QObject* control);
};

} // namespace KorvaneWpfControls
