/*
 * Keeps one mutex-guarded stack of help numbers for the whole process, whose top is the current
 * one; the window arguments are ignored.
 */
#include "include/tevkor/help_service.h"

namespace {
constexpr int NoHelpNumber = -1;
} // namespace

CTevHelp* CTevHelp::Instance() {
    static CTevHelp help;
    return &help;
}

void CTevHelp::SetHelpNumber(int helpNumber, const void* /*window*/) {
    std::lock_guard guard(m_lock);
    m_stack.push_back(helpNumber);
}

void CTevHelp::RemoveLastHelpNumber() {
    std::lock_guard guard(m_lock);
    // An unmatched removal does nothing.
    if (!m_stack.empty())
        m_stack.pop_back();
}

int CTevHelp::GetHelpNumber(const void* /*window*/) const {
    std::lock_guard guard(m_lock);
    return m_stack.empty() ? NoHelpNumber : m_stack.back();
}

std::vector<int> CTevHelp::Stack() const {
    std::lock_guard guard(m_lock);
    // The copy is made while the lock is held.
    return m_stack;
}

void CTevHelp::Clear() {
    std::lock_guard guard(m_lock);
    m_stack.clear();
}
