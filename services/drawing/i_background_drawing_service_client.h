#pragma once

#include "include/formloom/formloom_export.h"

#include "platform/win/types.h"

#include <functional>

namespace WpfGuiHelpers {

// What the background drawing service draws for. The service holds its clients weakly: a client lives as
// long as its owners keep it, and the service keeps it alive only while it draws and delivers.
class FORMLOOM_EXPORT IBackgroundDrawingServiceClient {
public:
    virtual ~IBackgroundDrawingServiceClient();
    // Draws into `dc` (a memory context holding at least `width` x `height` pixels) on the worker thread
    // and returns what the GUI thread then runs with the same context, while the worker waits; an empty
    // function delivers nothing.
    virtual std::function<void(win::HDC)> DoBackgroundDrawing(win::HDC dc, int width, int height) = 0;
};

} // namespace WpfGuiHelpers
