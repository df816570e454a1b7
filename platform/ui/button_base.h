#pragma once

#include "platform/ui/command.h"
#include "platform/ui/framework_element.h"

#include <QAbstractButton>

#include <optional>

namespace ui {

// The element part shared by every button: text content with its access key, Click, and a command that
// runs on click and enables the button while it can execute. Its properties belong to QAbstractButton, so
// all our buttons find them by name.
class PLATFORM_EXPORT ButtonBase : public FrameworkElement {
public:
    static const Property<QVariant> ContentProperty;
    static const Property<std::shared_ptr<ICommand>> CommandProperty;
    static const Property<QVariant> CommandParameterProperty;
    // The state of the toggling buttons; empty is indeterminate (three-state only).
    static const Property<std::optional<bool>> IsCheckedProperty;
    static const Property<bool> IsThreeStateProperty;

    explicit ButtonBase(QAbstractButton* self);
    ~ButtonBase() override;

    QVariant Content() const { return GetValue(ContentProperty); }
    void SetContent(const QString& text) { SetValue(ContentProperty, text); }

    // Raised on every click (by pointer, key or code), before the command runs.
    Event<> Click;
    // Raised by the toggling buttons when IsChecked becomes true, false or indeterminate.
    Event<> Checked;
    Event<> Unchecked;
    Event<> Indeterminate;

    // "_Save" in our texts is "&Save" for Qt; a doubled "__" stays one underscore and "&" stays literal.
    static QString ToQtMnemonic(const QString& text);

protected:
    void OnPropertyChanged(const PropertyChange& change) override;
    // What a click does beyond Click and the command (a check box toggles, a cancel button closes).
    virtual void OnClick() {}
    // Shows a new IsChecked on the widget; three-state buttons override it.
    virtual void ShowChecked(std::optional<bool> checked) { m_button->setChecked(checked.value_or(false)); }
    // The widget's state changed by the user: stored as the current value, a binding keeps it.
    void TakeChecked(std::optional<bool> checked);

private:
    void HandleClicked();
    void UpdateEnabled();

    QAbstractButton* m_button;
    unsigned long long m_canExecuteToken = 0;
    std::shared_ptr<ICommand> m_command;
};

} // namespace ui

Q_DECLARE_METATYPE(std::optional<bool>)
