#pragma once

// Symbols of the platform library that other libraries call.
#if defined(PLATFORM_BUILD)
#define PLATFORM_EXPORT __attribute__((visibility("default")))
#else
#define PLATFORM_EXPORT __attribute__((visibility("default")))
#endif
