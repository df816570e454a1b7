/*
 * Turns the host's menu record into a list of entries and reports the choice through the record's
 * result pointer; CreateContextMenu clears that result, so it must run before OnMenuClose.
 */
#include "legacy/forwarders/context_menu_forwarder.h"

namespace NativeCallForwarders {

namespace {
constexpr int SeparatorNumber = -1;
} // namespace

ContextMenuForwarder::ContextMenuForwarder(ContextMenu_t* menuRecord) : m_record(menuRecord) {}

std::vector<NumberedMenuEntry> ContextMenuForwarder::CreateContextMenu() {
    std::vector<NumberedMenuEntry> entries;
    if (!m_record)
        return entries;
    // Cleared before the array checks, so an unusable record also reports 0, as does a menu closed
    // without a choice.
    SetResultNumber(0);
    if (m_record->count <= 0 || !m_record->numbers || !m_record->texts)
        return entries;
    entries.reserve(std::size_t(m_record->count));
    for (int i = 0; i < m_record->count; ++i) {
        const int number = m_record->numbers[i];
        if (number <= 0) {
            // The null text matters: IsSeparator tests isNull, not isEmpty.
            entries.push_back({QString(), SeparatorNumber});
            continue;
        }
        const wchar_t* text = m_record->texts[i];
        entries.push_back({text ? QString::fromWCharArray(text) : QString::fromLatin1(""), number});
    }
    return entries;
}

void ContextMenuForwarder::OnMenuClose(int selectedNumber) {
    if (selectedNumber > 0)
        SetResultNumber(selectedNumber);
}

void ContextMenuForwarder::SetResultNumber(int number) {
    if (m_record && m_record->result)
        *m_record->result = number;
}

} // namespace NativeCallForwarders
