#pragma once

#include "platform/ui/dependency_object.h"

#include <memory>

namespace ui {
class FrameworkElement;
}

namespace markup {

// {TemplateBinding P}: a one-way link from a property of the templated control to a property of an
// element inside its template. The control's element part dies before the widgets of its template (a
// widget's children go after its element part), so the expression watches the control's life token
// instead of touching a dead store.
class TemplateBindingExpression : public ui::PropertyExpression {
public:
    TemplateBindingExpression(ui::FrameworkElement& source, const ui::DependencyProperty& sourceProperty);
    ~TemplateBindingExpression() override;

    void Attach(ui::DependencyObject& target, const ui::DependencyProperty& property) override;
    void Detach() override;

private:
    void Update();

    ui::FrameworkElement& m_source;
    const ui::DependencyProperty& m_sourceProperty;
    ui::DependencyObject* m_target = nullptr;
    const ui::DependencyProperty* m_targetProperty = nullptr;
    ui::ListenerId m_listener = 0;
    std::weak_ptr<const void> m_sourceLife;
};

} // namespace markup
