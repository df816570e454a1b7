#pragma once

#include <QString>

namespace host {

// Opens every scene in turn and saves its window as DIR/<id>.png. Returns the number of scenes that
// failed to open or to save.
int SaveScreenshots(const QString& dir);

} // namespace host
