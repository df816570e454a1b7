#pragma once

#include "platform/ui/routed_command.h"

#include <functional>
#include <memory>

namespace ui {

// Code for a routed command on one element: what runs and whether it can. Without `canExecute` the
// command can always run there.
struct CommandBinding {
    std::shared_ptr<RoutedCommand> command;
    std::function<void(const QVariant& parameter)> executed;
    std::function<bool(const QVariant& parameter)> canExecute;
};

} // namespace ui
