#pragma once

#include "include/tevkor/attributes.h"
#include "include/tevkor/guid.h"
#include "include/tevkor/tevkor_export.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ArrayData;

// The host's dialog-draw service: the attribute grids of the host's dialogs. A module describes a grid as a
// table of rows and attribute columns; the framework reads and writes the cells through IDialogDraw.

// How the host's column record asks a column's content to align.
enum class eColumnContentAlignment : std::int32_t { NotSpecified = 0, Left = 1, Centred = 2, Right = 3 };

// The host's record of one grid column (32 bytes).
struct CGridControlColumnFlags {
    std::uint8_t withCheckBox = 0; // offset 0: non-zero = the cells carry a check box
    std::uint8_t reserved1 = 0;
    std::uint8_t disabled = 0; // offset 2
    std::uint8_t reserved3 = 0;
    std::int32_t headerTextId = 0;   // offset 4: 0 = the column kind's own header
    const wchar_t* format = nullptr; // offset 8: zero-terminated format text, or null
    std::int32_t initialWidth = 0;   // offset 16: 0 even share, > 0 pixels, < 0 percent
    std::uint8_t withMoreButton = 0; // offset 20: the "..." button of a filling column
    std::uint8_t reserved21[3] = {};
    eColumnContentAlignment alignment = eColumnContentAlignment::NotSpecified; // offset 24
    std::int32_t reserved28 = 0;
};
static_assert(sizeof(CGridControlColumnFlags) == 32);
static_assert(offsetof(CGridControlColumnFlags, disabled) == 2);
static_assert(offsetof(CGridControlColumnFlags, headerTextId) == 4);
static_assert(offsetof(CGridControlColumnFlags, format) == 8);
static_assert(offsetof(CGridControlColumnFlags, initialWidth) == 16);
static_assert(offsetof(CGridControlColumnFlags, withMoreButton) == 20);
static_assert(offsetof(CGridControlColumnFlags, alignment) == 24);

// Characters of each text of a path block, the terminating zero included.
inline constexpr int HostPathBlockChars = 261;

// The bitmap-path and surface edit blocks (1,044 bytes each): two texts; the second is the path shown.
struct SELECTBITMAP_t {
    char16_t name[HostPathBlockChars] = {}; // offset 0
    char16_t path[HostPathBlockChars] = {}; // offset 522
};
static_assert(sizeof(SELECTBITMAP_t) == 1044);
static_assert(offsetof(SELECTBITMAP_t, path) == 522);
struct SELECTSURFACE_t {
    char16_t name[HostPathBlockChars] = {};
    char16_t path[HostPathBlockChars] = {};
};
static_assert(sizeof(SELECTSURFACE_t) == 1044);

// Writes `text` into a block field of HostPathBlockChars characters. A text that does not fit with its
// terminating zero is refused (false, field unchanged), never cut.
TEVKOR_EXPORT bool SetHostPathBlockText(char16_t (&field)[HostPathBlockChars], const std::u16string& text);
// The text of a block field, read up to its zero or its end.
TEVKOR_EXPORT std::u16string HostPathBlockText(const char16_t (&field)[HostPathBlockChars]);

// The value type of a grid attribute.
enum ATTR_INIT_TYPE_t : std::int32_t { ATTR_TYPE_TEXT = 'C', ATTR_TYPE_INT = 'I', ATTR_TYPE_REAL = 'R' };

// The limits a module may give a cell: the grid's parameter callback gets the document's resource buffer
// (or null), the attribute, the row and the two limits to change.
using GridAttrParamsCallback = void (*)(const void* resourceBuffer, int attribute, int row, double* min,
                                        double* max);

class HostGridTable;

// The native grid object of a dialog. The parameter callback stands first, where the framework looks.
struct CGridControl {
    GridAttrParamsCallback attrParams = nullptr;
    HostGridTable* table = nullptr;
    ArrayData* arrayData = nullptr;
    std::int32_t flags = 0;
    // The grid flag bits.
    std::int32_t getFlags() const { return flags; }
};

// One cell of a host grid row: its attribute value, its check and, for record cells, its record bytes.
struct HostGridCell {
    CQ_Attrib attrib;
    bool check = false;
    std::vector<unsigned char> record;
};

// A module's grid: columns of attribute numbers, rows of cells. A row may name the module's own attribute
// set, whose values the cells are loaded from and written back into. GUI thread only.
class TEVKOR_EXPORT HostGridTable {
public:
    struct Column {
        int attribute = 0;
        CGridControlColumnFlags flags;
        std::wstring format; // kept here; flags.format points into it
    };
    struct Row {
        std::vector<std::pair<int, HostGridCell>> cells;
        CQ_AttribSet* attribSet = nullptr; // the module's data of the row; not owned
        bool disabled = false;
    };

    HostGridTable();
    ~HostGridTable();
    HostGridTable(const HostGridTable&) = delete;
    HostGridTable& operator=(const HostGridTable&) = delete;

