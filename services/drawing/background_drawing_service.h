#pragma once

#include "include/formloom/formloom_export.h"

#include <QSize>

#include <memory>
#include <optional>

namespace WpfGuiHelpers {

class IBackgroundDrawingServiceClient;

// Draws slow pictures on one worker thread into one shared memory surface and hands each result to the
// GUI thread, which copies it out while the worker waits. A client is queued at most once; its latest
// size wins. A client whose owners let it go before its turn is skipped, and one that goes while it draws
// gets no delivery. An exception of one request is reported and the worker goes on. The worker stops and
// is joined when the application ends. Static state only; first used on the GUI thread.
class FORMLOOM_EXPORT BackgroundDrawingService {
public:
    BackgroundDrawingService() = delete;

    // Queues a drawing of `width` x `height` for the client (any thread). Null clients, sizes that are not
    // positive and requests after the stop are ignored.
    static void AddDrawingRequest(const std::shared_ptr<IBackgroundDrawingServiceClient>& client, int width,
                                  int height);
    // Takes the client's queued request back; nothing when it has none queued.
    static void RemoveDrawingRequest(const IBackgroundDrawingServiceClient* client);
    // Stops the worker and waits for it; a delivery the GUI thread has not run yet is dropped. Idempotent.
    static void Shutdown();

    // The number of clients waiting for their turn.
    static int QueuedRequests();
    // The size of the shared surface (0 x 0 before the first drawing).
    static QSize SurfaceSize();

    // The surface size a request needs: the requested size when it exceeds the current one in either
    // direction (so a wider but lower request after a taller one gets the lower height), else none, and
    // the current surface is reused.
    static std::optional<QSize> GrownSurfaceSize(QSize current, QSize requested);
};

} // namespace WpfGuiHelpers
