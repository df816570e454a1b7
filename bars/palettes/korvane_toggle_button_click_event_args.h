#pragma once

#include "include/formloom/formloom_export.h"

#include <QMetaType>
#include <QObject>
#include <QString>

namespace WpfGuiHelpers {

// The state a toggle button of the dialog bar has after a click.
struct FORMLOOM_EXPORT KorvaneToggleButtonClickEventArgs {
    Q_GADGET
    Q_CLASSINFO("VisibleToNativeHandlers:IsChecked", "1")
    Q_PROPERTY(bool IsChecked MEMBER IsChecked)
public:
    bool IsChecked = false;
};

} // namespace WpfGuiHelpers

Q_DECLARE_METATYPE(WpfGuiHelpers::KorvaneToggleButtonClickEventArgs)
