#pragma once

#include "platform/export.h"
#include "platform/ui/event.h"

#include <QMetaType>
#include <QVariant>

#include <memory>

namespace ui {

// Something a button or menu entry runs, which says whether it can run now. A source re-asks
// CanExecute whenever CanExecuteChanged is raised.
class PLATFORM_EXPORT ICommand {
public:
    ICommand() = default;
    ICommand(const ICommand&) = delete;
    ICommand& operator=(const ICommand&) = delete;
    virtual ~ICommand() = default;

    virtual bool CanExecute(const QVariant& parameter) const = 0;
    virtual void Execute(const QVariant& parameter) = 0;

    Event<> CanExecuteChanged;
};

} // namespace ui

Q_DECLARE_METATYPE(std::shared_ptr<ui::ICommand>)
