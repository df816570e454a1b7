/*
 * Holds one content value as a property and lets a presenter turn it into a widget. The setters
 * and the AddChild and AddText calls only store the value; the change callback then does the
 * showing.
 */
#include "platform/ui/content_control.h"

#include "platform/runtime/exceptions.h"

namespace ui {

const Property<QVariant> ContentControl::ContentProperty{"Content", &ContentControl::staticMetaObject,
                                                         QVariant()};
const Property<std::shared_ptr<const DataTemplate>> ContentControl::ContentTemplateProperty{
    "ContentTemplate", &ContentControl::staticMetaObject, std::shared_ptr<const DataTemplate>()};

ContentControl::ContentControl(QWidget* parent) : ContentControl(parent, Qt::WindowFlags()) {}

// The presenter gets this object twice, as the host widget and as the logical owner, so both bases
// must be built before it.
ContentControl::ContentControl(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), FrameworkElement(this), m_presenter(this, this) {}

ContentControl::~ContentControl() = default;

void ContentControl::AddChild(QObject* child) {
    if (Content().isValid())
        throw runtime::InvalidOperationException(QStringLiteral("A content control takes one content only."));
    SetValue(ContentProperty, QVariant::fromValue(child));
}

void ContentControl::AddText(const QString& text) {
    if (Content().isValid())
        throw runtime::InvalidOperationException(QStringLiteral("A content control takes one content only."));
    SetValue(ContentProperty, text);
}

void ContentControl::OnPropertyChanged(const PropertyChange& change) {
    FrameworkElement::OnPropertyChanged(change);
    // Properties are told apart by address. A new template presents the same content again, which
    // rebuilds a templated value but leaves an element in place.
    if (&change.property == &ContentProperty || &change.property == &ContentTemplateProperty)
        m_presenter.Present(Content(), GetValue(ContentTemplateProperty).get());
}

} // namespace ui
