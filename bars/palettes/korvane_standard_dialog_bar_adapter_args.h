#pragma once

#include "bars/dialog_bar/korvane_standard_dialog_bar.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace WpfGuiHelpers {

class IKorvaneStandardDialogBarAdapter;

// The record a dialog bar's adapter hands a view model's command: a query (which lists are set says
// which) or a click report. The view model fills the lists and the map it is given.
class KorvaneStandardDialogBarAdapterArgs {
public:
    using SDBButtonType = KorvaneWpfControls::SDBButtonType;

    explicit KorvaneStandardDialogBarAdapterArgs(IKorvaneStandardDialogBarAdapter* adapter)
        : Adapter(adapter) {}

    IKorvaneStandardDialogBarAdapter* Adapter = nullptr;
    SDBButtonType ClickedButton = SDBButtonType(0);
    // A LoadSaveFavoritesRequestArgs or KorvaneToggleButtonClickEventArgs of a click; null otherwise.
    QVariant AdditionalEventArgs;
    bool RequireDefaultFileOpenSaveDialog = true;
    std::unique_ptr<std::vector<SDBButtonType>> ButtonsToMakeVisible;
    std::unique_ptr<std::vector<SDBButtonType>> ButtonsToMakeDisabled;
    std::optional<SDBButtonType> ButtonToMakeFocused;
    bool SettingButtonToMakeFocused = false;
    QString CustomIconToolTip;
    int CustomIconBitmapId = 0;
    QString CustomIcon2ToolTip;
    int CustomIcon2BitmapId = 0;
    QString CustomIconToggleToolTip;
    int CustomIconToggleBitmapId = 0;
    QString CustomIconRightToolTip;
    int CustomIconRightBitmapId = 0;
    std::unique_ptr<std::map<SDBButtonType, QString>> ButtonsToRename;
};

} // namespace WpfGuiHelpers

// Commands receive the record by pointer; it lives for the call.
Q_DECLARE_METATYPE(WpfGuiHelpers::KorvaneStandardDialogBarAdapterArgs*)
