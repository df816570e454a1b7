/*
 * Decides whether a key stays with the focused control or goes to the palette registry.
 * HandleKeyDown looks first at properties set on the element, then at the control's own answer,
 * then at its widget type. The first check that settles the matter ends the call, so their order
 * is part of the behaviour.
 */
#include "bars/palettes/palette_key_registration_accessor.h"

#include "bars/palettes/i_wants_key_down.h"
#include "bars/palettes/palette_key_down_registration.h"
#include "bars/palettes/palette_rules.h"
#include "controls/edit/korvane_edit_box.h"
#include "controls/wrapped/korvane_combo_box.h"
#include "include/formloom/interface_manager.h"
#include "include/formloom/object_ids.h"
#include "platform/ui/framework_element.h"
#include "services/utilities/key_behaviours.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace WpfGuiHelpers {

namespace {

const VQ_InterfaceManager::CObjFactory<PaletteKeyRegistrationAccessor, OBJID_PaletteKeyRegistration>
    PaletteKeyRegistrationAccessor_Factory;

constexpr unsigned EnterKey = 13;
// Lies outside 0 and 1, so that refusing a key differs from having no opinion on it.
constexpr int NoAnswer = -1;

// Text boxes, combos, lists and menus keep their keys.
bool IsInputControl(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractItemView*>(widget) || qobject_cast<const QMenu*>(widget);
}

} // namespace

int PaletteKeyRegistrationAccessor::AskWantsKeyDown(QObject* control, unsigned keyId) {
    using namespace KorvaneWpfControls;
    // The interface is tried first, so it outranks the edit box and combo checks. A null control
    // fails all the casts and gives NoAnswer.
    if (const auto* wants = dynamic_cast<const IWantsKeyDown*>(control))
        return wants->WantsKeyDown(keyId) ? 1 : 0;
    if (auto* box = qobject_cast<KorvaneEditBox*>(control))
        return box->WantsKeyDown(keyId) ? 1 : 0;
    if (auto* combo = qobject_cast<KorvaneComboBox*>(control))
        return combo->WantsKeyDown(keyId) ? 1 : 0;
    return NoAnswer;
}

int PaletteKeyRegistrationAccessor::HandleKeyDown(unsigned int keyId) {
    PaletteKeyDownRegistration& registry = PaletteKeyDownRegistration::Instance();
    QWidget* focused = QApplication::focusWidget();
    if (!focused)
        return registry.InvokeOnKeyDown(keyId);
    if (const ui::FrameworkElement* element = ui::FrameworkElement::From(focused)) {
        // The property holds a Qt key code, and 0 claims nothing. It is converted before comparing
        // because keyId is a virtual key.
        const int wanted = element->GetValue(KeyBehaviours::WantsKeyDownProperty);
        if (wanted != 0 && PaletteRules::VirtualKeyFromQtKey(wanted) == keyId)
            return KeptByControl;
        // Comes before the control's own answer, so a text box with this property gives up Enter
        // unless the check above claimed it.
        if (element->GetValue(KeyBehaviours::MoveFocusOnEnterProperty) && keyId == EnterKey)
            return registry.InvokeOnKeyDown(EnterKey);
    }
    const int own = AskWantsKeyDown(focused, keyId);
    // A refusal is final too: the registry then gets the key even if the control is a text box or
    // list.
    if (own != NoAnswer)
        return own ? KeptByControl : registry.InvokeOnKeyDown(keyId);
    if (IsInputControl(focused)) {
        // A text box inside a combo lets the combo decide.
        if (qobject_cast<QLineEdit*>(focused)) {
            for (QWidget* w = focused->parentWidget(); w; w = w->parentWidget()) {
                if (qobject_cast<QComboBox*>(w)) {
                    const int combo = AskWantsKeyDown(w, keyId);
                    if (combo != NoAnswer)
                        return combo ? KeptByControl : registry.InvokeOnKeyDown(keyId);
                    // Only the nearest combo is asked. If it has no answer, as with a plain
                    // QComboBox, the text box keeps the key.
                    break;
                }
            }
        }
        return KeptByControl;
    }
    return registry.InvokeOnKeyDown(keyId);
}

} // namespace WpfGuiHelpers
