#pragma once

// Symbols of Formloom and Formbridge that the host and its modules call. Everything else stays hidden.
#define FORMLOOM_EXPORT __attribute__((visibility("default")))
