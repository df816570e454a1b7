#include "engine/windows/dialog_runtime_settings.h"

namespace KorvaneWpfControls {

namespace {

// The eight exchanged values: bit, array index, and whether the value is a flag.
struct SettingSlot {
    int bit;
    int index;
    const ui::DependencyProperty& property;
    bool isFlag;
};

const std::array<SettingSlot, 8>& Slots() {
    using S = DialogRuntimeSettings;
    static const std::array<SettingSlot, 8> slots{{
        {S::Leaving, 0, S::LeavingFlagProperty, true},
        {S::Exit, 1, S::ExitFlagProperty, true},
        {S::Evaluate, 2, S::EvaluateFlagProperty, true},
        {S::EventOrder, 3, S::EventOrderFlagProperty, true},
        {S::NextActionButton, 4, S::NextActionButtonIDProperty, false},
        {S::Group, 5, S::GroupIDProperty, false},
        {S::MaxButton, 6, S::MaxButtonIDProperty, false},
        {S::EnabledButton, 7, S::EnabledButtonIDProperty, false},
    }};
    return slots;
}

const ui::DependencyProperty* const AllProperties[] = {
    &DialogRuntimeSettings::LeavingFlagProperty,          &DialogRuntimeSettings::ExitFlagProperty,
    &DialogRuntimeSettings::EvaluateFlagProperty,         &DialogRuntimeSettings::EventOrderFlagProperty,
    &DialogRuntimeSettings::NextActionButtonIDProperty,   &DialogRuntimeSettings::GroupIDProperty,
    &DialogRuntimeSettings::MaxButtonIDProperty,          &DialogRuntimeSettings::EnabledButtonIDProperty,
    &DialogRuntimeSettings::InitialFocusButtonIDProperty,
};

} // namespace

const ui::Property<bool> DialogRuntimeSettings::LeavingFlagProperty{"LeavingFlag", &staticMetaObject, false};
const ui::Property<bool> DialogRuntimeSettings::ExitFlagProperty{"ExitFlag", &staticMetaObject, false};
const ui::Property<bool> DialogRuntimeSettings::EvaluateFlagProperty{"EvaluateFlag", &staticMetaObject,
                                                                     false};
const ui::Property<bool> DialogRuntimeSettings::EventOrderFlagProperty{"EventOrderFlag", &staticMetaObject,
                                                                       false};
const ui::Property<int> DialogRuntimeSettings::NextActionButtonIDProperty{"NextActionButtonID",
                                                                          &staticMetaObject, 0};
const ui::Property<int> DialogRuntimeSettings::GroupIDProperty{"GroupID", &staticMetaObject, 0};
const ui::Property<int> DialogRuntimeSettings::MaxButtonIDProperty{"MaxButtonID", &staticMetaObject, 0};
const ui::Property<int> DialogRuntimeSettings::EnabledButtonIDProperty{"EnabledButtonID", &staticMetaObject,
                                                                       0};
const ui::Property<int> DialogRuntimeSettings::InitialFocusButtonIDProperty{"InitialFocusButtonID",
                                                                            &staticMetaObject, 0};

DialogRuntimeSettings::DialogRuntimeSettings(QObject* parent) : QObject(parent), ui::DependencyObject(this) {}

DialogRuntimeSettings::DialogRuntimeSettings(const DialogRuntimeSettings& other)
    : QObject(nullptr), ui::DependencyObject(this) {
    *this = other;
}

DialogRuntimeSettings& DialogRuntimeSettings::operator=(const DialogRuntimeSettings& other) {
    if (this != &other) {
        for (const ui::DependencyProperty* p : AllProperties)
            SetValue(*p, other.GetValue(*p));
    }
    return *this;
}

DialogRuntimeSettings::~DialogRuntimeSettings() = default;

void DialogRuntimeSettings::InitByDefault() {
    for (const ui::DependencyProperty* p : AllProperties)
        SetValue(*p, p->DefaultValue());
}

void DialogRuntimeSettings::Initialise(const int* settings) {
    if (!settings)
        return;
    for (const SettingSlot& slot : Slots()) {
        const int v = settings[slot.index];
        SetValue(slot.property, slot.isFlag ? QVariant(v == 1) : QVariant(v));
    }
    SetValue(InitialFocusButtonIDProperty, settings[Slots()[4].index]);
}

void DialogRuntimeSettings::Get(int flags, int* settings) const {
    if (!settings)
        return;
    for (const SettingSlot& slot : Slots()) {
        if (flags & slot.bit) {
            const QVariant& v = GetValue(slot.property);
            settings[slot.index] = slot.isFlag ? (v.toBool() ? 1 : 0) : v.toInt();
        }
    }
}

void DialogRuntimeSettings::Set(int flags, const int* settings) {
    if (!settings)
        return;
    for (const SettingSlot& slot : Slots()) {
        if (flags & slot.bit) {
            const int v = settings[slot.index];
            SetValue(slot.property, slot.isFlag ? QVariant(v != 0) : QVariant(v));
        }
    }
}

bool DialogRuntimeSettings::ShouldSerializeProperty(const ui::DependencyProperty& property) const {
    return GetValue(property) != property.DefaultValue();
}

} // namespace KorvaneWpfControls
