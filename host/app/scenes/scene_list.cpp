/*
 * Builds the one table of scenes, tying each id and title to the function that opens its window.
 * The first call fills the table and later calls return the same one. Filling it looks up the
 * titles but opens no window; that happens when an entry's open function is called, and it may
 * return null.
 */
#include "host/app/scene.h"
#include "host/app/scenes/about_scene.h"
#include "host/app/scenes/mask_example_scene.h"
#include "host/app/scenes/project_scene.h"
#include "host/app/scenes/properties_scene.h"
#include "host/app/scenes/views_scene.h"
#include "host/app/scenes/welcome_progress_scene.h"
#include "include/tevkor/language_texts.h"

namespace host {

// Scene titles are host texts; their numbers follow the menu's order.
const std::vector<Scene>& AllScenes() {
    // Initialised once, even if threads race for the first call. The titles keep the texts found
    // at that moment, so a later change in the text table does not reach them.
    static const std::vector<Scene> scenes{
        AboutScene(),
        {QStringLiteral("project"), LanguageTextLine(72000401), &OpenProjectScene},
        {QStringLiteral("options"), LanguageTextLine(72000711), &OpenOptionsScene},
        {QStringLiteral("question"), LanguageTextLine(72000712), &OpenQuestionScene},
        {QStringLiteral("door"), LanguageTextLine(72000713), &OpenDoorScene},
        {QStringLiteral("format"), LanguageTextLine(72000714), &OpenFormatScene},
        {QStringLiteral("format-open"), LanguageTextLine(72000715), &OpenFormatOpenScene},
        {QStringLiteral("wall"), LanguageTextLine(72000716), &OpenWallScene},
        {QStringLiteral("input"), LanguageTextLine(72000717), &OpenInputScene},
        {QStringLiteral("layers"), LanguageTextLine(72000718), &OpenLayersScene},
        {QStringLiteral("lists"), LanguageTextLine(72000719), &OpenListsScene},
        {QStringLiteral("pick"), LanguageTextLine(72000720), &OpenPickScene},
        {QStringLiteral("welcome"), LanguageTextLine(72000721), &OpenWelcomeScene},
        {QStringLiteral("progress"), LanguageTextLine(72000722), &OpenProgressScene},
        {QStringLiteral("preview"), LanguageTextLine(72000723), &OpenPreviewScene},
        {QStringLiteral("views"), LanguageTextLine(72000724), &OpenViewsScene},
        {QStringLiteral("lighting"), LanguageTextLine(72000725), &OpenLightingScene},
        {QStringLiteral("heights"), LanguageTextLine(72000726), &OpenHeightsScene},
        {QStringLiteral("properties"), LanguageTextLine(72000727), &OpenPropertiesScene},
    };
    // The vector is const and lives until the program ends, so references to its entries stay
    // valid between calls.
    return scenes;
}

} // namespace host
