#pragma once

#include "engine/windows/wpf_control_init_object.h"
#include "include/formloom/formloom_export.h"
#include "legacy/forwarders/grid_forwarder.h"

#include <QAbstractTableModel>
#include <QPixmap>

#include <memory>
#include <vector>

struct CGridControl;
struct CGridControlColumnFlags;

namespace KorvaneWpfControls {

class KorvaneGridControlDataItem;

// The rows of the attribute grid, as a table model whose columns are the grid's attribute columns. The
// rows hold no values: every property reads and writes the host's grid through the grid forwarder, and
// every write announces the changed cells (dataChanged), so the visible cell controls refresh.
class FORMLOOM_EXPORT KorvaneGridControlData : public QAbstractTableModel {
    Q_OBJECT
public:
    // Simple-attribute slots that hold a value; the next one always shows "FAIL", later ones nothing.
    static constexpr int SimpleAttributeSlots = 8;

    KorvaneGridControlData(int dlgId, int ctrlId, QObject* parent = nullptr);
    ~KorvaneGridControlData() override;

    // --- Context
    void SetInitObject(const WpfControlInitObject& init);
    void SetGridPtrArrayData(void* arrayData) { m_pGridPtrArrayData = arrayData; }
    void* getGridPtrArrayData() const { return m_pGridPtrArrayData; }
    double* getKorvaneStwPointer() const { return m_pKorvaneStwPointer; }
    void* getKorvaneArrayDataPointer() const { return m_pKorvaneArrayDataPointer; }
    int DialogHandle() const { return m_DialogHandle; }
    int DialogId() const { return m_DlgId; }
    int ControlId() const { return m_CtrlId; }

    // --- The host grid
    CGridControl* getGridControl();
    int getGridControlDocumentID();
    // The next column from the host; attribute 0 when there is none.
    void getNextGridControlColumn(int& attribute, CGridControlColumnFlags& flags);
    int getGridControlData(int row, int attribute);
    bool getGridControlDataCheck(int row, int attribute);
    bool getGridControlStructData(int row, int attribute, void* record, int size, bool* check);
    QString getGridControlStringData(int row, int attribute, bool* check);
    void updateGridControlData(int row, int attribute, int value, bool check);
    void updateGridControlStructData(int row, int attribute, const void* record, int size, bool check);
    void updateGridControlStringData(int row, int attribute, const QString& text, bool check);
    void setGridLastChange(int row, int attribute);
    QString getLayerName(int layerId);
    bool RowIsEmpty(int row);
    bool RowIsDisabled(int row);
    // The cell's value type ('C', 'I', 'R') and limits: defaults 'C', -9999.999899999999 and 99999.999.
    void getAttrParams(int document, int row, int attribute, int& type, double& min, double& max);
    QString getSimpleAttribute(int row, int attribute);
    void setSimpleAttribute(int row, int attribute, const QString& text);
    // True for a row of the collection that the host reports not empty.
    bool CanChangeActualRowTo(int row);

    // --- Names
    // The row property of an attribute; a simple attribute gets its slot on first use.
    QString getAttributeName(int attribute);
    QString getAttributeCheckName(int attribute);
    QString getSimpleAttributeName(int slot) const;
    int getSimpleAttributeId(int slot) const;
    // The slot of a simple attribute, or -1 when it has none yet.
    int SimpleSlotOf(int attribute) const;

    bool LayerColumnHasCheckBox() const { return m_bLayerColumnHasCheckBox; }
    void SetLayerColumnHasCheckBox(bool on) { m_bLayerColumnHasCheckBox = on; }
    bool SchichtNrDisplaysAttrValue() const { return m_bSchichtNrDisplaysAttrValue; }
    void SetSchichtNrDisplaysAttrValue(bool on) { m_bSchichtNrDisplaysAttrValue = on; }

    // --- Rows
    // Matches the rows to the host's count (removing from the end, appending), copies the rows' attribute
    // sets into the cells and announces every row. Returns the row to select.
    int UpdateData();
    int Count() const { return int(m_rows.size()); }
    // The row item, or null out of range.
    std::shared_ptr<KorvaneGridControlDataItem> ItemAt(int row) const;

    // --- Columns of the model
    void AddColumnAttribute(int attribute);
    int ColumnAttribute(int column) const;
    int ColumnOf(int attribute) const;
    // The header of a model column: its text and its icon (a null pixmap for none).
    void SetColumnHeader(int column, const QString& text, const QPixmap& icon);

    // --- Row properties (the row item's operations)
    QVariant ReadValue(int row, int attribute);
    void WriteValue(int row, int attribute, const QVariant& value);
    bool ReadCheck(int row, int attribute);
    void WriteCheck(int row, int attribute, bool check);
    // Announces a change of one attribute of a row, or of all of a row (attribute 0).
    void Announce(int row, int attribute);

    // QAbstractTableModel
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    int m_DialogHandle = 0;
    int m_DlgId = 0;
    int m_CtrlId = 0;
    bool m_bLayerColumnHasCheckBox = false;
    bool m_bSchichtNrDisplaysAttrValue = false;
    double* m_pKorvaneStwPointer = nullptr;
    void* m_pKorvaneArrayDataPointer = nullptr;
    void* m_pGridPtrArrayData = nullptr;
    std::unique_ptr<NativeCallForwarders::GridForwarder> m_GridForwarder;
    std::vector<int> m_SimpleAttr;
    std::vector<std::shared_ptr<KorvaneGridControlDataItem>> m_rows;
    std::vector<int> m_columns;
    std::vector<std::pair<QString, QPixmap>> m_headers;
};

} // namespace KorvaneWpfControls
