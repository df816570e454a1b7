/*
 * Provides the single shared callback centre, constructed on the first call.
 */
#include "include/tevkor/vpanes.h"

namespace ViewPanes {

VPanesCallbackCenter& VPanesCallbackCenter::Instance() {
    static VPanesCallbackCenter centre;
    return centre;
}

} // namespace ViewPanes
