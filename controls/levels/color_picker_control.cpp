/*
 * Shows a colour through the parts of a shared control template and replaces it by way of a modal
 * host dialog. OnInitialized sets and applies the template, OnApplyTemplate then looks up the
 * parts by name and connects the button's click to PickColour. ShowVaried switches between the
 * colour and the varied text, both after the parts are found and when the host style's flag
 * changes. The parts are held as QPointers and may be null, so code that uses them checks first.
 */
#include "controls/levels/color_picker_control.h"

#include "controls/embedded_control_template.h"
#include "controls/levels/color_picker_dialog_starter.h"
#include "controls/levels/colour_numbers.h"
#include "controls/levels/level_rules.h"
#include "include/tevkor/korvane_styles.h"

#include "platform/ui/button.h"
#include "platform/ui/framework_template.h"

#include <QPointer>
#include <algorithm>

namespace KorvaneWpfControls {

namespace {

const QString TemplateResource = QStringLiteral("res.ColorPickerControlTemplate.xaml");
const QString TemplateKey = QStringLiteral("ColorPickerControlTemplate");
const QString RectanglePartName = QStringLiteral("PART_ColorRectangle");
const QString VariedTextPartName = QStringLiteral("PART_VariedText");
// Wide enough to show a colour when nothing else gives the picker a width.
constexpr int MinimumWidth = 48;

} // namespace

struct ColorPickerControl::Private {
    QPointer<ui::Button> button;
    QPointer<QWidget> rectangle;
    QPointer<QWidget> variedText;
};

// The default has alpha 0, so it is fully transparent; PickColour still passes it on as red 0,
// green 0, blue 0, since the colour number leaves alpha out.
const ui::Property<QColor> ColorPickerControl::SelectedColorProperty{
    "SelectedColor", &staticMetaObject, QColor(0, 0, 0, 0), ui::PropertyOption::BindsTwoWayByDefault};
const ui::Property<ColorPickerMenuLockType> ColorPickerControl::MenuLockTypeProperty{
    "MenuLockType", &staticMetaObject, ColorPickerMenuLockType::None};
const ui::Property<bool> ColorPickerControl::UseOvertakeProperty{"UseOvertake", &staticMetaObject, false};

ColorPickerControl::ColorPickerControl(QWidget* parent)
    : QWidget(parent), ui::FrameworkElement(this), d(std::make_unique<Private>()) {
    // The first picker reads the template for the process.
    SharedTemplate();
}

ColorPickerControl::~ColorPickerControl() = default;

std::shared_ptr<const ui::ControlTemplate> ColorPickerControl::SharedTemplate() {
    // Initialised once, on the first call. A failed read is kept as well: the null stays for the
    // rest of the process and the file is not read again.
    static const std::shared_ptr<const ui::ControlTemplate> shared =
        ReadEmbeddedControlTemplate(TemplateResource, TemplateKey);
    return shared;
}

void ColorPickerControl::OnInitialized() {
    ui::FrameworkElement::OnInitialized();
    // A template that was set before initialisation wins over the shared one.
    if (const auto shared = SharedTemplate(); shared && !GetValue(TemplateProperty))
        SetValue(TemplateProperty, shared);
    // Built now, so that the first layout already measures the parts.
    if (ApplyTemplate())
        updateGeometry();
}

QSize ColorPickerControl::sizeHint() const {
    const QSize parts = QWidget::sizeHint();
    // Without a layout QWidget's hint is -1 by -1, which becomes 48 by -1; a hint of 30 by 20
    // becomes 48 by 20. The height is passed through unchanged.
    return {std::max(parts.width(), MinimumWidth), parts.height()};
}

void ColorPickerControl::OnApplyTemplate() {
    ui::FrameworkElement::OnApplyTemplate();
    d->button = qobject_cast<ui::Button*>(GetTemplateChild(QString::fromLatin1(ButtonPartName)));
    d->rectangle = qobject_cast<QWidget*>(GetTemplateChild(RectanglePartName));
    d->variedText = qobject_cast<QWidget*>(GetTemplateChild(VariedTextPartName));
    // The pictures lie over the button and let the pointer through to it.
    for (QWidget* over : {d->rectangle.data(), d->variedText.data()})
        if (over)
            over->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (d->button) {
        // With auto-default on, Enter in a surrounding QDialog could press this button and open
        // the colour dialog.
        d->button->setAutoDefault(false);
        d->button->Click.Subscribe([this] { PickColour(); });
    }
    // The flag may have been set before the parts existed, so their visibility is brought up to
    // date here.
    ShowVaried();
}

void ColorPickerControl::OnPropertyChanged(const ui::PropertyChange& change) {
    ui::FrameworkElement::OnPropertyChanged(change);
    // Properties are static objects, so comparing addresses identifies the one that changed.
    if (&change.property == &KorvaneStyles::HasVariableValueProperty)
        ShowVaried();
}

void ColorPickerControl::ShowVaried() {
    const bool varied = GetValue(KorvaneStyles::HasVariableValueProperty);
    const auto show = [](QWidget* part, bool shown) {
        if (auto* element = ui::FrameworkElement::From(part))
            element->SetValue(VisibilityProperty,
                              shown ? ui::Visibility::Visible : ui::Visibility::Collapsed);
        // The template may have built the part hidden already; the widget follows in either case.
        if (part)
            part->setVisible(shown);
    };
    // The two parts get opposite values, so one of them is shown at a time.
    show(d->rectangle, !varied);
    show(d->variedText, varied);
}

void ColorPickerControl::PickColour() {
    ColorPickerDialogStarter starter(ColorToInt(GetValue(SelectedColorProperty)),
                                     LevelRules::MenuLockCode(GetValue(MenuLockTypeProperty)),
                                     GetValue(UseOvertakeProperty));
    // The dialog runs while this call waits, and the picker may be destroyed in the meantime; the
    // guard is then null and the answer is dropped.
    QPointer<ColorPickerControl> guard = this;
    if (starter.ShowDialog() && guard)
        SetCurrentValue(SelectedColorProperty, IntToColor(starter.SelectedColor));
}

} // namespace KorvaneWpfControls
