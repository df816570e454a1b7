#include "platform/runtime/module_registrar.h"

// The style module registers no types: its theme dictionaries are resources under
// ":/modules/TevKor_StyleKit/".
RUNTIME_PLUGIN_MODULE(registrar) {
    (void)registrar;
}
