#pragma once

#include "controls/edit/korvane_edit_box_enums.h"
#include "include/formloom/formloom_export.h"

#include <QString>

namespace KorvaneWpfControls::EditBoxMessageRules {

using E = KorvaneEditBoxEnums;

// Ends every parameter of a host message text.
inline constexpr char16_t ParameterEnd = 30;
// Stands for an empty parameter.
inline constexpr char16_t EmptyParameter = 31;

// What is wrong, or what the tool tip describes.
enum class Situation {
    None,
    StringLength,            // parameter: the maximum
    StringLengthWithMinimum, // parameters: minimum, maximum
    FileNameLength,          // parameter: the maximum
    Range,                   // by the boundary kind; minimum, maximum
    DateRange,               // minimum, maximum
    IncorrectInt,
    IncorrectDouble,
    IncorrectDate,
    IncorrectVector,
    IllegalCharacters,
};

// The host text numbers of a situation: the tool tip while the content is acceptable, the tool tip while
// it is incorrect, and the message box at commit. 0 where there is none.
struct Numbers {
    int toolTip = 0;
    int toolTipIncorrect = 0;
    int messageBox = 0;
};
FORMLOOM_EXPORT Numbers NumbersFor(Situation situation, E::BoundaryRestrictionTypeEnum kind);

// Whether the kind names its limits in the texts (the sign-only kinds and BRT_Undefined do not).
bool KindShowsLimits(E::BoundaryRestrictionTypeEnum kind);

// The parameter text of one or two values, each ended by ParameterEnd; an absolute range is written
// "|min<30>max|<30>". A message box's range parameters end with two EmptyParameter characters, and a
// lone maximum of a message box with one.
FORMLOOM_EXPORT QString Parameters(const QString& first, const QString& second, bool absolute,
                                   bool forMessageBox);
FORMLOOM_EXPORT QString Parameters(const QString& only, bool forMessageBox);

} // namespace KorvaneWpfControls::EditBoxMessageRules
