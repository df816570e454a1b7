#pragma once

#include "include/formloom/formloom_export.h"

#include "platform/ui/framework_template.h"

#include <QString>

#include <memory>

namespace KorvaneWpfControls {

// Reads the control template stored under `key` in the resource dictionary that is embedded in the
// framework as `resourceName` (":/formloom/controls/<resourceName>"). A missing resource, a dictionary that
// does not read or a missing key is told as a warning and gives null, so the control shows without parts.
FORMLOOM_EXPORT std::shared_ptr<const ui::ControlTemplate>
ReadEmbeddedControlTemplate(const QString& resourceName, const QString& key);

} // namespace KorvaneWpfControls
