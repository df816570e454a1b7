#pragma once

#include "include/tevkor/guid.h"
#include "include/tevkor/tevkor_export.h"

#include <string>
#include <vector>

class ArrayData;

// The drawing files of the sample document: numbered files, some of them loaded, one of them active.

// One drawing file.
struct HostDrawingFile {
    int number;
    const wchar_t* name;
    bool loaded;
};
// The document's drawing files by number.
TEVKOR_EXPORT std::vector<HostDrawingFile> HostDrawingFiles();
// The name of drawing file `number`; empty for a number that is no drawing file.
TEVKOR_EXPORT std::wstring HostDrawingFileName(int number);

// The number of the active drawing file.
TEVKOR_EXPORT int getActiveTB_IV3();
// Makes another drawing file active; false for a number that is no drawing file.
TEVKOR_EXPORT bool setActiveTB_IV3(int number);

// The host's sectional-view services.
class TEVKOR_EXPORT GeneralSectionAPService {
public:
    // The drawing files that are loaded, in number order; `kind` 1 counts every loaded file. Nothing
    // without array data.
    static void GetLoadedDrawings(ArrayData* arrayData, std::vector<int>& drawingFiles, int kind);
};

// The id of the converter that names a drawing file: an int setting holding its number becomes
// "<number> <name>".
inline constexpr GUID INT_TEILBILD_NAME_WITH_NUMBER = {
    0x9c4b1a4f, 0xecfa, 0x4dc4, {0xa8, 0xdc, 0x06, 0xb7, 0x63, 0xf7, 0xe4, 0x59}};
