#pragma once

#include "platform/runtime/exceptions.h"
#include "platform/ui/command.h"
#include "platform/ui/routed_command.h"

#include <QVariant>

#include <functional>
#include <memory>

namespace WpfGuiHelpers {

// A command for view models and native callbacks. Built on functions of T, it hands them the parameter;
// built on native callables (no arguments), it shows the parameter as CurrentParameter while they run.
// Its CanExecuteChanged follows the application-wide requery (RoutedCommand::InvalidateRequerySuggested),
// as every command source expects.
template <class T> class RelayCommand : public ui::ICommand {
public:
    using Execute_t = std::function<void(T)>;
    using CanExecute_t = std::function<bool(T)>;
    using NativeExecute = std::function<void()>;
    using NativeCanExecute = std::function<bool()>;

    // Throws runtime::ArgumentNullException naming "execute" for an empty action.
    explicit RelayCommand(Execute_t execute, CanExecute_t canExecute = {})
        : m_execute(std::move(execute)), m_canExecute(std::move(canExecute)) {
        if (!m_execute)
            throw runtime::ArgumentNullException(QStringLiteral("execute"));
        FollowRequery();
    }
    // Copies the native callables into storage of its own. Throws runtime::ArgumentNullException naming
    // "voidCastedExecuteNativeCallback" for a missing execute callable.
    explicit RelayCommand(const NativeExecute* execute, const NativeCanExecute* canExecute = nullptr) {
        if (!execute || !*execute)
            throw runtime::ArgumentNullException(QStringLiteral("voidCastedExecuteNativeCallback"));
        m_nativeExecute = std::make_unique<NativeExecute>(*execute);
        if (canExecute && *canExecute)
            m_nativeCanExecute = std::make_unique<NativeCanExecute>(*canExecute);
        FollowRequery();
    }
    ~RelayCommand() override { Dispose(); }

    // Whether the command can run with `parameter`; true without a predicate.
    bool CanExecute(const QVariant& parameter) const override {
        if (m_nativeExecute) {
            const ParameterScope scope(m_currentParameter, parameter);
            return !m_nativeCanExecute || (*m_nativeCanExecute)();
        }
        return !m_canExecute || m_canExecute(parameter.value<T>());
    }
    // Runs the command with `parameter`.
    void Execute(const QVariant& parameter) override {
        if (m_nativeExecute) {
            const ParameterScope scope(m_currentParameter, parameter);
            (*m_nativeExecute)();
        } else if (m_execute) {
            m_execute(parameter.value<T>());
        }
    }
    // The parameter of the native callback that runs now; null otherwise.
    const QVariant& CurrentParameter() const { return m_currentParameter; }
    // Releases the native callables; a command built on them then does nothing.
    void Dispose() {
        m_nativeExecute.reset();
        m_nativeCanExecute.reset();
    }

private:
    struct ParameterScope {
        ParameterScope(QVariant& slot, const QVariant& value) : m_slot(slot) { m_slot = value; }
        ~ParameterScope() { m_slot = QVariant(); }
        QVariant& m_slot;
    };

    // A routed command hears every requery; this one passes it on as its own CanExecuteChanged.
    void FollowRequery() {
        m_requery.CanExecuteChanged.Subscribe([this] { CanExecuteChanged.Raise(); });
    }

    Execute_t m_execute;
    CanExecute_t m_canExecute;
    mutable QVariant m_currentParameter;
    std::unique_ptr<NativeExecute> m_nativeExecute;
    std::unique_ptr<NativeCanExecute> m_nativeCanExecute;
    ui::RoutedCommand m_requery{QStringLiteral("RequerySuggested")};
};

} // namespace WpfGuiHelpers
