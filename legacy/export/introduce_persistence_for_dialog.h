#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>

namespace KorvaneWpfControls {

class CTevMaskeWpfWindow;

// The container id of an exported mask, "leafUpperPath\resourceAssembly\mappingFileName" without a final
// ".xaml" (any case); empty when a text is empty or the id would name a file outside the window-state
// folder.
FORMLOOM_EXPORT QString PersistenceContainerUid(const QString& leafUpperPath, const QString& resourceAssembly,
                                                const QString& mappingFileName);

// Lets an exported mask remember its place, size and grid layouts: the window gets the container id
// above and the persistent positioning mode, every attribute grid of the mask a control id made of its
// Ablauf and Bereich. Nothing without a window or a container id.
FORMLOOM_EXPORT void introducePersistenceForDialog(CTevMaskeWpfWindow* window, const QString& leafUpperPath,
                                                   const QString& resourceAssembly,
                                                   const QString& mappingFileName);

} // namespace KorvaneWpfControls
