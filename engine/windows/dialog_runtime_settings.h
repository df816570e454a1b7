#pragma once

#include "include/formloom/formloom_export.h"

#include "platform/ui/dependency_object.h"

#include <QObject>

#include <array>

namespace KorvaneWpfControls {

// The run-time values of a legacy mask. Native code exchanges them as eight ints, selected by a bit mask;
// the initial focus only arrives with the mask template.
class FORMLOOM_EXPORT DialogRuntimeSettings : public QObject, public ui::DependencyObject {
    Q_OBJECT
public:
    // The native array the mask template carries and the get and set operations exchange.
    using NativeSettings = std::array<int, 8>;
    // Bits of the flag masks, in array order.
    enum SettingBit : int {
        Leaving = 1,
        Exit = 2,
        Evaluate = 4,
        EventOrder = 8,
        NextActionButton = 16,
        Group = 32,
        MaxButton = 64,
        EnabledButton = 128,
    };

    static const ui::Property<bool> LeavingFlagProperty;
    static const ui::Property<bool> ExitFlagProperty;
    static const ui::Property<bool> EvaluateFlagProperty;
    static const ui::Property<bool> EventOrderFlagProperty;
    static const ui::Property<int> NextActionButtonIDProperty;
    static const ui::Property<int> GroupIDProperty;
    static const ui::Property<int> MaxButtonIDProperty;
    static const ui::Property<int> EnabledButtonIDProperty;
    static const ui::Property<int> InitialFocusButtonIDProperty;

    // All values false or 0.
    Q_INVOKABLE explicit DialogRuntimeSettings(QObject* parent = nullptr);
    // Copies all nine values.
    DialogRuntimeSettings(const DialogRuntimeSettings& other);
    DialogRuntimeSettings& operator=(const DialogRuntimeSettings& other);
    ~DialogRuntimeSettings() override;

    // Every value back to false or 0.
    void InitByDefault();
    // Takes the template's array: flags are on exactly for 1; the next-action id also becomes the initial
    // focus. A null array changes nothing.
    void Initialise(const int* settings);
    // Writes the values of the bits set in `flags` into their places of `settings` (flags as 0 or 1).
    void Get(int flags, int* settings) const;
    // Takes the values of the bits set in `flags` from `settings` (flags: non-zero is on).
    void Set(int flags, const int* settings);
    // Only values that differ from a default instance are written out.
    bool ShouldSerializeProperty(const ui::DependencyProperty& property) const;

    bool LeavingFlag() const { return GetValue(LeavingFlagProperty); }
    bool ExitFlag() const { return GetValue(ExitFlagProperty); }
    bool EvaluateFlag() const { return GetValue(EvaluateFlagProperty); }
    bool EventOrderFlag() const { return GetValue(EventOrderFlagProperty); }
    int NextActionButtonID() const { return GetValue(NextActionButtonIDProperty); }
    int GroupID() const { return GetValue(GroupIDProperty); }
    int MaxButtonID() const { return GetValue(MaxButtonIDProperty); }
    int EnabledButtonID() const { return GetValue(EnabledButtonIDProperty); }
    int InitialFocusButtonID() const { return GetValue(InitialFocusButtonIDProperty); }
};

} // namespace KorvaneWpfControls
