#pragma once

// Symbols of Formbridge that host modules and Formloom's tests call: the dialog-data records. Formloom
// itself never links Formbridge and only ever sees these records through their common base.
#define FORMBRIDGE_EXPORT __attribute__((visibility("default")))
