/*
 * Emulates a small part of GDI in memory, with QImage as the drawing surface and QPainter as the
 * renderer. Handles are plain numbers that are looked up in one set of tables behind one mutex;
 * they are never dereferenced. A DC holds one bitmap, one brush and one pen, which SelectObject
 * swaps, and the drawing calls go through Paint to the selected bitmap. Selection counts decide
 * whether DeleteObject may remove an object, and shared pointers keep an object alive while a call
 * still uses it.
 */
#include "platform/win/device_context.h"

#include <QPainter>

#include <memory>
#include <mutex>
#include <unordered_map>
#include <variant>

namespace win {

namespace {

struct Bitmap {
    QImage image;
    // The number of DCs that have the object selected; DeleteObject refuses while it is above
    // zero. Brush and Pen count the same way.
    int selections = 0;
};
struct Brush {
    QBrush brush;
    int selections = 0;
};
struct Pen {
    QPen pen;
    int selections = 0;
};
using GdiObject = std::variant<std::shared_ptr<Bitmap>, std::shared_ptr<Brush>, std::shared_ptr<Pen>>;

struct Context {
    std::shared_ptr<Bitmap> bitmap;
    std::shared_ptr<Brush> brush;
    std::shared_ptr<Pen> pen;
    // Kept beside the objects so that SelectObject can hand back the handle of what it replaces.
    HGDIOBJ bitmapHandle = nullptr, brushHandle = nullptr, penHandle = nullptr;
    HGDIOBJ initial[3] = {}; // the DC's own default bitmap, brush and pen; deleted with it
    QPoint position;
};

// Ids start well above zero, so a null handle never matches an entry. The first three are
// 0x1000000, 0x1000004 and 0x1000008.
constexpr ULONG_PTR FirstObject = 0x1000000;
constexpr ULONG_PTR ObjectStep = 4;

struct Tables {
    std::mutex lock;
    std::unordered_map<ULONG_PTR, GdiObject> objects;
    std::unordered_map<ULONG_PTR, std::shared_ptr<Context>> contexts;
    // One counter serves objects and DCs alike and only grows. A DC handle passed as an object is
    // therefore not found, and a deleted handle does not come back as something else.
    ULONG_PTR next = 0;
};

Tables& Gdi() {
    // Never deleted, so that handles still resolve in static destructors.
    static auto* tables = new Tables;
    return *tables;
}

// The caller must hold the lock, as the counter has no protection of its own.
ULONG_PTR NextId(Tables& t) {
    return FirstObject + ObjectStep * t.next++;
}

// A COLORREF keeps red in its lowest byte, the reverse of QRgb, so the channels are converted one
// by one: 0x0000FF is pure red. The resulting colour is opaque.
QColor ColorOf(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}
// Alpha is dropped, since a COLORREF has no place for it.
COLORREF RefOf(QRgb c) {
    return RGB(BYTE(qRed(c)), BYTE(qGreen(c)), BYTE(qBlue(c)));
}

HGDIOBJ AddObject(GdiObject object) {
    auto& t = Gdi();
    std::lock_guard lock(t.lock);
    const ULONG_PTR id = NextId(t);
    t.objects.emplace(id, std::move(object));
    return reinterpret_cast<HGDIOBJ>(id);
}

// The lock covers only the lookup. The returned share keeps the context alive even if DeleteDC
// removes its entry meanwhile.
std::shared_ptr<Context> ContextOf(HDC dc) {
    auto& t = Gdi();
    std::lock_guard lock(t.lock);
    const auto it = t.contexts.find(reinterpret_cast<ULONG_PTR>(dc));
    return it == t.contexts.end() ? nullptr : it->second;
}

// A handle of another kind gives null just like an unknown one, so FillRect with a pen's handle
// returns 0.
template <class T> std::shared_ptr<T> ObjectOf(HGDIOBJ handle) {
    auto& t = Gdi();
    std::lock_guard lock(t.lock);
    const auto it = t.objects.find(reinterpret_cast<ULONG_PTR>(handle));
    if (it == t.objects.end())
        return nullptr;
    const auto* object = std::get_if<std::shared_ptr<T>>(&it->second);
    return object ? *object : nullptr;
}

// Paints on the DC's bitmap; false without a context.
template <class F> bool Paint(HDC dc, F&& draw) {
    const auto context = ContextOf(dc);
    if (!context || context->bitmap->image.isNull())
        return false;
    // The painter is local, so it has finished with the image by the time Paint returns.
    QPainter painter(&context->bitmap->image);
    draw(painter, *context);
    return true;
}

HBITMAP NewBitmap(QImage image) {
    return AddObject(std::make_shared<Bitmap>(Bitmap{std::move(image), 0}));
}

} // namespace

HDC CreateCompatibleDC(HDC) {
    auto context = std::make_shared<Context>();
    // The defaults start with a selection count of 1 because this DC holds them from the
    // beginning.
    context->bitmap = std::make_shared<Bitmap>(Bitmap{QImage(1, 1, QImage::Format_ARGB32_Premultiplied), 1});
    context->bitmap->image.fill(Qt::black);
    context->brush = std::make_shared<Brush>(Brush{QBrush(Qt::white), 1});
    context->pen = std::make_shared<Pen>(Pen{QPen(Qt::black, 0), 1});
    auto& t = Gdi();
    std::lock_guard lock(t.lock);
    // AddObject would lock the mutex a second time, and std::mutex is not recursive, so the
    // defaults are registered here under the lock already held. Being in the table, they can be
    // selected back like other objects.
    const auto own = [&](GdiObject object) {
        const ULONG_PTR id = NextId(t);
        t.objects.emplace(id, std::move(object));
        return reinterpret_cast<HGDIOBJ>(id);
    };
    context->bitmapHandle = context->initial[0] = own(context->bitmap);
    context->brushHandle = context->initial[1] = own(context->brush);
    context->penHandle = context->initial[2] = own(context->pen);
    const ULONG_PTR id = NextId(t);
    t.contexts.emplace(id, std::move(context));
    return reinterpret_cast<HDC>(id);
}

BOOL DeleteDC(HDC dc) {
    auto& t = Gdi();
    std::lock_guard lock(t.lock);
    const auto it = t.contexts.find(reinterpret_cast<ULONG_PTR>(dc));
    if (it == t.contexts.end())
        return FALSE;
    // Whatever is selected now loses one holder, so that the caller's own objects can be deleted
    // afterwards.
    --it->second->bitmap->selections;
    --it->second->brush->selections;
    --it->second->pen->selections;
    // The defaults go with their DC. Erasing an id that DeleteObject has already removed does
    // nothing.
    for (HGDIOBJ initial : it->second->initial)
        t.objects.erase(reinterpret_cast<ULONG_PTR>(initial));
    t.contexts.erase(it);
    return TRUE;
}

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT, void** bits, HANDLE, DWORD) {
    // Larger bitmaps are refused rather than allocated.
    constexpr LONG MaxSide = 32768;
    if (!info)
        return nullptr;
    const BITMAPINFOHEADER& h = info->bmiHeader;
    const LONG height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
    if (h.biWidth <= 0 || height <= 0 || h.biWidth > MaxSide || height > MaxSide ||
        (h.biBitCount != 32 && h.biBitCount != 24))
        return nullptr;
    // The 24-bit format stores blue, green, red, as a DIB does. Both pad rows to 4 bytes: a row of
    // 3 pixels takes 12 bytes, not 9.
    QImage image(int(h.biWidth), int(height),
                 h.biBitCount == 32 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_BGR888);
    if (image.isNull())
        return nullptr;
    // A new QImage has uninitialised pixels.
    image.fill(0);
    const HBITMAP handle = NewBitmap(image);
    // The local image still shares the pixels here, so the non-const bits() detaches and gives the
    // stored image a buffer of its own. The pointer handed out stays good while the bitmap exists
    // and its QImage is not shared again.
    if (bits)
        *bits = ObjectOf<Bitmap>(handle)->image.bits();
    return handle;
}

