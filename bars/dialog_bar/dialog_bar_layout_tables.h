#pragma once

#include "include/formloom/formloom_export.h"

#include <cstdint>
#include <vector>

namespace KorvaneWpfControls {

// One button of the standard dialog bar's layout: the legacy button id and what it shows. A value of
// 100000 or more is a host text id (a text button); 100 to 99999 is a host icon number plus 1 (an icon
// button); anything below 100 is an owner-drawn image button.
struct Mask_Button_Text_t {
    std::int16_t id;
    std::int32_t value;
};

// The bar's icon sets.
enum class IconsSetType { Default = 0, SnowWhite = 1 };

// The three layout tables of the bar (left buttons, left toggle buttons, right buttons, each in display
// order) in both icon sets. They live for the process and are shared by every bar; only the custom icon
// values change. GUI thread only.
class FORMLOOM_EXPORT DialogBarLayoutTables {
public:
    enum class Side { Left, LeftToggle, Right };

    static DialogBarLayoutTables& Instance();

    const std::vector<Mask_Button_Text_t>& Table(Side side, IconsSetType set) const;
    // The record of `id` on `side` in `set`; null when the table has none.
    const Mask_Button_Text_t* Find(Side side, IconsSetType set, int id) const;
    // Writes `value` into the records of `id` on `side` in both sets.
    void SetValue(Side side, int id, int value);

    // Whether a table value names a host icon (icon number plus 1).
    static bool isKorvaneIconNumber(int value);
    static bool IsTextValue(int value);

private:
    DialogBarLayoutTables();
    std::vector<Mask_Button_Text_t> m_tables[3][2];
};

} // namespace KorvaneWpfControls
