#pragma once

#include "include/tevkor/tevkor_export.h"

#include <mutex>
#include <vector>

// The host's help service: the stack of context-help numbers. The number on top is the one the help key
// opens. Any thread may push and pop.
class TEVKOR_EXPORT CTevHelp {
public:
    // The process's one help object.
    static CTevHelp* Instance();

    // Pushes a help number; `window` is accepted for form (the stack is process-wide).
    void SetHelpNumber(int helpNumber, const void* window);
    // Removes the number on top; nothing when the stack is empty.
    void RemoveLastHelpNumber();
    // The number on top; -1 when the stack is empty. `window` is accepted for form.
    int GetHelpNumber(const void* window) const;
    // The whole stack, oldest first.
    std::vector<int> Stack() const;
    // Empties the stack (for a new session of the host).
    void Clear();

private:
    CTevHelp() = default;
    mutable std::mutex m_lock;
    std::vector<int> m_stack;
};
