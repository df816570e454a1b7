#include "services/drawing/background_drawing_service.h"

#include "services/diagnostics/exception_helper.h"
#include "services/drawing/i_background_drawing_service_client.h"

#include "platform/ui/dispatcher.h"
#include "platform/win/device_context.h"

#include <QCoreApplication>
#include <QThread>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace WpfGuiHelpers {

IBackgroundDrawingServiceClient::~IBackgroundDrawingServiceClient() = default;

namespace {

// The colour owner-drawn pictures leave transparent.
constexpr win::COLORREF KeyColour = 0xC1C0C0;

struct Request {
    std::weak_ptr<IBackgroundDrawingServiceClient> client;
    int width = 0;
    int height = 0;
};

// The one drawing surface. The worker draws into it and the GUI thread reads it only inside a delivery
// the worker waits for, so the two never touch it at once.
struct Surface {
    win::HDC dc = nullptr;
    win::HBITMAP bitmap = nullptr;
    win::HGDIOBJ original = nullptr;
    QSize size;

    ~Surface() { Release(); }
    void Release() {
        if (dc) {
            win::SelectObject(dc, original);
            win::DeleteDC(dc);
        }
        if (bitmap)
            win::DeleteObject(bitmap);
        dc = nullptr;
        bitmap = nullptr;
    }
    void Ensure(QSize requested) {
        const std::optional<QSize> grown = BackgroundDrawingService::GrownSurfaceSize(size, requested);
        if (!grown)
            return;
        Release();
        dc = win::CreateCompatibleDC(nullptr);
        bitmap = win::CreateCompatibleBitmap(dc, grown->width(), grown->height());
        original = win::SelectObject(dc, bitmap);
        size = *grown;
    }
};

// One delivery on its way to the GUI thread; the worker waits until it ran or the service stops.
struct Delivery {
    std::mutex mutex;
    std::condition_variable ran;
    bool done = false;
};

void Report(const std::exception_ptr& error) {
    ExceptionHelper::IterateExceptions(error, true, false);
}

class Service {
public:
    static Service& Instance() {
        static Service service;
        return service;
    }

    void Add(const std::shared_ptr<IBackgroundDrawingServiceClient>& client, int width, int height) {
        {
            std::lock_guard lock(m_mutex);
            if (m_stopping)
                return;
            const IBackgroundDrawingServiceClient* key = client.get();
            auto [entry, added] = m_registry.insert_or_assign(key, Request{client, width, height});
            if (added)
                m_queue.push_back(key);
        }
        m_workAvailable.notify_one();
    }

    void Remove(const IBackgroundDrawingServiceClient* client) {
        std::lock_guard lock(m_mutex);
        if (m_registry.erase(client))
            std::erase(m_queue, client);
    }

    void Stop() {
        std::shared_ptr<Delivery> delivery;
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
            m_queue.clear();
            m_registry.clear();
            delivery = m_delivery;
        }
        m_workAvailable.notify_all();
        if (delivery) {
            {
                std::lock_guard deliveryLock(delivery->mutex);
                delivery->done = true;
            }
            delivery->ran.notify_all();
        }
        if (m_worker.joinable() && m_worker.get_id() != std::this_thread::get_id())
            m_worker.join();
    }

    int Queued() {
        std::lock_guard lock(m_mutex);
        return int(m_queue.size());
    }

    QSize Size() {
        std::lock_guard lock(m_mutex);
        return m_surface->size;
    }

private:
    Service() : m_surface(std::make_shared<Surface>()) {
        QThread* gui = QCoreApplication::instance() ? QCoreApplication::instance()->thread() : nullptr;
        m_dispatcher = gui ? ui::Dispatcher::FromThread(gui) : nullptr;
        if (!m_dispatcher && QThread::currentThread() == gui)
            m_dispatcher = &ui::Dispatcher::CurrentDispatcher();
        // The application's end stops the worker while the GUI thread's dispatcher still exists.
        qAddPostRoutine([] { BackgroundDrawingService::Shutdown(); });
        m_worker = std::thread([this] { Run(); });
    }
    ~Service() { Stop(); }

