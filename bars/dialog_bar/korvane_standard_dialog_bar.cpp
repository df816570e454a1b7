/*
 * Shows a row of dialog buttons whose real widgets are mostly created on first use, each inside a
 * placeholder that fixes its position. Setting a Has_ property leads through SetHasButtonId to
 * OnHasChanged, which shows or hides the placeholder and then lays out the margins again.
 * Configure turns a table record into a text, icon or owner-drawn button. The layout tables are
 * shared by all bars: a custom icon is written there first and then pushed into the created
 * buttons by ApplyIconSet. OnLoaded catches up on styles, margins and icons once the properties
 * are set.
 */
#include "bars/dialog_bar/korvane_standard_dialog_bar.h"

#include "bars/dialog_bar/dialog_bar_margins.h"
#include "controls/buttons/button_content.h"
#include "controls/buttons/korvane_button.h"
#include "controls/buttons/korvane_toggle_button.h"
#include "controls/pictures/korvane_image.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "platform/ui/automation_id.h"
#include "services/utilities/key_behaviours.h"

#include <QHBoxLayout>

#include <deque>

namespace KorvaneWpfControls {

namespace {

using BarSide = DialogBarLayoutTables::Side;
using BT = SDBButtonType;

// Text buttons are at least this wide, so that short captions line up.
constexpr int MinimumTextButtonWidth = 75;
constexpr int ExtendButtonWidth = 100;
constexpr double IconSize = 16;
constexpr int IconButtonPadding = 2;

struct TypeName {
    BT type;
    const char* hasName;
};
// Every button type with the name of its Has_ property.
constexpr TypeName TypeNames[] = {
    {BT::ePP_OK_BUTTON, "Has_PP_OK_BUTTON"},
    {BT::ePP_CANCEL_BUTTON, "Has_PP_CANCEL_BUTTON"},
    {BT::ePP_PLOT_BUTTON, "Has_PP_PLOT_BUTTON"},
    {BT::ePP_ARCHIVE_BUTTON, "Has_PP_ARCHIVE_BUTTON"},
    {BT::eOK_BUTTON, "Has_OK_BUTTON"},
    {BT::eCANCEL_BUTTON, "Has_CANCEL_BUTTON"},
    {BT::eADOPT_BUTTON, "Has_ADOPT_BUTTON"},
    {BT::eAUTO_BUTTON, "Has_AUTO_BUTTON"},
    {BT::ePRINT_BUTTON, "Has_PRINT_BUTTON"},
    {BT::eSTANDARD_BUTTON, "Has_STANDARD_BUTTON"},
    {BT::eRESET_BUTTON, "Has_RESET_BUTTON"},
    {BT::eAR_STD_OUT_BUTTON, "Has_AR_STD_OUT_BUTTON"},
    {BT::eDELETE_BUTTON, "Has_DELETE_BUTTON"},
    {BT::eINSERT_BUTTON, "Has_INSERT_BUTTON"},
    {BT::eMOD_BUTTON, "Has_MOD_BUTTON"},
    {BT::eSTART_BUTTON, "Has_START_BUTTON"},
    {BT::eOFF_BUTTON, "Has_OFF_BUTTON"},
    {BT::eB121_BUTTON, "Has_B121_BUTTON"},
    {BT::eB123_BUTTON, "Has_B123_BUTTON"},
    {BT::eAR_STD_IN_BUTTON, "Has_AR_STD_IN_BUTTON"},
    {BT::eRGB_BUTTON, "Has_RGB_BUTTON"},
    {BT::eEXTEND_BUTTON, "Has_EXTEND_BUTTON"},
    {BT::eAPPLY_BUTTON, "Has_APPLY_BUTTON"},
    {BT::eOPTIONS_BUTTON, "Has_OPTIONS_BUTTON"},
    {BT::eALL_INTO_FILE_BUTTON, "Has_ALL_INTO_FILE_BUTTON"},
    {BT::ePRECIS_OPTIONS_BUTTON, "Has_PRECIS_OPTIONS_BUTTON"},
    {BT::eCLIPBOARD_BUTTON, "Has_CLIPBOARD_BUTTON"},
    {BT::eENDE_BUTTON, "Has_ENDE_BUTTON"},
    {BT::eZURUECK_BUTTON, "Has_ZURUECK_BUTTON"},
    {BT::eWEITER_BUTTON, "Has_WEITER_BUTTON"},
    {BT::eCUSTOM_ICON_BUTTON, "Has_CUSTOM_ICON_BUTTON"},
    {BT::eCUSTOM_ICON_BUTTON_2, "Has_CUSTOM_ICON_BUTTON_2"},
    {BT::eCUSTOM_ICON_TOGGLE_BUTTON, "Has_CUSTOM_ICON_TOGGLE_BUTTON"},
    {BT::eCUSTOM_ICON_RIGHT_BUTTON, "Has_CUSTOM_ICON_RIGHT_BUTTON"},
    {BT::eHELP_TEXT_BUTTON, "Has_HELP_TEXT_BUTTON"},
};

// Tool tips by button type (host text ids).
const std::map<BT, int> ToolTipTextIds{
    {BT::eAR_STD_OUT_BUTTON, 900611}, {BT::eAR_STD_IN_BUTTON, 900612},
    {BT::eOPTIONS_BUTTON, 300737},    {BT::eADOPT_BUTTON, 300086},
    {BT::eRESET_BUTTON, 1801130},     {BT::eOFF_BUTTON, 1400554},
    {BT::eRGB_BUTTON, 1800973},       {BT::eINSERT_BUTTON, 401249},
    {BT::eDELETE_BUTTON, 401255},     {BT::eALL_INTO_FILE_BUTTON, 200352},
    {BT::eCLIPBOARD_BUTTON, 200353},  {BT::ePRECIS_OPTIONS_BUTTON, 200354},
};

// The order in which the automatic focus looks for a button.
constexpr BT AutomaticFocusOrder[] = {BT::eOK_BUTTON, BT::ePP_OK_BUTTON, BT::eAPPLY_BUTTON,
                                      BT::eCANCEL_BUTTON, BT::ePP_CANCEL_BUTTON};
// Buttons that Escape presses.
constexpr BT CancelTypes[] = {BT::eCANCEL_BUTTON, BT::ePP_CANCEL_BUTTON};

// The Has_ properties, one per type, declared at load time so that XAML finds them by name.
struct HasProperties {
    // A deque keeps its elements in place when it grows, so the pointers in byType stay valid. A
    // vector would move the properties and leave those pointers dangling.
    std::deque<ui::Property<bool>> properties;
    std::map<BT, const ui::Property<bool>*> byType;
    HasProperties() {
        for (const TypeName& t : TypeNames) {
            const BT type = t.type;
            properties.emplace_back(t.hasName, &KorvaneStandardDialogBar::staticMetaObject, false,
                                    ui::PropertyOption::None,
                                    [type](ui::DependencyObject& d, const ui::PropertyChange& c) {
                                        // SetHasButtonId relies on GetValue returning the new
                                        // value by now. If it still returned the old one, the
                                        // property would be set again without end.
                                        if (auto* bar = dynamic_cast<KorvaneStandardDialogBar*>(&d))
                                            bar->SetHasButtonId(type, c.newValue.toBool());
                                    });
            byType[type] = &properties.back();
        }
    }
};
const HasProperties g_has;

// "<class>_<Ablauf>_<Bereich>", as for every mask control; the object name carries it too.
void SetAutomationId(ui::DependencyObject& button) {
    // The id is built from values stored on the button, so they have to be set before this call.
    const QString id = CTevMaskeWpfWindow::CreateAutomationIdText(&button);
    button.Self()->setObjectName(id);
    ui::AutomationId::Set(*button.Self(), id);
}

// Guards the casts from plain integers to the button type, both for table records and for ids that
// callers pass in.
bool IsKnownType(int id) {
    for (const TypeName& t : TypeNames)
        if (int(t.type) == id)
            return true;
    return false;
}

} // namespace

struct KorvaneStandardDialogBar::Private {
    QHBoxLayout* layout = nullptr;
    // The lists keep the display order of the default tables and hold each placeholder that was
    // built. byType holds one placeholder per type and serves the lookups.
    std::vector<ButtonPlaceholder*> left, toggle, right;
    std::map<BT, ButtonPlaceholder*> byType;
};

const ui::Property<int> KorvaneStandardDialogBar::CustomIconIdProperty{
    "CustomIconId", &KorvaneStandardDialogBar::staticMetaObject, DefaultCustomIcon};
const ui::Property<int> KorvaneStandardDialogBar::CustomIcon2IdProperty{
    "CustomIcon2Id", &KorvaneStandardDialogBar::staticMetaObject, DefaultCustomIcon};
const ui::Property<int> KorvaneStandardDialogBar::CustomIconToggleIdProperty{
    "CustomIconToggleId", &KorvaneStandardDialogBar::staticMetaObject, DefaultCustomIcon};
const ui::Property<int> KorvaneStandardDialogBar::CustomIconRightIdProperty{
    "CustomIconRightId", &KorvaneStandardDialogBar::staticMetaObject, DefaultCustomIcon};
const ui::Property<QVariant> KorvaneStandardDialogBar::CustomIconToolTipProperty{
    "CustomIconToolTip", &KorvaneStandardDialogBar::staticMetaObject, QVariant()};
const ui::Property<QVariant> KorvaneStandardDialogBar::CustomIcon2ToolTipProperty{
    "CustomIcon2ToolTip", &KorvaneStandardDialogBar::staticMetaObject, QVariant()};
const ui::Property<QVariant> KorvaneStandardDialogBar::CustomIconToggleToolTipProperty{
    "CustomIconToggleToolTip", &KorvaneStandardDialogBar::staticMetaObject, QVariant()};
const ui::Property<QVariant> KorvaneStandardDialogBar::CustomIconRightToolTipProperty{
    "CustomIconRightToolTip", &KorvaneStandardDialogBar::staticMetaObject, QVariant()};
const ui::Property<int> KorvaneStandardDialogBar::UserDefinedTextID_OK_BUTTONProperty{
    "UserDefinedTextID_OK_BUTTON", &KorvaneStandardDialogBar::staticMetaObject, 0};
const ui::Property<IconsSetType> KorvaneStandardDialogBar::IconsSetProperty{
    "IconsSet", &KorvaneStandardDialogBar::staticMetaObject, IconsSetType::Default};
const ui::Property<std::shared_ptr<const ui::Style>> KorvaneStandardDialogBar::IconButtonStyleProperty{
    "IconButtonStyle", &KorvaneStandardDialogBar::staticMetaObject, nullptr};
const ui::Property<std::shared_ptr<const ui::Style>> KorvaneStandardDialogBar::IconToggleButtonStyleProperty{
    "IconToggleButtonStyle", &KorvaneStandardDialogBar::staticMetaObject, nullptr};
const ui::Property<int> KorvaneStandardDialogBar::GapBetweenIconButtonsProperty{
    "GapBetweenIconButtons", &KorvaneStandardDialogBar::staticMetaObject, GapBetweenButtons};

// Null for a type that is not listed in TypeNames; callers have to check.
const ui::Property<bool>* KorvaneStandardDialogBar::HasProperty(SDBButtonType type) {
    const auto it = g_has.byType.find(type);
    return it == g_has.byType.end() ? nullptr : it->second;
}

// --- Placeholder

KorvaneStandardDialogBar::ButtonPlaceholder::ButtonPlaceholder(const Mask_Button_Text_t& record, BarSide side,
                                                               KorvaneStandardDialogBar& bar)
    : QWidget(&bar), FrameworkElement(this), m_record(record), m_side(side), m_bar(bar) {
    // The placeholder only holds the position. Focus goes to the button inside it, and a hidden
    // placeholder takes no room in the bar's layout.
    setFocusPolicy(Qt::NoFocus);
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    hide();
}

// Ownership passes from the unique_ptr to the Qt parent. The button must have its parent before
// UpdateTabOrder runs, because Qt links only widgets of the same window, and m_button must be set,
// because UpdateTabOrder finds the button through it.
void KorvaneStandardDialogBar::ButtonPlaceholder::Take(std::unique_ptr<QAbstractButton> button) {
    m_button = button.release();
    m_button->setParent(this);
    m_layout->addWidget(m_button);
    if (auto* element = ui::FrameworkElement::From(m_button))
        AddLogicalChild(*element);
    m_button->hide(); // collapsed until its Has_ property shows it
    m_bar.UpdateTabOrder();
}

// Creates the button on the first call and returns the same one afterwards. A toggle placeholder
// gives null, so a caller that does not know the side should go through Item.
KorvaneButton* KorvaneStandardDialogBar::ButtonPlaceholder::Button() {
    if (m_side == BarSide::LeftToggle)
        return nullptr;
    if (!m_button) {
        auto button = std::make_unique<KorvaneButton>();
        m_bar.Configure(*button, m_record, m_side);
        Take(std::move(button));
    }
    // The side checks here and in ToggleButton keep the two kinds apart, so m_button can only be a
    // KorvaneButton at this point.
    return static_cast<KorvaneButton*>(m_button);
}

KorvaneToggleButton* KorvaneStandardDialogBar::ButtonPlaceholder::ToggleButton() {
    if (m_side != BarSide::LeftToggle)
        return nullptr;
    if (!m_button) {
        auto toggle = std::make_unique<KorvaneToggleButton>();
        const QVariant tip = m_bar.GetValue(CustomIconToggleToolTipProperty);
        if (tip.isValid())
            toggle->SetValue(ToolTipProperty, tip);
        if (m_bar.GetValue(IconButtonStyleProperty))
            toggle->SetValue(StyleProperty, m_bar.GetValue(IconToggleButtonStyleProperty));
        // The property holds the plain icon number, so nothing is subtracted here, unlike in
        // Configure, where the table value is one higher.
        toggle->SetValue(KorvaneToggleButton::BitmapIdProperty, m_bar.GetValue(CustomIconToggleIdProperty));
        if (auto* image = toggle->InnerImage()) {
            image->SetValue(KorvaneImage::WidthProperty, IconSize);
            image->SetValue(KorvaneImage::HeightProperty, IconSize);
        }
        SetAutomationId(*toggle);
        Take(std::move(toggle));
    }
    return static_cast<KorvaneToggleButton*>(m_button);
}

// Showing creates the button if needed; hiding never does. That keeps bars cheap whose Has_
// properties are switched off without ever having been on.
void KorvaneStandardDialogBar::ButtonPlaceholder::SetShown(bool shown) {
    if (!shown && !m_button) {
        setVisible(false); // hiding needs no button
        return;
    }
    QAbstractButton* button = m_side == BarSide::LeftToggle ? static_cast<QAbstractButton*>(ToggleButton())
                                                            : static_cast<QAbstractButton*>(Button());
    // Take leaves a new button hidden inside a hidden placeholder, so both have to be switched.
    // IsShown checks both too.
    button->setVisible(shown);
    setVisible(shown);
}

bool KorvaneStandardDialogBar::ButtonPlaceholder::IsShown() const {
    // isHidden tells only whether a widget was hidden explicitly. isVisible would also be false as
    // long as the window is not on screen, and margins laid out before that would treat all
    // buttons as missing.
    return m_button && !m_button->isHidden() && !isHidden();
}

void KorvaneStandardDialogBar::ButtonPlaceholder::SetButtonMargin(const ui::Thickness& margin) {
    // The gap is made by the placeholder's own layout, and the property repeats it on the button.
    // LayOutMargins passes margins only for shown slots, so a button exists here.
    m_layout->setContentsMargins(int(margin.left), int(margin.top), int(margin.right), int(margin.bottom));
    if (auto* element = ui::FrameworkElement::From(m_button))
        element->SetValue(MarginProperty, margin);
}

// --- Bar

KorvaneStandardDialogBar::KorvaneStandardDialogBar(QWidget* parent)
    : QWidget(parent), FrameworkElement(this), d(std::make_unique<Private>()) {
    d->layout = new QHBoxLayout(this);
    d->layout->setContentsMargins(0, 0, 0, 0);
    // The gaps come from the placeholders' margins alone; layout spacing would be added on top of
    // them.
    d->layout->setSpacing(0);
    const auto& tables = DialogBarLayoutTables::Instance();
    auto add = [&](BarSide side, std::vector<ButtonPlaceholder*>& list) {
        // The default set decides which placeholders exist and in which order. The snow-white set
        // later changes bitmaps only, not positions.
        for (const Mask_Button_Text_t& record : tables.Table(side, IconsSetType::Default)) {
            if (!IsKnownType(record.id))
                continue; // 147 has no button type and is never shown
            auto* placeholder = new ButtonPlaceholder(record, side, *this);
            list.push_back(placeholder);
            AddLogicalChild(*placeholder);
            // A later placeholder of a type replaces an earlier one (133 stands left and right).
            d->byType[BT(record.id)] = placeholder;
            d->layout->addWidget(placeholder);
        }
    };
    add(BarSide::Left, d->left);
    add(BarSide::LeftToggle, d->toggle);
    // The stretch takes the free width and so pushes the right group to the far edge.
    d->layout->addStretch(1);
    // The right side has to be added last: for a type listed on both sides, as 133 is, byType then
    // ends with the right placeholder, and the Has_ property shows that one.
    add(BarSide::Right, d->right);
    // The cancel button is created at once, but stays hidden until its Has_ property is set.
    Button(BT::eCANCEL_BUTTON);
    setFocusPolicy(Qt::NoFocus);
    SetValue(FocusableProperty, false);
}

// Left to QWidget, the children would be deleted only after this class's part and its drawer
// interface are gone. A child deleted here removes itself from its parent, so Qt does not delete
// it a second time.
KorvaneStandardDialogBar::~KorvaneStandardDialogBar() {
    // The owner-drawn images of the buttons listen to this drawer; they go first.
    for (auto* list : {&d->left, &d->toggle, &d->right})
        for (ButtonPlaceholder* p : *list)
            delete p;
}

KorvaneStandardDialogBar::ButtonPlaceholder* KorvaneStandardDialogBar::Placeholder(SDBButtonType type) const {
    const auto it = d->byType.find(type);
    return it == d->byType.end() ? nullptr : it->second;
}

// Creates the button if there is none yet, so this is no test for existence. HasButton answers
// that without creating anything.
QAbstractButton* KorvaneStandardDialogBar::Item(SDBButtonType type) {
    ButtonPlaceholder* p = Placeholder(type);
    if (!p)
        return nullptr;
    return p->Side() == BarSide::LeftToggle ? static_cast<QAbstractButton*>(p->ToggleButton())
                                            : static_cast<QAbstractButton*>(p->Button());
}

KorvaneButton* KorvaneStandardDialogBar::Button(SDBButtonType type) {
    ButtonPlaceholder* p = Placeholder(type);
    return p ? p->Button() : nullptr;
}

KorvaneToggleButton* KorvaneStandardDialogBar::ToggleButtons(SDBButtonType type) {
    ButtonPlaceholder* p = Placeholder(type);
    return p ? p->ToggleButton() : nullptr;
}

void KorvaneStandardDialogBar::Configure(KorvaneButton& button, const Mask_Button_Text_t& record,
                                         BarSide side) {
    const BT type = BT(record.id);
    // The shared table holds the current value: custom icons may have changed since the bar was built.
    const Mask_Button_Text_t* current =
        DialogBarLayoutTables::Instance().Find(side, IconsSetType::Default, record.id);
    // The value picks one of three kinds. 1400544 is used as the text id itself, 10488 shows
    // bitmap 10487, and a value below 100 gets an image that the bar draws. The placeholder's own
    // record counts only when the shared table has no entry.
    const int value = current ? current->value : record.value;
    if (DialogBarLayoutTables::IsTextValue(value)) {
        button.SetValue(KorvaneButton::TextIdProperty, value);
        button.setMinimumWidth(MinimumTextButtonWidth);
    } else if (DialogBarLayoutTables::isKorvaneIconNumber(value)) {
        button.SetValue(KorvaneButton::BitmapIdProperty, value - 1);
        if (auto* image = button.InnerImage()) {
            image->SetValue(KorvaneImage::WidthProperty, IconSize);
            image->SetValue(KorvaneImage::HeightProperty, IconSize);
        }
        // Often still null for buttons created early; OnLoaded then sets the style on the icon
        // buttons that already exist.
        if (auto style = GetValue(IconButtonStyleProperty))
            button.SetValue(StyleProperty, style);
    } else {
        auto image = std::make_unique<KorvaneImage>();
        // The image keeps a pointer to this bar and calls back into it, so it must not outlive the
        // bar. The destructor sees to that.
        image->SetValue(KorvaneImage::ImageDrawerProperty,
                        static_cast<WpfGuiHelpers::IKorvaneImageDrawer*>(this));
        SetButtonContentWidget(button, std::move(image), IconButtonPadding);
    }
    if (type == BT::eEXTEND_BUTTON)
        button.setFixedWidth(ExtendButtonWidth);
    // A type without an entry in ToolTipTextIds gives an empty string and is left alone here.
    if (const QString tip = GetButtonTooltipText(type); !tip.isEmpty()) {
        button.SetValue(KorvaneButton::TooltipTextIdProperty, 0);
        button.SetValue(ToolTipProperty, tip);
    }
    // Picks up a custom tool tip that was set before the button existed; OnPropertyChanged handles
    // later changes. An invalid QVariant means that no tip was set.
    switch (type) {
    case BT::eCUSTOM_ICON_BUTTON:
        if (const QVariant tip = GetValue(CustomIconToolTipProperty); tip.isValid())
            button.SetValue(ToolTipProperty, tip);
        break;
    case BT::eCUSTOM_ICON_BUTTON_2:
        if (const QVariant tip = GetValue(CustomIcon2ToolTipProperty); tip.isValid())
            button.SetValue(ToolTipProperty, tip);
        break;
    case BT::eCUSTOM_ICON_RIGHT_BUTTON:
        if (const QVariant tip = GetValue(CustomIconRightToolTipProperty); tip.isValid())
            button.SetValue(ToolTipProperty, tip);
        break;
    default:
        break;
    }
    for (BT cancel : CancelTypes)
        if (type == cancel)
            button.SetValue(ui::Button::IsCancelProperty, true);
    // Covers a default type that was chosen before this button was created.
    if (type == m_defaultType)
        button.SetValue(ui::Button::IsDefaultProperty, true);
    // Both numbers go in before SetAutomationId, which builds the id and the object name from
    // them.
    CTevMaskeWpfWindow::SetAblaufNum(&button, record.id);
    CTevMaskeWpfWindow::SetBereichNum(&button, CTevMaskeWpfWindow::FrameButtonBereich);
    SetAutomationId(button);
}

// Works in two passes when the value changes. Going from false to true, the first call only sets
// the property; its callback calls again, finds the values equal and reaches OnHasChanged once. A
// call with the value already stored goes straight there and refreshes visibility and margins.
// Types without a property or a placeholder are ignored.
void KorvaneStandardDialogBar::SetHasButtonId(SDBButtonType type, bool has) {
    const ui::Property<bool>* property = HasProperty(type);
    if (!property || !Placeholder(type))
        return;
    if (GetValue(*property) != has) {
        SetValue(*property, has); // comes back here through the change callback
        return;
    }
    OnHasChanged(type, has);
}

void KorvaneStandardDialogBar::SetHasButtonId(int id, bool has) {
    if (IsKnownType(id))
        SetHasButtonId(BT(id), has);
}

// Reads the property, not the widget, so asking creates no button.
bool KorvaneStandardDialogBar::HasButton(SDBButtonType type) const {
    const ui::Property<bool>* property = HasProperty(type);
    return property && GetValue(*property);
}

void KorvaneStandardDialogBar::OnHasChanged(SDBButtonType type, bool has) {
    if (ButtonPlaceholder* p = Placeholder(type))
        p->SetShown(has);
    // Has to follow SetShown, since the margins depend on which buttons show. One change can
    // affect neighbours: a new last button on the left gives the former last one a gap.
    LayOutMargins();
}

QString KorvaneStandardDialogBar::GetButtonTooltipText(SDBButtonType type) const {
    const auto it = ToolTipTextIds.find(type);
    return it == ToolTipTextIds.end() ? QString() : LocalizedPlainText(it->second);
}

// Creates the button of `type` if it stands on the right. Of the others, only created ones need
// clearing, because Configure sets the flag on a new button only if its type is m_defaultType.
void KorvaneStandardDialogBar::SetIsDefaultButtonType(SDBButtonType type) {
    for (ButtonPlaceholder* p : d->right) {
        if (BT(p->Record().id) == type) {
            p->Button()->SetValue(ui::Button::IsDefaultProperty, true);
        } else if (auto* created = qobject_cast<KorvaneButton*>(p->Created())) {
            if (created->GetValue(ui::Button::IsDefaultProperty))
                created->SetValue(ui::Button::IsDefaultProperty, false);
        }
    }
    // Stored last, so a button created in the loop above is still configured with the old default
    // type; that is why the loop sets the flag itself.
    m_defaultType = type;
}

// Takes the first type in AutomaticFocusOrder whose button shows. With OK hidden and both Apply
// and Cancel shown, Apply gets the focus. Nothing is created, and false means that no candidate
// shows.
bool KorvaneStandardDialogBar::SetAutomaticFocusAfterTextBoxEditing() {
    for (BT type : AutomaticFocusOrder) {
        ButtonPlaceholder* p = Placeholder(type);
        if (p && p->Created() && p->IsShown()) {
            p->Created()->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return false;
}

// True means that the type has a button, which is created if needed, and not that the focus has
// arrived there.
bool KorvaneStandardDialogBar::SetFocus(SDBButtonType type) {
    QAbstractButton* button = Item(type);
    if (!button)
        return false;
    button->setFocus(Qt::OtherFocusReason);
    return true;
}

// Item creates the button, so the key can be attached before the button is ever shown. False means
// that the type has no placeholder.
bool KorvaneStandardDialogBar::SetWantsKeyDownAttachedProperty(SDBButtonType type, int key) {
    QAbstractButton* button = Item(type);
    auto* element = ui::FrameworkElement::From(button);
    if (!element)
        return false;
    element->SetValue(WpfGuiHelpers::KeyBehaviours::WantsKeyDownProperty, key);
    return true;
}

// A null element gives false, since dynamic_cast passes null through.
bool KorvaneStandardDialogBar::IsButtonPlaceholder(const QObject* element) {
    return dynamic_cast<const ButtonPlaceholder*>(element) != nullptr;
}

// Focusable is left out because the constructor sets it on each bar, which would otherwise count
// as a local value. A Has_ property is written only while true, as false is its default. Other
// properties are written when they were set locally.
bool KorvaneStandardDialogBar::ShouldSerializeProperty(const ui::DependencyProperty& property) const {
    if (&property == &FocusableProperty)
        return false;
    for (const auto& [type, has] : g_has.byType)
        if (has == &property)
            return GetValue(*has);
    return HasLocalValue(property);
}

// The bar itself draws nothing and answers false for each image.
bool KorvaneStandardDialogBar::DrawItem(win::HDC, int, int, KorvaneImage*) {
    return false;
}

// Searches the whole widget tree below the window and returns the first bar found. A null window
// gives null.
KorvaneStandardDialogBar* KorvaneStandardDialogBar::FindIn(QWidget* window) {
    return window ? window->findChild<KorvaneStandardDialogBar*>() : nullptr;
}

QAbstractButton* KorvaneStandardDialogBar::ButtonOfWindow(QWidget* window, int buttonType) {
    KorvaneStandardDialogBar* bar = FindIn(window);
    // The id is checked before the cast, so a number without a button type gives null. For a known
    // type the button may be created here.
    return bar && IsKnownType(buttonType) ? bar->Item(BT(buttonType)) : nullptr;
}

void KorvaneStandardDialogBar::LayOutMargins() {
    auto slots = [](const std::vector<ButtonPlaceholder*>& list) {
        std::vector<DialogBarSlot> result;
        result.reserve(list.size());
        for (ButtonPlaceholder* p : list)
            result.push_back({p->IsShown(), DialogBarLayoutTables::isKorvaneIconNumber(p->Record().value)});
        return result;
    };
    const DialogBarMargins margins = LayOutDialogBarMargins(slots(d->left), slots(d->toggle), slots(d->right),
                                                            GetValue(GapBetweenIconButtonsProperty));
    // Margins and placeholders are matched by index, so both vectors must come from the same list.
    // An empty entry belongs to a hidden placeholder, which keeps its old margin.
    auto apply = [](const std::vector<ButtonPlaceholder*>& list,
                    const std::vector<std::optional<ui::Thickness>>& m) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (m[i])
                list[i]->SetButtonMargin(*m[i]);
    };
    apply(d->left, margins.left);
    apply(d->toggle, margins.toggle);
    apply(d->right, margins.right);
}

// Changes only the bitmaps of buttons that already exist. For 130 the value goes from 10488 to
// 17030 in the snow-white set, and the button shows bitmap 17029.
void KorvaneStandardDialogBar::ApplyIconSet() {
    const IconsSetType set = GetValue(IconsSetProperty);
    const auto& tables = DialogBarLayoutTables::Instance();
    for (auto [side, list] : {std::pair{BarSide::Left, &d->left},
                              {BarSide::LeftToggle, &d->toggle},
                              {BarSide::Right, &d->right}}) {
        for (ButtonPlaceholder* p : *list) {
            if (!p->Created() || !DialogBarLayoutTables::isKorvaneIconNumber(p->Record().value))
                continue;
            // The chosen set may have no record for an id, as the snow-white left table has none
            // for 133. Such a button keeps its bitmap.
            const Mask_Button_Text_t* record = tables.Find(side, set, p->Record().id);
            if (!record || !DialogBarLayoutTables::isKorvaneIconNumber(record->value))
                continue;
            if (auto* button = qobject_cast<KorvaneButton*>(p->Created()))
                button->SetValue(KorvaneButton::BitmapIdProperty, record->value - 1);
            else if (auto* toggle = qobject_cast<KorvaneToggleButton*>(p->Created()))
                toggle->SetValue(KorvaneToggleButton::BitmapIdProperty, record->value - 1);
        }
    }
}

void KorvaneStandardDialogBar::UpdateTabOrder() {
    // Buttons are created in any order; the keyboard follows the row from left to right.
    QWidget* previous = nullptr;
    // Links each created button to the one before it: with the first, third and fifth created,
    // first to third and third to fifth. Take calls this for each new button, which puts a late
    // one into its proper position. Hidden buttons are linked too; Qt passes over them when
    // tabbing.
    for (auto* list : {&d->left, &d->toggle, &d->right})
        for (ButtonPlaceholder* p : *list) {
            QWidget* button = p->Created();
            if (!button)
                continue;
            if (previous)
                QWidget::setTabOrder(previous, button);
            previous = button;
        }
}

void KorvaneStandardDialogBar::OnLoaded() {
    FrameworkElement::OnLoaded();
    // Reaches buttons that were created before the style was set, the cancel button from the
    // constructor among them. Text and owner-drawn buttons are not of the bitmap type and keep
    // their look.
    if (auto style = GetValue(IconButtonStyleProperty)) {
        for (auto* list : {&d->left, &d->toggle, &d->right})
            for (ButtonPlaceholder* p : *list) {
                if (auto* button = qobject_cast<KorvaneButton*>(p->Created());
                    button && button->Type() == KorvaneButton::TypeButton_Type::TYPE_BITMAP)
                    button->SetValue(StyleProperty, style);
                else if (auto* toggle = qobject_cast<KorvaneToggleButton*>(p->Created()))
                    toggle->SetValue(StyleProperty, GetValue(IconToggleButtonStyleProperty));
            }
    }
    // The gap property may have been set after the Has_ properties, whose layout then used the old
    // gap.
    LayOutMargins();
    // The default set needs no pass, because Configure already takes its icons from that table.
    if (GetValue(IconsSetProperty) == IconsSetType::SnowWhite)
        ApplyIconSet();
    // This creates the OK button even in a bar that does not show it; it then stays hidden.
    SetWantsKeyDownAttachedProperty(BT::eOK_BUTTON, Qt::Key_Return);
}

void KorvaneStandardDialogBar::OnCustomIconChanged(SDBButtonType type, BarSide side, int icon) {
    // The table stores the icon number plus 1, so icon 139 is written as 140. The write must come
    // before ApplyIconSet, which reads the table, and it reaches buttons that other bars create
    // later.
    DialogBarLayoutTables::Instance().SetValue(side, int(type), icon + 1);
    ApplyIconSet();
}

void KorvaneStandardDialogBar::OnPropertyChanged(const ui::PropertyChange& change) {
    FrameworkElement::OnPropertyChanged(change);
    const auto& p = change.property;
    // Gives 0 for a value that is not a number, such as most tool tips. Only the branches for
    // numbers use it.
    const int value = change.newValue.toInt();
    if (&p == &CustomIconIdProperty)
        OnCustomIconChanged(BT::eCUSTOM_ICON_BUTTON, BarSide::Left, value);
    else if (&p == &CustomIcon2IdProperty)
        OnCustomIconChanged(BT::eCUSTOM_ICON_BUTTON_2, BarSide::Left, value);
    else if (&p == &CustomIconToggleIdProperty)
        OnCustomIconChanged(BT::eCUSTOM_ICON_TOGGLE_BUTTON, BarSide::LeftToggle, value);
    else if (&p == &CustomIconRightIdProperty)
        OnCustomIconChanged(BT::eCUSTOM_ICON_RIGHT_BUTTON, BarSide::Right, value);
    else if (&p == &CustomIconToolTipProperty || &p == &CustomIcon2ToolTipProperty ||
             &p == &CustomIconToggleToolTipProperty || &p == &CustomIconRightToolTipProperty) {
        const BT type = &p == &CustomIconToolTipProperty         ? BT::eCUSTOM_ICON_BUTTON
                        : &p == &CustomIcon2ToolTipProperty      ? BT::eCUSTOM_ICON_BUTTON_2
                        : &p == &CustomIconToggleToolTipProperty ? BT::eCUSTOM_ICON_TOGGLE_BUTTON
                                                                 : BT::eCUSTOM_ICON_RIGHT_BUTTON;
        // Creates the button if needed, so the tip has a target even before the button is shown.
        if (auto* element = ui::FrameworkElement::From(Item(type)))
            element->SetValue(ToolTipProperty, change.newValue);
    } else if (&p == &UserDefinedTextID_OK_BUTTONProperty) {
        // Has_OK_BUTTON must already be true when this property is set, since the id is applied
        // only at this moment. 0 or less leaves the text as it is.
        if (value > 0 && HasButton(BT::eOK_BUTTON))
            Button(BT::eOK_BUTTON)->SetValue(KorvaneButton::TextIdProperty, value);
    }
}

} // namespace KorvaneWpfControls
