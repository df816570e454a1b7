/*
 * Maps the Header and Content properties onto a Qt group box. Writing either one leads to
 * OnPropertyChanged, which sets the title or hands the value to the presenter; added children and
 * text are writes to Content and take the same path.
 */
#include "platform/ui/group_box.h"

#include "platform/runtime/exceptions.h"
#include "platform/ui/button_base.h"

namespace ui {

const Property<QString> GroupBox::HeaderProperty{"Header", &GroupBox::staticMetaObject, QString()};
const Property<QVariant> GroupBox::ContentProperty{"Content", &GroupBox::staticMetaObject, QVariant()};

GroupBox::GroupBox(QWidget* parent) : QGroupBox(parent), FrameworkElement(this), m_presenter(this, this) {}

void GroupBox::AddChild(QObject* child) {
    // Checked before the write, which would otherwise replace the earlier content.
    if (GetValue(ContentProperty).isValid())
        throw runtime::InvalidOperationException(QStringLiteral("A group box takes one content only."));
    SetValue(ContentProperty, QVariant::fromValue(child));
}

void GroupBox::AddText(const QString& text) {
    SetValue(ContentProperty, text);
}

void GroupBox::OnPropertyChanged(const PropertyChange& change) {
    FrameworkElement::OnPropertyChanged(change);
    // Properties are told apart by address, as each is one static object.
    if (&change.property == &HeaderProperty)
        setTitle(ButtonBase::ToQtMnemonic(change.newValue.toString()));
    else if (&change.property == &ContentProperty)
        m_presenter.Present(change.newValue);
}

} // namespace ui
