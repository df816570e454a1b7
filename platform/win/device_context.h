#pragma once

// Device contexts as QImage with QPainter: memory DCs, DIB sections, solid and pattern brushes, pens, and
// the drawing calls owner-draw code uses. Coordinates are pixels of the selected bitmap. A DC is used by
// one thread at a time, as on Windows; the tables are thread-safe. DIB sections are always top-down in
// memory, whatever the sign of their height.

#include "platform/export.h"
#include "platform/win/types.h"

#include <QImage>

namespace win {

// A memory DC holding a 1 × 1 bitmap until another is selected. The argument is accepted for form.
PLATFORM_EXPORT HDC CreateCompatibleDC(HDC reference);
PLATFORM_EXPORT BOOL DeleteDC(HDC dc);
// A 32-bit (or 24-bit) bitmap; `*bits` receives its pixels, valid until the bitmap is deleted. Null for a
// bad header or a size of 0.
PLATFORM_EXPORT HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits,
                                         HANDLE section, DWORD offset);
PLATFORM_EXPORT HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
// A bitmap holding a copy of the image; the image behind a bitmap.
PLATFORM_EXPORT HBITMAP CreateBitmapFromImage(const QImage& image);
PLATFORM_EXPORT QImage BitmapImage(HBITMAP bitmap);
PLATFORM_EXPORT HBRUSH CreateSolidBrush(COLORREF color);
// A brush that tiles the bitmap (copied at creation).
PLATFORM_EXPORT HBRUSH CreatePatternBrush(HBITMAP bitmap);
PLATFORM_EXPORT HPEN CreatePen(int style, int width, COLORREF color);
// Selects a bitmap, brush or pen and returns the one it replaces; null for a stale handle.
PLATFORM_EXPORT HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// Deletes a bitmap, brush or pen; FALSE while it is selected into a DC.
PLATFORM_EXPORT BOOL DeleteObject(HGDIOBJ object);

PLATFORM_EXPORT int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
// Outlines with the pen and fills with the brush, right and bottom edges excluded as on Windows.
PLATFORM_EXPORT BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
PLATFORM_EXPORT BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);
PLATFORM_EXPORT BOOL LineTo(HDC dc, int x, int y);
// Copies pixels (SRCCOPY) between the selected bitmaps of two DCs.
PLATFORM_EXPORT BOOL BitBlt(HDC target, int x, int y, int width, int height, HDC source, int sourceX,
                            int sourceY, DWORD operation);
PLATFORM_EXPORT COLORREF GetPixel(HDC dc, int x, int y);
PLATFORM_EXPORT COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);

} // namespace win
