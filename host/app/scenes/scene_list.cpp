#include "host/app/scene.h"
#include "host/app/scenes/about_scene.h"
#include "host/app/scenes/mask_example_scene.h"
#include "host/app/scenes/project_scene.h"
#include "host/app/scenes/properties_scene.h"
#include "host/app/scenes/views_scene.h"
#include "host/app/scenes/welcome_progress_scene.h"

namespace host {

const std::vector<Scene>& AllScenes() {
    static const std::vector<Scene> scenes{
        AboutScene(),
        {QStringLiteral("project"), QStringLiteral("Project settings"), &OpenProjectScene},
        {QStringLiteral("options"), QStringLiteral("Drawing options (legacy mask)"), &OpenOptionsScene},
        {QStringLiteral("question"), QStringLiteral("Unsaved changes (dynamic legacy mask)"),
         &OpenQuestionScene},
        {QStringLiteral("door"), QStringLiteral("Door (converted mask)"), &OpenDoorScene},
        {QStringLiteral("format"), QStringLiteral("Line format (attribute combos)"), &OpenFormatScene},
        {QStringLiteral("format-open"), QStringLiteral("Line format with an open drop-down"),
         &OpenFormatOpenScene},
        {QStringLiteral("wall"), QStringLiteral("Wall (legacy mask with edit boxes)"), &OpenWallScene},
        {QStringLiteral("input"), QStringLiteral("Offset distance (dynamic legacy mask)"), &OpenInputScene},
        {QStringLiteral("layers"), QStringLiteral("Wall layers (attribute grid)"), &OpenLayersScene},
        {QStringLiteral("lists"), QStringLiteral("Lists (adaptive lists)"), &OpenListsScene},
        {QStringLiteral("pick"), QStringLiteral("Storey (dynamic legacy mask with a list)"), &OpenPickScene},
        {QStringLiteral("welcome"), QStringLiteral("Welcome screen"), &OpenWelcomeScene},
        {QStringLiteral("progress"), QStringLiteral("Progress bar (mid-run)"), &OpenProgressScene},
        {QStringLiteral("preview"), QStringLiteral("Building preview (data preview)"), &OpenPreviewScene},
        {QStringLiteral("views"), QStringLiteral("Model views with their toolbars"), &OpenViewsScene},
        {QStringLiteral("lighting"), QStringLiteral("Lighting (sliders and scroll bars)"),
         &OpenLightingScene},
        {QStringLiteral("heights"), QStringLiteral("Wall heights (level controls and filter buttons)"),
         &OpenHeightsScene},
        {QStringLiteral("properties"), QStringLiteral("Wall properties (palette with a child page)"),
         &OpenPropertiesScene},
    };
    return scenes;
}

} // namespace host
