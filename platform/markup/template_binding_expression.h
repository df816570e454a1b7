#pragma once

#include "platform/ui/dependency_object.h"

#include <memory>

namespace ui {
class FrameworkElement;
}

namespace markup {

// {TemplateBinding P}: a one-way link from a property of the templated control to a property of an
// element inside its template. The control may be destroyed before its template's elements (a widget's
// children die after its element part), so the expression learns of that through its listener's lifetime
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
    std::shared_ptr<bool> m_sourceAlive;
};

} // namespace markup
