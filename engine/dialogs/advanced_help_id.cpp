#include "include/formloom/advanced_help_id.h"

#include "include/tevkor/help_service.h"

#include <algorithm>

namespace {
constexpr int EmptyHelpStack = -1;
} // namespace

AdvancedHelpId::AdvancedHelpId() : m_help(CTevHelp::Instance()) {}

AdvancedHelpId::AdvancedHelpId(const AdvancedHelpId& other) = default;

AdvancedHelpId& AdvancedHelpId::operator=(const AdvancedHelpId& other) = default;

AdvancedHelpId::~AdvancedHelpId() {
    // After a successful pop the walk starts again from the oldest entry; an entry that cannot be popped
    // is passed over and dropped with the object.
    std::size_t at = 0;
    while (at < m_localStack.size()) {
        if (Pop(m_localStack[at]))
            at = 0;
        else
            ++at;
    }
}

bool AdvancedHelpId::Push(int helpId) {
    if (helpId <= 0)
        return false;
    FinalPush(helpId);
    m_localStack.push_back(helpId);
    return true;
}

bool AdvancedHelpId::Pop(int helpId) {
    const auto local = std::find(m_localStack.begin(), m_localStack.end(), helpId);
    if (local == m_localStack.end() || !m_help)
        return false;
    // Numbers above ours are taken off, kept, and pushed back in their old order.
    std::vector<int> removed;
    bool found = false;
    // Bounded by the stack's depth, so a pop that removes nothing cannot loop for ever.
    for (std::size_t depth = m_help->Stack().size();
         depth > 0 && m_help->GetHelpNumber(nullptr) != EmptyHelpStack; --depth) {
        const int top = m_help->GetHelpNumber(nullptr);
        FinalPop();
        if (top == helpId) {
            found = true;
            break;
        }
        removed.push_back(top);
    }
    for (auto it = removed.rbegin(); it != removed.rend(); ++it)
        FinalPush(*it);
    if (found)
        m_localStack.erase(local);
    return found;
}

const std::vector<int>& AdvancedHelpId::LocalStack() const {
    return m_localStack;
}

void AdvancedHelpId::FinalPush(int helpId) const {
    if (m_help)
        m_help->SetHelpNumber(helpId, nullptr);
}

void AdvancedHelpId::FinalPop() const {
    if (m_help)
        m_help->RemoveLastHelpNumber();
}
