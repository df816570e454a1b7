#include "host/app/scene.h"
#include "host/app/scenes/about_scene.h"

namespace host {

const std::vector<Scene>& AllScenes() {
    static const std::vector<Scene> scenes{AboutScene()};
    return scenes;
}

} // namespace host
