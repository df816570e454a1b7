#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>

#include <map>
#include <string>

class ArrayData;
class IDialogDraw;
struct CGridControl;
struct CGridControlColumnFlags;

namespace NativeCallForwarders {

// The front to the host's dialog-draw service, through which the attribute grid reads and writes the
// cells of a module's grid. It owns one dialog-draw object for its lifetime; without it (or without a
// running host) every read gives its neutral answer and every write does nothing.
class FORMLOOM_EXPORT GridForwarder {
public:
    // How many grid entries the lookup asks.
    static constexpr int GridEntriesAsked = 10;

    GridForwarder();
    ~GridForwarder();
    GridForwarder(const GridForwarder&) = delete;
    GridForwarder& operator=(const GridForwarder&) = delete;

    // Whether the dialog-draw object exists.
    bool IsValid() const;

    // The host's current dialog handle (-1).
    int getCurrentDialogHandle();
    // The native grid of (dialog id, control id) among the first GridEntriesAsked entries (null).
    CGridControl* getGridControl(int dialogId, int controlId);
    // The document id of that grid (0).
    int getGridControlDocumentID(int dialogId, int controlId);
    // The next column; 0 in `column` after the last and without the object. The column's number format
    // is kept for the cells' texts.
    void getGridControlColumn(int dialogHandle, int controlId, int* column, CGridControlColumnFlags* flags);

    // Cell data (0, false, "").
    int getGridControlData(int dialogHandle, int controlId, int row, int attribute, bool* check);
    void updateGridControlData(int dialogHandle, int controlId, int row, int attribute, int value,
                               bool check);
    bool getGridControlStructData(int dialogHandle, int controlId, int row, int attribute, void* record,
                                  int size, bool* check);
    void updateGridControlStructData(int dialogHandle, int controlId, int row, int attribute,
                                     const void* record, int size, bool check);
    // "" when the host gives no text; a null string without the object.
    QString getGridControlStringData(int dialogHandle, int controlId, int row, int attribute, bool* check);
    void updateGridControlStringData(int dialogHandle, int controlId, int row, int attribute,
                                     const QString& text, bool check);

    // The row count and the row to select (both 0 when the host answers nothing).
    void getGridItems(int dialogHandle, int controlId, int* rowCount, int* selected);
    // Whether the host marks the row disabled (false).
    bool getRowIsDisabled(int dialogHandle, int controlId, int row);
    // True when the row's attribute 210 exists with int value 0.
    bool getRowIsEmpty(int dialogHandle, int controlId, int row);
    void setGridLastChange(int dialogHandle, int controlId, int row, int attribute);
    // Copies every row's attribute set into the row's cells, for each column the host lists.
    void mapMenuAttribSet(int dialogHandle, int controlId);

    // The cell attribute's type ('C', 'I', 'R'; 0 for none) and the grid's own limits for it.
    void getAttrParams(int documentId, int dialogId, int dialogHandle, int controlId, int row, int attribute,
                       int* dataType, double* min, double* max);
    // A simple attribute as text, and back. A text that does not parse changes nothing (false).
    QString getSimpleAttribute(int dialogHandle, int controlId, int row, int attribute);
    bool setSimpleAttribute(int dialogHandle, int controlId, int row, int attribute, const QString& text);

    // Lengths in the host's length settings: attribute values are in the current length unit.
    static QString GetLengthStringFromAttributeValue(double value);
    static bool GetLengthValueFromAttributeString(const QString& text, double& value);

    // The host's sub-dialogs: the block is copied into the request and back; the dialog's answer.
    static bool CallBitmapPathEdit(void* arrayData, void* block);
    static bool CallSurfacePathEdit(void* arrayData, void* block, bool showPipette = false);
    static bool CallLayerEdit(void* arrayData, void* block);

    // The layer's short name without trailing blanks, from the document's layers ("" when none).
    static QString getLayerName(void* arrayData, int document, int layer);

private:
    IDialogDraw* Object() const;

    IDialogDraw* m_dialogDraw = nullptr;
    std::map<int, std::wstring> m_columnFormats;
};

} // namespace NativeCallForwarders
