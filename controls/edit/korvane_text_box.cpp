/*
 * Handles the keys, the focus and the reporting of an edit box that may sit in a legacy mask
 * window. Enter checks the content, then either flags the item model and reports, or moves the
 * focus and reports; Escape puts the value back and reports nothing itself. Leaving the box runs
 * the base handling first and then reports the same way. Both keys raise a shared flag while they
 * work, and the two lost-focus handlers return at once while it is up.
 */
#include "controls/edit/korvane_text_box.h"

#include "engine/windows/ctev_maske_wpf_window.h"
#include "engine/windows/korvane_dialog.h"
#include "legacy/model/additional_info.h"
#include "legacy/model/control_property.h"
#include "legacy/model/tev_maske_wpf_visitor.h"
#include "services/utilities/korvane_logical_tree_helper.h"

namespace KorvaneWpfControls {

namespace {

constexpr int KillFocusAction = static_cast<int>(KorWEN_ActionType::KillFocus);

// Marks a key's commit in progress for its scope. The message box of a refused value takes the focus
// away; that focus loss must not start a second check with a second message.
class KeyCommitScope {
public:
    // Keeps the old value instead of assuming false, so an inner scope that ends leaves the flag
    // of an outer one raised.
    explicit KeyCommitScope(bool& flag) : m_flag(flag), m_old(flag) { flag = true; }
    // Runs on every way out, also on the early return after a refused value and on an exception.
    ~KeyCommitScope() { m_flag = m_old; }
    KeyCommitScope(const KeyCommitScope&) = delete;
    KeyCommitScope& operator=(const KeyCommitScope&) = delete;

private:
    // Refers to a member of the box's private data, so the box has to outlive the scope.
    bool& m_flag;
    bool m_old;
};

} // namespace

struct KorvaneTextBox::Private {
    bool inKeyCommit = false;
};

KorvaneTextBox::KorvaneTextBox(QWidget* parent) : KorvaneEditBox(parent), m(std::make_unique<Private>()) {
    SetValue(IsAutomaticUnitConversionRequiredProperty, false);
    SetValue(IsAutomaticFocusOnProperty, true);
}

KorvaneTextBox::~KorvaneTextBox() = default;

void KorvaneTextBox::accept(ITevMaskeWpfVisitor& visitor) {
    visitor.visit(*this);
}

bool KorvaneTextBox::InitialiseFromItemModel() {
    ControlProperty* model = CTevMaskeWpfWindow::GetSettingsOfControl(this);
    if (!model || !model->GetValue(ControlProperty::IsInitializedProperty))
        return false;
    // Frozen, the base initialisation only takes the tool tip and converts the angle limits: the item
    // model configures the box as a whole below.
    SetCascadeFrozen(true);
    // The base initialisation runs here, so OnInitialized calls it only when this method returned
    // false, which happens before this point.
    KorvaneEditBox::OnInitialized();
    SetIsCheckOn(false);
    const bool initialised =
        InitKorvaneEditBoxByControlProperty(model, GetValue(IsAutomaticUnitConversionRequiredProperty), true,
                                            GetValue(IsTooltipExtensionRequiredProperty));
    // Without usable settings from the model the freeze is lifted and the box is configured from
    // its own properties. The result is still true, because the base initialisation is already
    // done.
    if (!initialised) {
        SetCascadeFrozen(false);
        ConfigureEditBoxUpToProperties(false);
    }
    SetIsCheckOn(true);
    return true;
}

void KorvaneTextBox::OnInitialized() {
    if (!InitialiseFromItemModel())
        KorvaneEditBox::OnInitialized();
}

bool KorvaneTextBox::FireEventToKorvane() {
    if (GetControlContentStatus() != ControlContentStatusEnum::Content_IsOk || !GetTextEditationInfo())
        return false;
    CTevMaskeWpfWindow* window =
        WpfGuiHelpers::KorvaneLogicalTreeHelper::FindParent<CTevMaskeWpfWindow>(this);
    // Outside a mask window the edited flag stays set, since nothing was reported.
    if (!window)
        return false;
    window->ReportLastActionData(this, KillFocusAction);
    // Clearing the flag makes a second call for the same edit return false.
    SetTextEditationInfo(false);
    return true;
}

void KorvaneTextBox::OnEditBoxKeyDown(ui::KeyEventArgs& args) {
    if (args.key == ui::Key::Enter)
        OnEnter(args);
    else if (args.key == ui::Key::Escape)
        OnEscape(args);
}

void KorvaneTextBox::OnEnter(ui::KeyEventArgs& args) {
    KeyCommitScope scope(m->inKeyCommit);
    if (!TestOfControlsContent(true, true)) {
        SelectText(false, true);
        args.handled = true;
        return;
    }
    const bool forced = GetValue(IsForcedEventByEnterOnProperty);
    // Read before the flag is forced, as the end of the method may have to put it back.
    const bool editedBefore = GetTextEditationInfo();
    if (forced)
        SetTextEditationInfo(true);
    ControlProperty* model = CTevMaskeWpfWindow::GetSettingsOfControl(this);
    const bool modelInitialised = model && model->GetValue(ControlProperty::IsInitializedProperty);
    if (GetValue(IsExitFlagOnEnterProperty) && modelInitialised) {
        AdditionalInfo* flags = model->Flags();
        // The flags are set before the report, so they are in place when it goes out.
        flags->SetFlag(AdditionalInfo::Flag_ExitButtonProperty, true);
        flags->SetFlag(AdditionalInfo::Flag_ExternalResponseProperty, false);
        FireEventToKorvane();
        args.handled = true;
    } else if (GetValue(IsAutomaticFocusOnProperty)) {
        // The dialog is asked only when the mask window moved no focus. If neither moves it,
        // nothing is reported and the key stays unhandled.
        const bool moved = CTevMaskeWpfWindow::AnalyzeFocuseNextControl(this) ||
                           KorvaneDialog::SetAutomaticFocusAfterTextBoxEditing();
        if (moved) {
            // The focus left during the key's commit, which holds the focus handlers back: the edit is
            // reported here instead, so that Enter loses no edit.
            SetControlBkColorStatus();
            FireEventToKorvane();
            args.handled = true;
        }
    }
    // An edited box whose report went out goes from true to false and back to true here, so
    // leaving it reports again. With the property set it ends at false, and leaving it without a
    // new edit reports nothing.
    if (forced)
        SetTextEditationInfo(GetValue(AfterForcedEventByEnterOnDoNotFireTheSameEventFromLostFocusProperty)
                                 ? false
                                 : editedBefore);
}

void KorvaneTextBox::OnEscape(ui::KeyEventArgs& args) {
    KeyCommitScope scope(m->inKeyCommit);
    ReSetValue();
    SelectText(false, true);
    if (GetValue(IsAutomaticFocusOnProperty) && KorvaneDialog::SetAutomaticFocusAfterTextBoxEditing())
        args.handled = true;
}

void KorvaneTextBox::OnEditBoxGotFocus(ui::RoutedEventArgs& args) {
    if (isReadOnly())
        return;
    KorvaneEditBox::OnEditBoxGotFocus(args);
}

void KorvaneTextBox::OnEditBoxLostKeyboardFocus(ui::KeyboardFocusChangedEventArgs& args) {
    if (m->inKeyCommit)
        return;
    KorvaneEditBox::OnEditBoxLostKeyboardFocus(args);
}

void KorvaneTextBox::OnEditBoxLostFocus(ui::RoutedEventArgs& args) {
    if (m->inKeyCommit)
        return;
    KorvaneEditBox::OnEditBoxLostFocus(args);
    auto* dialog = WpfGuiHelpers::KorvaneLogicalTreeHelper::FindParent<KorvaneDialog>(this);
    if (dialog && dialog->IsClosing())
        return;
    // Tested after the base handling, so the status is the one that handling left behind.
    if (GetControlContentStatus() != ControlContentStatusEnum::Content_IsOk)
        return;
    SetControlBkColorStatus();
    FireEventToKorvane();
    args.handled = true;
}

} // namespace KorvaneWpfControls
