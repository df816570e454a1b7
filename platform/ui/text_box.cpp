/*
 * Joins a Qt line edit to properties in both directions. Typing and caret moves arrive as Qt
 * signals and are stored as current values; property changes come through OnPropertyChanged and
 * are written to the editor. Each direction first compares the two sides, so a change passes
 * across once and does not bounce back.
 */
#include "platform/ui/text_box.h"

#include "platform/runtime/exceptions.h"

#include <QKeyEvent>

namespace ui {

namespace {
constexpr int NoLimit = 32767; // QLineEdit's own unlimited length
}

const Property<QString> TextBox::TextProperty{"Text", &TextBox::staticMetaObject, QString(),
                                              PropertyOption::BindsTwoWayByDefault |
                                                  PropertyOption::UpdatesSourceOnLostFocus};
const Property<int> TextBox::MaxLengthProperty{"MaxLength", &TextBox::staticMetaObject, 0};
const Property<bool> TextBox::IsReadOnlyProperty{"IsReadOnly", &TextBox::staticMetaObject, false};
const Property<bool> TextBox::AcceptsReturnProperty{"AcceptsReturn", &TextBox::staticMetaObject, false};
const Property<int> TextBox::CaretIndexProperty{"CaretIndex", &TextBox::staticMetaObject, 0};

TextBox::TextBox(QWidget* parent) : QLineEdit(parent), FrameworkElement(this) {
    // When the text came from the property, the two are already equal here and nothing is stored.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (GetValue(TextProperty) != text)
            SetCurrentValue(TextProperty, text);
    });
    connect(this, &QLineEdit::cursorPositionChanged, this, [this](int, int now) {
        if (GetValue(CaretIndexProperty) != now)
            SetCurrentValue(CaretIndexProperty, now);
    });
}

void TextBox::AddChild(QObject* child) {
    throw runtime::InvalidOperationException(
        QStringLiteral("A text box cannot hold '%1'.")
            .arg(QString::fromLatin1(child ? child->metaObject()->className() : "null")));
}

void TextBox::AddText(const QString& text) {
    // Text set through markup or code takes the SetValue path, unlike typed text, which is stored
    // with SetCurrentValue.
    SetText(Text() + text);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    QLineEdit::keyPressEvent(event);
    // Must follow the base handler: QLineEdit leaves Return and Enter ignored, so they would
    // travel on to the parent. Accepting the event stops it here.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && GetValue(AcceptsReturnProperty))
        event->accept();
}

void TextBox::OnPropertyChanged(const PropertyChange& change) {
    FrameworkElement::OnPropertyChanged(change);
    const DependencyProperty& p = change.property;
    if (&p == &TextProperty) {
        const QString text = change.newValue.toString();
        // After typing, the editor already holds this text; calling setText again would move the
        // caret to the end and drop the undo history.
        if (this->text() != text)
            setText(text);
        // Raised once the editor holds the new text, so handlers see both sides equal.
        TextChanged.Raise();
    } else if (&p == &MaxLengthProperty) {
        const int length = change.newValue.toInt();
        // Zero and negative lengths both lift the limit.
        setMaxLength(length > 0 ? length : NoLimit);
    } else if (&p == &IsReadOnlyProperty) {
        setReadOnly(change.newValue.toBool());
    } else if (&p == &CaretIndexProperty) {
        // A caret move by the user has already happened in the editor, so only a position set from
        // outside is passed on.
        if (cursorPosition() != change.newValue.toInt())
            setCursorPosition(change.newValue.toInt());
    }
}

} // namespace ui
