/*
 * Adds content, command and check-state properties to a Qt button that it drives through a
 * pointer. Qt's signals flow in through the constructor's connections, and property changes flow
 * out to the widget through OnPropertyChanged. A click raises Click, then runs OnClick, then the
 * command. The command also has a say in whether the button is enabled, so its CanExecuteChanged
 * subscription must follow the Command property.
 */
#include "platform/ui/button_base.h"

#include "platform/ui/routed_command.h"

#include <QPointer>

namespace ui {

const Property<QVariant> ButtonBase::ContentProperty{"Content", &QAbstractButton::staticMetaObject,
                                                     QVariant()};
const Property<std::shared_ptr<ICommand>> ButtonBase::CommandProperty{
    "Command", &QAbstractButton::staticMetaObject, std::shared_ptr<ICommand>()};
const Property<QVariant> ButtonBase::CommandParameterProperty{"CommandParameter",
                                                              &QAbstractButton::staticMetaObject, QVariant()};

const Property<std::optional<bool>> ButtonBase::IsCheckedProperty{
    "IsChecked", &QAbstractButton::staticMetaObject, std::optional<bool>(false),
    PropertyOption::BindsTwoWayByDefault};
const Property<bool> ButtonBase::IsThreeStateProperty{"IsThreeState", &QAbstractButton::staticMetaObject,
                                                      false};

ButtonBase::ButtonBase(QAbstractButton* self) : FrameworkElement(self), m_button(self) {
    QObject::connect(self, &QAbstractButton::clicked, self, [this] { HandleClicked(); });
    // The signal carries only a bool and cannot express the indeterminate state, so three-state
    // buttons ignore it here.
    QObject::connect(self, &QAbstractButton::toggled, self, [this](bool on) {
        if (!GetValue(IsThreeStateProperty))
            TakeChecked(on);
    });
}

// Writes only on a real difference, so a toggled signal that merely echoes the stored value does
// not start another round of change handling.
void ButtonBase::TakeChecked(std::optional<bool> checked) {
    if (GetValue(IsCheckedProperty) != checked)
        SetCurrentValue(IsCheckedProperty, checked);
}

ButtonBase::~ButtonBase() {
    // The subscribed callback captures this, and the command may outlive the button.
    if (m_command)
        m_command->CanExecuteChanged.Unsubscribe(m_canExecuteToken);
}

// Turns underscore access keys into Qt's ampersand form: "_Save & __x" becomes "&Save && _x". Only
// the first single underscore marks a key, so "_A_B" gives "&A_B", and a trailing underscore stays
// literal.
QString ButtonBase::ToQtMnemonic(const QString& text) {
    QString out;
    out.reserve(text.size() + 1);
    bool marked = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('&')) {
            out += QLatin1String("&&");
        } else if (c == QLatin1Char('_')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('_')) {
                out += QLatin1Char('_');
                ++i;
            } else if (!marked && i + 1 < text.size()) {
                out += QLatin1Char('&');
                marked = true;
            } else {
                out += QLatin1Char('_');
            }
        } else {
            out += c;
        }
    }
    return out;
}

void ButtonBase::HandleClicked() {
    // Click handlers and OnClick may delete the button, which would destroy this object too, so
    // the guard is tested after each before any member is touched.
    QPointer<QAbstractButton> guard = m_button;
    Click.Raise();
    if (!guard)
        return;
    OnClick();
    if (!guard)
        return;
    // The local copy keeps the command alive if executing it replaces the Command property.
    if (auto command = m_command) {
        const QVariant parameter = GetValue(CommandParameterProperty);
        if (auto* routed = dynamic_cast<RoutedCommand*>(command.get()))
            routed->Execute(parameter, this);
        else if (command->CanExecute(parameter))
            command->Execute(parameter);
    }
}

void ButtonBase::UpdateEnabled() {
    // A false IsEnabled wins without asking the command; a true one still needs the command's
    // consent.
    bool enabled = GetValue(IsEnabledProperty);
    if (enabled && m_command) {
        const QVariant parameter = GetValue(CommandParameterProperty);
        auto* routed = dynamic_cast<RoutedCommand*>(m_command.get());
        enabled = routed ? routed->CanExecute(parameter, this) : m_command->CanExecute(parameter);
    }
    m_button->setEnabled(enabled);
}

void ButtonBase::OnPropertyChanged(const PropertyChange& change) {
    const DependencyProperty& p = change.property;
    // IsEnabled is kept from the base class because the widget's state also depends on the
    // command; UpdateEnabled combines the two below.
    if (&p != &IsEnabledProperty)
        FrameworkElement::OnPropertyChanged(change);
    if (&p == &ContentProperty) {
        m_button->setText(ToQtMnemonic(change.newValue.toString()));
    } else if (&p == &CommandProperty) {
        // m_command still holds the previous command here, so its token must be released before
        // both are overwritten.
        if (m_command)
            m_command->CanExecuteChanged.Unsubscribe(m_canExecuteToken);
        m_command = change.newValue.value<std::shared_ptr<ICommand>>();
        if (m_command)
            m_canExecuteToken = m_command->CanExecuteChanged.Subscribe([this] { UpdateEnabled(); });
        UpdateEnabled();
    } else if (&p == &IsCheckedProperty) {
        // An empty optional is the indeterminate state, distinct from false.
        const auto checked = change.newValue.value<std::optional<bool>>();
        ShowChecked(checked);
        (checked ? (*checked ? Checked : Unchecked) : Indeterminate).Raise();
    } else if (&p == &IsEnabledProperty || &p == &CommandParameterProperty) {
        UpdateEnabled();
    }
}

} // namespace ui
