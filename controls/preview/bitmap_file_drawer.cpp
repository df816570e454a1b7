/*
 * Paints a picture for an element, either directly or in two passes through the background
 * service. In background mode DrawItem queues a request, DoBackgroundDrawing renders into the
 * service's context, and the function it returns makes the element ask again, so that DrawItem can
 * copy the finished picture. Subclasses replace DrawToDC and inherit this flow. The path is
 * guarded by m_mutex because the worker may read it while the GUI thread sets it.
 */
#include "controls/preview/bitmap_file_drawer.h"

#include "services/drawing/background_drawing_service.h"

#include "include/tevkor/image_drawing.h"

#include "platform/win/device_context.h"
#include "platform/win/native_path.h"

#include <QFileInfo>

namespace WpfGuiHelpers {

namespace {

constexpr win::COLORREF White = 0xFFFFFF;
constexpr win::DWORD SourceCopy = 0xCC0020;

void Fill(win::HDC dc, int width, int height, win::COLORREF colour) {
    const win::HBRUSH brush = win::CreateSolidBrush(colour);
    const win::RECT rect{0, 0, width, height};
    win::FillRect(dc, &rect, brush);
    win::DeleteObject(brush);
}

} // namespace

BitmapFileDrawer::BitmapFileDrawer() = default;

BitmapFileDrawer::~BitmapFileDrawer() {
    if (m_requested)
        BackgroundDrawingService::RemoveDrawingRequest(this);
}

void BitmapFileDrawer::SetBitmapFile(const QString& path) {
    {
        std::lock_guard lock(m_mutex);
        m_path = path;
    }
    RaiseVisualAspectsChanged();
}

QString BitmapFileDrawer::GetBitmapFile() const {
    std::lock_guard lock(m_mutex);
    return m_path;
}

void BitmapFileDrawer::DisplayImage(bool display) {
    m_display = display;
    RaiseVisualAspectsChanged();
}

void BitmapFileDrawer::BackgroundDrawing(bool background) {
    m_background = background;
}

bool BitmapFileDrawer::IsBackgroundDrawing() const {
    return m_background;
}

bool BitmapFileDrawer::DrawItem(win::HDC dc, int width, int height, KorvaneWpfControls::KorvaneImage*) {
    if (!dc)
        return false;
    if (!m_display) {
        DrawDefaultImage(dc, width, height);
        return true;
    }
    std::shared_ptr<BitmapFileDrawer> self = weak_from_this().lock();
    if (!m_background || !self) { // a drawer nobody shares cannot be kept alive by the worker
        if (!DrawToDC(dc, width, height))
            DrawDefaultImage(dc, width, height);
        return true;
    }
    // Set only while a delivery is running, so this request comes from the raise in
    // DoBackgroundDrawing's result. Copying here, before the queueing below, also keeps a delivery
    // from requesting another drawing and looping.
    if (m_deliveredDc) {
        win::BitBlt(dc, 0, 0, width, height, m_deliveredDc, 0, 0, SourceCopy);
        m_initialBackgroundDrawingCompleted = true;
        return true;
    }
    m_requested = true;
    BackgroundDrawingService::AddDrawingRequest(self, width, height);
    if (m_initialBackgroundDrawingCompleted)
        return false; // the element keeps what it shows until the new picture arrives
    DrawDefaultImage(dc, width, height);
    return true;
}

std::function<void(win::HDC)> BitmapFileDrawer::DoBackgroundDrawing(win::HDC dc, int width, int height) {
    if (!DrawToDC(dc, width, height))
        DrawDefaultImage(dc, width, height);
    // The delivery holds the drawer weakly: if its owners let go of it before the result arrives,
    // the result is dropped and the drawer's life is not prolonged.
    std::weak_ptr<BitmapFileDrawer> self = weak_from_this();
    return [self](win::HDC delivered) {
        const std::shared_ptr<BitmapFileDrawer> drawer = self.lock();
        if (!drawer)
            return;
        drawer->m_deliveredDc = delivered;
        // The element paints again now and copies the result in while the context is set.
        drawer->RaiseVisualAspectsChanged();
        // The context is lent only for this call. Left set, it would make the next DrawItem copy
        // from it instead of queueing a new drawing.
        drawer->m_deliveredDc = nullptr;
    };
}

bool BitmapFileDrawer::DrawToDC(win::HDC dc, int width, int height) {
    const QString path = GetBitmapFile();
    // An empty path or a missing file is refused before anything is painted, and both callers in
    // this class then draw the default picture.
    if (!dc || path.isEmpty() || !QFileInfo::exists(win::NativePath(path)))
        return false;
    Fill(dc, width, height, White);
    DrawImageFileToDC(path.toStdWString().c_str(), dc, width, height);
    return true;
}

void BitmapFileDrawer::DrawDefaultImage(win::HDC dc, int width, int height) {
    if (!dc || width <= 0 || height <= 0)
        return;
    Fill(dc, width, height, DefaultBackground);
    VQ_BitmapContainer::instance().drawBitmap(dc, DefaultIcon, {0, 0, width, height}, 1, 1);
}

} // namespace WpfGuiHelpers
