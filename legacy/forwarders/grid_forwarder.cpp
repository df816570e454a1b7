/*
 * Gives Qt callers access to the host's grid controls through one IDialogDraw object that the
 * constructor creates and the destructor destroys. Grid calls fetch that object through Object()
 * and fall back to a neutral result when it is null. Enumerating columns through
 * getGridControlColumn also records their number formats, which getSimpleAttribute and
 * setSimpleAttribute later use to turn cells into text and back. The length, path, layer edit and
 * layer name helpers call the host's free functions and do not use the grid object.
 */
#include "legacy/forwarders/grid_forwarder.h"

#include "engine/startup/korvane_process_state.h"
#include "include/formloom/interface_manager.h"
#include "include/formloom/object_ids.h"
#include "legacy/forwarders/grid_attribute_text_rules.h"

#include "include/tevkor/array_data.h"
#include "include/tevkor/dialog_draw.h"
#include "include/tevkor/expression_parser.h"
#include "include/tevkor/layer_dialog.h"
#include "include/tevkor/layer_table.h"
#include "include/tevkor/string_formatter.h"
#include "include/tevkor/unit_settings.h"
#include "include/tevkor/value_conversion.h"

#include <fmt/printf.h>
#include <fmt/xchar.h>

#include <cmath>
#include <cstring>