    void Run() {
        for (;;) {
            Request request;
            {
                std::unique_lock lock(m_mutex);
                m_workAvailable.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
                if (m_stopping)
                    return;
                const IBackgroundDrawingServiceClient* key = m_queue.front();
                m_queue.pop_front();
                if (auto found = m_registry.find(key); found != m_registry.end()) {
                    request = found->second;
                    m_registry.erase(found);
                }
            }
            std::shared_ptr<IBackgroundDrawingServiceClient> client = request.client.lock();
            if (!client)
                continue; // its owners let it go before its turn
            Draw(std::move(client), request.width, request.height);
        }
    }

    void Draw(std::shared_ptr<IBackgroundDrawingServiceClient> client, int width, int height) {
        {
            std::lock_guard lock(m_mutex);
            m_surface->Ensure({width, height});
        }
        // What the last client drew must not show through for this one: the area starts as the key
        // colour, as a picture element's own context does.
        const win::HBRUSH key = win::CreateSolidBrush(KeyColour);
        const win::RECT area{0, 0, width, height};
        win::FillRect(m_surface->dc, &area, key);
        win::DeleteObject(key);
        std::function<void(win::HDC)> action;
        try {
            action = client->DoBackgroundDrawing(m_surface->dc, width, height);
        } catch (...) {
            Report(std::current_exception());
        }
        if (!m_dispatcher) {
            // No GUI thread to deliver to: the client must not end on this thread either, but nothing else
            // can take it, so the drawing is simply dropped here.
            return;
        }
        auto delivery = std::make_shared<Delivery>();
        {
            std::lock_guard lock(m_mutex);
            if (m_stopping)
                return;
            m_delivery = delivery;
        }
        // The client's last reference, if it is the last, is given up on the GUI thread, never here.
        m_dispatcher->BeginInvoke(
            [client = std::move(client), action = std::move(action), surface = m_surface,
             delivery]() mutable {
                // Only the delivery holds the client: everybody else let it go while it was drawn.
                const bool alive = client.use_count() > 1;
                {
                    std::lock_guard lock(delivery->mutex);
                    if (alive && action && !delivery->done) {
                        try {
                            action(surface->dc);
                        } catch (...) {
                            Report(std::current_exception());
                        }
                    }
                    delivery->done = true;
                }
                delivery->ran.notify_all();
                client.reset();
            },
            ui::DispatcherPriority::Send);
        std::unique_lock lock(delivery->mutex);
        delivery->ran.wait(lock, [&] { return delivery->done; });
        lock.unlock();
        std::lock_guard serviceLock(m_mutex);
        m_delivery.reset();
    }

    std::mutex m_mutex; // guards queue, registry, the stop flag and the current delivery
    std::condition_variable m_workAvailable;
    std::deque<const IBackgroundDrawingServiceClient*> m_queue;
    std::map<const IBackgroundDrawingServiceClient*, Request> m_registry;
    std::shared_ptr<Surface> m_surface;
    std::shared_ptr<Delivery> m_delivery;
    ui::Dispatcher* m_dispatcher = nullptr;
    bool m_stopping = false;
    std::thread m_worker;
};

} // namespace

void BackgroundDrawingService::AddDrawingRequest(
    const std::shared_ptr<IBackgroundDrawingServiceClient>& client, int width, int height) {
    if (!client || width <= 0 || height <= 0)
        return;
    Service::Instance().Add(client, width, height);
}

void BackgroundDrawingService::RemoveDrawingRequest(const IBackgroundDrawingServiceClient* client) {
    Service::Instance().Remove(client);
}

void BackgroundDrawingService::Shutdown() {
    Service::Instance().Stop();
}

int BackgroundDrawingService::QueuedRequests() {
    return Service::Instance().Queued();
}

QSize BackgroundDrawingService::SurfaceSize() {
    return Service::Instance().Size();
}

std::optional<QSize> BackgroundDrawingService::GrownSurfaceSize(QSize current, QSize requested) {
    if (requested.width() > current.width() || requested.height() > current.height())
        return requested;
    return std::nullopt;
}

} // namespace WpfGuiHelpers
