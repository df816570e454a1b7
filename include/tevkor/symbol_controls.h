#pragma once

#include "include/tevkor/tevkor_export.h"

#include "platform/win/types.h"

#include <string>
#include <vector>

// The host's point symbols as its symbol combo boxes show them: the symbol table of the document, the
// dimension-line point symbols and the coated point symbols, each drawn into a device context.

// Where a symbol combo takes its symbols from.
namespace PointSymbolSource {
inline constexpr int DimensionLine = 3; // the dimension-line point symbols
inline constexpr int InCoat = 4;        // the coated point symbols
} // namespace PointSymbolSource

// One listed point symbol: its style id and the number of its picture. Coated symbols are drawn by
// picture number, which differs from symbol to symbol.
struct PointSymbolStyle {
    int id = 0;
    int pictureNumber = 0;
};

// The point symbols of a source (DimensionLine or InCoat), in list order; empty for another source.
// `behaviour` and `filter` (0 for an OR filter, 1 for AND) select by the symbols' behaviour bits; the
// host's symbols have all bits, so every symbol is listed.
TEVKOR_EXPORT std::vector<PointSymbolStyle> GetPointSymbolList(int source, int behaviour, int filter);

// The document's symbol table: numbered slots, some of them empty.
class TEVKOR_EXPORT KorvaneSymbolTable {
public:
    // The number of slots.
    static int Count();
    // The internal number of the symbol in slot `index`; 0 for an empty slot or an index outside.
    static int GetInternNr(int index);
    // Copies the name of symbol `id` (slot id - 1) into `buffer`, cut to `size - 1` characters; 0 on
    // success, 1 for an empty slot or a bad argument.
    static int GetSymbolName(int id, wchar_t* buffer, int size);
};

// Draws symbols of the symbol table or by picture number.
class TEVKOR_EXPORT CSymbolComboBox {
public:
    // Draws symbol `number` centred in `rect`, `pixelSize` pixels across. With `fromSymbolTable` the
    // number is a symbol-table id, else a picture number. `text`, when not empty, is written right of
    // the symbol. Nothing for a null context or an unknown symbol.
    static void DrawSymbolItemExtended(win::HDC dc, int number, const win::RECT& rect, int pixelSize,
                                       bool fromSymbolTable, int documentId, const wchar_t* text,
                                       bool transparent);
};

// Draws dimension-line point symbols.
class TEVKOR_EXPORT CDimPointSymbolComboBox {
public:
    // Draws symbol `id` centred in `rect`; nothing for a null context or an unknown symbol.
    static void DrawSymbolItem(win::HDC dc, int id, const win::RECT& rect, int behaviour, bool orFilter,
                               int documentId, const wchar_t* text, bool transparent);
};

// Draws coated point symbols.
class TEVKOR_EXPORT CKorvaneSymbolInCoatComboBox {
public:
    // Draws the picture `pictureNumber` centred in `rect`; nothing for a null context or an unknown
    // picture.
    static void DrawSymbolItem(win::HDC dc, int pictureNumber, const win::RECT& rect, int behaviour,
                               bool orFilter, int documentId, const wchar_t* text, bool transparent);
};

// The picture number of symbol-table id `id`; 0 for an empty slot.
TEVKOR_EXPORT int SymbolTable_PictureOf(int id);
