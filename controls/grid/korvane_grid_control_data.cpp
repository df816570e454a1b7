/*
 * Serves the grid's cells by passing each row and attribute request on to the grid forwarder,
 * along with the stored dialog handle and control id. Row items hand their index to ReadValue,
 * WriteValue, ReadCheck or WriteCheck, which pick the int, text, record or simple-attribute call
 * by attribute. A write that is taken ends in Announce, so views hear of it through dataChanged.
 * UpdateData brings the row items in line with the host's count; rows beyond Count() are refused
 * until it has run. A simple attribute has to get its slot from getAttributeName before its value
 * can be read or written.
 */
#include "controls/grid/korvane_grid_control_data.h"

#include "controls/grid/grid_column_rules.h"
#include "controls/grid/korvane_grid_control_data_item.h"

#include "include/tevkor/dialog_draw.h"
#include "include/tevkor/layer_values.h"

#include <algorithm>

namespace KorvaneWpfControls {

namespace {

namespace A = GridAttribute;

// The limits a cell has unless the module says otherwise; the minimum is the double next to -9999.9999
// towards zero, as the host has always used it.
constexpr int kDefaultType = ATTR_TYPE_TEXT;
constexpr double kDefaultMin = -9999.999899999999;
constexpr double kDefaultMax = 99999.999;
// Stands in for a simple attribute's text when the forwarder returns a null string, and is the
// fixed value of the slot after the last usable one.
const QString kFail = QStringLiteral("FAIL");

// Attributes whose row property is an int with a check.
bool IsIntWithCheck(int attribute) {
    switch (attribute) {
    case A::Pen:
    case A::LineType:
    case A::Color:
    case A::Hatching:
    case A::Pattern:
    case A::Filling:
    case A::FaceStyle:
        return true;
    default:
        return false;
    }
}

bool IsRecordCell(int attribute) {
    return attribute == A::Layer || attribute == A::BitmapPath || attribute == A::SurfacePath;
}

bool IsTextWithCheck(int attribute) {
    return attribute == A::CharField || attribute == A::Text1;
}

// Call it only after IsRecordCell said yes: every attribute other than Layer gets the size of
// SELECTBITMAP_t.
int RecordSize(int attribute) {
    return attribute == A::Layer ? int(sizeof(ALC_LayerValues_t)) : int(sizeof(SELECTBITMAP_t));
}

} // namespace

int KorvaneGridControlDataItem::Row() const {
    return m_collection ? m_index : -1;
}

bool KorvaneGridControlDataItem::IsEmpty() const {
    return m_collection && m_collection->RowIsEmpty(m_index);
}

QVariant KorvaneGridControlDataItem::Value(int attribute) const {
    return m_collection ? m_collection->ReadValue(m_index, attribute) : QVariant();
}

void KorvaneGridControlDataItem::SetValue(int attribute, const QVariant& value) {
    if (m_collection)
        m_collection->WriteValue(m_index, attribute, value);
}

bool KorvaneGridControlDataItem::Check(int attribute) const {
    return m_collection && m_collection->ReadCheck(m_index, attribute);
}

void KorvaneGridControlDataItem::SetCheck(int attribute, bool check) {
    if (m_collection)
        m_collection->WriteCheck(m_index, attribute, check);
}

void KorvaneGridControlDataItem::callPropertiesChanged() {
    // Attribute 0 makes Announce cover the whole row.
    if (m_collection)
        m_collection->Announce(m_index, 0);
}

KorvaneGridControlData::KorvaneGridControlData(int dlgId, int ctrlId, QObject* parent)
    : QAbstractTableModel(parent), m_DlgId(dlgId), m_CtrlId(ctrlId),
      m_GridForwarder(std::make_unique<NativeCallForwarders::GridForwarder>()) {
    // Set in the body because m_DialogHandle is declared before m_GridForwarder and would be
    // initialised while the forwarder does not exist yet. A negative handle such as -1 is stored
    // as 0.
    m_DialogHandle = std::max(m_GridForwarder->getCurrentDialogHandle(), 0);
}

KorvaneGridControlData::~KorvaneGridControlData() {
    // Items are shared, so a cell may still hold one after the model is gone. With the pointer
    // cleared, Row() gives -1, Value() gives null and writes do nothing.
    for (const auto& row : m_rows)
        row->m_collection = nullptr;
}

void KorvaneGridControlData::SetInitObject(const WpfControlInitObject& init) {
    m_pKorvaneStwPointer = init.KorvaneStwPointer;
    m_pKorvaneArrayDataPointer = init.KorvaneArrayDataPointer;
}

CGridControl* KorvaneGridControlData::getGridControl() {
    // Looks the grid up by dialog id, as getGridControlDocumentID does, while the cell calls take
    // the dialog handle. Keep the two numbers apart.
    return m_GridForwarder->getGridControl(m_DlgId, m_CtrlId);
}

int KorvaneGridControlData::getGridControlDocumentID() {
    return m_GridForwarder->getGridControlDocumentID(m_DlgId, m_CtrlId);
}

void KorvaneGridControlData::getNextGridControlColumn(int& attribute, CGridControlColumnFlags& flags) {
    // Cleared first, so the caller sees 0, meaning no column, when the forwarder writes nothing.
    attribute = 0;
    m_GridForwarder->getGridControlColumn(m_DialogHandle, m_CtrlId, &attribute, &flags);
}

int KorvaneGridControlData::getGridControlData(int row, int attribute) {
    return m_GridForwarder->getGridControlData(m_DialogHandle, m_CtrlId, row, attribute, nullptr);
}

bool KorvaneGridControlData::getGridControlDataCheck(int row, int attribute) {
    bool check = false;
    m_GridForwarder->getGridControlData(m_DialogHandle, m_CtrlId, row, attribute, &check);
    return check;
}

bool KorvaneGridControlData::getGridControlStructData(int row, int attribute, void* record, int size,
                                                      bool* check) {
    return m_GridForwarder->getGridControlStructData(m_DialogHandle, m_CtrlId, row, attribute, record, size,
                                                     check);
}

QString KorvaneGridControlData::getGridControlStringData(int row, int attribute, bool* check) {
    const QString text =
        m_GridForwarder->getGridControlStringData(m_DialogHandle, m_CtrlId, row, attribute, check);
    // Turns a null string into an empty one, so a text cell yields a real text even when the host
    // has none.
    return text.isNull() ? QStringLiteral("") : text;
}

void KorvaneGridControlData::updateGridControlData(int row, int attribute, int value, bool check) {
    m_GridForwarder->updateGridControlData(m_DialogHandle, m_CtrlId, row, attribute, value, check);
}

void KorvaneGridControlData::updateGridControlStructData(int row, int attribute, const void* record, int size,
                                                         bool check) {
    m_GridForwarder->updateGridControlStructData(m_DialogHandle, m_CtrlId, row, attribute, record, size,
                                                 check);
}

void KorvaneGridControlData::updateGridControlStringData(int row, int attribute, const QString& text,
                                                         bool check) {
    m_GridForwarder->updateGridControlStringData(m_DialogHandle, m_CtrlId, row, attribute, text, check);
}

void KorvaneGridControlData::setGridLastChange(int row, int attribute) {
    m_GridForwarder->setGridLastChange(m_DialogHandle, m_CtrlId, row, attribute);
}

QString KorvaneGridControlData::getLayerName(int layerId) {
    return NativeCallForwarders::GridForwarder::getLayerName(m_pGridPtrArrayData, getGridControlDocumentID(),
                                                             layerId);
}

bool KorvaneGridControlData::RowIsEmpty(int row) {
    return m_GridForwarder->getRowIsEmpty(m_DialogHandle, m_CtrlId, row);
}

bool KorvaneGridControlData::RowIsDisabled(int row) {
    return m_GridForwarder->getRowIsDisabled(m_DialogHandle, m_CtrlId, row);
}

void KorvaneGridControlData::getAttrParams(int document, int row, int attribute, int& type, double& min,
                                           double& max) {
    // The defaults go in before the call, so each limit the forwarder leaves alone keeps its
    // default. Whatever the caller had in these variables is overwritten.
    type = kDefaultType;
    min = kDefaultMin;
    max = kDefaultMax;
    m_GridForwarder->getAttrParams(document, m_DlgId, m_DialogHandle, m_CtrlId, row, attribute, &type, &min,
                                   &max);
}

QString KorvaneGridControlData::getSimpleAttribute(int row, int attribute) {
    const QString text = m_GridForwarder->getSimpleAttribute(m_DialogHandle, m_CtrlId, row, attribute);
    // Only a null string means failure here; an empty text is a valid value and is returned as it
    // is.
    return text.isNull() ? kFail : text;
}

void KorvaneGridControlData::setSimpleAttribute(int row, int attribute, const QString& text) {
    m_GridForwarder->setSimpleAttribute(m_DialogHandle, m_CtrlId, row, attribute, text);
}

bool KorvaneGridControlData::CanChangeActualRowTo(int row) {
    // The range test comes first, so the host is not asked about a row outside the collection.
    return row >= 0 && row < Count() && !RowIsEmpty(row);
}

QString KorvaneGridControlData::getAttributeName(int attribute) {
    // A fixed property name wins; only attributes without one take up a slot.
    if (const char* property = GridColumnKindOf(attribute).property)
        return QString::fromLatin1(property);
    int slot = SimpleSlotOf(attribute);
    if (slot < 0) {
        // The slot is the position in m_SimpleAttr. Entries are only appended, so a name once
        // given out stays valid: the first such attribute is SimpleAttribute0, the second
        // SimpleAttribute1, and asking for the first again still gives SimpleAttribute0. The list
        // may grow past SimpleAttributeSlots; ReadValue and WriteValue apply that limit.
        m_SimpleAttr.push_back(attribute);
        slot = int(m_SimpleAttr.size()) - 1;
    }
    return getSimpleAttributeName(slot);
}

QString KorvaneGridControlData::getAttributeCheckName(int attribute) {
    // Goes through getAttributeName, so asking for the check name can also assign a slot.
    return getAttributeName(attribute) + QStringLiteral("Check");
}

QString KorvaneGridControlData::getSimpleAttributeName(int slot) const {
    return QStringLiteral("SimpleAttribute%1").arg(slot);
}

int KorvaneGridControlData::getSimpleAttributeId(int slot) const {
    return slot >= 0 && slot < int(m_SimpleAttr.size()) ? m_SimpleAttr[std::size_t(slot)] : 0;
}

int KorvaneGridControlData::SimpleSlotOf(int attribute) const {
    const auto found = std::find(m_SimpleAttr.begin(), m_SimpleAttr.end(), attribute);
    return found == m_SimpleAttr.end() ? -1 : int(found - m_SimpleAttr.begin());
}

int KorvaneGridControlData::UpdateData() {
    int count = 0;
    int selected = 0;
    m_GridForwarder->getGridItems(m_DialogHandle, m_CtrlId, &count, &selected);
    // A negative count is treated as an empty grid, which keeps the casts to size_t below valid.
    count = std::max(count, 0);
    if (count < Count()) {
        // The range is inclusive and must be announced before m_rows changes. With 5 rows and a
        // new count of 3, rows 3 to 4 go.
        beginRemoveRows({}, count, Count() - 1);
        for (std::size_t i = std::size_t(count); i < m_rows.size(); ++i)
            m_rows[i]->m_collection = nullptr; // a late commit of a removed row goes nowhere
        m_rows.resize(std::size_t(count));
        endRemoveRows();
    } else if (count > Count()) {
        // Growing from 3 rows to 5 announces rows 3 to 4.
        beginInsertRows({}, Count(), count - 1);
        while (Count() < count) {
            auto item = std::make_shared<KorvaneGridControlDataItem>(this);
            // Taken before the push_back, when Count() is still the position the item is about to
            // get. It never needs renumbering, as rows leave only from the end.
            item->m_index = Count();
            m_rows.push_back(std::move(item));
        }
        endInsertRows();
    }
    m_GridForwarder->mapMenuAttribSet(m_DialogHandle, m_CtrlId);
    // Without rows or columns index() would give invalid indexes, so nothing is announced.
    if (Count() > 0 && columnCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(Count() - 1, columnCount() - 1));
    return selected;
}

std::shared_ptr<KorvaneGridControlDataItem> KorvaneGridControlData::ItemAt(int row) const {
    return row >= 0 && row < Count() ? m_rows[std::size_t(row)] : nullptr;
}

void KorvaneGridControlData::AddColumnAttribute(int attribute) {
    // The new column goes at the end, so its first and last position are both the old column
    // count.
    beginInsertColumns({}, columnCount(), columnCount());
    m_columns.push_back(attribute);
    endInsertColumns();
}

int KorvaneGridControlData::ColumnAttribute(int column) const {
    return column >= 0 && column < int(m_columns.size()) ? m_columns[std::size_t(column)] : 0;
}

int KorvaneGridControlData::ColumnOf(int attribute) const {
    // If an attribute was added twice, the first column is the one found.
    const auto found = std::find(m_columns.begin(), m_columns.end(), attribute);
    return found == m_columns.end() ? -1 : int(found - m_columns.begin());
}

QVariant KorvaneGridControlData::ReadValue(int row, int attribute) {
    if (row < 0 || row >= Count())
        return {};
    if (IsIntWithCheck(attribute) || attribute == A::FileId)
        return getGridControlData(row, attribute);
    if (attribute == A::LayerState)
        return LayerStateIcon(getGridControlData(row, attribute));
    // Shows either the host's value or the row number counted from 1, so row index 4 reads as 5.
    if (attribute == A::RowState)
        return m_bSchichtNrDisplaysAttrValue ? getGridControlData(row, attribute) : row + 1;
    if (IsTextWithCheck(attribute))
        return getGridControlStringData(row, attribute, nullptr);
    if (attribute == A::Layer) {
        ALC_LayerValues_t record;
        getGridControlStructData(row, attribute, &record, int(sizeof(record)), nullptr);
        return getLayerName(record.layerNumber);
    }
    if (attribute == A::BitmapPath || attribute == A::SurfacePath) {
        SELECTBITMAP_t record;
        bool check = false;
        getGridControlStructData(row, attribute, &record, int(sizeof(record)), &check);
        // A bitmap path shows only while its check is set; a surface path shows whatever its check
        // says.
        if (attribute == A::BitmapPath && !check)
            return QStringLiteral("");
        return QString::fromStdU16String(HostPathBlockText(record.path));
    }
    // Only looks the slot up. Reading never assigns one, so an attribute not yet named gives null.
    const int slot = SimpleSlotOf(attribute);
    if (slot < 0 || slot > SimpleAttributeSlots)
        return {};
    // With 8 slots, slots 0 to 7 read from the host, slot 8 gives FAIL, and slot 9 onwards was
    // already answered with null above.
    if (slot == SimpleAttributeSlots)
        return kFail;
    return getSimpleAttribute(row, attribute);
}

void KorvaneGridControlData::WriteValue(int row, int attribute, const QVariant& value) {
    if (row < 0 || row >= Count())
        return;
    if (IsIntWithCheck(attribute)) {
        // A value whose type has no conversion to int is dropped without an announcement.
        if (!value.canConvert<int>())
            return;
        // Writing a value also switches the cell's check on; the text branch does the same.
        updateGridControlData(row, attribute, value.toInt(), true);
    } else if (IsTextWithCheck(attribute)) {
        updateGridControlStringData(row, attribute, value.toString(), true);
    } else if (IsRecordCell(attribute)) {
        // The grid writes these records itself; the text only announces.
    } else if (attribute == A::RowState || attribute == A::LayerState || attribute == A::FileId) {
        // These attributes are read-only through the item, and returning here also skips Announce.
        return;
    } else {
        const int slot = SimpleSlotOf(attribute);
        // Stricter than the test in ReadValue: slot 8 can be read as FAIL but not written.
        if (slot < 0 || slot >= SimpleAttributeSlots)
            return;
        setSimpleAttribute(row, attribute, value.toString());
    }
    Announce(row, attribute);
}

bool KorvaneGridControlData::ReadCheck(int row, int attribute) {
    if (row < 0 || row >= Count())
        return false;
    if (IsRecordCell(attribute)) {
        // The check comes only together with the record, so a buffer of the record's full size is
        // needed although its content is thrown away.
        std::vector<unsigned char> record(std::size_t(RecordSize(attribute)));
        bool check = false;
        getGridControlStructData(row, attribute, record.data(), int(record.size()), &check);
        return check;
    }
    if (IsTextWithCheck(attribute)) {
        bool check = false;
        getGridControlStringData(row, attribute, &check);
        return check;
    }
    // Simple attributes end up here too, as do all others that are neither record nor text.
    return getGridControlDataCheck(row, attribute);
}

void KorvaneGridControlData::WriteCheck(int row, int attribute, bool check) {
    if (row < 0 || row >= Count())
        return;
    if (IsRecordCell(attribute)) {
        std::vector<unsigned char> record(std::size_t(RecordSize(attribute)));
        // The update calls take value and check together, so the current value is read first and
        // sent back unchanged. Clearing the check of a pen with value 3 sends 3 and false.
        getGridControlStructData(row, attribute, record.data(), int(record.size()), nullptr);
        updateGridControlStructData(row, attribute, record.data(), int(record.size()), check);
    } else if (IsTextWithCheck(attribute)) {
        updateGridControlStringData(row, attribute, getGridControlStringData(row, attribute, nullptr), check);
    } else {
        updateGridControlData(row, attribute, getGridControlData(row, attribute), check);
    }
    Announce(row, attribute);
}

void KorvaneGridControlData::Announce(int row, int attribute) {
    if (row < 0 || row >= Count() || columnCount() == 0)
        return;
    // An attribute that has no column gives -1 as well, so its change refreshes the whole row
    // instead of being lost.
    const int column = attribute == 0 ? -1 : ColumnOf(attribute);
    if (column < 0)
        Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
    else
        Q_EMIT dataChanged(index(row, column), index(row, column));
}

int KorvaneGridControlData::rowCount(const QModelIndex& parent) const {
    // A table has no child rows, so any valid parent gets 0.
    return parent.isValid() ? 0 : Count();
}

int KorvaneGridControlData::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

void KorvaneGridControlData::SetColumnHeader(int column, const QString& text, const QPixmap& icon) {
    if (column < 0)
        return;
    // Headers may be set before their columns exist. Setting column 2 on an empty list makes three
    // entries, the first two with empty text and a null icon.
    if (std::size_t(column) >= m_headers.size())
        m_headers.resize(std::size_t(column) + 1);
    m_headers[std::size_t(column)] = {text, icon};
    Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
}

QVariant KorvaneGridControlData::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || std::size_t(section) >= m_headers.size())
        return {};
    const auto& [text, icon] = m_headers[std::size_t(section)];
    if (role == Qt::DisplayRole)
        return text;
    // A null icon falls through to the empty result, so the view gets no decoration at all.
    if (role == Qt::DecorationRole && !icon.isNull())
        return icon;
    return {};
}

QVariant KorvaneGridControlData::data(const QModelIndex&, int) const {
    // Cells show through their controls; the model paints nothing itself.
    return {};
}

} // namespace KorvaneWpfControls
