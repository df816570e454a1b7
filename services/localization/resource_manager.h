#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>

#include <optional>

namespace WpfGuiHelpers {

// A module's table of own resource strings by key (texts that do not come from the host's tables).
class FORMLOOM_EXPORT ResourceManager {
public:
    virtual ~ResourceManager() = default;
    // The string for `key`; nullopt when the table has none.
    virtual std::optional<QString> GetString(const QString& key) const = 0;
};

} // namespace WpfGuiHelpers
