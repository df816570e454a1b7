#include "include/tevkor/tevkor_export.h"

// The host libraries' version, for diagnostics.
extern "C" TEVKOR_EXPORT const char* TevKor_Version() {
    return "0.1";
}
