#pragma once

#include "controls/lists/korvane_items_control_item_base.h"

namespace KorvaneWpfControls {

// A font of the host's font list: its name and the icon of its kind. Not drawn by the host; its template
// shows the icon and the name.
class FORMLOOM_EXPORT KorvaneItemsControlFontItem : public KorvaneItemsControlItemBase {
public:
    using KorvaneItemsControlItemBase::KorvaneItemsControlItemBase;

    QString Text;
    int IconID = 0;
    bool IsIconEnabled = true;

    QString GetDataTemplateName() const override { return QStringLiteral("korvaneFontItemDataTemplate"); }
    QString ToString() const override { return Text; }
};

} // namespace KorvaneWpfControls
