#pragma once

#include "platform/ui/command.h"

#include <functional>

namespace ui {

// A command made of two functions; without `canExecute` it can always run.
class PLATFORM_EXPORT RelayCommand : public ICommand {
public:
    using ExecuteFunction = std::function<void(const QVariant&)>;
    using CanExecuteFunction = std::function<bool(const QVariant&)>;

    explicit RelayCommand(ExecuteFunction execute, CanExecuteFunction canExecute = {})
        : m_execute(std::move(execute)), m_canExecute(std::move(canExecute)) {}

    bool CanExecute(const QVariant& parameter) const override {
        return !m_canExecute || m_canExecute(parameter);
    }
    // Runs only when CanExecute allows it.
    void Execute(const QVariant& parameter) override {
        if (m_execute && CanExecute(parameter))
            m_execute(parameter);
    }
    // Tells the command's sources to ask CanExecute again.
    void RaiseCanExecuteChanged() { CanExecuteChanged.Raise(); }

private:
    ExecuteFunction m_execute;
    CanExecuteFunction m_canExecute;
};

// The same command under the other usual name.
using DelegateCommand = RelayCommand;

} // namespace ui
