/*
 * Carries questions and clicks from a dialog bar to one query command of the view model and
 * applies the answers to the bar. Each exchange uses an args object on the stack, which the
 * command fills in before it returns. Initialize subscribes to the clicks and Uninitialize, also
 * run by the destructor, drops them; without a command, requeries return at once and clicks go
 * unreported. m_OriginalButtonTextsMap keeps replaced captions until the next attach or detach,
 * and the visibility query decides whether later load and save clicks open a file dialog.
 */
#include "bars/palettes/korvane_standard_dialog_bar_adapter.h"

#include "bars/palettes/korvane_standard_dialog_bar_adapter_args.h"
#include "bars/palettes/korvane_toggle_button_click_event_args.h"
#include "bars/palettes/load_save_favorites_request_args.h"
#include "controls/buttons/korvane_button.h"
#include "controls/buttons/korvane_toggle_button.h"
#include "platform/runtime/exceptions.h"
#include "platform/ui/command.h"
#include "services/utilities/file_open_save_dialog.h"

#include <QAbstractButton>
#include <QMetaEnum>

namespace WpfGuiHelpers {

using KorvaneWpfControls::KorvaneStandardDialogBar;
using BT = KorvaneWpfControls::SDBButtonType;

namespace {

// The buttons whose clicks reach the view model, in the order their handlers are added. All-into-file,
// precision options and clipboard (132 to 134) are left out on purpose: their clicks reach no view model.
constexpr BT ReportedButtons[] = {
    BT::eAPPLY_BUTTON,
    BT::ePP_OK_BUTTON,
    BT::ePP_CANCEL_BUTTON,
    BT::ePP_PLOT_BUTTON,
    BT::ePP_ARCHIVE_BUTTON,
    BT::eCANCEL_BUTTON,
    BT::eOK_BUTTON,
    BT::eAUTO_BUTTON,
    BT::ePRINT_BUTTON,
    BT::eSTANDARD_BUTTON,
    BT::eSTART_BUTTON,
    BT::eB121_BUTTON,
    BT::eB123_BUTTON,
    BT::eOPTIONS_BUTTON,
    BT::eEXTEND_BUTTON,
    BT::eDELETE_BUTTON,
    BT::eINSERT_BUTTON,
    BT::eMOD_BUTTON,
    BT::eENDE_BUTTON,
    BT::eZURUECK_BUTTON,
    BT::eWEITER_BUTTON,
    BT::eHELP_TEXT_BUTTON,
    BT::eCUSTOM_ICON_BUTTON,
    BT::eCUSTOM_ICON_BUTTON_2,
    BT::eCUSTOM_ICON_TOGGLE_BUTTON,
    BT::eCUSTOM_ICON_RIGHT_BUTTON,
    BT::eADOPT_BUTTON,
    BT::eAR_STD_IN_BUTTON,
    BT::eAR_STD_OUT_BUTTON,
    BT::eOFF_BUTTON,
    BT::eRESET_BUTTON,
    BT::eRGB_BUTTON,
};

// Every button type, ascending.
std::vector<BT> AllTypesAscending() {
    const QMetaEnum e = QMetaEnum::fromType<BT>();
    std::vector<BT> types;
    types.reserve(std::size_t(e.keyCount()));
    for (int i = 0; i < e.keyCount(); ++i)
        types.push_back(BT(e.value(i)));
    // The enum is already declared in ascending order; sorting keeps the result independent of
    // where a type is declared.
    std::sort(types.begin(), types.end());
    return types;
}

// A null button gives null, so callers can pass on a lookup that found nothing and test only the
// result.
ui::ButtonBase* BaseOf(QAbstractButton* button) {
    return dynamic_cast<ui::ButtonBase*>(button);
}

// A null list counts as empty: nothing is shown, or nothing is disabled.
bool Holds(const std::vector<BT>* list, BT type) {
    return list && std::find(list->begin(), list->end(), type) != list->end();
}

} // namespace

// `base` is a raw pointer into the same object as `button`, so it may be used only while the
// QPointer is not null.
struct KorvaneStandardDialogBarAdapter::Subscription {
    QPointer<QAbstractButton> button;
    ui::ButtonBase* base = nullptr;
    unsigned long long token = 0;
};

IKorvaneStandardDialogBarAdapter::~IKorvaneStandardDialogBarAdapter() = default;

KorvaneStandardDialogBarAdapter::KorvaneStandardDialogBarAdapter(KorvaneStandardDialogBar* bar)
    : m_DialogBarWrapped(bar) {}

// The click handlers capture `this`, so they must be gone before the adapter is.
KorvaneStandardDialogBarAdapter::~KorvaneStandardDialogBarAdapter() {
    Uninitialize();
}

void KorvaneStandardDialogBarAdapter::Initialize() {
    if (!m_DialogBarWrapped || !m_subscriptions.empty())
        return;
    // Looking a button up creates it, so this builds the reported buttons the bar has placeholders
    // for, shown or not. The toggle needs its own accessor because Button() gives null for its
    // placeholder.
    for (BT type : ReportedButtons) {
        QAbstractButton* button = type == BT::eCUSTOM_ICON_TOGGLE_BUTTON
                                      ? static_cast<QAbstractButton*>(m_DialogBarWrapped->ToggleButtons(type))
                                      : static_cast<QAbstractButton*>(m_DialogBarWrapped->Button(type));
        ui::ButtonBase* base = BaseOf(button);
        if (!base)
            continue;
        const auto token = base->Click.Subscribe([this, type] { ReportClick(type); });
        m_subscriptions.push_back({button, base, token});
    }
}

void KorvaneStandardDialogBarAdapter::Uninitialize() {
    for (const Subscription& s : m_subscriptions) {
        if (s.button)
            s.base->Click.Unsubscribe(s.token);
    }
    m_subscriptions.clear();
}

// An existing map is kept, since emplacing again would discard original texts that are still to be
// put back.
void KorvaneStandardDialogBarAdapter::OnBeforeAttachPalette() {
    if (!m_OriginalButtonTextsMap)
        m_OriginalButtonTextsMap.emplace();
    RestoreRenamedTexts();
}

void KorvaneStandardDialogBarAdapter::OnAfterDetachPalette() {
    RestoreRenamedTexts();
}

void KorvaneStandardDialogBarAdapter::RestoreRenamedTexts() {
    if (!m_OriginalButtonTextsMap || !m_DialogBarWrapped)
        return;
    for (const auto& [type, text] : *m_OriginalButtonTextsMap) {
        if (ui::ButtonBase* base = BaseOf(m_DialogBarWrapped->Item(type)))
            base->SetContent(text);
    }
    m_OriginalButtonTextsMap->clear();
}

bool KorvaneStandardDialogBarAdapter::Execute(KorvaneStandardDialogBarAdapterArgs& args) {
    if (!m_command)
        return false;
    // The command may drop itself (a content detaching in its handler); keep it for the call.
    const std::shared_ptr<ui::ICommand> command = m_command;
    // The command gets a pointer to the caller's local args, so its answers are there when Execute
    // returns; the pointer must not be kept after that.
    command->Execute(QVariant::fromValue(&args));
    return true;
}

void KorvaneStandardDialogBarAdapter::RequeryButtonsVisibility() {
    if (!m_command || !m_DialogBarWrapped)
        return;
    KorvaneStandardDialogBarAdapterArgs args(this);
    args.ButtonsToMakeVisible = std::make_unique<std::vector<BT>>();
    args.ButtonsToRename = std::make_unique<std::map<BT, QString>>();
    Execute(args);
    m_IsDefaultFileOpenSaveDialogRequired = args.RequireDefaultFileOpenSaveDialog;
    KorvaneStandardDialogBar& bar = *m_DialogBarWrapped;
    // The answer replaces the previous one: a type it does not list is hidden. An answer of
    // eOK_BUTTON and eCANCEL_BUTTON shows 103 and 104 and hides the rest. A rename for a hidden
    // type is ignored.
    for (BT type : AllTypesAscending()) {
        const bool shown = Holds(args.ButtonsToMakeVisible.get(), type);
        bar.SetHasButtonId(type, shown);
        const auto renamed = args.ButtonsToRename->find(type);
        if (!shown || renamed == args.ButtonsToRename->end())
            continue;
        ui::ButtonBase* base = BaseOf(bar.Item(type));
        const auto* button = qobject_cast<KorvaneWpfControls::KorvaneButton*>(bar.Item(type));
        // The content must be a string and, for a KorvaneButton, the type must be TYPE_TEXT as
        // well. The throw below ends the loop midway: if 159 fails, it has already been shown, but
        // 160, 161, 162 and 700 keep their old state and no custom icon is set.
        const bool textButton =
            base && base->Content().typeId() == QMetaType::QString &&
            (!button || button->Type() == KorvaneWpfControls::KorvaneButton::TypeButton_Type::TYPE_TEXT);
        if (!textButton)
            throw runtime::ArgumentException(
                QStringLiteral("Cannot set title text for icon-based buttons of StandardDialogBar"));
        // A rename asked for before any content was attached still keeps the original text.
        if (!m_OriginalButtonTextsMap)
            m_OriginalButtonTextsMap.emplace();
        // try_emplace keeps the first text only. If "OK" is renamed to "Save" and by a later query
        // to "Store", the map still holds "OK", which is what RestoreRenamedTexts puts back.
        m_OriginalButtonTextsMap->try_emplace(type, base->Content().toString());
        base->SetContent(renamed->second);
    }
    struct CustomIcon {
        BT type;
        const ui::Property<int>& id;
        const ui::Property<QVariant>& toolTip;
        int bitmap;
        QString text;
    };
    const CustomIcon custom[] = {
        {BT::eCUSTOM_ICON_BUTTON, KorvaneStandardDialogBar::CustomIconIdProperty,
         KorvaneStandardDialogBar::CustomIconToolTipProperty, args.CustomIconBitmapId,
         args.CustomIconToolTip},
        {BT::eCUSTOM_ICON_BUTTON_2, KorvaneStandardDialogBar::CustomIcon2IdProperty,
         KorvaneStandardDialogBar::CustomIcon2ToolTipProperty, args.CustomIcon2BitmapId,
         args.CustomIcon2ToolTip},
        {BT::eCUSTOM_ICON_TOGGLE_BUTTON, KorvaneStandardDialogBar::CustomIconToggleIdProperty,
         KorvaneStandardDialogBar::CustomIconToggleToolTipProperty, args.CustomIconToggleBitmapId,
         args.CustomIconToggleToolTip},
        {BT::eCUSTOM_ICON_RIGHT_BUTTON, KorvaneStandardDialogBar::CustomIconRightIdProperty,
         KorvaneStandardDialogBar::CustomIconRightToolTipProperty, args.CustomIconRightBitmapId,
         args.CustomIconRightToolTip},
    };
    // A custom button that is not shown keeps the icon and tool tip it had.
    for (const CustomIcon& c : custom) {
        if (!Holds(args.ButtonsToMakeVisible.get(), c.type))
            continue;
        bar.SetValue(c.toolTip, QVariant(c.text));
        bar.SetValue(c.id, c.bitmap);
    }
}

void KorvaneStandardDialogBarAdapter::RequeryButtonsEnabling() {
    if (!m_command || !m_DialogBarWrapped)
        return;
    KorvaneStandardDialogBarAdapterArgs args(this);
    args.ButtonsToMakeDisabled = std::make_unique<std::vector<BT>>();
    Execute(args);
    KorvaneStandardDialogBar& bar = *m_DialogBarWrapped;
    // Every button with a placeholder is set, so one missing from the list is enabled again: after
    // an answer with eDELETE_BUTTON, an empty answer re-enables it. Hidden buttons are covered
    // too, so they have the right state when shown later.
    for (BT type : AllTypesAscending()) {
        if (!bar.Placeholder(type))
            continue;
        QAbstractButton* button = type == BT::eCUSTOM_ICON_TOGGLE_BUTTON
                                      ? static_cast<QAbstractButton*>(bar.ToggleButtons(type))
                                      : static_cast<QAbstractButton*>(bar.Button(type));
        if (ui::ButtonBase* base = BaseOf(button))
            base->SetValue(ui::FrameworkElement::IsEnabledProperty,
                           !Holds(args.ButtonsToMakeDisabled.get(), type));
    }
}

void KorvaneStandardDialogBarAdapter::RequeryButtonFocusing() {
    if (!m_command || !m_DialogBarWrapped)
        return;
    KorvaneStandardDialogBarAdapterArgs args(this);
    args.SettingButtonToMakeFocused = true;
    Execute(args);
    // Without an answer the focus stays where it is.
    if (args.ButtonToMakeFocused && m_DialogBarWrapped)
        m_DialogBarWrapped->SetFocus(*args.ButtonToMakeFocused);
}

// The toggle is flipped before reporting because ReportClick reads its state: an unchecked toggle
// is reported as checked. The type is not compared with ReportedButtons, so 132 to 134 do reach
// the view model this way.
void KorvaneStandardDialogBarAdapter::InvokeButtonClick(SDBButtonType type) {
    if (type == BT::eCUSTOM_ICON_TOGGLE_BUTTON && m_DialogBarWrapped) {
        if (QAbstractButton* toggle = m_DialogBarWrapped->ToggleButtons(type))
            toggle->setChecked(!toggle->isChecked());
    }
    ReportClick(type);
}

void KorvaneStandardDialogBarAdapter::ReportClick(SDBButtonType type) {
    // Leaving here also means that no file dialog opens when there is no command to receive the
    // file.
    if (!m_command)
        return;
    KorvaneStandardDialogBarAdapterArgs args(this);
    args.ClickedButton = type;
    args.RequireDefaultFileOpenSaveDialog = m_IsDefaultFileOpenSaveDialogRequired;
    if (type == BT::eAR_STD_IN_BUTTON || type == BT::eAR_STD_OUT_BUTTON) {
        const bool save = type == BT::eAR_STD_OUT_BUTTON;
        if (m_IsDefaultFileOpenSaveDialogRequired) {
            using KorvaneWpfControls::FileOpenSaveDialog;
            // Places set by the content win over the default list, which is requested separately
            // for loading and saving.
            const QStringList places = FavoritesCustomPlaces.isEmpty()
                                           ? FileOpenSaveDialog::GetDefaultCustomPlacesList(!save)
                                           : FavoritesCustomPlaces;
            int filterIndex = 1;
            const QString path =
                save ? FileOpenSaveDialog::GetFileSaveDialog(FavoritesFilter, FavoritesInitialDirectory,
                                                             InitialFileName, places, filterIndex, QString(),
                                                             DefaultExtension)
                     : FileOpenSaveDialog::GetFileOpenDialog(FavoritesFilter, FavoritesInitialDirectory,
                                                             InitialFileName, places, filterIndex, QString(),
                                                             DefaultExtension);
            // A cancelled dialog still reports the click, without a file.
            if (!path.isEmpty())
                args.AdditionalEventArgs =
                    QVariant::fromValue(LoadSaveFavoritesRequestArgs{save, path, filterIndex});
        } else {
            // No dialog was asked for, so the view model learns only the direction, with an empty
            // path and filter index 0.
            args.AdditionalEventArgs = QVariant::fromValue(LoadSaveFavoritesRequestArgs{save, QString(), 0});
        }
    } else if (type == BT::eCUSTOM_ICON_TOGGLE_BUTTON && m_DialogBarWrapped) {
        const QAbstractButton* toggle = m_DialogBarWrapped->ToggleButtons(type);
        args.AdditionalEventArgs =
            QVariant::fromValue(KorvaneToggleButtonClickEventArgs{toggle && toggle->isChecked()});
    }
    Execute(args);
}

} // namespace WpfGuiHelpers
