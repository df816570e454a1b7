#pragma once

#include "include/formloom/formloom_export.h"
#include "platform/ui/dependency_property.h"

#include <QObject>

namespace ui {
class DependencyObject;
}

namespace WpfGuiHelpers {

// Chooses the upper template of the colour combo box: the usual one, or the colour's image alone. The
// attached property is for KorvaneColorComboBox controls only; setting it on anything else throws
// runtime::ArgumentException.
class FORMLOOM_EXPORT ComboSpecialTemplateSelector : public QObject {
    Q_OBJECT
public:
    enum SpecialTemplateTypeEnum { eDefault = 0, eOnlyImage = 1 };
    Q_ENUM(SpecialTemplateTypeEnum)

    // The class name of the only controls that take the property.
    static constexpr const char* ColorComboBoxClass = "KorvaneColorComboBox";

    static const ui::Property<SpecialTemplateTypeEnum> SpecialTemplateTypeProperty;
    static SpecialTemplateTypeEnum GetSpecialTemplateType(const ui::DependencyObject& element);
    // Throws runtime::ArgumentException unless `element` is a colour combo box.
    static void SetSpecialTemplateType(ui::DependencyObject& element, SpecialTemplateTypeEnum type);

    // True when `object` is a colour combo box or derives from one.
    static bool IsColorComboBox(const ui::DependencyObject& object);
};

} // namespace WpfGuiHelpers
