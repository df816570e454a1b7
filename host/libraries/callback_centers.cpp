/*
 * Each Instance() builds its centre on the first call and hands later callers that same object.
 */
#include "include/tevkor/callback_center.h"
#include "include/tevkor/vpanes.h"

namespace ViewPanes {

VPanesCallbackCenter& VPanesCallbackCenter::Instance() {
    static VPanesCallbackCenter centre;
    return centre;
}

} // namespace ViewPanes

TevKor_CallbackCenter& TevKor_CallbackCenter::Instance() {
    static TevKor_CallbackCenter centre;
    return centre;
}