namespace NativeCallForwarders {

namespace {

// The row attribute whose value 0 marks a row empty.
constexpr int kRowStateAttribute = 210;
// The host's plain number text: no unit factor, shortest form, no inch fraction.
constexpr int kShortest = -1;
constexpr int kNoFraction = 1;

// Asked anew at each use, as the host's state can change during the life of a forwarder.
bool Running() {
    return KorvaneProcessState::IsKorvaneRunning();
}

} // namespace

// Creation may yield null; IsValid reports that, and the methods then behave as if there were no
// host.
GridForwarder::GridForwarder() {
    m_dialogDraw = VQ_InterfaceManager::CreateInstance<OBJID_DialogDraw>();
}

// Uses the member directly and not Object(), so the instance is given back even when the host no
// longer counts as running.
GridForwarder::~GridForwarder() {
    if (m_dialogDraw)
        VQ_InterfaceManager::DestroyInstance<OBJID_DialogDraw>(m_dialogDraw);
}

// Tells just that the instance was created. Calls can still give neutral results while this is
// true, because Object() also wants the host to be running.
bool GridForwarder::IsValid() const {
    return m_dialogDraw != nullptr;
}

// The single gate to the host's grid object: callers test the result for null and do not touch
// m_dialogDraw themselves.
IDialogDraw* GridForwarder::Object() const {
    return Running() ? m_dialogDraw : nullptr;
}

int GridForwarder::getCurrentDialogHandle() {
    IDialogDraw* o = Object();
    return o ? o->getCurrentDialogHandle() : -1;
}

// The host offers its grids by index, so this probes the first GridEntriesAsked entries and
// returns the first whose dialog ID and control ID both match. It takes a dialog ID, whereas the
// cell methods take a dialog handle.
CGridControl* GridForwarder::getGridControl(int dialogId, int controlId) {
    IDialogDraw* o = Object();
    if (!o)
        return nullptr;
    for (int index = 0; index < GridEntriesAsked; ++index) {
        int entryControl = 0;
        int rect[4] = {};
        int entryDialog = 0;
        CGridControl* grid = nullptr;
        // An entry that fails is skipped and does not end the search, so a gap in the host's table
        // hides no later grid.
        if (!o->getGridControlEntry(index, &entryControl, rect, &entryDialog, &grid))
            continue;
        if (entryDialog == dialogId && entryControl == controlId)
            return grid;
    }
    return nullptr;
}

// Searches like getGridControl but keeps the index, because the host wants the entry's index for
// the document ID. 0 means no match or no host.
int GridForwarder::getGridControlDocumentID(int dialogId, int controlId) {
    IDialogDraw* o = Object();
    if (!o)
        return 0;
    for (int index = 0; index < GridEntriesAsked; ++index) {
        int entryControl = 0;
        int rect[4] = {};
        int entryDialog = 0;
        CGridControl* grid = nullptr;
        if (o->getGridControlEntry(index, &entryControl, rect, &entryDialog, &grid) &&
            entryDialog == dialogId && entryControl == controlId)
            return o->getGridControlDocumentID(index);
    }
    return 0;
}

// One step of an enumeration: the host writes the column's attribute number to *column, and 0 or
// less means there are no more.
void GridForwarder::getGridControlColumn(int dialogHandle, int controlId, int* column,
                                         CGridControlColumnFlags* flags) {
    if (!column)
        return;
    IDialogDraw* o = Object();
    // A column of 0 ends the caller's loop at once when there is no host; the flags stay as the
    // caller set them.
    if (!o) {
        *column = 0;
        return;
    }
    o->getGridControlColumn(dialogHandle, controlId, column, flags);
    // Keyed by attribute number alone, without dialog or control, so a later format for the same
    // number replaces the earlier one. A cell shows its column format only after its column has
    // passed through here.
    if (*column > 0 && flags && flags->format)
        m_columnFormats[*column] = flags->format;
}

// The check flag is cleared first, so the caller reads a defined value even without a host.
int GridForwarder::getGridControlData(int dialogHandle, int controlId, int row, int attribute, bool* check) {
    if (check)
        *check = false;
    IDialogDraw* o = Object();
    return o ? o->getGridControlData(dialogHandle, controlId, row, attribute, check) : 0;
}

void GridForwarder::updateGridControlData(int dialogHandle, int controlId, int row, int attribute, int value,
                                          bool check) {
    if (IDialogDraw* o = Object())
        o->updateGridControlData(dialogHandle, controlId, row, attribute, value, check);
}

// Without a host the record is left as it was and the result is false, so callers must look at the
// result before they use the record.
bool GridForwarder::getGridControlStructData(int dialogHandle, int controlId, int row, int attribute,
                                             void* record, int size, bool* check) {
    if (check)
        *check = false;
    IDialogDraw* o = Object();
    return o && o->getGridControlStructData(dialogHandle, controlId, row, attribute, record, size, check);
}

void GridForwarder::updateGridControlStructData(int dialogHandle, int controlId, int row, int attribute,
                                                const void* record, int size, bool check) {
    if (IDialogDraw* o = Object())
        o->updateGridControlStructData(dialogHandle, controlId, row, attribute, record, size, check);
}

QString GridForwarder::getGridControlStringData(int dialogHandle, int controlId, int row, int attribute,
                                                bool* check) {
    if (check)
        *check = false;
    IDialogDraw* o = Object();
    if (!o)
        return QString();
    const wchar_t* text = o->getGridControlStringData(dialogHandle, controlId, row, attribute, check);
    // A host without text for the cell gives an empty but non-null string, which a caller can tell
    // by isNull() from the null string returned when there is no host.
    return text ? QString::fromWCharArray(text) : QStringLiteral("");
}

void GridForwarder::updateGridControlStringData(int dialogHandle, int controlId, int row, int attribute,
                                                const QString& text, bool check) {
    if (IDialogDraw* o = Object())
        o->updateGridControlStringData(dialogHandle, controlId, row, attribute, text.toStdWString().c_str(),
                                       check);
}

// Both numbers start at 0, so a loop over the rows does nothing when there is no host.
void GridForwarder::getGridItems(int dialogHandle, int controlId, int* rowCount, int* selected) {
    if (rowCount)
        *rowCount = 0;
    if (selected)
        *selected = 0;
    if (IDialogDraw* o = Object())
        o->getGridItems(dialogHandle, controlId, rowCount, selected);
}

bool GridForwarder::getRowIsDisabled(int dialogHandle, int controlId, int row) {
    IDialogDraw* o = Object();
    return o && o->getRowIsDisabled(dialogHandle, controlId, row);
}

// A row is empty only if its state attribute exists, is an integer and equals 0. A missing
// attribute or another type counts as not empty, and so does a missing host.
bool GridForwarder::getRowIsEmpty(int dialogHandle, int controlId, int row) {
    IDialogDraw* o = Object();
    if (!o)
        return false;
    const CQ_Attrib* state = o->getGridControlAttrib(dialogHandle, controlId, row, kRowStateAttribute);
    return state && state->GetType() == AttribType::Integer && state->Value()->value.integer == 0;
}

void GridForwarder::setGridLastChange(int dialogHandle, int controlId, int row, int attribute) {
    if (IDialogDraw* o = Object())
        o->setGridLastChange(dialogHandle, controlId, row, attribute);
}

// Copies values from each row's attribute set into the grid cells, the opposite direction to the
// last step of setSimpleAttribute. It asks the host for the columns directly, so no formats are
// recorded on the way.
void GridForwarder::mapMenuAttribSet(int dialogHandle, int controlId) {
    IDialogDraw* o = Object();
    if (!o)
        return;
    std::vector<int> columns;
    for (;;) {
        // Reset in each pass, so no position is handed in: the loop relies on the host to move on
        // to the next column with every call and to report 0 or less at the end.
        int column = 0;
        CGridControlColumnFlags flags;
        o->getGridControlColumn(dialogHandle, controlId, &column, &flags);
        if (column <= 0)
            break;
        columns.push_back(column);
    }
    int rowCount = 0;
    int selected = 0;
    o->getGridItems(dialogHandle, controlId, &rowCount, &selected);
    for (int row = 0; row < rowCount; ++row) {
        const CQ_AttribSet* set = o->getRowAttribSet(dialogHandle, controlId, row);
        if (!set)
            continue;
        // The column numbers serve as attribute numbers. A cell is written only when the set holds
        // the attribute and the grid has the cell; other cells keep their value.
        for (int attribute : columns)
            if (const Attrib19er_t* value = set->getAttribValue(attribute))
                if (CQ_Attrib* cell = o->getGridControlAttrib(dialogHandle, controlId, row, attribute))
                    cell->AssignValue(value);
    }
}

// Fills only what it can find out and leaves the other outputs untouched, so the caller must give
// them starting values. The cell is found by dialog handle, the grid by dialog ID, and the two
// must belong to the same dialog.
void GridForwarder::getAttrParams(int documentId, int dialogId, int dialogHandle, int controlId, int row,
                                  int attribute, int* dataType, double* min, double* max) {
    (void)documentId;
    IDialogDraw* o = Object();
    if (!o)
        return;
    if (dataType) {
        const CQ_Attrib* cell = o->getGridControlAttrib(dialogHandle, controlId, row, attribute);
        if (cell && cell->GetType() != AttribType::None)
            *dataType = cell->GetType();
    }
    const CGridControl* grid = getGridControl(dialogId, controlId);
    // The limits come from the grid's own callback, which takes the attribute before the row, the
    // reverse of this method's order. Both limits must be asked for, or neither is filled.
    if (grid && grid->attrParams && min && max)
        grid->attrParams(nullptr, attribute, row, min, max);
}

// Reads the cell and writes it in the form chosen by SimpleAttributeTextKind. The result is a null
// string without a host and an empty one for a missing cell.
QString GridForwarder::getSimpleAttribute(int dialogHandle, int controlId, int row, int attribute) {
    IDialogDraw* o = Object();
    if (!o)
        return QString();
    const CQ_Attrib* cell = o->getGridControlAttrib(dialogHandle, controlId, row, attribute);
    if (!cell)
        return QStringLiteral("");
    const Attrib19er_t* v = cell->Value();
    // A format that was not recorded, or that ParseGridNumberFormat refuses, leaves this empty,
    // and the attribute number then decides the form.
    const auto format = m_columnFormats.count(attribute)
                            ? ParseGridNumberFormat(m_columnFormats.at(attribute))
                            : std::optional<GridNumberFormat>();
    switch (SimpleAttributeTextKind(attribute, v->type, format.has_value())) {
    case GridTextKind::Text:
        return v->value.text ? QString::fromWCharArray(v->value.text) : QStringLiteral("");
    case GridTextKind::Integer:
        return QString::number(v->value.integer);
    case GridTextKind::ColumnFormat:
        return format ? QString::fromStdWString(FormatGridNumber(*format, v->value.real)) : QString();
    case GridTextKind::Length:
        return GetLengthStringFromAttributeValue(v->value.real);
    case GridTextKind::ThreeDecimals:
        // Written without regard to the user's locale: 2.5 becomes "2.500".
        return QString::fromStdString(fmt::sprintf("%.3f", v->value.real));
    case GridTextKind::EditValue:
        // This kind also covers attributes of no known type; the real field is read only when the
        // type says it is there.
        if (v->type != AttribType::Real)
            return QStringLiteral("");
        return QString::fromStdWString(CGeneralConverter::GetStringFromEditValue(
            false, kShortest, eOutputFormat::Decimal, eInputMode::Metric, kNoFraction, v->value.real));
    }
    return QStringLiteral("");
}

// Makes the same choice of kind as getSimpleAttribute, so text is read by the rule that wrote it.
// Text that cannot be read returns false before the cell or the row's set is changed.
bool GridForwarder::setSimpleAttribute(int dialogHandle, int controlId, int row, int attribute,
                                       const QString& text) {
    IDialogDraw* o = Object();
    if (!o)
        return false;
    CQ_Attrib* cell = o->getGridControlAttrib(dialogHandle, controlId, row, attribute);
    if (!cell)
        return false;
    Attrib19er_t* v = cell->Value();
    const auto format = m_columnFormats.count(attribute)
                            ? ParseGridNumberFormat(m_columnFormats.at(attribute))
                            : std::optional<GridNumberFormat>();
    const std::wstring wide = text.toStdWString();
    switch (SimpleAttributeTextKind(attribute, v->type, format.has_value())) {
    case GridTextKind::Text:
        _setStringAttrib(v, attribute, wide.c_str());
        break;
    case GridTextKind::Integer: {
        bool ok = false;
        // Accepts a whole number with blanks around it: " 42 " gives 42, while "4.5" or a number
        // beyond the int range fails.
        const int value = text.trimmed().toInt(&ok);
        if (!ok)
            return false;
        _setIntAttrib(v, attribute, value);
        break;
    }
    case GridTextKind::ColumnFormat: {
        if (!format)
            return false;
        const std::optional<double> value = ParseGridNumber(*format, wide);
        if (!value)
            return false;
        _setRealAttrib(v, attribute, *value);
        break;
    }
    case GridTextKind::Length: {
        double value = 0;
        if (!GetLengthValueFromAttributeString(text, value))
            return false;
        _setRealAttrib(v, attribute, value);
        break;
    }
    // Both kinds are read as a plain number; three decimals matter for display alone.
    case GridTextKind::ThreeDecimals:
    case GridTextKind::EditValue: {
        if (v->type != AttribType::Real)
            return false;
        double value = 0;
        if (!CGeneralConverter::GetEditValueFromString(false, kShortest, eInputMode::Metric, kNoFraction,
                                                       wide.c_str(), value) ||
            !std::isfinite(value))
            return false;
        _setRealAttrib(v, attribute, value);
        break;
    }
    }
    // Comes last, after the cell holds the new value, and carries it over into the row's attribute
    // set. A row without a set still counts as a success, since the cell itself was changed.
    if (CQ_AttribSet* set = o->getRowAttribSet(dialogHandle, controlId, row))
        set->insertAttrib(cell->Value());
    return true;
}

// The stored value is multiplied by the current length unit before formatting. With a unit of 100,
// a stored 0.5 is shown as 50.
QString GridForwarder::GetLengthStringFromAttributeValue(double value) {
    const double unit = GetAktuelleLaengeneinheit();
    return QString::fromStdWString(Korvane::Formatter::StringFormatter::ToString(
        value * unit, Korvane::Formatter::GetGlobalLengthDimensionSettings()));
}

// Undoes GetLengthStringFromAttributeValue: with a unit of 100, an entered 50 is stored as 0.5.
// The output is written only on success. Both directions need the same unit and length settings,
// so a change between showing and reading alters the value.
bool GridForwarder::GetLengthValueFromAttributeString(const QString& text, double& value) {
    const double unit = GetAktuelleLaengeneinheit();
    double parsed = 0;
    // The unit is tested first, because it is the divisor below; a useless one ends the call
    // before the text is parsed.
    if (unit == 0.0 || !std::isfinite(unit) ||
        !Korvane::Parser::ExpressionParser::ParseString(
            Korvane::Formatter::GetGlobalLengthDimensionSettings(), text.toStdWString(), parsed))
        return false;
    const double result = parsed / unit;
    // A very small unit can push the quotient beyond the range of double, so the result is tested
    // as well.
    if (!std::isfinite(result))
        return false;
    value = result;
    return true;
}

// The block must hold at least sizeof(SELECTBITMAP_t) bytes laid out as that struct. Working on a
// local copy means the caller's memory need not be aligned for it.
bool GridForwarder::CallBitmapPathEdit(void* arrayData, void* block) {
    if (!block)
        return false;
    SELECTBITMAP_t request;
    std::memcpy(&request, block, sizeof(request));
    // The leading :: is needed: without it the name would find this member function, which would
    // then call itself.
    const bool result = ::CallBitmapPathEdit(static_cast<ArrayData*>(arrayData), &request);
    // Copied back whatever the result, so the block shows what the host left in the request even
    // when the call returns false.
    std::memcpy(block, &request, sizeof(request));
    return result;
}

// Follows the same copy-in, copy-out pattern with a SELECTSURFACE_t block; showPipette travels as
// a separate argument and is not part of the block.
bool GridForwarder::CallSurfacePathEdit(void* arrayData, void* block, bool showPipette) {
    if (!block)
        return false;
    SELECTSURFACE_t request;
    std::memcpy(&request, block, sizeof(request));
    const bool result = ::CallSurfaceEdit(static_cast<ArrayData*>(arrayData), &request, showPipette);
    std::memcpy(block, &request, sizeof(request));
    return result;
}

// Here the block is an ALC_LayerValues_t. The three structs are not interchangeable, and behind a
// void pointer the compiler cannot notice a wrong one.
bool GridForwarder::CallLayerEdit(void* arrayData, void* block) {
    if (!block)
        return false;
    ALC_LayerValues_t request;
    std::memcpy(&request, block, sizeof(request));
    const bool result = ::CallLayerEdit(static_cast<ArrayData*>(arrayData), &request);
    std::memcpy(block, &request, sizeof(request));
    return result;
}

// A document of 0 or more is used as given, and arrayData is then not looked at. A negative one
// means the document that arrayData belongs to; if that cannot be found, the name is empty.
QString GridForwarder::getLayerName(void* arrayData, int document, int layer) {
    int source = document;
    if (source < 0) {
        const auto* data = static_cast<const ArrayData*>(arrayData);
        const KorvnDocumentResources* resources = data ? data->getKorvnDocumentResource() : nullptr;
        if (!resources)
            return QStringLiteral("");
        source = resources->getDocumentID();
    }
    std::wstring text;
    GetLayerShortText(layer, text, source);
    // Removes trailing blanks only; leading ones stay, and a name of nothing but blanks becomes
    // empty.
    while (!text.empty() && text.back() == L' ')
        text.pop_back();
    return QString::fromStdWString(text);
}

} // namespace NativeCallForwarders
