#pragma once

#include <QByteArray>
#include <QSizeF>

// The SVG pictures the input module draws for dialogs.
namespace GeneratedImages {

// Ids of the generated images.
inline constexpr int NorthArrow = 0;
inline constexpr int ScaleBar = 1;

// The SVG text of an image and its size; false for an unknown id.
bool Generate(int imageId, QByteArray& svg, QSizeF& size);

// The size an SVG or XAML document declares on its root (width and height attributes); false when it
// declares none or is no XML.
bool DeclaredSize(const QByteArray& document, QSizeF& size);

} // namespace GeneratedImages
