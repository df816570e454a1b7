#include "host/app/host_text.h"
#include "host/app/scene.h"
#include "host/app/scenes/about_scene.h"
#include "host/app/scenes/mask_example_scene.h"
#include "host/app/scenes/project_scene.h"
#include "host/app/scenes/properties_scene.h"
#include "host/app/scenes/views_scene.h"
#include "host/app/scenes/welcome_progress_scene.h"

namespace host {

// Scene titles are host texts; their numbers follow the menu's order.
const std::vector<Scene>& AllScenes() {
    static const std::vector<Scene> scenes{
        AboutScene(),
        {QStringLiteral("project"), HostText(72000401), &OpenProjectScene},
        {QStringLiteral("options"), HostText(72000711), &OpenOptionsScene},
        {QStringLiteral("question"), HostText(72000712), &OpenQuestionScene},
        {QStringLiteral("door"), HostText(72000713), &OpenDoorScene},
        {QStringLiteral("format"), HostText(72000714), &OpenFormatScene},
        {QStringLiteral("format-open"), HostText(72000715), &OpenFormatOpenScene},
        {QStringLiteral("wall"), HostText(72000716), &OpenWallScene},
        {QStringLiteral("input"), HostText(72000717), &OpenInputScene},
        {QStringLiteral("layers"), HostText(72000718), &OpenLayersScene},
        {QStringLiteral("lists"), HostText(72000719), &OpenListsScene},
        {QStringLiteral("pick"), HostText(72000720), &OpenPickScene},
        {QStringLiteral("welcome"), HostText(72000721), &OpenWelcomeScene},
        {QStringLiteral("progress"), HostText(72000722), &OpenProgressScene},
        {QStringLiteral("preview"), HostText(72000723), &OpenPreviewScene},
        {QStringLiteral("views"), HostText(72000724), &OpenViewsScene},
        {QStringLiteral("lighting"), HostText(72000725), &OpenLightingScene},
        {QStringLiteral("heights"), HostText(72000726), &OpenHeightsScene},
        {QStringLiteral("properties"), HostText(72000727), &OpenPropertiesScene},
    };
    return scenes;
}

} // namespace host
