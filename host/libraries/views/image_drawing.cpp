/*
 * Draws image files and numbered icons into a Win32 device context. Qt prepares the picture at its
 * final size, and Blit copies it over through a temporary bitmap. Both entry points return false
 * when the arguments or the picture are unusable.
 */
#include "include/tevkor/image_drawing.h"

#include "include/tevkor/icon_store.h"

#include "platform/win/device_context.h"
#include "platform/win/native_path.h"

#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cwchar>

namespace {

constexpr std::size_t MaxPath = 260;
constexpr int IconSide = 32;

// Copies the image into the context at (x, y).
void Blit(win::HDC dc, const QImage& image, int x, int y) {
    const win::HBITMAP bitmap = win::CreateBitmapFromImage(image.convertToFormat(QImage::Format_ARGB32));
    const win::HDC source = win::CreateCompatibleDC(dc);
    const win::HGDIOBJ old = win::SelectObject(source, bitmap);
    win::BitBlt(dc, x, y, image.width(), image.height(), source, 0, 0, 0xCC0020);
    // The old bitmap goes back first, because one that is still selected into a context cannot be
    // deleted.
    win::SelectObject(source, old);
    win::DeleteDC(source);
    win::DeleteObject(bitmap);
}

} // namespace

bool DrawImageFileToDC(const wchar_t* path, win::HDC dc, int width, int height) {
    if (!path || !dc || width <= 0 || height <= 0 || std::wcslen(path) > MaxPath)
        return false;
    QImage image(win::NativePath(QString::fromWCharArray(path)));
    if (image.isNull())
        return false;
    // Stretches the image to exactly the given size, without keeping its proportions.
    Blit(dc, image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), 0, 0);
    return true;
}

VQ_BitmapContainer& VQ_BitmapContainer::instance() {
    static VQ_BitmapContainer container;
    return container;
}

bool VQ_BitmapContainer::drawBitmap(win::HDC dc, int iconNumber, const win::RECT& rect, double scaleX,
                                    double scaleY) const {
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    const double scale = std::min(scaleX, scaleY);
    // Takes the smallest of the width, the height and the scaled icon side; a scale of zero or
    // less counts as 1. A 40 by 24 rectangle with scales 1.5 and 2 gives min(40, 24, 48), so 24.
    const int side = std::min({width, height, int(IconSide * (scale > 0 ? scale : 1))});
    if (!dc || side <= 0)
        return false;
    const QImage icon = IconStore_GetIcon(iconNumber, side, 1.0);
    if (icon.isNull())
        return false;
    QImage flat(icon.size(), QImage::Format_ARGB32);
    // A plain copy does not blend, so the icon's transparent parts are laid over grey beforehand.
    flat.fill(QColor(0xE7, 0xE7, 0xE7));
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&flat);
        painter.drawImage(0, 0, icon);
    }
    // Centres by the icon's real size: 24 pixels in a width of 40 start 8 pixels from the left.
    Blit(dc, flat, rect.left + (width - flat.width()) / 2, rect.top + (height - flat.height()) / 2);
    return true;
}
