/*
 * Remembers the preview's view type and projection for the whole process in two independent
 * atomics; the projection starts as the plan.
 */
#include "include/tevkor/preview_settings.h"

#include "include/tevkor/model_drawing.h"

#include <atomic>

namespace {

std::atomic<int> g_viewType{0};
std::atomic<int> g_projection{HostProjection::Plan};

} // namespace

int GetPreviewViewType() {
    return g_viewType;
}

void SetPreviewViewType(int viewType) {
    g_viewType = viewType;
}

int GetPreviewProjection() {
    return g_projection;
}

void SetPreviewProjection(int projection) {
    g_projection = projection;
}
