#pragma once

// Symbols of the host's libraries that Formloom and the host's modules call.
#define TEVKOR_EXPORT __attribute__((visibility("default")))
