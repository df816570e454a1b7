#pragma once

#include "controls/pictures/i_korvane_image_drawer.h"
#include "include/formloom/formloom_export.h"
#include "services/drawing/i_background_drawing_service_client.h"

#include <QString>

#include <memory>
#include <mutex>

namespace WpfGuiHelpers {

// Draws an image file of the host for the picture element, at once or through the background drawing
// service. A drawer the service draws for must be owned by a shared_ptr; the service keeps it alive while
// it draws. What the worker thread reads (the path, the flags) is guarded; everything else is GUI thread.
class FORMLOOM_EXPORT BitmapFileDrawer : public IKorvaneImageDrawer,
                                         public IBackgroundDrawingServiceClient,
                                         public std::enable_shared_from_this<BitmapFileDrawer> {
public:
    // The default picture's background and icon, shown when nothing else can be drawn.
    static constexpr win::COLORREF DefaultBackground = 0xE7E7E7;
    static constexpr int DefaultIcon = 17771;

    BitmapFileDrawer();
    ~BitmapFileDrawer() override;

    // The image file's full path; raises VisualAspectsChanged.
    void SetBitmapFile(const QString& path);
    QString GetBitmapFile() const;
    // Whether the picture is shown at all (else the default picture); raises VisualAspectsChanged.
    void DisplayImage(bool display);
    // Whether the picture is drawn on the service's worker thread.
    void BackgroundDrawing(bool background);
    bool IsBackgroundDrawing() const;

    // The picture element's request. Drawn in the background, the first call queues a drawing and shows
    // the default picture; the delivered result is copied in when the element asks again; later requests
    // queue a new drawing and keep the picture shown until it arrives.
    bool DrawItem(win::HDC dc, int width, int height, KorvaneWpfControls::KorvaneImage* target) override;
    // Worker thread: draws, and returns the delivery that copies the result to the element.
    std::function<void(win::HDC)> DoBackgroundDrawing(win::HDC dc, int width, int height) override;

    // Draws the picture into the context; false when it cannot (no context, no file).
    virtual bool DrawToDC(win::HDC dc, int width, int height);
    // Fills the rectangle grey and draws the host's default icon into it.
    static void DrawDefaultImage(win::HDC dc, int width, int height);

protected:
    // Lets VisualAspectsChanged be raised by subclasses after they changed what they draw.
    void RaiseVisualAspectsChanged() { VisualAspectsChanged.Raise(); }
    mutable std::mutex m_mutex;

private:
    QString m_path;
    win::HDC m_deliveredDc = nullptr;
    bool m_display = true;
    bool m_background = false;
    bool m_initialBackgroundDrawingCompleted = false;
    bool m_requested = false;
};

} // namespace WpfGuiHelpers
