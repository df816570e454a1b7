#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>

namespace KorvaneWpfControls {

// The cell control a column kind shows while the cell may be edited.
enum class GridCellKind {
    EditBox,      // an edit box (any attribute without a kind of its own)
    Button,       // a button with the cell's text
    FileIdButton, // a button with the drawing-file number and its icon; a button even when not editable
    Image,        // the layer-state icon
    FillingCombo, // without the zero entry, optionally with a "..." button
    HatchingCombo,
    FaceStyleTree,
    PatternCombo,
    LineTypeCombo,
    PenCombo,
    ColorCombo,      // 256 colours
    CheckOrEditText, // a button when the column has a check box, else an edit box
};

// What a click or an edit of a cell does.
enum class GridClickKind {
    Reported,      // only reports action 0; the module acts
    FocusStep,     // focuses the cell's editor
    LayerDialog,   // the layer sub-dialog
    BitmapDialog,  // the bitmap-path sub-dialog
    SurfaceDialog, // the surface sub-dialog
};

// One row of the column-kinds table.
struct FORMLOOM_EXPORT GridColumnKind {
    const char* property = nullptr; // the row property; null for a simple-attribute slot
    int headerTextId = 0;           // 0: no header text of its own
    int headerIcon = 0;             // 0: no header icon
    GridCellKind cell = GridCellKind::EditBox;
    GridClickKind click = GridClickKind::FocusStep;
};

// The kind of an attribute number.
FORMLOOM_EXPORT GridColumnKind GridColumnKindOf(int attribute);

// Attribute numbers with a meaning of their own to the grid.
namespace GridAttribute {
inline constexpr int FileId = 4;
inline constexpr int LayerState = 94;
inline constexpr int Filling = 121;
inline constexpr int Hatching = 124;
inline constexpr int FaceStyle = 125;
inline constexpr int Pattern = 126;
inline constexpr int Layer = 141;
inline constexpr int RowState = 210;
inline constexpr int BitmapPath = 333;
inline constexpr int SurfacePath = 334;
inline constexpr int LineType = 345;
inline constexpr int Pen = 346;
inline constexpr int Color = 347;
inline constexpr int CharField = 371;
inline constexpr int Text1 = 501;
} // namespace GridAttribute

// The grid flag bits of the host's grid object.
struct FORMLOOM_EXPORT GridFlags {
    bool avoidHorizontalScrollBar = false;     // bit 0
    bool fullRowSelection = false;             // bit 1
    bool gridLines = false;                    // bit 2
    bool showSelectionAlways = false;          // bit 3
    bool doNotEditEmptyLines = false;          // bit 4
    bool doNotEdit = false;                    // bit 5
    bool doNotHandleClickToEmptyLines = false; // bit 7
    bool limitActualRowChange = false;         // bit 8
    bool extendedSelection = false;            // bit 9
    bool extraRowStatus = false;               // bit 10
    bool layerNumberShowsAttribute = false;    // bit 11
    bool contextMenuFromMouseLeftOnly = false; // bits 12 and 13 together
    bool widenLastColumn = false;              // bits 14 and 0 together

    static GridFlags FromBits(int bits);
};

// The icon of the layer-state cell: 8535 below 1, 8536 for 1, 8537 for 2 and more.
FORMLOOM_EXPORT int LayerStateIcon(int value);
// A drawing-file cell packs icon × 100000 + number.
FORMLOOM_EXPORT int FileIdNumber(int value);
FORMLOOM_EXPORT int FileIdIcon(int value);

// A column's width before the user changes it. `innerWidth` is the grid's width less its borders (NaN
// when the grid has no width), `columns` the column count; a stored width replaces the computed one when
// `acceptZero` or it is not 0. With `acceptZero` an exact 0 stays 0; otherwise a width that is not above 0
// becomes 100.
FORMLOOM_EXPORT double DefaultColumnWidth(double initialWidth, double innerWidth, int columns,
                                          std::optional<double> storedWidth, bool acceptZero);

// The stored form of one column width: the width with two decimals in the culture's number format, "@",
// the header text.
FORMLOOM_EXPORT QString StoredColumnWidth(double width, const QString& headerText);
// The widths of stored entries by header text. An entry without "@" after its first character, or whose
// width is no finite number of 0 or more, is skipped; a later entry for the same header wins.
FORMLOOM_EXPORT std::map<QString, double> ParseStoredColumnWidths(const QStringList& entries);

// What a request to select `row` in a grid of `count` rows does: -1 clears the selection, a valid row is
// selected, anything else changes nothing.
enum class RowSelectionEffect { Clear, Select, Nothing };
FORMLOOM_EXPORT RowSelectionEffect RowSelectionRequest(int row, int count);

} // namespace KorvaneWpfControls
