#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>

namespace WpfGuiHelpers {

class ResourceManager;

// Module resource strings with a visible answer for a missing one.
class FORMLOOM_EXPORT Localization {
public:
    // The manager's string for `key`; "Localized text not found: \"key\"" when the manager is null or has
    // no such string.
    static QString GetLocalizedText(const ResourceManager* manager, const QString& key);
};

} // namespace WpfGuiHelpers
