/*
 * Lets Qt code paint on a GDI device context by copying the rectangle into an image, running the
 * callback on it and copying the result back. The callback draws in coordinates that start at 0,
 * 0.
 */
#include "host/libraries/resource_tables/dc_painting.h"

#include "platform/win/device_context.h"

namespace {

constexpr win::DWORD CopySource = 0x00CC0020; // SRCCOPY

} // namespace

QColor ColorOf(win::COLORREF color) {
    // A COLORREF keeps red in the lowest byte, so 0x0000FF is pure red.
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

void PaintIntoDC(win::HDC dc, const win::RECT& rect,
                 const std::function<void(QPainter&, const QRect&)>& paint) {
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (!dc || width <= 0 || height <= 0)
        return;
    win::HDC scratch = win::CreateCompatibleDC(dc);
    win::HBITMAP under = win::CreateCompatibleBitmap(dc, width, height);
    if (!scratch || !under) {
        // Either creation may have failed alone, so both handles are released.
        win::DeleteObject(under);
        win::DeleteDC(scratch);
        return;
    }
    win::HGDIOBJ previous = win::SelectObject(scratch, under);
    win::BitBlt(scratch, 0, 0, width, height, dc, rect.left, rect.top, CopySource);
    // The bitmap is deselected before its pixels are read and it is deleted.
    win::SelectObject(scratch, previous);
    QImage canvas = win::BitmapImage(under).convertToFormat(QImage::Format_RGB32);
    win::DeleteObject(under);
    {
        // The inner scope ends the painter before the canvas is converted.
        QPainter painter(&canvas);
        paint(painter, QRect(0, 0, width, height));
    }
    win::HBITMAP drawn = win::CreateBitmapFromImage(canvas);
    previous = win::SelectObject(scratch, drawn);
    win::BitBlt(dc, rect.left, rect.top, width, height, scratch, 0, 0, CopySource);
    win::SelectObject(scratch, previous);
    win::DeleteObject(drawn);
    win::DeleteDC(scratch);
}
