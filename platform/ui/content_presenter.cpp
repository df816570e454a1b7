/*
 * Turns a content value into one widget that fills the host. Present first removes the old widget,
 * then tries the value as an element, then through the template, and last as text in a label.
 * Elements are also linked to the owner as logical children, and that link is undone before the
 * widget is deleted.
 */
#include "platform/ui/content_presenter.h"

#include "platform/ui/framework_element.h"
#include "platform/ui/panel_layout.h"

#include <QLabel>

namespace ui {

namespace {

// One child filling the area by the layout rule.
class SingleChildLayout : public PanelLayout {
public:
    using PanelLayout::PanelLayout;

protected:
    QSizeF Measure() const override {
        const auto widgets = Widgets();
        return widgets.empty() ? QSizeF() : DesiredOf(widgets.front());
    }
    void Arrange(const QRectF& area) override {
        for (QWidget* w : Widgets())
            Place(w, area);
    }
};

// A value with no conversion to text gives an empty label.
QString TextOf(const QVariant& value) {
    return value.canConvert<QString>() ? value.toString() : QString();
}

} // namespace

ContentPresenter::ContentPresenter(QWidget* host, FrameworkElement* owner)
    : m_owner(owner), m_layout(new SingleChildLayout(host)) {}

QWidget* ContentPresenter::WidgetOf(const QVariant& value) {
    // A QObject that is no widget also yields null, by the cast, and goes on to the template or
    // text.
    if (!(value.metaType().flags() & QMetaType::PointerToQObject))
        return nullptr;
    return qobject_cast<QWidget*>(value.value<QObject*>());
}

void ContentPresenter::SetPadding(const Thickness& padding) {
    m_layout->SetPadding(padding);
}

void ContentPresenter::Present(const QVariant& content, const DataTemplate* dataTemplate) {
    QWidget* element = WidgetOf(content);
    // The same element presented again must survive, so it is neither deleted here nor added a
    // second time below.
    if (m_presented && m_presented != element) {
        QWidget* old = m_presented;
        if (FrameworkElement* e = FrameworkElement::From(old))
            m_owner->RemoveLogicalChild(*e);
        m_layout->removeWidget(old);
        delete old;
    }
    if (element) {
        if (element != m_presented) {
            m_layout->addWidget(element);
            if (FrameworkElement* e = FrameworkElement::From(element))
                m_owner->AddLogicalChild(*e);
        }
        m_presented = element;
        return;
    }
    m_presented = nullptr;
    // An explicit null is stored by DependencyObject as a valid nullptr value, so both forms of
    // empty need a test.
    if (!content.isValid() || content.metaType() == QMetaType::fromType<std::nullptr_t>())
        return;
    if (dataTemplate) {
        TemplateInstance instance = dataTemplate->Instantiate(nullptr, content);
        if (instance.root) {
            // The instance gives up the root here, so the widget outlives this block. A template
            // without a root falls through to the text.
            m_presented = instance.root.release();
            m_layout->addWidget(m_presented);
            if (FrameworkElement* e = FrameworkElement::From(m_presented))
                m_owner->AddLogicalChild(*e);
            return;
        }
    }
    auto* label = new QLabel(TextOf(content));
    label->setTextFormat(Qt::PlainText); // host and user texts are never markup
    m_layout->addWidget(label);
    m_presented = label;
}

} // namespace ui
