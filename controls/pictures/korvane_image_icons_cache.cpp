/*
 * Looks an icon up by number, size, enabled state and scale in one process-wide map. Only on a
 * miss is it fetched from the store, centred when the sides differ and greyed when disabled. The
 * finished image goes into the map, so a later call with the same key repeats none of these steps.
 */
#include "controls/pictures/korvane_image_icons_cache.h"

#include "include/tevkor/icon_store.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace KorvaneWpfControls {

namespace {

using Key = std::tuple<int, int, int, bool, double>;

std::map<Key, QImage>& Entries() {
    static std::map<Key, QImage> entries;
    return entries;
}

// The disabled look: the icon in grey at half strength.
QImage Greyed(const QImage& icon) {
    // The loop reads pixels as QRgb with plain colour channels, so alpha can be halved without
    // rescaling red, green and blue.
    QImage grey = icon.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const int g = qGray(line[x]);
            line[x] = qRgba(g, g, g, qAlpha(line[x]) / 2);
        }
    }
    grey.setDevicePixelRatio(icon.devicePixelRatio());
    return grey;
}

// Drops the fraction, so 16.2 and 16.9 share one key. The clamp keeps the cast in range, and NaN
// or infinity gives 0.
int Cut(double v) {
    return std::isfinite(v) ? int(std::clamp(v, 0.0, 4096.0)) : 0;
}

} // namespace

KorvaneImageIconsCache& KorvaneImageIconsCache::Instance() {
    static KorvaneImageIconsCache cache;
    return cache;
}

QImage KorvaneImageIconsCache::GetBitmapSource(int bitmapId, double width, double height, bool enabled,
                                               double dpiScale) {
    const int w = Cut(width), h = Cut(height);
    const Key key{bitmapId, w, h, enabled, dpiScale};
    auto& entries = Entries();
    if (auto it = entries.find(key); it != entries.end())
        return it->second;
    ++m_storeRequests;
    // Host icons are square: drawn at the smaller side and centred on the requested size.
    QImage icon = IconStore_GetIcon(bitmapId, std::min(w, h), dpiScale);
    if (!icon.isNull() && w != h) {
        // Sized in device pixels but painted in logical units once the ratio is set: 32 x 16 at
        // 1.5 is 48 x 24 pixels, with the icon 8 units from the left.
        QImage placed(int(std::lround(w * dpiScale)), int(std::lround(h * dpiScale)),
                      QImage::Format_ARGB32_Premultiplied);
        placed.fill(Qt::transparent);
        placed.setDevicePixelRatio(dpiScale);
        QPainter p(&placed);
        p.drawImage(QPointF((w - std::min(w, h)) / 2.0, (h - std::min(w, h)) / 2.0), icon);
        p.end();
        icon = placed;
    }
    if (!icon.isNull() && !enabled)
        icon = Greyed(icon);
    entries.emplace(key, icon);
    return icon;
}

} // namespace KorvaneWpfControls
