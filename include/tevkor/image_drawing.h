#pragma once

#include "include/tevkor/tevkor_export.h"

#include "platform/win/types.h"

// Drawing the host's images into device contexts: image files of the design resources and icons of the
// icon store.

// Draws the image file `path` (host path form, at most 260 characters) scaled into width x height of the
// context; false when the file cannot be read or the context or size is unusable.
TEVKOR_EXPORT bool DrawImageFileToDC(const wchar_t* path, win::HDC dc, int width, int height);

// The icon store's drawing of icons into device contexts.
class TEVKOR_EXPORT VQ_BitmapContainer {
public:
    static VQ_BitmapContainer& instance();
    // Draws icon `iconNumber` centred in `rect`, as large as fits (at most its own size times `scaleX`,
    // `scaleY`); false when the store has no such icon.
    bool drawBitmap(win::HDC dc, int iconNumber, const win::RECT& rect, double scaleX, double scaleY) const;

private:
    VQ_BitmapContainer() = default;
};
