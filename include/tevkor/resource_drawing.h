#pragma once

#include "include/tevkor/tevkor_export.h"

#include "platform/win/types.h"

#include <string>
#include <vector>

// The host's resource tables and their previews: colours, pens, line types, hatchings, patterns and
// fillings of a document, each id drawn into a device context and named.

// The resource kinds a document lists.
namespace DocumentResourceKind {
inline constexpr int LineType = 1;
inline constexpr int Hatching = 2;
inline constexpr int Pen = 3;
inline constexpr int Pattern = 4;
} // namespace DocumentResourceKind

// The ids of the document's resources of `kind`, ascending; empty for a document without resources.
TEVKOR_EXPORT std::vector<int> KorvnDocumentResources_GetListOfResources(int kind, int documentId);
// Whether the document defines resource `id` of `kind`.
TEVKOR_EXPORT bool KorvnDocumentResources_IsDefined(int kind, int documentId, int id);

// The colour of colour number `id` in a table of `maxColors` (0 for RGB values): 256 distinct colours,
// negative ids of the 2 × 15 table are the light forms. Black for an id outside the table.
TEVKOR_EXPORT win::COLORREF ColorTable_GetColor(int id, int maxColors);

// The draw functions: each draws into `dc` inside `rect`; `flags` is reserved (0); `dpi` asks for drawing
// scaled to the screen. Drawing into a null device context does nothing.
TEVKOR_EXPORT void DrawColorRect(win::HDC dc, int id, const win::RECT& rect, int flags, int maxColors,
                                 win::POINT origin, bool selected, bool focused, bool dpi, bool frameOnly);
TEVKOR_EXPORT void DrawMusterRect(win::HDC dc, int id, const win::RECT& rect, int flags, int documentId,
                                  bool dpi, int backgroundColorId);
TEVKOR_EXPORT void DrawSchraffurRect(win::HDC dc, int id, const win::RECT& rect, int flags, int documentId,
                                     bool withName, bool dpi, int backgroundColorId);
TEVKOR_EXPORT void DrawLineTypeRect(win::HDC dc, int id, const win::RECT& rect, int flags, int documentId,
                                    bool dpi, bool withName);
TEVKOR_EXPORT void DrawLineWidthRect(win::HDC dc, int id, const win::RECT& rect, int flags, int documentId,
                                     bool dpi, bool withName);
TEVKOR_EXPORT void DrawFillingRect(win::HDC dc, int id, const win::RECT& rect, int flags, bool dpi);
// A gradient filling from `color1` to `color2` (colour values 0x00BBGGRR). `colorMode` 1 fades the first
// colour to white instead; `style` 1 is radial from the centre, any other linear along `angle` (degrees,
// counter-clockwise from the x axis); an odd `variant` swaps the two ends.
TEVKOR_EXPORT void DrawGradientFillingRect(win::HDC dc, unsigned color1, unsigned color2, int colorMode,
                                           int style, int variant, double angle, const win::RECT& rect,
                                           int flags, bool dpi);

// The names of the entries; empty for an id the document does not define.
TEVKOR_EXPORT void GetMusterItemText(int id, std::wstring& text, int documentId);
TEVKOR_EXPORT void GetSchraffurItemText(int id, std::wstring& text, int documentId);
TEVKOR_EXPORT void GetLineWidthItemText(int id, std::wstring& text, int documentId);
TEVKOR_EXPORT void GetLineTypeItemText(int id, std::wstring& text, int documentId);
