#pragma once

#include "include/tevkor/tevkor_export.h"

#include <string>
#include <utility>

// The host's axis grids: how the labels of a grid's axes are counted.
namespace Korvane::Skeleton {

// The label kinds of an axis row; the dialog's format numbers are these values.
enum class DescriptionFormat : int {
    Numbers = 0,      // 1, 2, 3 ... up to 9999
    UpperLetters = 1, // A, B ... Z, AA, AB ... up to ZZZ
    LowerLetters = 2, // a, b ... z, aa ... up to zzz
};

// The format of a format number; an unknown number counts as numbers.
TEVKOR_EXPORT DescriptionFormat ConvertDescriptionFormatFromInt(int format);

class TEVKOR_EXPORT DescriptionPropertiesUtils {
public:
    // The first label of an axis row must be one label of the format, with blanks around it allowed.
    // True with `label` = (the label's ordinal, counted from 1, and its length in characters); false with
    // (0, 0) otherwise.
    static bool ValidateAxisFormatText(DescriptionFormat format, const std::wstring& text,
                                       std::pair<int, int>& label);
};

} // namespace Korvane::Skeleton
