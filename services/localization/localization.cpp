/*
 * Asks the manager for a string and otherwise returns a message quoting the key; an empty string
 * that the manager returns counts as found.
 */
#include "services/localization/localization.h"
#include "services/localization/resource_manager.h"

namespace WpfGuiHelpers {

QString Localization::GetLocalizedText(const ResourceManager* manager, const QString& key) {
    if (manager)
        if (std::optional<QString> text = manager->GetString(key))
            return *text;
    return QStringLiteral("Localized text not found: \"") + key + u'"';
}

} // namespace WpfGuiHelpers
