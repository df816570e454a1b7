#pragma once

#include "controls/edit/edit_box_affix_rules.h"
#include "controls/edit/korvane_edit_box.h"
#include "legacy/forwarders/control_property_forwarder.h"
#include "legacy/forwarders/language_forwarder.h"
#include "legacy/forwarders/string_convert_forwarder.h"

#include "platform/ui/thickness.h"

#include <QString>
#include <QVariant>

#include <vector>

namespace KorvaneWpfControls {

// The look of a box while it is shown as plain text ("faked"), saved once.
struct SavedStateOfEditBox {
    bool readOnly = false;
    bool selectionOn = true;
    bool automaticFocus = false;
    ui::Thickness borderThickness{};
    bool stateSaved = false;
    bool runtimeToolTipOn = true;
    bool tooltipExtensionRequired = true;
};

// The inner state of one edit box; shared by the files that make up the class.
struct KorvaneEditBox::Private {
    explicit Private(KorvaneEditBox& box) : q(box) {}

    KorvaneEditBox& q;
    NativeCallForwarders::StringConvertForwarder strings;
    NativeCallForwarders::ControlPropertyForwarder units;
    NativeCallForwarders::LanguageForwarder language;

    QString baseToolTip; // null until initialised or reset
    bool baseToolTipSet = false;
    QVariant originalValue = QString(); // the last accepted value
    bool originalValueInitialised = false;
    double dimensionFactor = 1.0;
    bool imperialFormat = false;

    bool callbacksOn = false;
    bool inFormatString = false;
    bool inPrecisionCheck = false;
    bool inCascade = false;
    bool cascadeFrozen = false; // after a reinitialisation request, until the next one
    bool writingOwnProperty = false;

    bool runtimeToolTipOn = true;
    bool toolTipExpansion = false;

    bool checkOn = false;
    bool keyBeingProcessed = false;
    bool textSelected = false;
    bool nextMouseUpSelectsAll = false;
    bool typedFromKeyboard = false;
    bool focusToContextMenu = false;
    bool textEdited = false;
    bool enterPressed = false;
    bool broadcastingSuppressed = false;
    bool externalValidationSuppressed = false;
    bool boundaryRestrictionOn = true;
    bool initialisedFromLegacyItem = false;
    bool imperialPrecisionSet = false;
    bool spinButtonsAttached = false;
    bool handlersHooked = false;
    bool inNotification = false;

    int parentAblauf = 0;
    bool enterWanted = true;
    bool escapeWanted = true;
    SavedStateOfEditBox savedState;

    // The limits as given, before the dimension factor: a cascade always divides these, never its own
    // result, so repeating it changes nothing.
    QVariant givenMin, givenMax, givenDefault;
    bool givenLimitsKnown = false;

    std::vector<ui::FrameworkElement::HandlerToken> handlerTokens;
    unsigned long long textChangedToken = 0;

    // Hooks the text, key and focus handlers (the constructor does; RemoveAllNativeEvents undoes it).
    void HookHandlers();
    void UnhookHandlers();
    // The box's three fixed texts as they stand.
    EditBoxAffixRules::Affixes CurrentAffixes() const;
    // Every text change: the silent check while IsCheckOn.
    void OnTextChanged();

    // Writes a property of the box with the callback switch off, as the box's own write.
    void SetQuietly(const ui::DependencyProperty& property, const QVariant& value);

    // Sets the callback switch off for a scope and puts the old state back.
    class SwitchOff {
    public:
        explicit SwitchOff(Private& d) : m_d(d), m_old(d.callbacksOn) { d.callbacksOn = false; }
        ~SwitchOff() { m_d.callbacksOn = m_old; }
        SwitchOff(const SwitchOff&) = delete;
        SwitchOff& operator=(const SwitchOff&) = delete;

    private:
        Private& m_d;
        bool m_old;
    };
};

} // namespace KorvaneWpfControls
