/*
 * Copies a property of the templated control to the target once on `Attach` and again whenever the
 * source property changes. The listener captures `this`, so it has to be removed before the
 * expression goes away, which the destructor ensures through `Detach`.
 */
#include "platform/markup/template_binding_expression.h"

#include "platform/ui/framework_element.h"

namespace markup {

TemplateBindingExpression::TemplateBindingExpression(ui::FrameworkElement& source,
                                                     const ui::DependencyProperty& sourceProperty)
    : m_source(source), m_sourceProperty(sourceProperty), m_sourceLife(source.LifeToken()) {}

TemplateBindingExpression::~TemplateBindingExpression() {
    Detach();
}

void TemplateBindingExpression::Attach(ui::DependencyObject& target, const ui::DependencyProperty& property) {
    m_target = &target;
    m_targetProperty = &property;
    m_listener = m_source.AddListener(m_sourceProperty, [this] { Update(); });
    Update();
}

void TemplateBindingExpression::Detach() {
    // If the control is already gone, `m_source` dangles and must not be touched.
    if (m_listener && !m_sourceLife.expired())
        m_source.RemoveListener(m_listener);
    m_listener = 0;
    m_target = nullptr;
}

void TemplateBindingExpression::Update() {
    if (!m_target || m_sourceLife.expired())
        return;
    QVariant value = m_source.GetValue(m_sourceProperty);
    // A value that cannot be converted leaves the target's previous one in place.
    if (!m_targetProperty->Convert(value))
        return;
    m_target->SetExpressionValue(*m_targetProperty, std::move(value));
}

} // namespace markup
