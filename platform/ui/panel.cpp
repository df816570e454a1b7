#include "platform/ui/panel.h"

#include "platform/runtime/exceptions.h"
#include "platform/ui/panel_layout.h"

#include <QPainter>

namespace ui {

const Property<QColor> Panel::BackgroundProperty{"Background", &Panel::staticMetaObject, QColor()};

Panel::Panel(QWidget* parent, PanelLayout* layout)
    : QWidget(parent), FrameworkElement(this), m_layout(layout) {
    setLayout(layout);
}

std::vector<QWidget*> Panel::Children() const {
    return m_layout->Widgets();
}

void Panel::AddChild(QObject* child) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (!widget) {
        throw runtime::InvalidOperationException(
            QStringLiteral("'%1' cannot be a child of a panel.")
                .arg(QString::fromLatin1(child ? child->metaObject()->className() : "null")));
    }
    m_layout->addWidget(widget);
    if (FrameworkElement* e = From(widget))
        AddLogicalChild(*e);
}

void Panel::AddText(const QString& text) {
    throw runtime::InvalidOperationException(QStringLiteral("The panel '%1' cannot take the text '%2'.")
                                                 .arg(QString::fromLatin1(metaObject()->className()), text));
}

std::unique_ptr<QWidget> Panel::RemoveChild(QWidget* child) {
    const int index = child ? m_layout->indexOf(child) : -1;
    if (index < 0)
        return nullptr;
    delete m_layout->takeAt(index);
    if (FrameworkElement* e = From(child))
        RemoveLogicalChild(*e);
    child->setParent(nullptr);
    return std::unique_ptr<QWidget>(child);
}

void Panel::paintEvent(QPaintEvent* event) {
    const QColor background = GetValue(BackgroundProperty);
    if (background.isValid()) {
        QPainter painter(this);
        painter.fillRect(rect(), background);
    }
    QWidget::paintEvent(event);
}

void Panel::OnPropertyChanged(const PropertyChange& change) {
    FrameworkElement::OnPropertyChanged(change);
    if (&change.property == &BackgroundProperty)
        update();
}

} // namespace ui
