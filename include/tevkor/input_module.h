#pragma once

#include "include/tevkor/button_text.h"
#include "include/tevkor/tevkor_export.h"

class KORWEN_RawData;

// The host's input module, loaded by name ("TevKor_InputModule.dll"): legacy mask methods, the list-box
// input check, the surface filter, native masks and dialog images.
extern "C" {

// The start method of a mask item: fills the record's displayed values from the module's internal
// database of the item (Ablauf, Bereich) when it holds them. Returns 1, or 0 for a null record.
TEVKOR_EXPORT int mth_ini_mask(void* arrayData, int ablauf, int bereich, int buttonProperty,
                               BUTTONTEXT* record, int reserved);
// The end method: keeps the record's displayed values in the internal database and writes 1 to `result`
// (an int, when given). Returns 1, or 0 for a null record.
TEVKOR_EXPORT int mth_end_mask(void* arrayData, int ablauf, int bereich, int buttonProperty,
                               BUTTONTEXT* record, int reserved, void* result);
// Forgets the internal database of every item of Ablauf `ablauf`.
TEVKOR_EXPORT void RemoveInternalDB(int ablauf);
// Checks the array data of an item for a converted mask: 1 when it is there, 0 for null array data.
TEVKOR_EXPORT int RunArrayDataTestFileOfXAML(void* arrayData, int ablauf, int bereich, int testType,
                                             int checkTextLength);
// Loads an SVG or XAML image file into `image` and reports its size; 1 on success.
TEVKOR_EXPORT int LoadImageForNativeWPFDialogFromXMLFile(void* arrayData, KORWEN_RawData* image,
                                                         const wchar_t* path, double* width, double* height);
// Draws one of the module's generated images (0 north arrow, 1 scale bar) as SVG into `image`; 1 on success.
TEVKOR_EXPORT int GenerateImageForNativeWPFDialogUpToId(void* arrayData, KORWEN_RawData* image, int imageId,
                                                        double* width, double* height);
// 1 when the text is an acceptable list-box entry: not empty, no control characters, at most 255 long.
TEVKOR_EXPORT int KorvaneListboxCheckInput(int ablauf, const wchar_t* text);
// Whether the surface filter is active for the entry.
TEVKOR_EXPORT bool dbox_is_active_surface_filter(int entry);
// Switches the surface filter of an entry on or off.
TEVKOR_EXPORT void dbox_set_active_surface_filter(int entry, bool active);
// Deletes the host's native mask (Tb, Folge).
TEVKOR_EXPORT void DeleteWinMaske(int tb, int folge);
// How many native masks were deleted so far.
TEVKOR_EXPORT int DeletedWinMaskeCount();
}
