#include "platform/markup/template_binding_expression.h"

#include "platform/ui/framework_element.h"

namespace markup {

namespace {
// Destroyed together with the listener it is captured in, which the source's store owns.
struct AliveFlag {
    std::shared_ptr<bool> alive;
    ~AliveFlag() {
        if (alive)
            *alive = false;
    }
};
} // namespace

TemplateBindingExpression::TemplateBindingExpression(ui::FrameworkElement& source,
                                                     const ui::DependencyProperty& sourceProperty)
    : m_source(source), m_sourceProperty(sourceProperty), m_sourceAlive(std::make_shared<bool>(true)) {}

TemplateBindingExpression::~TemplateBindingExpression() {
    Detach();
}

void TemplateBindingExpression::Attach(ui::DependencyObject& target, const ui::DependencyProperty& property) {
    m_target = &target;
    m_targetProperty = &property;
    auto flag = std::make_shared<AliveFlag>();
    flag->alive = m_sourceAlive;
    m_listener = m_source.AddListener(m_sourceProperty, [this, flag] { Update(); });
    Update();
}

void TemplateBindingExpression::Detach() {
    if (m_listener && *m_sourceAlive)
        m_source.RemoveListener(m_listener);
    m_listener = 0;
    m_target = nullptr;
}

void TemplateBindingExpression::Update() {
    if (!m_target || !*m_sourceAlive)
        return;
    QVariant value = m_source.GetValue(m_sourceProperty);
    if (!m_targetProperty->Convert(value))
        return;
    m_target->SetExpressionValue(*m_targetProperty, std::move(value));
}

} // namespace markup
