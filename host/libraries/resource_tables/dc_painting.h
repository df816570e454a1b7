#pragma once

#include "platform/win/types.h"

#include <QPainter>

#include <functional>

// The host draws its previews with QPainter: the part of a device context inside a rectangle is taken out
// as an image, painted on and put back, so what the context held around and under the drawing stays.
void PaintIntoDC(win::HDC dc, const win::RECT& rect,
                 const std::function<void(QPainter&, const QRect&)>& paint);

// A GDI colour as Qt's.
QColor ColorOf(win::COLORREF color);
