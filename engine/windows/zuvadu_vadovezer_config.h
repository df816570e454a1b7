#pragma once

#include "engine/windows/config_path_with_history.h"
#include "include/formloom/formloom_export.h"

namespace KorvaneWpfControls {

// The design-time settings: the histories of the resource assembly and of the icons header.
class FORMLOOM_EXPORT ZuvaduVadovezerConfig {
public:
    // Created on first use; GUI thread.
    static ZuvaduVadovezerConfig& Instance();

    ConfigPathWithHistory ResourceAssemblySetting{QStringLiteral("GrResourcesPathHistory")};
    ConfigPathWithHistory ResourceHeaderSetting{QStringLiteral("IconsHeaderPathHistory")};

private:
    ZuvaduVadovezerConfig() = default;
};

} // namespace KorvaneWpfControls
