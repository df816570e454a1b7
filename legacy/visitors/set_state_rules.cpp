/*
 * Turns the numbers and texts of set-state records into model values without touching a control.
 * The numeric helpers reject what an int cannot hold, and the reference-point lookup builds on
 * them to index its tables. UpdateControlProperty reads the record's type block through
 * SetStateBlocks and writes the one property its command names. A missing or unusable number
 * leaves the model as it was. Nothing is kept between calls.
 */
#include "legacy/visitors/set_state_rules.h"

#include "include/formloom/korwen_dlg_item_template.h"
#include "include/formloom/korwen_types.h"
#include "include/tevkor/button_text.h"
#include "legacy/model/control_property.h"
#include "legacy/visitors/set_state_blocks.h"

#include <array>
#include <climits>
#include <cmath>

namespace KorvaneWpfControls::SetStateRules {

namespace {

namespace State = KorWenState;

constexpr int FirstRefPointValue = 1;
constexpr int LastRefPointValue = 9;
// Positions of legacy values 1 to 9.
constexpr std::array<int, 9> StandardPositions{7, 9, 3, 1, 5, 8, 6, 2, 4};
constexpr std::array<int, 9> PrecastPositions{5, 3, 9, 7, 1, 4, 2, 8, 6};

// The limits are compared as doubles before the cast, because converting a double outside int's
// range is undefined behaviour.
bool FitsInt(double value) {
    return std::isfinite(value) && value >= double(INT_MIN) && value <= double(INT_MAX);
}

} // namespace

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3. The range test sees the rounded value,
// so 2147483647.4 still fits.
std::optional<int> Rounded(double value) {
    const double rounded = std::round(value);
    return FitsInt(rounded) ? std::optional<int>(int(rounded)) : std::nullopt;
}

std::optional<int> Truncated(double value) {
    const double truncated = std::trunc(value);
    return FitsInt(truncated) ? std::optional<int>(int(truncated)) : std::nullopt;
}

int RefPointPositionFor(RefPointNumbering numbering, double value) {
    const std::optional<int> v = Truncated(value);
    // This test also guards the table index below. With Standard numbering, 9.7 truncates to 9,
    // reads index 8 and gives position 4; 0.9 truncates to 0 and gives 0.
    if (!v || *v < FirstRefPointValue || *v > LastRefPointValue)
        return 0;
    const auto& table = numbering == RefPointNumbering::Precast ? PrecastPositions : StandardPositions;
    return table[std::size_t(*v - FirstRefPointValue)];
}

void UpdateControlProperty(ControlProperty& model, const KORWEN_DlgItemTemplate& item) {
    const QString text = QString::fromStdWString(item.Text);
    const std::optional<double> value = SetStateBlocks::ValueOf(item);
    // The whole command is compared, not single bits, so a command combined with further bits
    // reaches the default unless that sum has its own case.
    switch (item.State) {
    case State::SecondInvisibleText:
        model.SetValue(ControlProperty::InvisibleText2Property, text);
        break;
    case State::LabelText:
        model.SetValue(ControlProperty::LabelProperty, text);
        break;
    case State::Value:
        if (!value)
            break;
        // Only a real-typed control keeps the fraction: 2.6 is stored as 2.6 there and as 3 for
        // other data types.
        if (model.GetValue(ControlProperty::DataTypeProperty) == ControlProperty::DType_Real) {
            model.SetValue(ControlProperty::DisplayedDValProperty, QVariant(*value));
        } else if (const auto rounded = Rounded(*value)) {
            model.SetValue(ControlProperty::DisplayedIValProperty, QVariant(*rounded));
        }
        break;
    case State::Minimum:
        if (value)
            model.SetValue(ControlProperty::MinValueProperty, QVariant(*value));
        break;
    case State::Maximum:
        if (value)
            model.SetValue(ControlProperty::MaxValueProperty, QVariant(*value));
        break;
    case State::ButtonLook:
        // The record is the host's button look; a shorter block is none.
        if (item.TypeBlock && SetStateBlocks::TypeBlockSize(item) >= sizeof(BUTTONTEXT))
            model.UpdatePropertyOfControl(static_cast<BUTTONTEXT*>(item.TypeBlock), item.Ablauf, item.Bereich,
                                          model.GetButtonProperty());
        break;
    case State::Default:
        if (value)
            model.SetValue(ControlProperty::DefaultValueProperty, QVariant(*value));
        break;
    case State::ButtonAttribute:
        // Attribute numbers run above 32767: the 16 bits are unsigned.
        if (const auto rounded = value ? Rounded(*value) : std::nullopt)
            model.ConvertButtonAttributeFromKorvane(int(std::uint16_t(*rounded)));
        break;
    case State::FirstInvisibleText:
        model.SetValue(ControlProperty::InvisibleText1Property, text);
        break;
    case State::Text:
        model.SetValue(ControlProperty::DisplayedSValProperty, text);
        break;
    default:
        break;
    }
}

} // namespace KorvaneWpfControls::SetStateRules
