#pragma once

#include "include/formloom/formloom_export.h"

#include <cstdint>
#include <optional>

class KORWEN_DlgItemTemplate;

namespace KorvaneWpfControls {

class ControlProperty;

// The rules of set-state records that do not need a control.
namespace SetStateRules {

// The two numberings of reference points in legacy values.
enum class RefPointNumbering { Standard, Precast };

// The position (the picker's enumeration value) that legacy value `value` names, truncated to an int;
// 0 for anything outside 1 to 9.
FORMLOOM_EXPORT int RefPointPositionFor(RefPointNumbering numbering, double value);

// `value` rounded to the nearest int; nothing when it is not finite or does not fit.
std::optional<int> Rounded(double value);
// `value` truncated to an int; nothing when it is not finite or does not fit.
FORMLOOM_EXPORT std::optional<int> Truncated(double value);

// Applies the record's command (its exact value) to the control's model: texts, displayed value,
// limits, default, button look and attribute.
FORMLOOM_EXPORT void UpdateControlProperty(ControlProperty& model, const KORWEN_DlgItemTemplate& item);

} // namespace SetStateRules

} // namespace KorvaneWpfControls
