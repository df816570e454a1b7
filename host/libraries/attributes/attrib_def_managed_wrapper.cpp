/*
 * Converts component infos and attributes between native structures and managed values, in both
 * directions. Attribute values go through one table that gives, for each type code, the box type
 * and the functions to read and write it. On the way to managed, null input gives a default
 * object; on the way to native, an unknown type or a wrong box throws. Native results are handed
 * over as raw pointers that the caller must delete.
 */
#include "include/tevkor/attribute_adapter.h"

#include "include/tevkor/attributes.h"
#include "include/tevkor/component_info.h"

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// How each type code's value is boxed, and read and written natively.
struct ValueRow {
    std::int32_t type;
    QMetaType box; // the exact box of the managed value; invalid for no value
    QVariant (*read)(const Attrib19er_t& value);
    void (*write)(Attrib19er_t* value, int number, const QVariant& box);
};

// The table is built once, on first use, and lives until the program ends, so the row pointers
// from FindRow stay valid. A new type needs a row here and a larger array size.
const std::array<ValueRow, 5>& ValueRows() {
    static const std::array<ValueRow, 5> rows{{
        {AttribType::None, QMetaType(), [](const Attrib19er_t&) { return QVariant(); },
         [](Attrib19er_t*, int, const QVariant&) {}},
        {AttribType::Text, QMetaType::fromType<QString>(),
         [](const Attrib19er_t& v) {
             // A null text still becomes a box of type QString, so the value passes the exact type
             // check when it is converted back.
             return QVariant(v.value.text ? QString::fromWCharArray(v.value.text) : QString());
         },
         [](Attrib19er_t* v, int number, const QVariant& box) {
             // The temporary wide string lives until the call returns, which is enough because
             // _setStringAttrib copies the text.
             _setStringAttrib(v, number, box.toString().toStdWString().c_str());
         }},
        {AttribType::Real, QMetaType::fromType<double>(),
         [](const Attrib19er_t& v) { return QVariant(v.value.real); },
         [](Attrib19er_t* v, int number, const QVariant& box) { _setRealAttrib(v, number, box.toDouble()); }},
        {AttribType::Integer, QMetaType::fromType<int>(),
         [](const Attrib19er_t& v) { return QVariant(v.value.integer); },
         [](Attrib19er_t* v, int number, const QVariant& box) { _setIntAttrib(v, number, box.toInt()); }},
        {AttribType::Date, QMetaType::fromType<int>(),
         [](const Attrib19er_t& v) { return QVariant(v.value.integer); },
         [](Attrib19er_t* v, int number, const QVariant& box) { _setDatumAttrib(v, number, box.toInt()); }},
    }};
    return rows;
}

// Rows are found by type code and not by box, since Integer and Date both use an int box.
const ValueRow* FindRow(std::int32_t type) {
    const auto& rows = ValueRows();
    const auto it =
        std::find_if(rows.begin(), rows.end(), [type](const ValueRow& r) { return r.type == type; });
    return it == rows.end() ? nullptr : &*it;
}

} // namespace

CQ_KorvaneBauteilInfoManaged
AttribDefManagedWrapper::CKorvaneBauteilInfoToManaged(const CKorvaneBauteilInfo* info) {
    CQ_KorvaneBauteilInfoManaged managed;
    if (!info)
        return managed;
    const GUID& id = info->m_Guid;
    // The id is passed field by field, the eight bytes of Data4 in their order, so the numeric
    // fields need no byte swapping.
    managed.m_Guid = QUuid(id.Data1, id.Data2, id.Data3, id.Data4[0], id.Data4[1], id.Data4[2], id.Data4[3],
                           id.Data4[4], id.Data4[5], id.Data4[6], id.Data4[7]);
    managed.m_BauteilTyp = info->m_BauteilTyp;
    managed.m_Name = QString::fromStdWString(info->m_Name);
    return managed;
}

CQ_AttribManaged AttribDefManagedWrapper::CQAttribToManaged(const CQ_Attrib* attribute) {
    CQ_AttribManaged managed;
    if (!attribute)
        return managed;
    // The number is kept even if the type turns out to be unknown.
    managed.m_Number = attribute->GetNumber();
    // A value of a type the host does not define reads as one of no type.
    if (const ValueRow* row = FindRow(attribute->GetType())) {
        managed.m_Type = row->type;
        managed.m_Value = row->read(*attribute->Value());
    }
    return managed;
}

CKorvaneBauteilInfo*
AttribDefManagedWrapper::ManagedToCKorvaneBauteilInfo(const CQ_KorvaneBauteilInfoManaged& info) {
    // The unique_ptr frees the structure if converting the name throws; release() gives it to the
    // caller once it is complete.
    auto native = std::make_unique<CKorvaneBauteilInfo>();
    const QUuid& id = info.m_Guid;
    native->m_Guid.Data1 = id.data1;
    native->m_Guid.Data2 = id.data2;
    native->m_Guid.Data3 = id.data3;
    std::copy(std::begin(id.data4), std::end(id.data4), std::begin(native->m_Guid.Data4));
    native->m_BauteilTyp = info.m_BauteilTyp;
    native->m_Name = info.m_Name.toStdWString();
    return native.release();
}

CQ_Attrib* AttribDefManagedWrapper::ManagedToCQAttrib(const CQ_AttribManaged& attribute) {
    // Both checks come before the allocation. For None the box is the invalid meta type, so an
    // empty QVariant is the one value accepted with it.
    const ValueRow* row = FindRow(attribute.m_Type);
    if (!row)
        throw std::invalid_argument("unknown attribute type " + std::to_string(attribute.m_Type));
    // Boxes are taken by their exact type only: a real given as an int is refused, not converted.
    if (attribute.m_Value.metaType() != row->box)
        throw std::invalid_argument("the value of attribute " + std::to_string(attribute.m_Number) +
                                    " does not match its type");
    auto native = std::make_unique<CQ_Attrib>(attribute.m_Number);
    // For None the write does nothing, and the attribute stays as its constructor made it.
    row->write(native->Value(), attribute.m_Number, attribute.m_Value);
    return native.release();
}
