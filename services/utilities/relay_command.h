#pragma once

#include "platform/runtime/exceptions.h"
#include "platform/ui/event.h"

#include <QVariant>

#include <functional>
#include <memory>

namespace WpfGuiHelpers {

// A command for view models and native callbacks. Built on functions of T, it hands them the parameter;
// built on native callables (no arguments), it shows the parameter as CurrentParameter while they run.
template <class T> class RelayCommand {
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
    }
    // Copies the native callables into storage of its own. Throws runtime::ArgumentNullException naming
    // "voidCastedExecuteNativeCallback" for a missing execute callable.
    explicit RelayCommand(const NativeExecute* execute, const NativeCanExecute* canExecute = nullptr) {
        if (!execute || !*execute)
            throw runtime::ArgumentNullException(QStringLiteral("voidCastedExecuteNativeCallback"));
        m_nativeExecute = std::make_unique<NativeExecute>(*execute);
        if (canExecute && *canExecute)
            m_nativeCanExecute = std::make_unique<NativeCanExecute>(*canExecute);
    }
    ~RelayCommand() { Dispose(); }
    RelayCommand(const RelayCommand&) = delete;
    RelayCommand& operator=(const RelayCommand&) = delete;

    // Whether the command can run with `parameter`; true without a predicate.
    bool CanExecute(const QVariant& parameter) {
        if (m_nativeExecute) {
            const ParameterScope scope(m_currentParameter, parameter);
            return !m_nativeCanExecute || (*m_nativeCanExecute)();
        }
        return !m_canExecute || m_canExecute(parameter.value<T>());
    }
    // Runs the command with `parameter`.
    void Execute(const QVariant& parameter) {
        if (m_nativeExecute) {
            const ParameterScope scope(m_currentParameter, parameter);
            (*m_nativeExecute)();
        } else if (m_execute) {
            m_execute(parameter.value<T>());
        }
    }
    // The parameter of the native callback that runs now; null otherwise.
    const QVariant& CurrentParameter() const { return m_currentParameter; }
    // Releases the native callables; the command then does nothing.
    void Dispose() {
        m_nativeExecute.reset();
        m_nativeCanExecute.reset();
    }

    // Raised when sources should ask CanExecute again.
    ui::Event<> CanExecuteChanged;

private:
    struct ParameterScope {
        ParameterScope(QVariant& slot, const QVariant& value) : m_slot(slot) { m_slot = value; }
        ~ParameterScope() { m_slot = QVariant(); }
        QVariant& m_slot;
    };

    Execute_t m_execute;
    CanExecute_t m_canExecute;
    QVariant m_currentParameter;
    std::unique_ptr<NativeExecute> m_nativeExecute;
    std::unique_ptr<NativeCanExecute> m_nativeCanExecute;
};

} // namespace WpfGuiHelpers
