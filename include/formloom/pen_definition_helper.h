#pragma once

#include "include/formloom/formloom_export.h"

#include "platform/win/types.h"

// Draws a pen preview: a solid black horizontal line across the middle of a `width` x `height` device
// context, (int)(penThickness x 4) pixels wide, and restores the context's pen. Nothing for a null context.
FORMLOOM_EXPORT void PenDefinitionHelper_DrawSimpleLineThickness(win::HDC dcToDrawInto, int width, int height,
                                                                 double penThickness);
