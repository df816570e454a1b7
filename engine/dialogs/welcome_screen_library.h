#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>

// The module the welcome-screen exports reach: "TevKor_DialogLibrary" unless a test names another.
QString WelcomeScreenLibrary();
FORMLOOM_EXPORT void SetWelcomeScreenLibrary(const QString& moduleName);
