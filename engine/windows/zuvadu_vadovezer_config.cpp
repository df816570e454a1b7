#include "engine/windows/zuvadu_vadovezer_config.h"

namespace KorvaneWpfControls {

ZuvaduVadovezerConfig& ZuvaduVadovezerConfig::Instance() {
    static ZuvaduVadovezerConfig* config = new ZuvaduVadovezerConfig; // lives as long as the process
    return *config;
}

} // namespace KorvaneWpfControls