    // Adds a column; `format` may be empty for none.
    void AddColumn(int attribute, CGridControlColumnFlags flags = {}, const std::wstring& format = {});
    const std::vector<Column>& Columns() const;
    // Appends an empty row and returns its index.
    int AddRow(CQ_AttribSet* attribSet = nullptr);
    // Removes the rows from `count` on.
    void Truncate(int count);
    int RowCount() const;
    // The row, or null for an index out of range.
    Row* RowAt(int row);
    const Row* RowAt(int row) const;
    // The cell of (row, attribute), made when missing; null for a row out of range.
    HostGridCell* Cell(int row, int attribute);
    // The cell, or null when it does not exist.
    const HostGridCell* FindCell(int row, int attribute) const;

    // The row to select when the grid loads (-1 none).
    int selectedRow = -1;
    // The grid flag bits the framework reads.
    std::int32_t flags = 0;
    // The document the grid's data belongs to.
    int documentId = 0;
    // The limits callback of the grid.
    GridAttrParamsCallback attrParams = nullptr;
    // The last change the framework forwarded (row, attribute); -1000 each when none.
    int lastChangeRow = -1000;
    int lastChangeAttribute = -1000;
    // The framework's column walk: the next column to report.
    std::size_t columnCursor = 0;
    // The native grid object handed to the framework.
    CGridControl native;

private:
    std::vector<Column> m_columns;
    std::vector<Row> m_rows;
};

// Publishes `table` as grid `controlId` of dialog `dialogId` (Tb × 100000 + Folge), replacing an earlier
// one; the dialog becomes the host's current dialog. The array data is handed to sub-dialogs. Returns the
// dialog handle, which equals the dialog id.
TEVKOR_EXPORT int HostGrids_Register(int dialogId, int controlId, std::shared_ptr<HostGridTable> table,
                                     ArrayData* arrayData = nullptr);
// Withdraws a grid; nothing when it was not registered.
TEVKOR_EXPORT void HostGrids_Unregister(int dialogId, int controlId);
// The published table, or null.
TEVKOR_EXPORT std::shared_ptr<HostGridTable> HostGrids_Find(int dialogHandle, int controlId);

// The host's dialog-draw object, published under the dialog-draw object id. Slot order is fixed.
class IDialogDraw {
public:
    // Slot 0: how many grid entries the host has.
    virtual int getGridControlCount() = 0;
    // Slot 1: grid entry `index`: false when there is none.
    virtual bool getGridControlEntry(int index, int* controlId, int* rect /* 4 ints */, int* dialogId,
                                     CGridControl** grid) = 0;
    // Slot 2: the next column of the grid; 0 in `*column` after the last, and the walk starts again.
    virtual void getGridControlColumn(int dialogHandle, int controlId, int* column,
                                      CGridControlColumnFlags* flags) = 0;
    // Slot 3: the cell attribute of (row, attribute), or null.
    virtual CQ_Attrib* getGridControlAttrib(int dialogHandle, int controlId, int row, int attribute) = 0;
    // Slot 4: the integer value of a cell and its check.
    virtual int getGridControlData(int dialogHandle, int controlId, int row, int attribute, bool* check) = 0;
    // Slot 5: the text of a cell, or null when it has none; the table keeps it.
    virtual const wchar_t* getGridControlStringData(int dialogHandle, int controlId, int row, int attribute,
                                                    bool* check) = 0;
    // Slot 6: copies a record cell into `record` (`size` bytes); false when there is none.
    virtual bool getGridControlStructData(int dialogHandle, int controlId, int row, int attribute,
                                          void* record, int size, bool* check) = 0;
    // Slot 7: the document id of grid entry `index`; 0 when none.
    virtual int getGridControlDocumentID(int index) = 0;
    // Slots 8 to 10: write a cell.
    virtual void updateGridControlData(int dialogHandle, int controlId, int row, int attribute, int value,
                                       bool check) = 0;
    virtual void updateGridControlStringData(int dialogHandle, int controlId, int row, int attribute,
                                             const wchar_t* text, bool check) = 0;
    virtual void updateGridControlStructData(int dialogHandle, int controlId, int row, int attribute,
                                             const void* record, int size, bool check) = 0;
    // Slot 11: the row count and the row to select.
    virtual void getGridItems(int dialogHandle, int controlId, int* rowCount, int* selected) = 0;
    // Slot 12: the module's attribute set of a row, or null.
    virtual CQ_AttribSet* getRowAttribSet(int dialogHandle, int controlId, int row) = 0;
    // Slot 13: the last change of the grid.
    virtual void setGridLastChange(int dialogHandle, int controlId, int row, int attribute) = 0;
    // Slot 14: the host's current dialog handle; -1 when none.
    virtual int getCurrentDialogHandle() = 0;
    // Slot 15: whether the module marks a row disabled.
    virtual bool getRowIsDisabled(int dialogHandle, int controlId, int row) = 0;

    virtual ~IDialogDraw() = default;
};

// The host's bitmap-path and surface editors. Each shows itself on the GUI thread (also when called from a
// worker while the GUI thread pumps); true for OK with the block's path changed. A chosen path that does
// not fit the block is refused: false, block unchanged.
TEVKOR_EXPORT bool CallBitmapPathEdit(ArrayData* arrayData, SELECTBITMAP_t* block);
TEVKOR_EXPORT bool CallSurfaceEdit(ArrayData* arrayData, SELECTSURFACE_t* block, bool showPipette);
