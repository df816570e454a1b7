#pragma once

#include "include/tevkor/tevkor_export.h"

#include "platform/win/types.h"

#include <vector>

class ArrayData;

// The host's drawing of model data: the elements of a document's arrays as a wire frame seen from one of
// the host's projections, and the dialog font of hosted native controls.

// Host projection numbers: the plan and the four elevations, the four isometric views and the 3D view.
namespace HostProjection {
inline constexpr int IsoNorthWest = -3;
inline constexpr int IsoNorthEast = -2;
inline constexpr int Plan = 1;
inline constexpr int Front = 2;
inline constexpr int Right = 3;
inline constexpr int Back = 5;
inline constexpr int Left = 6;
inline constexpr int IsoSouthWest = 7;
inline constexpr int IsoSouthEast = 8;
inline constexpr int ThreeD = 9;
} // namespace HostProjection

// A point of the model in millimetres; z is up, y points north.
struct ModelPoint {
    double x = 0;
    double y = 0;
    double z = 0;
};

// One edge of the drawn picture in pixels, and the model element it belongs to.
struct ModelLine2D {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    int element = 0;
};

// A view of the model from an eye point towards a view point, as the host keeps it in its view data.
struct KorvnViewData {
    ModelPoint eye;
    ModelPoint target;
};

// The elements of a document's arrays are numbered from its data begin to its maximum use. Every document
// of this host holds the sample building; a null document has none (0, 0).
TEVKOR_EXPORT int ArrayData_getDatenBeginn(const ArrayData* arrayData);
TEVKOR_EXPORT int ArrayData_getMaxDatenBelegung(const ArrayData* arrayData);
// The document's stored element selection (IA, IE); 0 and 0 when none is stored.
TEVKOR_EXPORT int ArrayData_holeArraySetting_IA(const ArrayData* arrayData);
TEVKOR_EXPORT int ArrayData_holeArraySetting_IE(const ArrayData* arrayData);

// The edges of elements `start` to `end` (clamped to the model) seen from `projection`, fitted into
// `width` x `height` pixels so that they fill the fraction `fill` of the smaller side ratio, centred, y
// downwards. An unknown projection is the south-west isometric view. Empty for an empty range, a size
// that is not positive or a fill that is not finite and positive.
TEVKOR_EXPORT std::vector<ModelLine2D> GE_ProjectData(int start, int end, int projection, int width,
                                                      int height, double fill);
// The same edges seen in perspective from the view's eye point.
TEVKOR_EXPORT std::vector<ModelLine2D> GE_ProjectDataFromView(int start, int end, const KorvnViewData& view,
                                                              int width, int height, double fill);

// Fills the picture with the background of controls: -16 is the view background independent of the
// palette (white); any other mode the dialog face.
TEVKOR_EXPORT void GE_EraseControlBackground(int mode, win::HDC dc, int width, int height);
// Draws the elements as a wire frame into the picture; false for a null document or context.
TEVKOR_EXPORT bool GE_DrawDataToDC(ArrayData* arrayData, int start, int end, int projection, win::HDC dc,
                                   int width, int height, double fill);
// Draws the elements in perspective from `viewData` (a KorvnViewData) into the whole selected picture of
// the context; `flags`, `dpi` and the three reserved values are accepted for form.
TEVKOR_EXPORT bool GE_DrawDataToDC(ArrayData* arrayData, int start, int end, double fill, void* viewData,
                                   int flags, win::HDC dc, int dpi, int reserved1, int reserved2,
                                   int reserved3);

// The font of hosted native controls; null, since this host's controls take the application's font.
TEVKOR_EXPORT win::HFONT GetDialogFont();
