#include "host/app/scene.h"

namespace host {

const std::vector<Scene>& AllScenes() {
    static const std::vector<Scene> scenes{};
    return scenes;
}

} // namespace host
