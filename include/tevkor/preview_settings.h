#pragma once

#include "include/tevkor/tevkor_export.h"

// The host's settings of data previews that keep their view in the host (library persistence): the view
// type (0 wire frame, 1 hidden, 2 animation) and the projection, shared by every such preview.

TEVKOR_EXPORT int GetPreviewViewType();
TEVKOR_EXPORT void SetPreviewViewType(int viewType);
TEVKOR_EXPORT int GetPreviewProjection();
TEVKOR_EXPORT void SetPreviewProjection(int projection);
