#pragma once

#include "include/formloom/formloom_export.h"

#include <QObject>

namespace KorvaneWpfControls {

// The adaptive list's enumerations. `KorvaneAdaptiveListBox` derives from this gadget, so they read as
// `KorvaneAdaptiveListBox::ListBoxTypeEnum`; the pure rules of the list use them without the widget. The
// numbers are those XAML and stored windows carry.
class FORMLOOM_EXPORT AdaptiveListEnums {
    Q_GADGET
public:
    // The fifteen kinds of list.
    enum class ListBoxTypeEnum {
        SingleString = 0,
        SingleInt = 1,
        SingleDouble = 2,
        SingleDoubleDim = 3,
        Color = 4,
        Filling = 5,
        LineType = 6,
        LineThickness = 7,
        Hatching = 8,
        Pattern = 9,
        Font = 10,
        Symbol = 11,
        RgbFilling = 12,
        Folder = 13,
        Document = 14,
    };
    Q_ENUM(ListBoxTypeEnum)
};

} // namespace KorvaneWpfControls
