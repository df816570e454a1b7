#include "platform/ui/label.h"

#include "platform/runtime/exceptions.h"
#include "platform/ui/button_base.h"

namespace ui {

const Property<QVariant> Label::ContentProperty{"Content", &Label::staticMetaObject, QVariant()};
const Property<QObject*> Label::TargetProperty{"Target", &Label::staticMetaObject,
                                               static_cast<QObject*>(nullptr)};

Label::Label(QWidget* parent) : QLabel(parent), FrameworkElement(this) {
    setTextFormat(Qt::PlainText); // the "&" of the access key is still read with plain text
}

Label::Label(const QString& content, QWidget* parent) : Label(parent) {
    SetValue(ContentProperty, content);
}

void Label::AddChild(QObject* child) {
    throw runtime::InvalidOperationException(
        QStringLiteral("A label cannot hold '%1'.")
            .arg(QString::fromLatin1(child ? child->metaObject()->className() : "null")));
}

void Label::AddText(const QString& text) {
    SetValue(ContentProperty, GetValue(ContentProperty).toString() + text);
}

void Label::OnPropertyChanged(const PropertyChange& change) {
    FrameworkElement::OnPropertyChanged(change);
    if (&change.property == &ContentProperty)
        setText(ButtonBase::ToQtMnemonic(change.newValue.toString()));
    else if (&change.property == &TargetProperty)
        setBuddy(qobject_cast<QWidget*>(change.newValue.value<QObject*>()));
}

} // namespace ui
