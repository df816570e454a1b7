#pragma once

#include "platform/ui/command.h"

#include <QString>

namespace ui {

class FrameworkElement;

// A command without code of its own: running it looks for a CommandBinding of it on the target and its
// ancestors (the keyboard focus when no target is given) and runs the first one found.
class PLATFORM_EXPORT RoutedCommand : public ICommand {
public:
    explicit RoutedCommand(QString name);
    ~RoutedCommand() override;

    const QString& Name() const { return m_name; }
    bool CanExecute(const QVariant& parameter) const override;
    void Execute(const QVariant& parameter) override;
    bool CanExecute(const QVariant& parameter, FrameworkElement* target) const;
    void Execute(const QVariant& parameter, FrameworkElement* target);

    // Asks every routed command's sources to re-ask CanExecute (focus or state changed).
    static void InvalidateRequerySuggested();

private:
    QString m_name;
    unsigned long long m_token;
};

} // namespace ui