// Goes through CreateDIBSection, so a zero side or one above 32768 gives null.
HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
    BITMAPINFO info;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, nullptr, nullptr, 0);
}

HBITMAP CreateBitmapFromImage(const QImage& image) {
    return image.isNull() ? nullptr : NewBitmap(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

QImage BitmapImage(HBITMAP bitmap) {
    const auto object = ObjectOf<Bitmap>(bitmap);
    // A deep copy on purpose: with a shared one, the next drawing call would detach the stored
    // image and leave the pointer from CreateDIBSection aimed at the old buffer.
    return object ? object->image.copy() : QImage();
}

HBRUSH CreateSolidBrush(COLORREF color) {
    return AddObject(std::make_shared<Brush>(Brush{QBrush(ColorOf(color)), 0}));
}

HBRUSH CreatePatternBrush(HBITMAP bitmap) {
    const auto object = ObjectOf<Bitmap>(bitmap);
    if (!object)
        return nullptr;
    // The brush owns its own pixels, so later drawing on the bitmap, or deleting it, does not
    // change the pattern.
    return AddObject(std::make_shared<Brush>(Brush{QBrush(object->image.copy()), 0}));
}

HPEN CreatePen(int style, int width, COLORREF color) {
    Qt::PenStyle qtStyle = Qt::SolidLine;
    switch (style) {
    case PS_DASH:
        qtStyle = Qt::DashLine;
        break;
    case PS_DOT:
        qtStyle = Qt::DotLine;
        break;
    case PS_NULL:
        qtStyle = Qt::NoPen;
        break;
    default:
        break;
    }
    // Width 0 is Qt's cosmetic pen, one pixel wide under any transform, so widths up to 1 map to
    // it; a width of 3 stays 3. Styles not listed above draw solid.
    QPen pen(ColorOf(color), width <= 1 ? 0 : width, qtStyle);
    return AddObject(std::make_shared<Pen>(Pen{pen, 0}));
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    // ContextOf takes and releases the lock itself, so it has to run before the lock below.
    const auto context = ContextOf(dc);
    if (!context)
        return nullptr;
    auto& t = Gdi();
    std::lock_guard lock(t.lock);
    const auto it = t.objects.find(reinterpret_cast<ULONG_PTR>(object));
    if (it == t.objects.end())
        return nullptr;
    HGDIOBJ previous = nullptr;
    // Moves one selection from the old object to the new: if brush A gives way to B, A drops from
    // 1 to 0 and B rises from 0 to 1. Selecting the same object again leaves its count unchanged.
    // The old handle is returned so that the caller can restore it.
    const auto swap = [&](auto& slot, HGDIOBJ& handle, const auto& next) {
        --slot->selections;
        slot = next;
        ++slot->selections;
        previous = handle;
        handle = object;
    };
    if (auto* b = std::get_if<std::shared_ptr<Bitmap>>(&it->second))
        swap(context->bitmap, context->bitmapHandle, *b);
    else if (auto* br = std::get_if<std::shared_ptr<Brush>>(&it->second))
        swap(context->brush, context->brushHandle, *br);
    else if (auto* p = std::get_if<std::shared_ptr<Pen>>(&it->second))
        swap(context->pen, context->penHandle, *p);
    return previous;
}

BOOL DeleteObject(HGDIOBJ object) {
    auto& t = Gdi();
    std::lock_guard lock(t.lock);
    const auto it = t.objects.find(reinterpret_cast<ULONG_PTR>(object));
    if (it == t.objects.end())
        return FALSE;
    // All three kinds carry the same counter, so one generic visitor reads it. To delete a
    // selected object, the caller must first select another in its place or delete the DC.
    const int selections = std::visit([](const auto& o) { return o->selections; }, it->second);
    if (selections > 0)
        return FALSE;
    t.objects.erase(it);
    return TRUE;
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    const auto b = ObjectOf<Brush>(brush);
    if (!rect || !b)
        return 0;
    return Paint(dc,
                 [&](QPainter& p, Context&) {
                     // A RECT leaves out its right and bottom edges, while a QRect built from two
                     // points includes both, hence the minus 1. {10, 20, 30, 40} fills x 10 to 29
                     // and y 20 to 39, which is 20 by 20 pixels.
                     p.fillRect(
                         QRect(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1)),
                         b->brush);
                 })
               ? 1
               : 0;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
    return Paint(dc,
                 [&](QPainter& p, Context& c) {
                     const QRect r(QPoint(left, top), QPoint(right - 1, bottom - 1));
                     p.fillRect(r, c.brush->brush);
                     if (c.pen->pen.style() != Qt::NoPen) {
                         p.setPen(c.pen->pen);
                         p.setBrush(Qt::NoBrush);
                         // A one-pixel outline from drawRect reaches one pixel beyond the given
                         // width and height. For Rectangle(0, 0, 10, 10) the fill covers 0 to 9,
                         // and a 9 by 9 outline ends on pixel 9 as well.
                         p.drawRect(r.adjusted(0, 0, -1, -1));
                     }
                 })
               ? TRUE
               : FALSE;
}

// Sets the point where the next LineTo starts; a new DC starts at (0, 0).
BOOL MoveToEx(HDC dc, int x, int y, POINT* previous) {
    const auto context = ContextOf(dc);
    if (!context)
        return FALSE;
    if (previous)
        *previous = POINT{context->position.x(), context->position.y()};
    context->position = QPoint(x, y);
    return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
    return Paint(dc,
                 [&](QPainter& p, Context& c) {
                     p.setPen(c.pen->pen);
                     p.drawLine(c.position, QPoint(x, y));
                     // The end becomes the next start, so successive calls draw a connected path.
                     // If Paint fails, the position stays where it was.
                     c.position = QPoint(x, y);
                 })
               ? TRUE
               : FALSE;
}

BOOL BitBlt(HDC target, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
            DWORD operation) {
    const auto from = ContextOf(source);
    if (!from || operation != SRCCOPY || width <= 0 || height <= 0)
        return FALSE;
    // The pixels are copied before painting starts, so source and target may be the same DC with
    // overlapping areas. Parts outside the source come out as zero pixels.
    const QImage part = from->bitmap->image.copy(sourceX, sourceY, width, height);
    return Paint(target,
                 [&](QPainter& p, Context&) {
                     // Source mode replaces the target pixels, alpha included, instead of blending
                     // over them.
                     p.setCompositionMode(QPainter::CompositionMode_Source);
                     p.drawImage(QPoint(x, y), part);
                 })
               ? TRUE
               : FALSE;
}

COLORREF GetPixel(HDC dc, int x, int y) {
    const auto context = ContextOf(dc);
    // QImage must not be asked for a pixel outside its bounds, so coordinates are checked first;
    // CLR_INVALID also reports an unknown DC.
    if (!context || !context->bitmap->image.valid(x, y))
        return CLR_INVALID;
    return RefOf(context->bitmap->image.pixel(x, y));
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
    const auto context = ContextOf(dc);
    if (!context || !context->bitmap->image.valid(x, y))
        return CLR_INVALID;
    // Writes straight into the image, leaving the DC's pen and current position alone.
    context->bitmap->image.setPixelColor(x, y, ColorOf(color));
    return color;
}

} // namespace win
