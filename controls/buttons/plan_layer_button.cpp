/*
 * Holds a plan kind with its visible layers and display values, shows the kind as text and edits
 * them in the host's plan-layer dialog. UpdateButtonContent builds the text from the kind and the
 * document context, and the other methods decide when it runs. A click translates the kind to the
 * host's numbering, runs the dialog and translates the answer back. While the answer is written, a
 * flag shared by these buttons holds back the reactions to the plan kind; the text and a single
 * FilterChanged follow once all values are in place.
 */
#include "controls/buttons/plan_layer_button.h"

#include "controls/buttons/filter_button_rules.h"
#include "engine/windows/korvane_dialog.h"
#include "include/tevkor/basis_accessor.h"

#include <algorithm>
#include <atomic>
#include <memory>

namespace KorvaneWpfControls {

namespace {

namespace Rules = FilterButtonRules;

// Shared by every plan-layer button: reactions to the plan kind wait while a dialog's answer is applied.
std::atomic<bool> g_suppressPlanArt{false};

// Suppresses the reactions while it lives, whichever way the answer's application ends.
struct PlanArtSuppression {
    // The flag is a plain switch, not a counter: with two of these alive at once, the first to end
    // would lift the suppression for both.
    PlanArtSuppression() { g_suppressPlanArt = true; }
    ~PlanArtSuppression() { g_suppressPlanArt = false; }
    // Copying is ruled out because the end of a copy would clear the flag while the original still
    // needs it.
    PlanArtSuppression(const PlanArtSuppression&) = delete;
    PlanArtSuppression& operator=(const PlanArtSuppression&) = delete;
};

// The dialog's plan-layer mode and its reserved argument.
constexpr int PlanLayerMode = 1;

} // namespace

// The default is negative because 0 is a real plan kind; a new button therefore has no kind to
// show.
const ui::Property<int> PlanLayerButton::PlanArtProperty{"PlanArt", -1, &PlanLayerButton::OnPlanArtChanged};
const ui::Property<QList<int>> PlanLayerButton::VisibleLayerIdListProperty{"VisibleLayerIdList",
                                                                           &staticMetaObject, QList<int>()};
const ui::Property<int> PlanLayerButton::DisplayTypeProperty{"DisplayType", &staticMetaObject, 0};
const ui::Property<double> PlanLayerButton::ScaleProperty{"Scale", &staticMetaObject, 0.0};
const ui::Property<int> PlanLayerButton::DocumentNumberProperty{"DocumentNumber", &staticMetaObject, 0};
const ui::Property<QString> PlanLayerButton::FileNameProperty{"FileName", &staticMetaObject, QString()};
const ui::Property<bool> PlanLayerButton::UpdateContentProperty{"UpdateContent", false,
                                                                &PlanLayerButton::OnUpdateContentChanged};
const ui::Property<QString> PlanLayerButton::VisibleLayerIdListUidStrgProperty{"VisibleLayerIdListUidStrg",
                                                                               &staticMetaObject, QString()};
const ui::Property<QString> PlanLayerButton::DisplayTypeUidStrgProperty{"DisplayTypeUidStrg",
                                                                        &staticMetaObject, QString()};

PlanLayerButton::PlanLayerButton(QWidget* parent) : FilterButtonBase(parent) {}

PlanLayerButton::PlanLayerButton(const WpfControlInitObjectPtr& context, QWidget* parent)
    : PlanLayerButton(parent) {
    KorvaneDialog::SetWpfControlInitObject(*this, context);
}

PlanLayerButton::~PlanLayerButton() = default;

bool PlanLayerButton::UpdateButtonContent(const WpfControlInitObjectPtr& context) {
    // A missing context and a context without array data are separate cases for the text rule.
    const Rules::DocumentState document =
        !context ? Rules::DocumentState::None
                 : (context->KorvaneArrayDataPointer ? Rules::DocumentState::WithArrayData
                                                     : Rules::DocumentState::WithoutArrayData);
    // The lambda dereferences the context, so it may only run when there is one. It captures by
    // reference and must not be kept beyond this call.
    const auto printSetting = [&context](int planArt) {
        std::wstring fileName;
        PlanLayerDataManager::GetLayerPrintSettingFilename(
            static_cast<ArrayData*>(context->KorvaneArrayDataPointer), planArt, fileName);
        return QString::fromStdWString(fileName);
    };
    const std::optional<QString> text =
        Rules::PlanLayerText(GetValue(PlanArtProperty), document, printSetting, &HostText);
    // Without a text the old content stays, and the result tells OnPlanArtChanged not to raise its
    // event.
    if (!text)
        return false;
    SetContent(*text);
    return true;
}

void PlanLayerButton::OnInitObjectChanged(const WpfControlInitObjectPtr& oldValue,
                                          const WpfControlInitObjectPtr& newValue) {
    // Replacing one context by another, or removing it, does not touch the text.
    if (!oldValue && newValue)
        UpdateButtonContent(newValue);
}

void PlanLayerButton::OnPlanArtChanged(const int&, const int&) {
    // A dialog's answer sets the kind among other values; reacting here would raise FilterChanged
    // from inside that update, ahead of the one OnFilterClick raises.
    if (g_suppressPlanArt)
        return;
    if (UpdateButtonContent(DocumentContext()))
        FilterChanged.Raise();
}

void PlanLayerButton::OnUpdateContentChanged(const bool&, const bool& newValue) {
    // The property works as a trigger: going back to false does nothing except let the next true
    // count as a change.
    if (newValue) {
        if (const WpfControlInitObjectPtr context = DocumentContext())
            UpdateButtonContent(context);
    }
}

void PlanLayerButton::OnFilterClick(ITevKor_BasisAccessor& host, const WpfControlInitObjectPtr& context) {
    auto* arrayData = static_cast<ArrayData*>(context->KorvaneArrayDataPointer);
    // The host stores a plan kind less one; kind 0 travels as kind 2 with the flag set.
    const int planArt = GetValue(PlanArtProperty);
    const bool kindZero = planArt == 0;
    std::vector<std::int16_t> layers;
    for (int layer : GetValue(VisibleLayerIdListProperty))
        layers.push_back(std::int16_t(layer));
    const auto selection = std::make_unique<PlanLayerDataManager>();
    // Kind 3 is sent as (2, false) and kind 0 as (2, true), so only the flag tells these two
    // apart. Kind 1 is sent as (0, false).
    selection->SetPlanLayerDataManager(
        kindZero ? 2 : planArt - 1, kindZero, layers, GetValue(DisplayTypeProperty), GetValue(ScaleProperty),
        GetValue(DocumentNumberProperty), GetValue(FileNameProperty).toStdWString(),
        Korvane::IFW::Framework::PathSettings().GetTbpPath());
    // When the host returns false, the record is dropped and the button keeps its values.
    if (!host.SelectPlanLayers(arrayData, selection.get(), PlanLayerMode, 0))
        return;

    {
        const PlanArtSuppression suppressed;
        SetCurrentValue(DisplayTypeProperty, int(selection->displayType));
        // This reverses the numbering used on the way in: a set flag gives kind 0 whatever the
        // stored number is, otherwise a stored 2 gives kind 3.
        const int kind = selection->planKindZero > 0 ? 0 : selection->storedKind + 1;
        QList<int> visible;
        // Only kind 0 takes layer ids from the answer; with another kind the visible list is
        // emptied.
        if (kind == 0) {
            // The count is the host's; it never reaches past the record's ids.
            const auto count = std::size_t(std::clamp<std::int64_t>(
                selection->layerIdCount, 0, std::int64_t(PlanLayerDataManager::MaxLayerIds)));
            visible = QList<int>(selection->layerIds, selection->layerIds + count);
        }
        AssignList(VisibleLayerIdListProperty, visible);
        SetCurrentValue(PlanArtProperty, kind);
        // The suppression does not cover this property, so its handler may already rebuild the
        // text from the button's own context.
        SetCurrentValue(UpdateContentProperty, true);
    }
    // The block above has ended, so the plan kind reacts to changes again before listeners run.
    // The text is built from the context of this click.
    UpdateButtonContent(context);
    FilterChanged.Raise();
    // The trigger is still true while FilterChanged runs and is reset afterwards, so the next
    // accepted dialog can set it again.
    SetCurrentValue(UpdateContentProperty, false);
}

} // namespace KorvaneWpfControls
