#include "include/formloom/formloom_export.h"

// The framework's version, for hosts that check what they loaded.
extern "C" FORMLOOM_EXPORT const char* Formloom_Version() {
    return "0.1";
}
