/*
 * Builds the parts of a height control in its constructor (a dialog button, one or two dependency
 * icons and a height box) and keeps them in step with the control's dependency properties. Once
 * OnInitialized has run, bindings carry the editable height and its three flags to the box, and of
 * these only the height travels back. A finished edit also goes through OnEditFinished, which
 * writes the height and clears its variable flag. A change of level dependency reaches a static
 * callback that picks a new icon through LevelRules. Running the dialog itself is left to the
 * derived class.
 */
#include "controls/levels/level_control.h"

#include "controls/buttons/korvane_button.h"
#include "controls/edit/korvane_edit_box.h"
#include "controls/levels/level_rules.h"
#include "controls/pictures/korvane_image.h"
#include "include/tevkor/korvane_styles.h"

#include "platform/runtime/exceptions.h"
#include "platform/ui/binding.h"
#include "platform/ui/dock_panel.h"

#include <QPointer>

namespace KorvaneWpfControls {

namespace {

using Box = KorvaneEditBox;
// Upper bound of the box in both forms. The lower bound is its negative when only the bottom level
// is edited and 0 when both are.
constexpr double HeightLimit = 99999999.0;
// One constant feeds both Precision and InputPrecision of the box, so the two stay equal.
constexpr int HeightPrecision = 4;
const ui::Thickness ButtonMargin{5, 0, 1, 0};
const ui::Thickness IconMargin{5, 0, 0, 0};
constexpr double IconSide = 16.0;

void Centre(ui::FrameworkElement& element) {
    element.SetValue(ui::FrameworkElement::HorizontalAlignmentProperty, ui::HorizontalAlignment::Center);
    element.SetValue(ui::FrameworkElement::VerticalAlignmentProperty, ui::VerticalAlignment::Center);
}

// The path is a plain string, so it has to match the name the property is registered with below; a
// misspelt one would still compile.
std::shared_ptr<const ui::Binding> BindingTo(QObject* source, const char* path, ui::BindingMode mode) {
    auto binding = std::make_shared<ui::Binding>(QString::fromLatin1(path));
    binding->source = QVariant::fromValue(source);
    binding->mode = mode;
    return binding;
}

} // namespace

// The parts are held in QPointers, which turn null by themselves when Qt destroys the widget, so a
// part is checked before it is used.
struct LevelControl::Private {
    bool onlyBottom = true;
    WpfControlInitObjectPtr init;
    QPointer<KorvaneEditBox> box;
    QPointer<KorvaneImage> bottomIcon;
    QPointer<KorvaneImage> topIcon;
    QPointer<KorvaneButton> button;
    // Set by the first ApplyEditBoxBindings and not reset. Until then, changes to the
    // editable-height properties leave the box's bindings alone.
    bool bindingsApplied = false;
};

// The dependency and its variable flag share one callback because the icon is chosen from both
// values; the top pair is set up the same way.
const ui::Property<LevelDependencyEnum> LevelControl::BottomLevelDependencyProperty{
    "BottomLevelDependency", &staticMetaObject, LevelDependencyEnum::Fixed, ui::PropertyOption::None,
    &LevelControl::OnBottomDependencyChanged};
const ui::Property<bool> LevelControl::IsBottomLevelDependencyVariableProperty{
    "IsBottomLevelDependencyVariable", &staticMetaObject, false, ui::PropertyOption::None,
    &LevelControl::OnBottomDependencyChanged};
const ui::Property<LevelDependencyEnum> LevelControl::TopLevelDependencyProperty{
    "TopLevelDependency", &staticMetaObject, LevelDependencyEnum::Fixed, ui::PropertyOption::None,
    &LevelControl::OnTopDependencyChanged};
const ui::Property<bool> LevelControl::IsTopLevelDependencyVariableProperty{
    "IsTopLevelDependencyVariable", &staticMetaObject, false, ui::PropertyOption::None,
    &LevelControl::OnTopDependencyChanged};
// The height has its own callback, which rejects an invalid new value and then joins the one used
// by the three flags that follow.
const ui::Property<double> LevelControl::EditableHeightProperty{"EditableHeight", &staticMetaObject,
                                                                InitialHeight, ui::PropertyOption::None,
                                                                &LevelControl::OnEditableHeightChanged};
const ui::Property<bool> LevelControl::IsEditableHeightVariableProperty{
    "IsEditableHeightVariable", &staticMetaObject, false, ui::PropertyOption::None,
    &LevelControl::OnEditableHeightStateChanged};
const ui::Property<bool> LevelControl::IsEditableHeightEnabledProperty{
    "IsEditableHeightEnabled", &staticMetaObject, true, ui::PropertyOption::None,
    &LevelControl::OnEditableHeightStateChanged};
const ui::Property<bool> LevelControl::IsEditableHeightInvalidProperty{
    "IsEditableHeightInvalid", &staticMetaObject, false, ui::PropertyOption::None,
    &LevelControl::OnEditableHeightStateChanged};
// This property and those after it have no change callback, so setting them leaves the parts as
// they are. The dialog button's icon depends on four of these variable flags (both level ids and
// both model GUIDs), so SetCorrectIconsAccordingToData has to run after they change for the icon
// to follow.
const ui::Property<double> LevelControl::BottomOffsetProperty{"BottomOffset", &staticMetaObject,
                                                              InitialHeight};
const ui::Property<double> LevelControl::TopOffsetProperty{"TopOffset", &staticMetaObject, InitialHeight};
const ui::Property<int> LevelControl::BottomLevelIdProperty{"BottomLevelId", &staticMetaObject, 0};
const ui::Property<int> LevelControl::TopLevelIdProperty{"TopLevelId", &staticMetaObject, 0};
const ui::Property<QUuid> LevelControl::BottomModelGuidProperty{"BottomModelGuid", &staticMetaObject,
                                                                QUuid()};
const ui::Property<QUuid> LevelControl::TopModelGuidProperty{"TopModelGuid", &staticMetaObject, QUuid()};
const ui::Property<bool> LevelControl::IsBottomOffsetVariableProperty{"IsBottomOffsetVariable",
                                                                      &staticMetaObject, false};
const ui::Property<bool> LevelControl::IsTopOffsetVariableProperty{"IsTopOffsetVariable", &staticMetaObject,
                                                                   false};
const ui::Property<bool> LevelControl::IsBottomLevelIdVariableProperty{"IsBottomLevelIdVariable",
                                                                       &staticMetaObject, false};
const ui::Property<bool> LevelControl::IsTopLevelIdVariableProperty{"IsTopLevelIdVariable", &staticMetaObject,
                                                                    false};
const ui::Property<bool> LevelControl::IsBottomModelGuidVariableProperty{"IsBottomModelGuidVariable",
                                                                         &staticMetaObject, false};
const ui::Property<bool> LevelControl::IsTopModelGuidVariableProperty{"IsTopModelGuidVariable",
                                                                      &staticMetaObject, false};

// The private state is created in the initialiser list because the code below stores each part in
// it as it is built. Children are added in docking order: button, bottom icon, top icon if there
// is one, then the box.
LevelControl::LevelControl(bool onlyBottomLevel, QWidget* parent)
    : ui::ContentControl(parent), d(std::make_unique<Private>()) {
    d->onlyBottom = onlyBottomLevel;
    SetValue(NameProperty, QStringLiteral("HeightLevelControl"));
    auto* panel = new ui::DockPanel;

    d->button = new KorvaneButton;
    d->button->SetValue(NameProperty, QStringLiteral("buttonHeightDialog"));
    Centre(*d->button);
    d->button->SetValue(IsEnabledProperty, true);
    d->button->SetValue(KorvaneButton::TooltipTextIdProperty, DialogButtonToolTipText);
    d->button->SetValue(MarginProperty, ButtonMargin);
    // The dialog method is pure virtual here. It is called at click time, when the derived object
    // is complete, and must not be called directly from this constructor.
    d->button->Click.Subscribe([this] { EditUsingHeightLevelDialog(); });
    ui::DockPanel::SetDock(*d->button, ui::DockPanel::Dock::Right);
    panel->AddChild(d->button);

    // Adds the icon to the panel at once, so the order of the calls below is the order of the
    // children. The bitmap stays unset until a dependency change or OnInitialized supplies one.
    const auto icon = [&](const char* name) {
        auto* image = new KorvaneImage;
        image->SetValue(NameProperty, QString::fromLatin1(name));
        Centre(*image);
        image->SetValue(IsEnabledProperty, true);
        image->SetValue(MarginProperty, IconMargin);
        // Host icons are drawings without a size of their own.
        image->SetValue(WidthProperty, IconSide);
        image->SetValue(HeightProperty, IconSide);
        ui::DockPanel::SetDock(*image, ui::DockPanel::Dock::Right);
        panel->AddChild(image);
        return image;
    };
    d->bottomIcon = icon(onlyBottomLevel ? "iconLevelDependency" : "iconBottomLevelDependency");
    if (!onlyBottomLevel)
        d->topIcon = icon("iconTopLevelDependency");

    auto* box = new KorvaneEditBox;
    d->box = box;
    box->SetValue(Box::IsAutomaticUnitConversionRequiredProperty, true);
    box->SetValue(Box::IsPaletteKeyDownBehaviorProperty, true);
    box->SetValue(NameProperty, QStringLiteral("doubleEditBoxHeight"));
    box->SetValue(Box::EditBoxTypeProperty, Box::EditBoxTypeEnum::DoubleVal);
    // With only a bottom level the height may be negative, down to -99999999; with two levels it
    // starts at 0.
    box->SetValue(Box::MinValueProperty, QVariant(onlyBottomLevel ? -HeightLimit : 0.0));
    box->SetValue(Box::MaxValueProperty, QVariant(HeightLimit));
    box->SetValue(Box::IsDynamicPrecisionOnProperty, true);
    box->SetValue(Box::IsDimensionFactorOnProperty, true);
    box->SetValue(Box::DimensionFactorTypeProperty, Box::DimensionFactorTypeEnum::DimensionFactorType_Length);
    box->SetValue(Box::PrecisionProperty, HeightPrecision);
    box->SetValue(Box::InputPrecisionProperty, HeightPrecision);
    box->SetValue(IsEnabledProperty, true);
    // Read once, before any caller can set the height, so this is the registered default of
    // 1000.0. Later heights reach the box through the binding, not through this default.
    box->SetValue(Box::DefaultValueProperty, QVariant(GetValue(EditableHeightProperty)));
    // The two forms differ here: with two levels the tool tip extension is on and the base text is
    // left alone, while the bottom-only form turns the extension off and sets a fixed base text.
    box->SetValue(Box::IsTooltipExtensionRequiredProperty, !onlyBottomLevel);
    if (onlyBottomLevel)
        box->ResetBaseToolTip(BottomOnlyHeightToolTipText);
    box->SetValue(VerticalAlignmentProperty, ui::VerticalAlignment::Center);
    box->EditationHasFinishedEvent.Subscribe(
        [this](KorvaneEditBox& sender, const Box::EditFinishEventArgs& args) {
            // A match also proves that d->box is not null, which OnEditFinished relies on when it
            // reads the value.
            if (&sender == d->box)
                OnEditFinished(args.EnterPressed);
        });
    // Added last and without a dock side, after the button and icons docked to the right.
    panel->AddChild(box);
    SetContent(panel);
}

LevelControl::~LevelControl() = default;

// Gives null once the widget has been destroyed, as the other part getters do, so callers should
// not keep the result for long.
KorvaneEditBox* LevelControl::HeightBox() const {
    return d->box;
}

KorvaneImage* LevelControl::BottomIcon() const {
    return d->bottomIcon;
}

KorvaneImage* LevelControl::TopIcon() const {
    return d->topIcon;
}

KorvaneButton* LevelControl::DialogButton() const {
    return d->button;
}

const WpfControlInitObjectPtr& LevelControl::InitObject() const {
    return d->init;
}

// Neither the bindings nor the icons depend on the context, so nothing is renewed here.
void LevelControl::OnInitObjectChanged(const WpfControlInitObjectPtr&,
                                       const WpfControlInitObjectPtr& newValue) {
    d->init = newValue;
}

// The constructor sets no bitmap ids, so a control whose dependencies keep their defaults gets its
// first icons from this pass. The icon method is virtual, so a derived version runs here as well.
void LevelControl::OnInitialized() {
    ui::ContentControl::OnInitialized();
    ApplyEditBoxBindings();
    SetCorrectIconsAccordingToData();
}

void LevelControl::OnLoaded() {
    ui::ContentControl::OnLoaded();
    UpdateAutomationIds();
}

// With the accessible name "A" the box becomes "Height_A" and the button "HeightDialog_A". The
// name is read at the time of the call, so a name changed after loading needs another call.
void LevelControl::UpdateAutomationIds() {
    const QString id = accessibleName();
    if (d->box)
        d->box->setAccessibleName(QStringLiteral("Height_") + id);
    if (d->button)
        d->button->setAccessibleName(QStringLiteral("HeightDialog_") + id);
}

// May run repeatedly: each call puts new bindings on the same four properties of the box.
void LevelControl::ApplyEditBoxBindings() {
    if (!d->box)
        return;
    d->bindingsApplied = true;
    using ui::BindingMode;
    // From here on the flag decides whether the box is enabled, in place of the constant true set
    // in the constructor.
    ui::BindingOperations::SetBinding(*d->box, IsEnabledProperty,
                                      BindingTo(this, "IsEditableHeightEnabled", BindingMode::OneWay));
    // The only two-way binding of the four. The flags go one way, so the box cannot change them;
    // OnEditFinished clears the variable flag instead.
    ui::BindingOperations::SetBinding(*d->box, Box::ObjectForBindingProperty,
                                      BindingTo(this, "EditableHeight", BindingMode::TwoWay));
    ui::BindingOperations::SetBinding(*d->box, KorvaneStyles::HasVariableValueProperty,
                                      BindingTo(this, "IsEditableHeightVariable", BindingMode::OneWay));
    ui::BindingOperations::SetBinding(*d->box, KorvaneStyles::HasInvalidValueProperty,
                                      BindingTo(this, "IsEditableHeightInvalid", BindingMode::OneWay));
}

// Dependencies are passed as numbers, so a value outside the enumeration still yields an icon, the
// unknown one.
void LevelControl::SetCorrectIconsAccordingToData() {
    if (d->bottomIcon)
        d->bottomIcon->SetValue(
            KorvaneImage::TevBitmapIdProperty,
            LevelRules::BottomDependencyIcon(int(GetValue(BottomLevelDependencyProperty)),
                                             GetValue(IsBottomLevelDependencyVariableProperty)));
    if (d->topIcon)
        d->topIcon->SetValue(KorvaneImage::TevBitmapIdProperty,
                             LevelRules::TopDependencyIcon(int(GetValue(TopLevelDependencyProperty)),
                                                           GetValue(IsTopLevelDependencyVariableProperty)));
    if (d->button)
        d->button->SetValue(KorvaneButton::BitmapIdProperty, GetStartDialogButtonBitmapId());
}

// Variable offsets and variable dependencies do not count: with only IsTopOffsetVariable set the
// result stays 19615, while IsTopLevelIdVariable alone gives 19617.
int LevelControl::GetStartDialogButtonBitmapId() const {
    const bool variable =
        GetValue(IsBottomLevelIdVariableProperty) || GetValue(IsTopLevelIdVariableProperty) ||
        GetValue(IsTopModelGuidVariableProperty) || GetValue(IsBottomModelGuidVariableProperty);
    return variable ? LevelRules::VariableDialogButtonIcon : LevelRules::DialogButtonIcon;
}

// Enter confirms the value even when it is unchanged. With a height of 2500 marked variable,
// finishing at 2500 without Enter changes nothing, whereas Enter clears the mark.
void LevelControl::OnEditFinished(bool enterPressed) {
    const double value = d->box->GetDoubleValue();
    if (value == GetValue(EditableHeightProperty) && !enterPressed)
        return;
    // SetCurrentValue changes the value without becoming its source, so a binding that a dialog
    // has placed on the property stays in place.
    SetCurrentValue(EditableHeightProperty, value);
    SetCurrentValue(IsEditableHeightVariableProperty, false);
}

// Serves two properties, so newValue may be a dependency or a flag. It is only checked for
// validity, and both values are read from the control.
void LevelControl::OnBottomDependencyChanged(ui::DependencyObject& element,
                                             const ui::PropertyChange& change) {
    if (!change.newValue.isValid())
        throw runtime::ArgumentException(
            QStringLiteral("HeightLevelControl.OnBottomLevelDependencyChanged, NewValue = nullptr"));
    auto* control = dynamic_cast<LevelControl*>(&element);
    // Changes that arrive before the icon exists are dropped; OnInitialized reads the values
    // later.
    if (control && control->d && control->d->bottomIcon)
        control->d->bottomIcon->SetValue(
            KorvaneImage::TevBitmapIdProperty,
            LevelRules::BottomDependencyIcon(int(control->GetValue(BottomLevelDependencyProperty)),
                                             control->GetValue(IsBottomLevelDependencyVariableProperty)));
}

// Works like the bottom callback. When only the bottom level is edited there is no top icon, so a
// valid change has no visible effect.
void LevelControl::OnTopDependencyChanged(ui::DependencyObject& element, const ui::PropertyChange& change) {
    if (!change.newValue.isValid())
        throw runtime::ArgumentException(
            QStringLiteral("HeightLevelControl.OnTopLevelDependencyChanged, NewValue = nullptr"));
    auto* control = dynamic_cast<LevelControl*>(&element);
    if (control && control->d && control->d->topIcon)
        control->d->topIcon->SetValue(
            KorvaneImage::TevBitmapIdProperty,
            LevelRules::TopDependencyIcon(int(control->GetValue(TopLevelDependencyProperty)),
                                          control->GetValue(IsTopLevelDependencyVariableProperty)));
}

void LevelControl::OnEditableHeightChanged(ui::DependencyObject& element, const ui::PropertyChange& change) {
    if (!change.newValue.isValid())
        throw runtime::ArgumentException(
            QStringLiteral("LevelControl.OnEditableHeightChanged, NewValue = nullptr"));
    OnEditableHeightStateChanged(element, change);
}

// A change to the height or to one flag renews all four bindings, not just its own.
void LevelControl::OnEditableHeightStateChanged(ui::DependencyObject& element, const ui::PropertyChange&) {
    auto* control = dynamic_cast<LevelControl*>(&element);
    // Bindings are made once the control is initialised; before that there is nothing to renew.
    if (control && control->d && control->d->bindingsApplied)
        control->ApplyEditBoxBindings();
}

} // namespace KorvaneWpfControls
