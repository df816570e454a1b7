#include "host/app/scene.h"
#include "host/app/scenes/about_scene.h"
#include "host/app/scenes/project_scene.h"

namespace host {

const std::vector<Scene>& AllScenes() {
    static const std::vector<Scene> scenes{
        AboutScene(),
        {QStringLiteral("project"), QStringLiteral("Project settings"), &OpenProjectScene},
    };
    return scenes;
}

} // namespace host
