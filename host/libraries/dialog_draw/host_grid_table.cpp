#include "include/tevkor/dialog_draw.h"

#include <algorithm>

HostGridTable::HostGridTable() {
    native.table = this;
}

HostGridTable::~HostGridTable() = default;

void HostGridTable::AddColumn(int attribute, CGridControlColumnFlags flags, const std::wstring& format) {
    m_columns.push_back({attribute, flags, format});
    // Earlier columns' format pointers move with the vector, so all are set again.
    for (Column& column : m_columns)
        column.flags.format = column.format.empty() ? nullptr : column.format.c_str();
}

const std::vector<HostGridTable::Column>& HostGridTable::Columns() const {
    return m_columns;
}

int HostGridTable::AddRow(CQ_AttribSet* attribSet) {
    m_rows.push_back(Row{{}, attribSet, false});
    return int(m_rows.size()) - 1;
}

void HostGridTable::Truncate(int count) {
    if (count >= 0 && count < int(m_rows.size()))
        m_rows.resize(std::size_t(count));
}

int HostGridTable::RowCount() const {
    return int(m_rows.size());
}

HostGridTable::Row* HostGridTable::RowAt(int row) {
    return row >= 0 && row < int(m_rows.size()) ? &m_rows[std::size_t(row)] : nullptr;
}

const HostGridTable::Row* HostGridTable::RowAt(int row) const {
    return row >= 0 && row < int(m_rows.size()) ? &m_rows[std::size_t(row)] : nullptr;
}

HostGridCell* HostGridTable::Cell(int row, int attribute) {
    Row* r = RowAt(row);
    if (!r)
        return nullptr;
    for (auto& [number, cell] : r->cells)
        if (number == attribute)
            return &cell;
    r->cells.emplace_back(attribute, HostGridCell{CQ_Attrib(attribute), false, {}});
    return &r->cells.back().second;
}

const HostGridCell* HostGridTable::FindCell(int row, int attribute) const {
    const Row* r = RowAt(row);
    if (!r)
        return nullptr;
    for (const auto& [number, cell] : r->cells)
        if (number == attribute)
            return &cell;
    return nullptr;
}

bool SetHostPathBlockText(char16_t (&field)[HostPathBlockChars], const std::u16string& text) {
    if (text.size() >= std::size_t(HostPathBlockChars))
        return false;
    std::fill(std::begin(field), std::end(field), u'\0');
    std::copy(text.begin(), text.end(), field);
    return true;
}

std::u16string HostPathBlockText(const char16_t (&field)[HostPathBlockChars]) {
    const auto end = std::find(std::begin(field), std::end(field), u'\0');
    return std::u16string(std::begin(field), end);
}
