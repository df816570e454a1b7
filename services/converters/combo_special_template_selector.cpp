/*
 * Restricts an attached property to one kind of combo box, recognised by class name. The same
 * check runs on both ways in: the setter calls it directly, and the property's change callback
 * covers values that reach the store without the setter.
 */
#include "services/converters/combo_special_template_selector.h"
#include "platform/runtime/exceptions.h"
#include "platform/ui/dependency_object.h"

#include <QMetaObject>

namespace WpfGuiHelpers {

namespace {

// Shared by the setter and the change callback, so both refuse a target with the same exception
// and text.
void RequireColorComboBox(const ui::DependencyObject& object) {
    if (!ComboSpecialTemplateSelector::IsColorComboBox(object))
        throw runtime::ArgumentException(QStringLiteral(
            "ComboSpecialTemplateSelector.SpecialTemplateType supports KorvaneColorComboBox controls only"));
}

} // namespace

// XAML sets the property through the store, so the change itself refuses other targets.
const ui::Property<ComboSpecialTemplateSelector::SpecialTemplateTypeEnum>
    ComboSpecialTemplateSelector::SpecialTemplateTypeProperty{
        "SpecialTemplateType", &ComboSpecialTemplateSelector::staticMetaObject, eDefault,
        ui::PropertyOption::Attached,
        [](ui::DependencyObject& object, const ui::PropertyChange&) { RequireColorComboBox(object); }};

ComboSpecialTemplateSelector::SpecialTemplateTypeEnum
ComboSpecialTemplateSelector::GetSpecialTemplateType(const ui::DependencyObject& element) {
    // Reading is not restricted; the class check applies to writes.
    return element.GetValue(SpecialTemplateTypeProperty);
}

void ComboSpecialTemplateSelector::SetSpecialTemplateType(ui::DependencyObject& element,
                                                          SpecialTemplateTypeEnum type) {
    // Checked before the store is touched, so a refused element does not get as far as SetValue.
    RequireColorComboBox(element);
    element.SetValue(SpecialTemplateTypeProperty, type);
}

bool ComboSpecialTemplateSelector::IsColorComboBox(const ui::DependencyObject& object) {
    // The combo lives in the control library above this room: it is known by its class name.
    const QObject* self = object.Self();
    // Goes from the object's own class up through its bases, so a subclass of the combo box is
    // accepted. Without a QObject behind it the loop does not run and the answer is false.
    for (const QMetaObject* meta = self ? self->metaObject() : nullptr; meta; meta = meta->superClass()) {
        const QString name = QString::fromLatin1(meta->className());
        // className() includes the namespace, so the part after the last "::" is compared.
        if (name.section(QStringLiteral("::"), -1) == QLatin1String(ColorComboBoxClass))
            return true;
    }
    return false;
}

} // namespace WpfGuiHelpers
