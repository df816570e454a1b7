// The mask window's operations over all of its controls: the host's start and end methods, the
// attribute exchange, hosted native windows, the context menu and the next-control focus.

#include "engine/windows/ctev_maske_wpf_window.h"
#include "engine/windows/i_mask_window_hooks.h"
#include "engine/windows/i_requires_common_control_init.h"
#include "engine/windows/mask_window_private.h"

#include "legacy/forwarders/control_property_forwarder.h"
#include "legacy/model/control_property.h"

#include <QPointer>

namespace KorvaneWpfControls {

namespace {

template <class Visit> void ForEachElement(ui::FrameworkElement* element, Visit&& visit) {
    if (!element)
        return;
    for (ui::FrameworkElement* child : element->LogicalChildren()) {
        visit(*child);
        ForEachElement(child, visit);
    }
}

// Controls bound to a host attribute: button style 1 or 2 with a real or a custom attribute number.
bool IsAttributeBound(const ControlProperty& model) {
    const auto style = model.GetValue(ControlProperty::ButtonStyleProperty);
    const int attribute = int(model.GetValue(ControlProperty::ButtonAttributeProperty));
    return (style == ControlProperty::BStyle_19th || style == ControlProperty::BStyle_Method) &&
           (attribute > 0 || attribute == ControlProperty::ATTRNR_CUSTOM_NUMBER);
}

// Whether the element's content is a picture of the control library.
bool ShowsPicture(const ui::FrameworkElement& element) {
    const ui::DependencyProperty* content =
        ui::DependencyProperty::Find(element.Widget()->metaObject(), u"Content");
    if (!content)
        return false;
    const QVariant& value = element.GetValue(*content);
    QObject* object = value.value<QObject*>();
    return object && object->inherits("KorvaneWpfControls::KorvaneImage");
}

CTevMaskeWpfWindow* WindowOf(ui::FrameworkElement* element) {
    while (element && element->LogicalParent())
        element = element->LogicalParent();
    return element ? qobject_cast<CTevMaskeWpfWindow*>(element->Widget()) : nullptr;
}

} // namespace

int CTevMaskeWpfWindow::InitialiseWPFControls(void* arrayData) {
    return OnGuiThread([&] {
        NativeCallForwarders::ControlPropertyForwarder forwarder;
        ForEachElement(this, [&](ui::FrameworkElement& e) {
            ControlProperty* model = GetSettingsOfControl(&e);
            if (model && model->IsCustomMethodOn())
                forwarder.StartMethodsOfInternalRespons(*model, arrayData, GetAblaufNum(&e),
                                                        GetBereichNum(&e), false);
        });
        return 1;
    });
}

int CTevMaskeWpfWindow::CloseWPFControls(void* arrayData, void* klupe, bool removeInternalDatabase) {
    return OnGuiThread([&] {
        NativeCallForwarders::ControlPropertyForwarder forwarder;
        ForEachElement(this, [&](ui::FrameworkElement& e) {
            ControlProperty* model = GetSettingsOfControl(&e);
            if (model && model->IsCustomMethodOn())
                forwarder.CloseMethodsOfInternalRespons(*model, arrayData, GetAblaufNum(&e),
                                                        GetBereichNum(&e), klupe, false,
                                                        removeInternalDatabase);
        });
        return 1;
    });
}

int CTevMaskeWpfWindow::RunArrayDatatestOfXaml(void* arrayData, int testType, int checkTextLength) {
    return OnGuiThread([&] {
        NativeCallForwarders::ControlPropertyForwarder forwarder;
        int sum = 0;
        ForEachElement(this, [&](ui::FrameworkElement& e) {
            QObject* self = e.Widget();
            const bool labelOrButton = self->inherits("KorvaneWpfControls::KorvaneLabel") ||
                                       self->inherits("KorvaneWpfControls::KorvaneButton");
            if (labelOrButton && ShowsPicture(e) && GetSettingsOfControl(&e))
                sum += forwarder.StartMethodsOfArrayDatatestForXaml(
                    arrayData, GetAblaufNum(&e), GetBereichNum(&e), testType, checkTextLength);
        });
        return sum;
    });
}

int CTevMaskeWpfWindow::InitialiseWPFControlsByAttributes(void* attribData) {
    return OnGuiThread([&] {
        NativeCallForwarders::ControlPropertyForwarder forwarder;
        ForEachElement(this, [&](ui::FrameworkElement& e) {
            ControlProperty* model = GetSettingsOfControl(&e);
            if (!model || !IsAttributeBound(*model))
                return;
            bool changed = false;
            if (forwarder.UpdateControlFromAttributes(*e.Widget(), *model,
                                                      static_cast<CQ_AttribSet*>(attribData), changed) &&
                changed)
                SetSettingsOfControl(&e, model);
        });
        return 1;
    });
}

int CTevMaskeWpfWindow::GetAttributesFromWPFControls(void* attribData, void* resultBuffer) {
    return OnGuiThread([&] {
        NativeCallForwarders::ControlPropertyForwarder forwarder;
        ForEachElement(this, [&](ui::FrameworkElement& e) {
            ControlProperty* model = GetSettingsOfControl(&e);
            if (model && IsAttributeBound(*model))
                forwarder.UpdateAttributesFromControl(*e.Widget(), *model,
                                                      static_cast<CQ_AttribSet*>(attribData), resultBuffer);
        });
        return 1;
    });
}

void CTevMaskeWpfWindow::SetupHostedControlInitRequests() {
    OnGuiThread([this] {
        ForEachElement(this, [this](ui::FrameworkElement& e) {
            auto* hosted = dynamic_cast<IRequiresCommonControlInit*>(&e);
            if (!hosted)
                return;
            QPointer<QObject> control = e.Widget();
            QPointer<CTevMaskeWpfWindow> self = this;
            hosted->RequireCommonControlInit().Subscribe([self, control] {
                if (self && control)
                    IMaskWindowHooks::Current().HostedControlsPostInitialize(*self, control);
            });
            AddToControlsCollection(control);
        });
    });
}

bool CTevMaskeWpfWindow::ShowContextMenu(ContextMenu_t* menuData) {
    return OnGuiThread([&] { return IMaskWindowHooks::Current().ShowContextMenu(*this, menuData); });
}

bool CTevMaskeWpfWindow::AnalyzeFocuseNextControl(ui::DependencyObject* control) {
    auto* element = control ? ui::FrameworkElement::From(control->Self()) : nullptr;
    ControlProperty* model = GetSettingsOfControl(control);
    CTevMaskeWpfWindow* window = WindowOf(element);
    if (!model || !window || !model->IsNextControlOn())
        return false;
    const int ablauf = model->GetValue(ControlProperty::NextControlANrProperty);
    if (ablauf <= 0)
        return false;
    return window->_setFocusToControl(ablauf, model->GetValue(ControlProperty::NextControlBNrProperty),
                                      false);
}

bool CTevMaskeWpfWindow::ShouldSerializeProperty(const ui::DependencyProperty& property) const {
    if (&property == &TevMaskenNextActionButonProperty || &property == &SetKeyboardFocusAsyncOnProperty)
        return false;
    return GetValue(property) != property.DefaultValue();
}

IRequiresCommonControlInit::~IRequiresCommonControlInit() = default;

} // namespace KorvaneWpfControls
